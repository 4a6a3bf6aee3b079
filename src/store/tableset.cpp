/*
 * Works on one SQLite container: connects to it, holds a lock file for each open table, reads and
 * changes records, keeps indexes in line with the schema and writes single-table files. run() is
 * the common path for statements; it connects when needed and, on an error, repeats the statement
 * if report() answers true. Deleting a record only sets a flag: temporary views named like the
 * tables hide flagged rows from reads, while changes address main directly. Nested transactions
 * share one SQLite transaction, counted by m_depth, and m_failed turns its last commit into a
 * rollback.
 */
#include "tableset.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace store {

namespace {

// How many sets of this process hold each lock file: tells "in use" (3) from "in use by another
// user" (108) when an open is refused.
QHash<QString, int>& holders()
{
    // Keyed by the path of the lock file. open() adds one for a set's first lock on a table and
    // close() takes it off again, so a path without an entry reads as 0.
    static QHash<QString, int> h;
    return h;
}

int sqlitenumber(const QSqlError& e)
{
    // Extended result codes carry the primary code in their low byte: 261, a variant of busy, is
    // 256 + 5 and becomes 5.
    const int code = e.nativeErrorCode().toInt() & 0xff;
    switch (code) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return err_recinuse;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 23: // SQLITE_AUTH
        return err_denied;
    case 14: // SQLITE_CANTOPEN
        return err_nofile;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return err_corrupt;
    case 13: // SQLITE_FULL
        return err_full;
    default:
        break;
    }
    // SQLite gives a missing table only its general error code, so the text has to tell it apart.
    if (e.databaseText().contains(QLatin1String("no such table")))
        return err_nofile;
    return err_sql;
}

} // namespace

QString quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// Just the last extension is removed: "/work/list.tmp.db" gives "list.tmp".
QString freetablename(const QString& path) { return QFileInfo(path).completeBaseName(); }

tableset::tableset(const QString& folder, here loc) : m_folder(folder)
{
    static std::atomic<int> serial{0};
    // Qt keeps connections by name and replaces one that is added again under the same name, so
    // each set needs its own; the atomic counter keeps names distinct across threads.
    m_name = QStringLiteral("ploomset%1").arg(++serial);
    if (!m_folder.isEmpty() && !m_folder.endsWith(QLatin1Char('/')))
        m_folder += QLatin1Char('/');
    // The result is not needed here: after a failure, run() and open() try to connect again.
    connect(QStringLiteral("OPEN DATABASE %1").arg(containerpath()), {}, loc);
}

// Each failed step goes to fail(); true from it starts the loop again from the existence test,
// false gives up. The set counts as connected only after the file has really been read.
bool tableset::connect(const QString& stmt, const QString& table, here loc)
{
    for (;;) {
        // SQLite would create an empty database for a missing file, so this test has to come
        // before the open.
        if (!QFileInfo::exists(containerpath())) {
            if (fail(err_nofile, QStringLiteral("File '%1' does not exist.").arg(containerpath()), stmt, table, loc))
                continue;
            return false;
        }
        if (!m_db.isValid()) {
            m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
            m_db.setDatabaseName(containerpath());
            // SQLite's own locking guards writes; wait a little before a conflict is reported.
            m_db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1500"));
        }
        if (!m_db.open()) {
            if (fail(sqlitenumber(m_db.lastError()), m_db.lastError().text(), stmt, table, loc))
                continue;
            return false;
        }
        // A rollback journal works on shared folders too; FULL makes a commit survive a power cut.
        // A 32 MB page cache keeps the hole rows' indexes in memory while a golfer's rounds are marked.
        // Reading the schema tells a database another program holds (busy) or a damaged file.
        QSqlError e;
        bool ok = true;
        {
            // The inner block destroys the query before m_db.close() below, as no query may still
            // be active on a connection being closed.
            QSqlQuery q(m_db);
            for (const char* sql : {"PRAGMA journal_mode=DELETE", "PRAGMA synchronous=FULL", "PRAGMA cache_size=-32768",
                                    "SELECT count(*) FROM main.sqlite_master"})
                if (ok && !q.exec(QLatin1String(sql))) {
                    e = q.lastError();
                    ok = false;
                }
        }
        if (ok) {
            // Temporary views belong to the connection, so they are made anew after each connect.
            makeviews();
            return true;
        }
        // Not connected: the next statement tries again rather than taking the file for missing.
        m_db.close();
        if (!fail(sqlitenumber(e), e.databaseText().isEmpty() ? e.text() : e.databaseText(), stmt, table, loc))
            return false;
    }
}

