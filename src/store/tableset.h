#pragma once
// A set of open tables: one connection to the container golfdata.dbc in a data folder, and the
// advisory locks of the tables it opened. A form's private set closes with the form; the program's
// common set lives as long as the program.
//
// Reads go through temporary views that carry the tables' own names and hide marked records, so
// "SELECT ... FROM player" never sees a deleted golfer. Writes name main.<table> and go through
// append(), update(), mark() or exec().
#include "error.h"
#include "result.h"
#include "schema.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <initializer_list>
#include <optional>
#include <source_location>
#include <vector>

class QSqlQuery;

namespace store {

using row = QVariantMap; // field name -> value; reads add "recno"
using here = std::source_location;

class tableset {
public:
    enum mode { shared, exclusive };

    // Opens the container in folder (which ends in "/"); valid() tells whether that worked.
    explicit tableset(const QString& folder, here loc = here::current());
    ~tableset();
    tableset(const tableset&) = delete;
    tableset& operator=(const tableset&) = delete;

    // Connected. A set that could not connect (the user declined a retry) tries again at its next
    // statement.
    bool valid() const { return m_db.isValid() && m_db.isOpen(); }
    const QString& folder() const { return m_folder; }
    QString containerpath() const { return m_folder + QStringLiteral("golfdata.dbc"); }

    // Opening a table takes its lock: shared, or exclusive (refused while any other set of this
    // or another program has it open). Opening an open table again is allowed when the mode fits.
    bool open(const QString& table, mode m = shared, here loc = here::current());
    // Each table in turn, as open() does; false at the first that cannot be opened.
    bool openall(std::initializer_list<QString> tables, mode m = shared, here loc = here::current());
    bool isopen(const QString& table) const { return m_locks.contains(table); }
    bool isexclusive(const QString& table) const;
    void close(const QString& table);
    void closeall();

    // Nearest-key search: a failed seek stops at the next higher key (on by default).
    void setnearest(bool on) { m_nearest = on; }
    bool nearest() const { return m_nearest; }

    // Reading. The optional is empty when the statement failed (the error was reported).
    std::optional<std::vector<row>> select(const QString& sql, const QVariantList& binds = {},
                                           here loc = here::current());
    // Row by row without building a row map, for reads of thousands of rows: each() calls f with
    // the query on every row in turn (values by column number). False when the statement failed.
    bool each(const QString& sql, const QVariantList& binds, const std::function<void(const QSqlQuery&)>& f,
              here loc = here::current());
    // The first row, an empty row when there is none.
    std::optional<row> selectone(const QString& sql, const QVariantList& binds = {}, here loc = here::current());
    std::optional<QVariant> scalar(const QString& sql, const QVariantList& binds = {}, here loc = here::current());
    // One record by number: absent when it is gone or marked.
    result<row> fetch(const QString& table, qint64 recno, here loc = here::current());

    // Seek in an index order. key: text compared with the order's key (a shorter text finds the
    // first key that begins with it), or a number for numeric orders. Returns the record number,
    // 0 when nothing was found (with nearest on: nothing at or above the key), -1 on error.
    // found says whether the key itself was found.
    qint64 seek(const QString& table, const QString& order, const QVariant& key, bool* found = nullptr,
                here loc = here::current());
    // "ORDER BY ..." of an index order, or "" when the table has no such order.
    static QString orderby(const QString& table, const QString& order);

    // Writing (the table must be open in this set). append returns the new record number, 0 on
    // failure. Values are normalised to their fields; unknown names are an error.
    qint64 append(const QString& table, const row& values, here loc = here::current());
    bool update(const QString& table, qint64 recno, const row& values, here loc = here::current());
    bool mark(const QString& table, qint64 recno, here loc = here::current());
    bool markwhere(const QString& table, const QString& where, const QVariantList& binds,
                   here loc = here::current());
    bool exec(const QString& sql, const QVariantList& binds = {}, here loc = here::current());

