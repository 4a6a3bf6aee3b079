/*
 * Builds a SQLite file from scratch with one table and the given rows, and returns whether each
 * step succeeded. The CREATE statement comes from the store's own table definition or from a bare
 * column list; the rows then go in as one transaction. The first failure stops the inserts, and
 * the connection is closed and removed either way.
 */
#include "updatefile.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace fixture {

namespace {
// Doubles inner quotes so that any name is one SQL identifier: a"b becomes "a""b".
QString quoted(QString name) { return QLatin1Char('"') + name.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); }
} // namespace

bool writeupdate(const QString& path, const QString& like, const std::vector<store::row>& rows,
                 const QStringList& columns)
{
    QFile::remove(path);
    const QString table = store::freetablename(path);
    const QString conn = QStringLiteral("updatefile");
    bool ok = false;
    {
        // db and q belong to this inner block because removeDatabase needs them destroyed first.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conn);
        db.setDatabaseName(path);
        QSqlQuery q(db);
        QString create;
        if (columns.isEmpty()) {
            const store::tabledef* t = store::table(like);
            create = t ? t->createsql(QStringLiteral("main"), table) : QString();
        } else {
            QStringList cols;
            for (const auto& c : columns)
                cols << quoted(c);
            create = QStringLiteral("CREATE TABLE %1 (%2)").arg(quoted(table), cols.join(QLatin1Char(',')));
        }
        // An unknown like leaves create empty and ends here as false. A row that fails later skips
        // COMMIT, so closing drops the earlier rows too.
        ok = db.open() && !create.isEmpty() && q.exec(create) && q.exec(QStringLiteral("BEGIN"));
        for (const auto& r : rows) {
            if (!ok)
                break;
            QStringList cols, marks;
            for (auto it = r.constBegin(); it != r.constEnd(); ++it) {
                cols << quoted(it.key());
                marks << QStringLiteral("?");
            }
            ok = q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quoted(table), cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            // Walks the unchanged row in the same order as the keys above, so each value meets its
            // own column.
            for (const auto& v : r)
                q.addBindValue(v);
            ok = ok && q.exec();
        }
        ok = ok && q.exec(QStringLiteral("COMMIT"));
        db.close();
    }
    QSqlDatabase::removeDatabase(conn);
    return ok;
}

} // namespace fixture