tableset::~tableset()
{
    if (m_depth > 0) {
        // Whatever the nesting, one rollback() from depth 1 reaches the outermost level and sends
        // the ROLLBACK. It runs before closeall(), so the table locks are held until the changes
        // are undone.
        m_depth = 1;
        rollback();
    }
    closeall();
    if (m_db.isValid())
        m_db.close();
    // removeDatabase() expects that no handle to the connection is left, so the member is emptied
    // first.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

// SQLite looks up an unqualified name in temp before main, so a plain SELECT from a table reads
// its view and sees no deleted rows. Views cannot be written to, hence the main. prefix in
// statements that change records.
void tableset::makeviews()
{
    QSqlQuery q(m_db);
    for (const auto& t : tables()) {
        q.prepare(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type='table' AND name=?"));
        q.addBindValue(t.name);
        // SQLite would accept a view over a missing table and fail only when it is read, so tables
        // the file lacks are passed over.
        if (!q.exec() || !q.next() || q.value(0).toInt() == 0)
            continue;
        q.exec(QStringLiteral("CREATE TEMP VIEW IF NOT EXISTS %1 AS SELECT * FROM main.%1 WHERE deleted = 0")
                   .arg(quoted(t.name)));
    }
}

bool tableset::fail(int number, const QString& message, const QString& statement, const QString& table, here loc)
{
    return failed(error{number, message, statement, table, 0, loc});
}

// True means the caller should repeat the step. In that case the transaction is not marked, so a
// step that succeeds on a later try does no harm to the commit.
bool tableset::failed(const error& e)
{
    m_failure = e;
    if (report(e))
        return true;
    // A step that failed inside a transaction fails every commit around it, even when the step's
    // caller goes on as if nothing happened.
    if (m_depth > 0)
        m_failed = true;
    return false;
}

bool tableset::run(QSqlQuery& q, const QString& sql, const QVariantList& binds, const QString& table, qint64 recno,
                   here loc)
{
    if (!valid()) {
        if (!connect(sql, table, loc))
            return false;
        // A query made before the first connection has no driver to prepare on.
        const bool forward = q.isForwardOnly();
        q = QSqlQuery(m_db);
        q.setForwardOnly(forward);
    }
    // Each try prepares the statement again and binds the values afresh.
    for (;;) {
        bool ok = q.prepare(sql);
        if (ok) {
            for (const auto& b : binds)
                q.addBindValue(b);
            ok = q.exec();
        }
        if (ok)
            return true;
        const QSqlError e = q.lastError();
        const QString text = e.databaseText().isEmpty() ? e.text() : e.databaseText();
        if (!failed(error{sqlitenumber(e), text, sql, table, recno, loc}))
            return false;
    }
}

// Stops at the first table that cannot be opened; those opened before it stay open.
bool tableset::openall(std::initializer_list<QString> tables, mode m, here loc)
{
    for (const QString& t : tables)
        if (!open(t, m, loc))
            return false;
    return true;
}

bool tableset::isexclusive(const QString& table) const
{
    auto it = m_locks.constFind(table);
    return it != m_locks.constEnd() && it->exclusive;
}

// Takes a shared or exclusive flock on the table's .lck file, or turns a shared one this set holds
// into an exclusive one. Any refusal goes to fail(), and a retry starts over with the connection,
// the table and m_locks looked up again.
bool tableset::open(const QString& table, mode m, here loc)
{
    const bool wantx = m == exclusive;
    const QString stmt = QStringLiteral("USE %1%2").arg(table, wantx ? QStringLiteral(" EXCLUSIVE") : QString());
    for (;;) {
        if (!valid() && !connect(stmt, table, loc))
            return false;
        QSqlQuery q(m_db);
        q.prepare(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type='table' AND name=?"));
        q.addBindValue(table);
        if (!q.exec()) {
            // A database another program holds is busy, not missing a table.
            const QSqlError e = q.lastError();
            if (fail(sqlitenumber(e), e.databaseText().isEmpty() ? e.text() : e.databaseText(), stmt, table, loc))
                continue;
            return false;
        }
        if (!q.next() || q.value(0).toInt() == 0) {
            if (fail(err_nofile, QStringLiteral("File '%1.dbf' does not exist.").arg(table), stmt, table, loc))
                continue;
            return false;
        }
        auto it = m_locks.find(table);
        // A lock that is strong enough is kept: asking for shared access while holding exclusive
        // access succeeds and does not weaken it.
        if (it != m_locks.end() && (it->exclusive || !wantx))
            return true;

        const QString path = m_folder + table + QStringLiteral(".lck");
        int fd = it != m_locks.end() ? it->fd : ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (fail(err_denied, QStringLiteral("File access is denied."), stmt, table, loc))
                continue;
            return false;
        }
        // LOCK_NB makes a conflict return at once, so that report() decides about waiting. A flock
        // belongs to the opened descriptor, so two sets in one process also conflict with each
        // other.
        if (::flock(fd, (wantx ? LOCK_EX : LOCK_SH) | LOCK_NB) != 0) {
            // A set that already holds the lock is itself counted once. With a count of 1 during a
            // conversion the other holder must be outside this process; with 2, another set here
            // holds it too.
            const bool ours = holders().value(path) > (it != m_locks.end() ? 1 : 0);
            if (it == m_locks.end())
                ::close(fd);
            else
                // A refused conversion has already dropped the shared lock: take it back.
                ::flock(fd, LOCK_SH | LOCK_NB);
            const int num = ours ? err_inuse : err_fileinuse;
            const QString msg = ours ? QStringLiteral("File is in use.") : QStringLiteral("File is in use by another user.");
            if (fail(num, msg, stmt, table, loc))
                continue;
            return false;
        }
        if (it == m_locks.end()) {
            // The lock is recorded only once it is granted. A later conversion changes just the
            // flag, so holders() counts a set once per table.
            m_locks.insert(table, lock{fd, wantx});
            ++holders()[path];
        } else {
            it->exclusive = true;
        }
        return true;
    }
}

// Does nothing for a table that is not open. The .lck file itself stays: if it were removed, a
// program still holding the old file and one creating a new file could both believe they have the
// lock.
void tableset::close(const QString& table)
{
    auto it = m_locks.find(table);
    if (it == m_locks.end())
        return;
    ::flock(it->fd, LOCK_UN);
    ::close(it->fd);
    const QString path = m_folder + table + QStringLiteral(".lck");
    if (--holders()[path] <= 0)
        holders().remove(path);
    m_locks.erase(it);
}

void tableset::closeall()
{
    // close() erases from m_locks, so the loop goes over a copy of the keys.
    const QStringList names = m_locks.keys();
    for (const auto& n : names)
        close(n);
}

// Guards the methods that change a table. What fail() answers is ignored, because repeating the
// check could not open the table.
bool tableset::needopen(const QString& table, bool excl, here loc)
{
    const QString stmt = excl ? QStringLiteral("(needs %1 open exclusively)").arg(table) : QString();
    if (!isopen(table)) {
        fail(err_notopen, QStringLiteral("Table '%1' is not open.").arg(table), stmt, table, loc);
        return false;
    }
    if (excl && !isexclusive(table)) {
        fail(err_notexclusive, QStringLiteral("File must be opened exclusively."), stmt, table, loc);
        return false;
    }
    return true;
}

// No value means the statement failed; an empty vector means it found nothing. Values are stored
// by column name, so a computed column needs an alias, as seek() gives with k.
std::optional<std::vector<row>> tableset::select(const QString& sql, const QVariantList& binds, here loc)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!run(q, sql, binds, {}, 0, loc))
        return std::nullopt;
    std::vector<row> out;
    const QSqlRecord rec = q.record();
    const int n = rec.count();
    QStringList names;
    for (int i = 0; i < n; ++i)
        names << rec.fieldName(i);
    while (q.next()) {
        row r;
        for (int i = 0; i < n; ++i)
            r.insert(names[i], q.value(i));
        out.push_back(std::move(r));
    }
    return out;
}

