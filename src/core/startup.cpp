#include "startup.h"
#include "errors/messages.h"
#include "errors/routine.h"
#include "globals.h"
#include "platform/launch.h"
#include "settings.h"
#include "store/fields.h"
#include "store/tableset.h"

#include <QFileInfo>
#include <memory>
#include <utility>

namespace startup {

namespace {

QString withslash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool& pendingsave()
{
    static bool pending = false;
    return pending;
}

void call(const std::function<void()>& f)
{
    if (f)
        f();
}

// A plain pointer, not a static owner: when the toolkit ends the process with exit() (the display
// went away) a static owner would close the set after Qt's own statics, which crashes. finish()
// closes it on the orderly path; on exit() the process simply ends with it.
store::tableset*& commonset()
{
    static store::tableset* s = nullptr;
    return s;
}

} // namespace

parameter readparameter(const QString& text)
{
    parameter p;
    if (text.startsWith(QLatin1String("FIRST"))) {
        p.first = true;
        return p;
    }
    p.special = text.trimmed().toUpper().startsWith(QLatin1String("SPECIAL"));
    p.text = text;
    return p;
}

QString programfolder(const QString& current, const QString& exefolder)
{
    const QString here = withslash(current);
    const QString there = withslash(exefolder);
    const auto hasprogram = [](const QString& folder) {
        return QFileInfo(folder + QStringLiteral("ploomapp")).isFile();
    };
    return !hasprogram(here) && hasprogram(there) ? there : here;
}

QString datafolder(const parameter& p, const QString& zzlocal)
{
    if (!p.text.isEmpty() && QFileInfo(p.text).isDir())
        return withslash(p.text);
    return zzlocal + QStringLiteral("data/");
}

bool checkupdate()
{
    const QFileInfo f(globals::get().zzlocal + QStringLiteral("newcourse.dbf"));
    return f.isFile() && f.lastModified().date() > globals::get().zs_update;
}

bool checkliveupdate() { return globals::get().zs_lastlive <= QDate::currentDate(); }

bool checkstructures(store::tableset& s)
{
    errors::routine r("checkstructures");
    namespace st = fields::scorestat;
    const QString& table = st::table;
    if (!s.valid() || !s.open(table, store::tableset::exclusive))
        return false;
    const bool ok = s.hasorder(table, st::order::date) || s.createorder(table, st::order::date);
    s.close(table);
    addindexes(s);
    return ok;
}

void addindexes(store::tableset& s)
{
    // Only speed is at stake: a table another program holds, or any failure, waits for the next start.
    store::ownerrors quiet;
    const auto drifting = s.driftall();
    if (!drifting)
        return;
    for (const QString& table : drifting->keys()) {
        if (!s.isopen(table) && s.open(table, store::tableset::exclusive)) {
            s.syncindexes(table);
            s.close(table);
        }
    }
}

bool rebuildflag(store::tableset& s)
{
    const QString& table = fields::control::table;
    if (!s.valid())
        return false;
    const auto present =
        s.scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = ?"), {table});
    if (!present || present->toInt() == 0)
        return false;
    const bool wasopen = s.isopen(table);
    if (!wasopen && !s.open(table))
        return false;
    const auto rec = s.selectone(QStringLiteral("SELECT rebuild FROM control"));
    if (!wasopen)
        s.close(table);
    return rec && rec->value(fields::control::rebuild).toBool();
}

bool startliveupdate()
{
    const QString program = globals::get().zzlocal + QStringLiteral("ploomupdate");
    if (!QFileInfo(program).isFile())
        return false;
    QString why;
    if (launch::start(program, {}, globals::get().zzlocal, &why))
        return true;
    messages::exclamation(QStringLiteral("The update program %1 could not be started:\n%2").arg(program, why),
                          QStringLiteral("Live Update"));
    return false;
}

// The update question, the rebuild test and the live-update test (only the setup form on a first run).
static outcome checks(bool first, store::tableset& common, const forms& f)
{
    if (first) {
        call(f.setupfirst);
        return outcome::run;
    }
    globals& g = globals::get();
    if (checkupdate()) {
        // A pending update also puts off the rebuild to a later start.
        call(f.hidelogo);
        if (messages::offer(QStringLiteral("New course data has been detected.\n\nWould you like to update?"),
                            QStringLiteral("New Data Update")))
            call(f.dataupdate);
    } else if (rebuildflag(common)) {
        call(f.rebuild);
    }
    if (checkliveupdate()) {
        g.zs_lastlive = QDate::currentDate().addDays(60);
        savesettings();
        if (startliveupdate())
            return outcome::end;
    } else {
        ++g.zs_runcount;
        // Written once the main window shows (settle): nothing the user sees waits for the disk.
        pendingsave() = true;
    }
    return outcome::run;
}

outcome run(bool first, const forms& f)
{
    globals& g = globals::get();
    loadsettings();
    // Constructed here, not through make_unique, so that an error report names this line.
    delete commonset();
    commonset() = new store::tableset(g.z_data);
    g.common = commonset();
    checkstructures(*g.common);
    return checks(first, *g.common, f);
}

void settle()
{
    if (std::exchange(pendingsave(), false))
        savesettings();
}

void finish()
{
    settle();
    globals::get().common = nullptr;
    delete commonset();
    commonset() = nullptr;
}

} // namespace startup