    // Upkeep, under an exclusive open: pack removes marked records and rebuilds the orders.
    bool pack(const QString& table, here loc = here::current());
    bool reindex(const QString& table, here loc = here::current());
    bool hasorder(const QString& table, const QString& order);
    // What the table's file lacks of the indexes the schema declares, and the further indexes of
    // ours it holds that the schema no longer declares (older builds named them by position).
    struct indexdrift {
        QStringList missing; // CREATE INDEX statements
        QStringList stale;   // index names
        bool any() const { return !missing.isEmpty() || !stale.isEmpty(); }
    };
    std::optional<indexdrift> drift(const QString& table, here loc = here::current());
    // The same for every table of the schema, in one reading: the tables that drift.
    std::optional<QHash<QString, indexdrift>> driftall(here loc = here::current());
    // Under an exclusive open: creates what is missing and drops what is stale, in one transaction.
    bool syncindexes(const QString& table, here loc = here::current());
    bool createorder(const QString& table, const QString& order, here loc = here::current());

    // Transactions nest: only the outermost commit writes, and a rollback anywhere undoes all.
    bool begin(here loc = here::current());
    bool commit(here loc = here::current());
    void rollback();
    bool intransaction() const { return m_depth > 0; }

    // Free tables and work tables: a SQLite file NAME.dbf holding one table NAME. Both writers
    // build the new file beside the old one and put it in place only once it is whole, so that a
    // failure or a kill meanwhile leaves the old file as it was.
    // copyto writes a full copy of a table (its live records) to such a file, replacing it.
    bool copyto(const QString& table, const QString& path, here loc = here::current());
    // Runs a query into a new free table file, replacing it; the table is named after the file.
    bool queryto(const QString& path, const QString& sql, const QVariantList& binds = {},
                 here loc = here::current());
    // Attaches a free table file under an alias so that alias.NAME can be read.
    bool attach(const QString& path, const QString& alias, here loc = here::current());
    void detach(const QString& alias);
    // A query into a temporary result table of this set, replacing an older one.
    bool intotemp(const QString& name, const QString& sql, const QVariantList& binds = {},
                  here loc = here::current());

    QSqlDatabase& db() { return m_db; }
    // The last failure this set reported, for a caller that tells the user what went wrong.
    const error& lastfailure() const { return m_failure; }

private:
    bool run(class QSqlQuery& q, const QString& sql, const QVariantList& binds, const QString& table,
             qint64 recno, here loc);
    // Connects the container, reporting a failure as one of stmt (on table) for retry.
    bool connect(const QString& stmt, const QString& table, here loc);
    bool fail(int number, const QString& message, const QString& statement, const QString& table, here loc);
    // Writes the free table file path: build makes the table (named name) in the attached alias.
    bool writefree(const QString& path, const std::function<bool(const QString& alias, const QString& name)>& build,
                   here loc);
    bool failed(const error& e); // keeps e as the last failure and reports it
    bool needopen(const QString& table, bool exclusive, here loc);
    void makeviews();

    QString m_folder;
    QString m_name;
    QSqlDatabase m_db;
    struct lock {
        int fd = -1;
        bool exclusive = false;
    };
    QHash<QString, lock> m_locks;
    bool m_nearest = true;
    int m_depth = 0;
    bool m_failed = false;
    error m_failure;
};

// Scope guard: rolls back unless commit() was called.
class transaction {
public:
    explicit transaction(tableset& s, here loc = here::current()) : m_set(s), m_ok(s.begin(loc)) {}
    ~transaction()
    {
        if (m_ok && !m_done)
            m_set.rollback();
    }
    transaction(const transaction&) = delete;
    transaction& operator=(const transaction&) = delete;
    bool ok() const { return m_ok; }
    bool commit(here loc = here::current())
    {
        m_done = true;
        return m_ok && m_set.commit(loc);
    }

private:
    tableset& m_set;
    bool m_ok;
    bool m_done = false;
};

// A name quoted as an SQL identifier; names come from our own schema, never from input.
QString quoted(const QString& name);

// Name of a free table file's table: the file's base name ("P000012.dbf" -> "P000012").
QString freetablename(const QString& path);

// Creates an empty container with every table and order of the schema. Refuses an existing file.
bool createcontainer(const QString& path, QString* problem = nullptr);

} // namespace store