// Hands over rows one at a time without collecting them. f gets the query itself, standing on the
// current row, so it has to copy whatever it wants to keep.
bool tableset::each(const QString& sql, const QVariantList& binds, const std::function<void(const QSqlQuery&)>& f,
                    here loc)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!run(q, sql, binds, {}, 0, loc))
        return false;
    while (q.next())
        f(q);
    return true;
}

// An empty row means that nothing was found. select() collects the full result before the first
// row is taken, so a query that can match many rows should carry a LIMIT.
std::optional<row> tableset::selectone(const QString& sql, const QVariantList& binds, here loc)
{
    auto rows = select(sql, binds, loc);
    if (!rows)
        return std::nullopt;
    return rows->empty() ? row{} : rows->front();
}

// Without a row the result is an invalid QVariant, whereas a failure gives no value at all.
std::optional<QVariant> tableset::scalar(const QString& sql, const QVariantList& binds, here loc)
{
    QSqlQuery q(m_db);
    q.setForwardOnly(true);
    if (!run(q, sql, binds, {}, 0, loc))
        return std::nullopt;
    return q.next() ? q.value(0) : QVariant();
}

result<row> tableset::fetch(const QString& table, qint64 recno, here loc)
{
    // The name becomes part of the SQL text, so it must be one the schema declares.
    if (!store::table(table)) {
        fail(err_sql, QStringLiteral("Table '%1' does not exist.").arg(table), {}, table, loc);
        // The qualifier is needed because the member function failed() hides the constant of the
        // same name.
        return store::failed;
    }
    auto r = selectone(QStringLiteral("SELECT * FROM %1 WHERE recno = ?").arg(quoted(table)), {recno}, loc);
    if (!r)
        return store::failed;
    // A found record has at least its recno, so an empty row can only mean none. The view is read
    // here, so a deleted record counts as absent too.
    if (r->isEmpty())
        return store::absent;
    return std::move(*r);
}

