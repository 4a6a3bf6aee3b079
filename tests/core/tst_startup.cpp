// Start-up: the start parameter, the two folders, and the checks before the main window shows.
#include "core/globals.h"
#include "core/settings.h"
#include "core/startup.h"
#include "fixture.h"
#include "platform/launch.h"
#include "scripted.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using messages::answer;

namespace {

// Makes a one-byte file whose modification time can be set back, for the checks that compare a
// file's day with a saved date.
void touch(const QString& path, const QDateTime& when = QDateTime::currentDateTime())
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("x");
    f.flush(); // else closing would stamp it again
    f.setFileTime(when, QFileDevice::FileModificationTime);
}

// What start-up opened and started.
struct seen {
    QStringList forms;
    QStringList started;
};

} // namespace

// Start-up runs here against a temporary program folder and a fixture database. Forms are replaced
// by callbacks that note their name, and program launches by a starter that notes the command, so
// a test compares m_seen, the scripted boxes and the saved settings with what it expects.
class tst_startup : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void parameter_data();
    void parameter();
    void programfolder_data();
    void programfolder();
    void firstrun();
    void decisions_data();
    void decisions();
    void updatedeclinedasksagain();
    void liveupdate_data();
    void liveupdate();
    void startcountsavedlater();
    void structurecheck();
    void structurecheckconflict();
    void olderindexes();
    void nocontroltable();

private:
    startup::outcome start(bool first = false)
    {
        // Resetting first makes this like a new process: settings reach startup::run() through
        // ploom.mem alone, so a test that needs certain values must save them before calling
        // start().
        globals& g = globals::get();
        g.reset();
        g.zzlocal = m_local->path() + QLatin1Char('/');
        g.z_data = m_db->folder();
        startup::forms f;
        f.setupfirst = [this] { m_seen.forms << QStringLiteral("setup F"); };
        f.dataupdate = [this] { m_seen.forms << QStringLiteral("dataupdate"); };
        f.rebuild = [this] { m_seen.forms << QStringLiteral("rebuild"); };
        const startup::outcome o = startup::run(first, f);
        // Called whatever the outcome, so that a raised start count is in the file by the time a
        // test calls reload().
        startup::finish();
        return o;
    }
    void setrebuild(bool on)
    {
        // The set lives for this call only, so it does not hold the control table while start-up
        // runs.
        store::tableset s(m_db->folder());
        s.open(QStringLiteral("control"));
        s.exec(QStringLiteral("UPDATE main.control SET rebuild = ?"), {on});
    }
    // The settings as the file holds them, read into the globals.
    void reload()
    {
        // Without the reset, values still in memory could pass for saved ones.
        globals::get().reset();
        globals::get().zzlocal = m_local->path() + QLatin1Char('/');
        loadsettings();
    }
    QString local(const QString& name) const { return m_local->path() + QLatin1Char('/') + name; }

    std::unique_ptr<QTemporaryDir> m_local;
    std::unique_ptr<fixture::database> m_db;
    seen m_seen;
    // Looked at when the starter is called, not when it is installed, so a test can set it after
    // init().
    bool m_startfails = false;
};

void tst_startup::init()
{
    m_local = std::make_unique<QTemporaryDir>();
    m_db = std::make_unique<fixture::database>();
    m_seen = {};
    m_startfails = false;
    // Nothing is really launched: the command is noted as one line, program first, and when
    // m_startfails is set the caller gets false and a reason.
    launch::setstarter([this](const QString& program, const QStringList& args, QString* why) {
        m_seen.started << (QStringList{program} + args).join(QLatin1Char(' '));
        if (m_startfails)
            *why = QStringLiteral("Permission denied");
        return !m_startfails;
    });
}

// The starter captures this object and its members, so it is taken out after each test.
void tst_startup::cleanup() { launch::setstarter({}); }

void tst_startup::parameter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("special");
    QTest::addColumn<QString>("data"); // "" for the program folder's data/
    // Static because the rows run after this function has returned, and the folder must still
    // exist then.
    static QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/GolfData");
    QDir().mkpath(folder);
    QTest::newRow("none") << "" << false << false << "";
    QTest::newRow("FIRST") << "FIRST" << true << false << "";
    QTest::newRow("FIRST and more") << "FIRSTRUN" << true << false << "";
    // FIRST counts as a prefix, and what follows it is not read as a folder: the data folder stays
    // the default one.
    QTest::newRow("FIRST then a folder") << "FIRST" + folder << true << false << "";
    // FIRST is matched exactly, at the very start and in capitals. SPECIAL is looser: the rows
    // below allow blanks around it, lower case and further letters.
    QTest::newRow("first in lower case") << "first" << false << false << "";
    QTest::newRow(" FIRST after a blank") << " FIRST" << false << false << "";
    QTest::newRow("SPECIAL") << "SPECIAL" << false << true << "";
    QTest::newRow("special with blanks") << "  special  " << false << true << "";
    QTest::newRow("Special and more") << "Specials" << false << true << "";
    QTest::newRow("folder") << folder << false << false << folder + "/";
    // The slash is added only where it is missing, so both spellings give the same folder.
    QTest::newRow("folder with slash") << folder + "/" << false << false << folder + "/";
    // A path that is not an existing folder is ignored in favour of data/ under the program
    // folder; the row with a plain file ends the same way.
    QTest::newRow("no such folder") << folder + "/Missing" << false << false << "";
    touch(dir.path() + QStringLiteral("/afile"));
    QTest::newRow("a file is no folder") << dir.path() + "/afile" << false << false << "";
}

