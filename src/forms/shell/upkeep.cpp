#include "upkeep.h"

#include "store/fields.h"
#include "store/rows.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <cmath>
#include <utility>
#include <vector>

namespace upkeep {

namespace {

using store::ownerrors;
using store::tableset;

} // namespace

const QStringList& rebuildtables()
{
    static const QStringList t{fields::player::table,   fields::courseinfo::table, fields::coursecfig::table,
                               fields::course::table,   fields::tees::table,       fields::plrcourse::table,
                               fields::scorehdr::table, fields::scoredet::table,   fields::scorestat::table};
    return t;
}

rebuilder::rebuilder(const QString& datafolder)
{
    ownerrors own;
    m_set = std::make_unique<tableset>(datafolder);
    // Taking the two busiest tables for a moment tells whether anyone else works in the data.
    auto free = [this](const QString& table) {
        if (!m_set->open(table, tableset::exclusive))
            return false;
        m_set->close(table);
        return true;
    };
    m_blocked = !m_set->valid() || !free(fields::player::table) || !free(fields::courseinfo::table);
}

rebuilder::~rebuilder() = default;

bool rebuilder::rebuildtable(const QString& table)
{
    ownerrors own;
    if (!m_set->open(table, tableset::exclusive))
        return false;
    // pack is one transaction: a failure anywhere leaves the table as it was.
    const bool ok = m_set->pack(table);
    m_set->close(table);
    return ok;
}

bool rebuilder::clearflag()
{
    const QString& control = fields::control::table;
    if (!m_set->open(control, tableset::exclusive))
        return false;
    const bool ok = m_set->exec(QStringLiteral("UPDATE main.control SET rebuild = 0 WHERE deleted = 0"));
    m_set->close(control);
    return ok;
}

rebuilder::result rebuilder::run(const std::function<void(const QString&)>& progress)
{
    result r;
    if (m_blocked)
        return r;
    for (const auto& t : rebuildtables()) {
        if (progress)
            progress(t);
        if (rebuildtable(t))
            r.done << t;
    }
    if (r.done.size() == rebuildtables().size())
        r.cleared = clearflag();
    return r;
}

namespace {

// One of the three tables the update replaces, with its update file, backup and the order whose
// key identifies a record.
struct part {
    QString table;
    QString file;
    QString backup;
    QString order;
};

const std::vector<part>& parts()
{
    static const std::vector<part> p{
        {fields::course::table, QStringLiteral("newcourse"), QStringLiteral("oldcourse"), fields::course::order::courseside},
        {fields::tees::table, QStringLiteral("newtees"), QStringLiteral("oldtees"), fields::tees::order::courseclr},
        {fields::courseinfo::table, QStringLiteral("newcourseinfo"), QStringLiteral("oldcourseinfo"),
         fields::courseinfo::order::course},
    };
    return p;
}

// A shipped table read and checked, ready to merge: its records hold fields of our schema only.
struct shipment {
    const part* what = nullptr;
    const store::tabledef* def = nullptr;
    const store::order* key = nullptr;
    std::vector<const store::field*> keyfields;
    std::vector<store::row> rows;
};

QString keyof(const shipment& s, const store::row& r)
{
    QString k;
    for (const auto* f : s.keyfields)
        k += store::normalize(*f, r.value(f->name)).toString();
    return k;
}

// A number's fault against its field ("" when it fits): it must be a finite number, or text that
// reads as one, with no more whole digits and decimals than the field holds. A minus sign takes
// the place of a digit.
QString numberfault(const store::field& f, const QVariant& v)
{
    if (v.isNull())
        return {};
    double d = 0;
    bool ok = true;
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        d = double(v.toLongLong());
        break;
    case QMetaType::Double:
        d = v.toDouble();
        break;
    default: {
        const QString t = v.toString().trimmed();
        if (t.isEmpty())
            return {};
        d = t.toDouble(&ok);
        break;
    }
    }
    if (!ok || !std::isfinite(d))
        return QStringLiteral("%1 is not a number").arg(f.name);
    if (f.type == store::ftype::logical)
        return {};
    const int decimals = f.type == store::ftype::real ? f.decimals : 0;
    const int whole = f.width - decimals - (decimals > 0 ? 1 : 0) - (d < 0 ? 1 : 0);
    const double scaled = std::fabs(d) * std::pow(10.0, decimals);
    if (std::round(scaled) > double(f.largest(d < 0))) {
        QString largest(std::max(whole, 0), QLatin1Char('9'));
        if (decimals > 0)
            largest += QLatin1Char('.') + QString(decimals, QLatin1Char('9'));
        return QStringLiteral("%1 is larger than %2").arg(f.name, d < 0 ? QLatin1Char('-') + largest : largest);
    }
    // Read at the few decimals the field holds, the binary error of a value such as 71.2 is far below this.
    if (std::fabs(scaled - std::round(scaled)) > 1e-6)
        return decimals == 0 ? QStringLiteral("%1 is not a whole number").arg(f.name)
                             : QStringLiteral("%1 has more than %2 decimal%3")
                                   .arg(f.name)
                                   .arg(decimals)
                                   .arg(decimals == 1 ? QString() : QStringLiteral("s"));
    return {};
}

// The first fault of one record, "" when it has none.
QString checkrecord(const shipment& s, const store::row& r)
{
    for (const auto& f : s.def->fields) {
        if (!r.contains(f.name))
            continue;
        const QVariant v = r.value(f.name);
        switch (f.type) {
        case store::ftype::integer:
        case store::ftype::real:
        case store::ftype::logical:
            if (const QString fault = numberfault(f, v); !fault.isEmpty())
                return fault;
            break;
        case store::ftype::padded:
        case store::ftype::text: {
            QString t = v.toString();
            while (t.endsWith(QLatin1Char(' ')))
                t.chop(1);
            if (store::characters(t) > f.width)
                return QStringLiteral("%1 is longer than %2 characters").arg(f.name).arg(f.width);
            break;
        }
        case store::ftype::date:
        case store::ftype::memo:
            break;
        }
    }
    for (const auto* f : s.keyfields) {
        const QString v = r.value(f->name).toString().trimmed();
        // A course without configurations has a blank configuration name; every other key part
        // must be there.
        if (v.isEmpty() && f->name != fields::course::cfigname)
            return QStringLiteral("%1 is empty").arg(f->name);
        if (f->name == fields::course::side && v != store::sidecode(false) && v != store::sidecode(true))
            return QStringLiteral("side is neither 1 nor 2");
        static const QRegularExpression id(QStringLiteral("^[0-9]{%1}$").arg(fields::courseinfo::width::course));
        if (f->name == fields::courseinfo::course && !id.match(v).hasMatch())
            return QStringLiteral("course is no course id of six digits");
    }
    return {};
}

// Reads an update file into memory. Only the fields of our own schema that the file's column list
// holds are read, each under our own name whatever its case in the file; the file's names are
// compared with ours and never go into a statement. reported tells that the global handler has
// had the fault (a missing file, a lock), beside problem.
bool readshipment(tableset& db, const QString& folder, const part& p, shipment& out, QString& problem, bool& reported)
{
    const QString name = p.file + QStringLiteral(".dbf");
    const QString path = QDir(folder).filePath(name);
    while (!QFileInfo(path).isFile()) {
        problem = QStringLiteral("The update file %1 is missing.").arg(name);
        reported = true;
        if (!store::report(store::error{store::err_nofile, QStringLiteral("File '%1' does not exist.").arg(path),
                                        QStringLiteral("USE %1 SHARED").arg(path), p.file, 0, store::here::current()}))
            return false;
    }
    out.what = &p;
    out.def = store::table(p.table);
    out.key = out.def->findorder(p.order);
    for (const auto& k : out.key->key.split(QStringLiteral("||")))
        out.keyfields.push_back(out.def->findfield(k.trimmed()));

    const QString alias = QStringLiteral("upkeepfile");
    ownerrors own(ownerrors::passon);
    auto failed = [&](const QString& fault) {
        // A lock the user did not retry is no fault of the file.
        reported = own.passed();
        problem = reported ? QStringLiteral("The update file %1 is in use: %2").arg(name, own.last()) : fault;
        return false;
    };
    if (!db.attach(path, alias))
        return failed(QStringLiteral("The update file %1 is not a table file.").arg(name));
    struct detacher {
        tableset& db;
        const QString& alias;
        ~detacher() { db.detach(alias); }
    } detach{db, alias};

    const auto columns = db.select(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"), {p.file, alias});
    if (!columns)
        return failed(QStringLiteral("The update file %1 is not a table file.").arg(name));
    if (columns->empty()) {
        problem = QStringLiteral("The update file %1 holds no table %2.").arg(name, p.file);
        return false;
    }
    QStringList select;
    bool marks = false;
    for (const auto& c : *columns) {
        const QString col = c.value(QStringLiteral("name")).toString();
        if (const store::field* f = out.def->findfield(col); f && !select.contains(f->name))
            select << f->name;
        else if (col.compare(QLatin1String("deleted"), Qt::CaseInsensitive) == 0)
            marks = true;
    }
    for (const auto* f : out.keyfields)
        if (!select.contains(f->name)) {
            problem = QStringLiteral("The update file %1 has no field %2.").arg(name, f->name);
            return false;
        }
    // SQLite finds "course" in a column COURSE; the alias gives the value our own name.
    QStringList quoted;
    for (const auto& f : select)
        quoted << QStringLiteral("\"%1\" AS \"%1\"").arg(f);
    // Marked records of a free table take part in nothing, here as anywhere.
    const QString sql = QStringLiteral("SELECT %1 FROM \"%2\".\"%3\"%4")
                            .arg(quoted.join(QLatin1Char(',')), alias, p.file,
                                 marks ? QStringLiteral(" WHERE coalesce(deleted, 0) = 0") : QString());
    auto rows = db.select(sql);
    if (!rows)
        return failed(QStringLiteral("The update file %1 cannot be read: %2").arg(name, own.last()));
    QHash<QString, int> seen;
    for (size_t i = 0; i < rows->size(); ++i) {
        store::row& r = (*rows)[i];
        const int n = int(i) + 1;
        // Colours and configuration names are upper case, as the program's own prompts write them.
        for (const QString& f : {fields::tees::color, fields::tees::cfigname})
            if (r.contains(f))
                r[f] = r.value(f).toString().toUpper();
        if (const QString fault = checkrecord(out, r); !fault.isEmpty()) {
            problem = QStringLiteral("The update file %1, record %2: %3.").arg(name).arg(n).arg(fault);
            return false;
        }
        // A key shipped twice would double a tee or a side.
        const QString k = keyof(out, r);
        if (const int first = seen.value(k); first > 0) {
            problem = QStringLiteral("The update file %1, record %2 repeats the key of record %3.").arg(name).arg(n).arg(first);
            return false;
        }
        seen.insert(k, n);
    }
    out.rows = std::move(*rows);
    return true;
}

// Mark the user's records of the shipped keys, add the shipped records, pack.
bool mergepart(tableset& db, const shipment& s)
{
    const QString& table = s.what->table;
    const QString where = QStringLiteral("(%1) = ?").arg(s.key->key);
    for (const auto& r : s.rows)
        if (!db.markwhere(table, where, {keyof(s, r)}))
            return false;
    for (const auto& r : s.rows)
        if (db.append(table, r) == 0)
            return false;
    return db.pack(table);
}

} // namespace

// After the merge every shipped tee must have one hole row per side: shipped, or already in the
// database. Checked before anything is written; "" when every tee has them. failed: a read failed
// (reported to the global handler).
QString checksides(tableset& db, const shipment& holes, const shipment& tees, bool& failed)
{
    QSet<QString> shippedsides;
    for (const auto& r : holes.rows)
        shippedsides.insert(keyof(holes, r));
    const QString sql = QStringLiteral("SELECT count(*) FROM course WHERE (%1) = ?").arg(holes.key->key);
    for (size_t i = 0; i < tees.rows.size(); ++i) {
        const QString tee = keyof(tees, tees.rows[i]);
        for (const QString& side : {store::sidecode(false), store::sidecode(true)}) {
            if (shippedsides.contains(tee + key::side(side)))
                continue;
            const auto have = db.scalar(sql, {tee + key::side(side)});
            if (!have) {
                failed = true;
                return QStringLiteral("The hole data of the database cannot be read.");
            }
            const int n = have->toInt();
            if (n == 0)
                return QStringLiteral("The update file %1.dbf, record %2: the tee has no side %3 hole data in %4.dbf.")
                    .arg(tees.what->file)
                    .arg(i + 1)
                    .arg(side, holes.what->file);
            if (n > 1)
                return QStringLiteral("The update file %1.dbf, record %2: the tee has %3 side %4 hole rows in the database "
                                      "and none in %5.dbf.")
                    .arg(tees.what->file)
                    .arg(i + 1)
                    .arg(n)
                    .arg(side, holes.what->file);
        }
    }
    return {};
}

mergeoutcome mergecourses(tableset& db, const QString& programfolder)
{
    mergeoutcome out;
    // The tables this merge opened are closed again whichever way it ends; those the set held
    // shared before go back to shared, so that other forms can open them again.
    QStringList opened, shared;
    struct closer {
        tableset& db;
        QStringList& opened;
        QStringList& shared;
        ~closer()
        {
            for (const auto& t : opened)
                db.close(t);
            for (const auto& t : shared) {
                db.close(t);
                db.open(t);
            }
        }
    } close{db, opened, shared};

    for (const auto& p : parts()) {
        const bool was = db.isopen(p.table);
        const bool wasshared = was && !db.isexclusive(p.table);
        if (!db.open(p.table, tableset::exclusive)) {
            out.problem = QStringLiteral("The table %1 cannot be opened for exclusive use.").arg(p.table);
            out.reported = true;
            return out;
        }
        if (!was)
            opened << p.table;
        else if (wasshared)
            shared << p.table;
    }
    // Every file is read and checked before anything is written, the backups included.
    std::vector<shipment> shipped(parts().size());
    for (size_t i = 0; i < parts().size(); ++i)
        if (!readshipment(db, programfolder, parts()[i], shipped[i], out.problem, out.reported))
            return out;
    // parts() lists course, then tees.
    out.problem = checksides(db, shipped[0], shipped[1], out.reported);
    if (!out.problem.isEmpty())
        return out;
    for (const auto& p : parts()) {
        const QString path = QDir(programfolder).filePath(p.backup + QStringLiteral(".dbf"));
        if (!db.copyto(p.table, path)) {
            out.problem = QStringLiteral("The backup %1 cannot be written.").arg(p.backup);
            out.reported = true;
            return out;
        }
    }
    store::transaction t(db);
    bool ok = t.ok();
    for (size_t i = 0; ok && i < shipped.size(); ++i)
        ok = mergepart(db, shipped[i]);
    if (!ok || !t.commit()) {
        out.problem = QStringLiteral("The course data cannot be merged: %1").arg(store::lasterror().message);
        out.reported = true;
        return out;
    }
    out.ok = true;
    return out;
}

} // namespace upkeep