// recno settles ties, so rows with equal sort values come in a fixed order. An unknown table or
// order gives an empty string, which leaves a query unsorted.
QString tableset::orderby(const QString& table, const QString& order)
{
    const tabledef* t = store::table(table);
    // The parameter order hides the type of that name, hence the word struct.
    const struct order* o = t ? t->findorder(order) : nullptr;
    return o ? QStringLiteral("ORDER BY %1, recno").arg(o->sort) : QString();
}

// Returns a recno, 0 when nothing fits, or -1 after an error. With keys 10, 20 and 30, seeking 20
// is a hit; seeking 15 lands on 20, which gives 0, or the recno of 20 with found still false when
// m_nearest is set.
qint64 tableset::seek(const QString& table, const QString& order, const QVariant& key, bool* found, here loc)
{
    if (found)
        *found = false;
    const tabledef* t = store::table(table);
    const struct order* o = t ? t->findorder(order) : nullptr;
    if (!o) {
        fail(err_noorder, QStringLiteral("Index tag '%1' is not found.").arg(order), {}, table, loc);
        return -1;
    }
    const bool numeric = key.typeId() == QMetaType::Int || key.typeId() == QMetaType::LongLong ||
                         key.typeId() == QMetaType::Double;
    const QString sql = QStringLiteral("SELECT recno, (%1) AS k FROM %2 WHERE (%1) >= ? ORDER BY %3, recno LIMIT 1")
                            .arg(o->key, quoted(table), o->sort);
    auto r = selectone(sql, {key}, loc);
    if (!r)
        return -1;
    if (r->isEmpty())
        return 0;
    // Numbers must be equal, but a text key need only be the beginning: "SMI" finds "SMITH". An
    // empty text therefore matches the first row that is returned.
    const bool hit = numeric ? r->value(QStringLiteral("k")).toDouble() == key.toDouble()
                             : r->value(QStringLiteral("k")).toString().startsWith(key.toString());
    if (found)
        *found = hit;
    if (!hit && !m_nearest)
        return 0;
    return r->value(QStringLiteral("recno")).toLongLong();
}