void tst_startup::parameter()
{
    QFETCH(QString, text);
    QFETCH(bool, first);
    QFETCH(bool, special);
    QFETCH(QString, data);
    const startup::parameter p = startup::readparameter(text);
    QCOMPARE(p.first, first);
    QCOMPARE(p.special, special);
    // Used as text only, so it need not exist: an empty parameter gives /opt/Parloom/data/.
    const QString zzlocal = QStringLiteral("/opt/Parloom/");
    QCOMPARE(startup::datafolder(p, zzlocal), data.isEmpty() ? zzlocal + QStringLiteral("data/") : data);
}

void tst_startup::programfolder_data()
{
    QTest::addColumn<bool>("inhere");
    QTest::addColumn<bool>("inthere");
    QTest::addColumn<bool>("switches");
    // The first folder wins when both hold the program, and it also stays when neither does; only
    // a program found solely in the second one switches.
    QTest::newRow("program here") << true << true << false;
    QTest::newRow("program only beside the executable") << false << true << true;
    QTest::newRow("program nowhere") << false << false << false;
}

void tst_startup::programfolder()
{
    QFETCH(bool, inhere);
    QFETCH(bool, inthere);
    QFETCH(bool, switches);
    QTemporaryDir here, there;
    if (inhere)
        touch(here.path() + QStringLiteral("/ploomapp"));
    if (inthere)
        touch(there.path() + QStringLiteral("/ploomapp"));
    QCOMPARE(startup::programfolder(here.path(), there.path()), (switches ? there : here).path() + QLatin1Char('/'));
}

void tst_startup::firstrun()
{
    // Everything is due, yet a first run only opens the setup form.
    touch(local(QStringLiteral("newcourse.dbf")));
    touch(local(QStringLiteral("ploomupdate")));
    setrebuild(true);
    globals& g = globals::get();
    g.zzlocal = m_local->path() + QLatin1Char('/');
    // A date of yesterday makes the live update due. It has to be saved, since start() resets the
    // globals.
    g.zs_lastlive = QDate::currentDate().addDays(-1);
    savesettings();
    fixture::scripted boxes;

    QCOMPARE(start(true), startup::outcome::run);
    QCOMPARE(m_seen.forms, QStringList{QStringLiteral("setup F")});
    QVERIFY(m_seen.started.isEmpty());
    QVERIFY(boxes.shown.isEmpty());
    reload();
    // A first run is not counted, and the overdue live update date stays as it was instead of
    // moving on.
    QCOMPARE(g.zs_runcount, 0);
    QCOMPARE(g.zs_lastlive, QDate::currentDate().addDays(-1));
}

void tst_startup::decisions_data()
{
    QTest::addColumn<int>("updateage"); // days since newcourse.dbf changed; -1 none
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("forms");
    QTest::addColumn<bool>("asked");
    // The possible outcomes: no form, the rebuild form, or the update form. No row expects two
    // forms at once.
    const QStringList none, rebuild{"rebuild"}, update{"dataupdate"};
    QTest::newRow("nothing to do") << -1 << false << false << none << false;
    QTest::newRow("rebuild flag") << -1 << true << false << rebuild << false;
    QTest::newRow("update file older than the last update") << 3 << true << false << rebuild << false;
    // No settings are saved beforehand, so the last update has its default date, yesterday. A file
    // one day old is of that same day and not newer, so it brings no question; a file of today,
    // age 0, does.
    QTest::newRow("update file of the day of the last update") << 1 << true << false << rebuild << false;
    QTest::newRow("new update taken") << 0 << true << true << update << true;
    // The rebuild flag is set here too, yet declining opens nothing: the question about new data
    // takes the place of the rebuild for this start.
    QTest::newRow("new update declined") << 0 << true << false << none << true;
}