// Returns the new recno, or 0 on failure. Names are checked against the declared fields before any
// SQL is sent, so one unknown name refuses the whole record.
qint64 tableset::append(const QString& table, const row& values, here loc)
{
    if (!needopen(table, false, loc))
        return 0;
    const tabledef* t = store::table(table);
    QStringList cols, marks;
    QVariantList binds;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const field* f = t ? t->findfield(it.key()) : nullptr;
        if (!f) {
            fail(err_sql, QStringLiteral("Field '%1' does not exist in %2.").arg(it.key(), table), {}, table, loc);
            return 0;
        }
        cols << quoted(f->name);
        marks << QStringLiteral("?");
        binds << normalize(*f, it.value());
    }
    // Padded fields left out still get their blanks from the column defaults.
    const QString sql = cols.isEmpty()
                            ? QStringLiteral("INSERT INTO main.%1 DEFAULT VALUES").arg(quoted(table))
                            : QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                                  .arg(quoted(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery q(m_db);
    if (!run(q, sql, binds, table, 0, loc))
        return 0;
    // recno is the INTEGER PRIMARY KEY and thus SQLite's rowid, which is what lastInsertId()
    // reports.
    return q.lastInsertId().toLongLong();
}

bool tableset::update(const QString& table, qint64 recno, const row& values, here loc)
{
    if (!needopen(table, false, loc))
        return false;
    const tabledef* t = store::table(table);
    QStringList sets;
    QVariantList binds;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const field* f = t ? t->findfield(it.key()) : nullptr;
        if (!f) {
            fail(err_sql, QStringLiteral("Field '%1' does not exist in %2.").arg(it.key(), table), {}, table, loc);
            return false;
        }
        sets << quoted(f->name) + QStringLiteral(" = ?");
        binds << normalize(*f, it.value());
    }
    // Without values there would be no valid SET list, so nothing is sent and the call succeeds.
    if (sets.isEmpty())
        return true;
    // Marks are filled by position, and the one for recno comes after those of the SET list.
    binds << recno;
    QSqlQuery q(m_db);
    // A recno that is unknown or deleted changes no row, and the call still returns true.
    return run(q, QStringLiteral("UPDATE main.%1 SET %2 WHERE recno = ? AND deleted = 0").arg(quoted(table), sets.join(QStringLiteral(", "))),
               binds, table, recno, loc);
}

// The row stays in the file with its flag set until pack() removes it.
bool tableset::mark(const QString& table, qint64 recno, here loc)
{
    if (!needopen(table, false, loc))
        return false;
    QSqlQuery q(m_db);
    return run(q, QStringLiteral("UPDATE main.%1 SET deleted = 1 WHERE recno = ?").arg(quoted(table)), {recno}, table,
               recno, loc);
}

bool tableset::markwhere(const QString& table, const QString& where, const QVariantList& binds, here loc)
{
    if (!needopen(table, false, loc))
        return false;
    QSqlQuery q(m_db);
    // The parentheses keep an OR inside the condition: without them, "deleted = 0 AND a = 1 OR b =
    // 2" would also touch rows that are already deleted.
    return run(q, QStringLiteral("UPDATE main.%1 SET deleted = 1 WHERE deleted = 0 AND (%2)").arg(quoted(table), where),
               binds, table, 0, loc);
}

bool tableset::exec(const QString& sql, const QVariantList& binds, here loc)
{
    QSqlQuery q(m_db);
    return run(q, sql, binds, {}, 0, loc);
}

// False can mean an undeclared order, an index the file lacks or a query that failed.
bool tableset::hasorder(const QString& table, const QString& order)
{
    const tabledef* t = store::table(table);
    const struct order* o = t ? t->findorder(order) : nullptr;
    if (!o)
        return false;
    auto n = scalar(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type='index' AND name=?"),
                    {t->indexname(*o)});
    return n && n->toInt() > 0;
}

bool tableset::createorder(const QString& table, const QString& order, here loc)
{
    if (!needopen(table, true, loc))
        return false;
    const tabledef* t = store::table(table);
    const struct order* o = t ? t->findorder(order) : nullptr;
    if (!o) {
        fail(err_noorder, QStringLiteral("Index tag '%1' is not found.").arg(order), {}, table, loc);
        return false;
    }
    // The statement has no IF NOT EXISTS, so an index that is already there is reported as an
    // error; hasorder() can tell beforehand.
    return exec(t->createindexsql(*o), {}, loc);
}

namespace {
// Compares names only, so an index whose definition changes is rebuilt only if its name changes as
// well.
tableset::indexdrift driftfrom(const tabledef& t, const QSet<QString>& present)
{
    tableset::indexdrift d;
    QSet<QString> declared;
    for (const auto& [name, sql] : t.indexsql()) {
        declared.insert(name);
        if (!present.contains(name))
            d.missing << sql;
    }
    // Just names with this prefix can become stale. For a table card, an undeclared card_x_par is
    // listed, while card_byname and the indexes SQLite makes by itself are left alone.
    const QString ours = t.name + QStringLiteral("_x");
    for (const QString& name : present)
        if (name.startsWith(ours) && !declared.contains(name))
            d.stale << name;
    return d;
}
} // namespace

// Reads the indexes of all tables in one query and returns only tables that differ. A table absent
// from the file has an empty set here, so each of its declared indexes is listed as missing.
std::optional<QHash<QString, tableset::indexdrift>> tableset::driftall(here loc)
{
    const auto rows = select(QStringLiteral("SELECT tbl_name, name FROM main.sqlite_master WHERE type = 'index'"), {}, loc);
    if (!rows)
        return std::nullopt;
    QHash<QString, QSet<QString>> present;
    for (const row& r : *rows)
        present[r.value(QStringLiteral("tbl_name")).toString()].insert(r.value(QStringLiteral("name")).toString());
    QHash<QString, indexdrift> out;
    for (const tabledef& t : store::tables())
        if (indexdrift d = driftfrom(t, present.value(t.name)); d.any())
            out.insert(t.name, d);
    return out;
}

std::optional<tableset::indexdrift> tableset::drift(const QString& table, here loc)
{
    const tabledef* t = store::table(table);
    // The schema expects nothing of a table it does not declare, so there is no difference to
    // report.
    if (!t)
        return indexdrift{};
    const auto rows = select(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ?"),
                             {table}, loc);
    if (!rows)
        return std::nullopt;
    QSet<QString> present;
    for (const row& r : *rows)
        present.insert(r.value(QStringLiteral("name")).toString());
    return driftfrom(*t, present);
}

// Returns early without a transaction when nothing differs. Otherwise drops and creations run in
// one transaction, which is committed only if every statement succeeded.
bool tableset::syncindexes(const QString& table, here loc)
{
    if (!needopen(table, true, loc))
        return false;
    const auto d = drift(table, loc);
    if (!d)
        return false;
    if (!d->any())
        return true;
    transaction t(*this, loc);
    for (const QString& name : d->stale)
        if (!exec(QStringLiteral("DROP INDEX main.%1").arg(quoted(name)), {}, loc))
            return false;
    for (const QString& sql : d->missing)
        if (!exec(sql, {}, loc))
            return false;
    return t.commit(loc);
}