void tst_startup::decisions()
{
    QFETCH(int, updateage);
    QFETCH(bool, flag);
    QFETCH(bool, yes);
    QFETCH(QStringList, forms);
    QFETCH(bool, asked);
    // An age of -1 leaves the file out altogether.
    if (updateage >= 0)
        touch(local(QStringLiteral("newcourse.dbf")), QDateTime::currentDateTime().addDays(-updateage));
    setrebuild(flag);
    fixture::scripted boxes;
    if (asked)
        boxes.answer(yes ? answer::yes : answer::no);
    QCOMPARE(start(), startup::outcome::run);
    QCOMPARE(m_seen.forms, forms);
    if (asked) {
        QCOMPARE(boxes.titles(), QStringList{QStringLiteral("New Data Update")});
        QCOMPARE(boxes.shown[0].type, messages::kind::offer);
        QCOMPARE(boxes.shown[0].text, QStringLiteral("New course data has been detected.\n\nWould you like to update?"));
    }
    QVERIFY(boxes.shown.size() == (asked ? 1 : 0));
    reload();
    // The count begins at its default 0 and each row is one start, whatever was opened or
    // answered.
    QCOMPARE(globals::get().zs_runcount, 1);
}

void tst_startup::updatedeclinedasksagain()
{
    touch(local(QStringLiteral("newcourse.dbf")));
    setrebuild(true);
    fixture::scripted boxes;
    // One answer for each of the two starts: no, then yes.
    boxes.answer(answer::no).answer(answer::yes);
    start();
    start();
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("New Data Update"), QStringLiteral("New Data Update")}));
    // The one entry comes from the second start. The first opened no form, not even the rebuild
    // that was flagged.
    QCOMPARE(m_seen.forms, QStringList{QStringLiteral("dataupdate")});
    reload();
    QCOMPARE(globals::get().zs_runcount, 2);
}

void tst_startup::liveupdate_data()
{
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("program");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<bool>("ends");
    // The run ends only in the row where the update is due, its program is there and it starts; in
    // the others the main program goes on.
    QTest::newRow("not due") << false << true << false << false;
    QTest::newRow("due without the update program") << true << false << false << false;
    QTest::newRow("due with the update program") << true << true << false << true;
    QTest::newRow("due, the update program does not start") << true << true << true << false;
}

void tst_startup::liveupdate()
{
    QFETCH(bool, due);
    QFETCH(bool, program);
    QFETCH(bool, fails);
    QFETCH(bool, ends);
    if (program)
        touch(local(QStringLiteral("ploomupdate")));
    m_startfails = fails;
    globals& g = globals::get();
    g.reset();
    g.zzlocal = m_local->path() + QLatin1Char('/');
    // The saved day itself already counts as due; tomorrow does not.
    g.zs_lastlive = QDate::currentDate().addDays(due ? 0 : 1);
    g.zs_runcount = 5;
    savesettings();
    fixture::scripted boxes;
    if (fails)
        boxes.answer(answer::ok);

    QCOMPARE(start(), ends ? startup::outcome::end : startup::outcome::run);
    // The command is the bare path: an argument would show as text after a blank.
    QCOMPARE(m_seen.started, (due && program ? QStringList{local(QStringLiteral("ploomupdate"))} : QStringList{}));
    QCOMPARE(boxes.titles(), (fails ? QStringList{QStringLiteral("Live Update")} : QStringList{}));
    if (fails)
        QVERIFY(boxes.shown[0].text.contains(QStringLiteral("Permission denied")));
    reload();
    // Being due decides both values. The date moves to 60 days from today even if the update
    // program is absent or fails to start, and the count stays 5; when not due, the date stays
    // tomorrow and 5 becomes 6.
    QCOMPARE(g.zs_lastlive, QDate::currentDate().addDays(due ? 60 : 1));
    QCOMPARE(g.zs_runcount, due ? 5 : 6);
}