bool tableset::reindex(const QString& table, here loc)
{
    // Syncing comes first, so that REINDEX works on the final set of indexes.
    if (!syncindexes(table, loc))
        return false;
    return exec(QStringLiteral("REINDEX main.%1").arg(quoted(table)), {}, loc);
}

// Removes flagged rows for good and rebuilds the indexes in one transaction; the one inside
// syncindexes() only nests in it. The remaining records keep their recno, and the file does not
// shrink, since SQLite keeps freed pages for later use.
bool tableset::pack(const QString& table, here loc)
{
    if (!needopen(table, true, loc))
        return false;
    if (!begin(loc))
        return false;
    if (!exec(QStringLiteral("DELETE FROM main.%1 WHERE deleted <> 0").arg(quoted(table)), {}, loc) ||
        !reindex(table, loc)) {
        rollback();
        return false;
    }
    return commit(loc);
}

bool tableset::begin(here loc)
{
    if (m_depth > 0) {
        ++m_depth;
        return true;
    }
    // IMMEDIATE takes the write lock now, so that read-raise-store sequences cannot interleave.
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}, loc))
        return false;
    // Set only after BEGIN has succeeded, so a failed begin() needs no rollback().
    m_depth = 1;
    m_failed = false;
    return true;
}

// Only the outermost call writes. After two begin() calls and a failed statement, the first
// commit() lowers the depth to 1 and returns false, and the second reaches 0, sends ROLLBACK and
// returns false as well.
bool tableset::commit(here loc)
{
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return !m_failed;
    if (m_failed) {
        exec(QStringLiteral("ROLLBACK"), {}, loc);
        m_failed = false;
        return false;
    }
    if (!exec(QStringLiteral("COMMIT"), {}, loc)) {
        // A refused COMMIT, for example on a busy file, can leave the transaction open, and the
        // next BEGIN would then fail. This goes straight to the query, so an error in the rollback
        // itself is not reported.
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

void tableset::rollback()
{
    if (m_depth == 0)
        return;
    // There are no savepoints, so an inner rollback cannot undo its own part alone; it marks the
    // transaction, and the outermost level undoes everything.
    m_failed = true;
    if (--m_depth == 0) {
        QSqlQuery(m_db).exec(QStringLiteral("ROLLBACK"));
        m_failed = false;
    }
}

bool tableset::attach(const QString& path, const QString& alias, here loc)
{
    // ATTACH would create a missing file instead of failing.
    if (!QFileInfo::exists(path)) {
        fail(err_nofile, QStringLiteral("File '%1' does not exist.").arg(path), {}, {}, loc);
        return false;
    }
    return exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoted(alias)), {path}, loc);
}

void tableset::detach(const QString& alias)
{
    QSqlQuery(m_db).exec(QStringLiteral("DETACH DATABASE %1").arg(quoted(alias)));
}

// Attaches a temporary file under an alias, lets build fill it, detaches it, syncs it and renames
// it over path. Until the rename the old file is untouched, so a failure at any earlier step
// leaves it as it was.
bool tableset::writefree(const QString& path,
                         const std::function<bool(const QString& alias, const QString& name)>& build, here loc)
{
    // Beside the old file, so that the rename stays in one folder; named after this process, as
    // two programs may write the same work table at once (one process writes one at a time).
    const QString part = path + QStringLiteral(".%1.part").arg(::getpid());
    const QString journal = part + QStringLiteral("-journal");
    auto discard = [&] {
        QFile::remove(part);
        QFile::remove(journal);
    };
    discard(); // left by a killed program that had this process id
    const QString alias = QStringLiteral("ft_") + m_name;
    if (!exec(QStringLiteral("ATTACH DATABASE ? AS %1").arg(quoted(alias)), {part}, loc)) {
        discard();
        return false;
    }
    // No journal and no syncing by SQLite: the file counts for nothing until it is renamed, and
    // it is synced once, whole, before that.
    bool ok = exec(QStringLiteral("PRAGMA %1.journal_mode=OFF").arg(quoted(alias)), {}, loc) &&
              exec(QStringLiteral("PRAGMA %1.synchronous=OFF").arg(quoted(alias)), {}, loc) &&
              build(alias, freetablename(path));
    // The detach stands before "&& ok" so that it runs even when build has failed; otherwise the
    // alias would stay attached and block the next call.
    ok = exec(QStringLiteral("DETACH DATABASE %1").arg(quoted(alias)), {}, loc) && ok;
    if (!ok) {
        discard();
        return false;
    }
    auto oserror = [&](const QString& what) {
        // discard() makes system calls that may change errno, so it is saved first.
        const int e = errno;
        discard();
        fail(e == ENOSPC || e == EDQUOT ? err_full : err_denied,
             QStringLiteral("File '%1' could not be %2: %3").arg(path, what, QString::fromLocal8Bit(std::strerror(e))),
             {}, freetablename(path), loc);
        return false;
    };
    const int fd = ::open(QFile::encodeName(part).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // close() may overwrite errno too, and oserror() reads it again.
        const int e = errno;
        if (fd >= 0)
            ::close(fd);
        errno = e;
        return oserror(QStringLiteral("written"));
    }
    ::close(fd);
    // rename() replaces the target in one step, so another program opens either the old file or
    // the complete new one.
    if (::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0)
        return oserror(QStringLiteral("replaced"));
    return true;
}

// Copies the undeleted rows with their recno and without any indexes. SELECT * fits because
// createsql() gives the new table the declared columns in the same order, so the table in the
// container has to match the schema.
bool tableset::copyto(const QString& table, const QString& path, here loc)
{
    const tabledef* t = store::table(table);
    if (!t) {
        fail(err_nofile, QStringLiteral("File '%1.dbf' does not exist.").arg(table), {}, table, loc);
        return false;
    }
    return writefree(
        path,
        [&](const QString& alias, const QString& name) {
            return exec(t->createsql(quoted(alias), name), {}, loc) &&
                   exec(QStringLiteral("INSERT INTO %1.%2 SELECT * FROM main.%3 WHERE deleted = 0")
                            .arg(quoted(alias), quoted(name), quoted(table)),
                        {}, loc);
        },
        loc);
}

bool tableset::queryto(const QString& path, const QString& sql, const QVariantList& binds, here loc)
{
    return writefree(
        path,
        [&](const QString& alias, const QString& name) {
            // All three texts are filled in by one arg() call, so a "%1" within sql, as in a LIKE
            // pattern, is not taken for a place to fill.
            return exec(QStringLiteral("CREATE TABLE %1.%2 AS %3").arg(quoted(alias), quoted(name), sql), binds, loc);
        },
        loc);
}

// Replaces an earlier temporary table of that name. The name must not be that of a container
// table, because temp already holds a view called so and DROP TABLE refuses a view.
bool tableset::intotemp(const QString& name, const QString& sql, const QVariantList& binds, here loc)
{
    return exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(quoted(name)), {}, loc) &&
           exec(QStringLiteral("CREATE TEMP TABLE %1 AS %2").arg(quoted(name), sql), binds, loc);
}

bool createcontainer(const QString& path, QString* problem)
{
    if (QFileInfo::exists(path)) {
        if (problem)
            *problem = QStringLiteral("%1 already exists").arg(path);
        return false;
    }
    const QString name = QStringLiteral("ploomcreate");
    bool ok = true;
    {
        // The block ends the lives of q and db before removeDatabase() is called.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        // One transaction for all tables spares a sync for each statement and leaves nothing half
        // made.
        ok = ok && q.exec(QStringLiteral("BEGIN"));
        for (const auto& t : tables())
            for (const auto& sql : t.createallsql())
                if (ok && !q.exec(sql))
                    ok = false;
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        // After a failure no further statement runs, so q still describes the one that failed.
        if (!ok && problem)
            *problem = q.lastError().text() + QStringLiteral(" in ") + q.lastQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The file did not exist at the start, so what is removed here is only the unfinished one.
    if (!ok)
        QFile::remove(path);
    return ok;
}

} // namespace store