// The raised start count waits for the main window to show (settle), and reaches the file at the
// end of the run at the latest; a due live update saves its date before anything shows.
void tst_startup::startcountsavedlater()
{
    // Set up by hand instead of through start(), which calls finish() at once and would leave no
    // moment to look at the file in between.
    globals& g = globals::get();
    g.reset();
    g.zzlocal = m_local->path() + QLatin1Char('/');
    g.z_data = m_db->folder();
    g.zs_lastlive = QDate::currentDate().addDays(1);
    g.zs_runcount = 5;
    savesettings();
    // Opens the file anew at each call; if that fails it returns nothing, and the contains()
    // checks fail with it.
    const auto filecount = [this] {
        QFile f(local(QStringLiteral("ploom.mem")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    QCOMPARE(startup::run(false, {}), startup::outcome::run);
    QCOMPARE(g.zs_runcount, 6);
    // Memory already says 6 while the file still says 5: run() raises the count without saving it.
    QVERIFY(filecount().contains("zs_runcount number 5"));
    startup::settle();
    QVERIFY(filecount().contains("zs_runcount number 6"));
    startup::finish();

    // Unsettled, finish() writes it.
    QCOMPARE(startup::run(false, {}), startup::outcome::run);
    // The second run read 6 from the file and raised it to 7; with settle() left out, this call
    // has to save it.
    startup::finish();
    QVERIFY(filecount().contains("zs_runcount number 7"));
}

void tst_startup::structurecheck()
{
    {
        // This set goes out of scope before the check, which needs the table exclusively for
        // itself.
        store::tableset s(m_db->folder());
        s.open(QStringLiteral("scorestat"), store::tableset::exclusive);
        s.exec(QStringLiteral("DROP INDEX main.scorestat_date"));
        QVERIFY(!s.hasorder(QStringLiteral("scorestat"), QStringLiteral("date")));
    }
    fixture::errors errs;
    store::tableset s(m_db->folder());
    QVERIFY(startup::checkstructures(s));
    QVERIFY(s.hasorder(QStringLiteral("scorestat"), QStringLiteral("date")));
    // The check must let go of the table again, or its exclusive hold would keep other sets out.
    QVERIFY(!s.isopen(QStringLiteral("scorestat")));
    QVERIFY(errs.seen.empty());
}

void tst_startup::structurecheckconflict()
{
    store::tableset other(m_db->folder());
    // An ordinary open is enough to stand in the way of the exclusive one that the check asks for.
    QVERIFY(other.open(QStringLiteral("scorestat")));
    fixture::errors errs;
    store::tableset s(m_db->folder());
    QVERIFY(!startup::checkstructures(s));
    QCOMPARE(errs.seen.size(), size_t(1));
    QCOMPARE(errs.seen[0].number, int(store::err_inuse));
    // The error names the statement that failed, so the table in use can be told from it.
    QCOMPARE(errs.seen[0].statement, QStringLiteral("USE scorestat EXCLUSIVE"));
}

void tst_startup::olderindexes()
{
    // As an older build left it: two of the hole rows' indexes missing, one under a name of the
    // positional scheme, and the round headers' further index missing while another set holds them.
    {
        store::tableset s(m_db->folder());
        s.open(QStringLiteral("scoredet"), store::tableset::exclusive);
        s.open(QStringLiteral("scorehdr"), store::tableset::exclusive);
        QVERIFY(s.exec(QStringLiteral("DROP INDEX main.scoredet_x_player_course_hole_par_strokes_putts")));
        QVERIFY(s.exec(QStringLiteral("DROP INDEX main.scoredet_x_player_p1dist_putts")));
        QVERIFY(s.exec(QStringLiteral("DROP INDEX main.scorehdr_x_player_round")));
        QVERIFY(s.exec(QStringLiteral("CREATE INDEX main.scoredet_x2 ON scoredet (player, par)")));
        // Two of the three indexes dropped above belong to scoredet, and the one added by hand is
        // reported as stale because the table's definition does not know it.
        QCOMPARE(s.drift(QStringLiteral("scoredet"))->missing.size(), 2);
        QCOMPARE(s.drift(QStringLiteral("scoredet"))->stale, QStringList{"scoredet_x2"});
    }
    fixture::errors errs;
    {
        store::tableset other(m_db->folder());
        QVERIFY(other.open(QStringLiteral("scorehdr")));
        store::tableset s(m_db->folder());
        // A held scorehdr does not fail the check or raise an error, unlike a held scorestat: its
        // index is left missing while scoredet, which is free, is put right in the same pass.
        QVERIFY(startup::checkstructures(s));
        QVERIFY(!s.drift(QStringLiteral("scoredet"))->any());
        QCOMPARE(s.drift(QStringLiteral("scorehdr"))->missing.size(), 1);
        QVERIFY(!s.isopen(QStringLiteral("scoredet")));
    }
    QVERIFY(errs.seen.empty());
    // The next start, with the table free, adds what waited.
    store::tableset s(m_db->folder());
    QVERIFY(startup::checkstructures(s));
    // Goes through every defined table, so an index missing or left over anywhere would show, not
    // just in the two changed here.
    for (const store::tabledef& t : store::tables())
        QVERIFY2(!s.drift(t.name)->any(), qPrintable(t.name));
    QVERIFY(errs.seen.empty());
}

void tst_startup::nocontroltable()
{
    {
        store::tableset s(m_db->folder());
        s.open(QStringLiteral("control"), store::tableset::exclusive);
        // Removes the table that holds the rebuild flag, to see what is read in its absence.
        s.exec(QStringLiteral("DROP TABLE main.control"));
    }
    fixture::errors errs;
    store::tableset s(m_db->folder());
    // A missing table reads as a flag that is not set, and no error is reported for it.
    QVERIFY(!startup::rebuildflag(s));
    QVERIFY(errs.seen.empty());
}

QTEST_MAIN(tst_startup)
#include "tst_startup.moc"
