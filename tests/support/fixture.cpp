/*
 * Sets up the conditions a store test runs under: a database folder, a recording error handler, a
 * competing exclusive lock and direct row inserts.
 */
#include "fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace fixture {

database::database(contents c)
{
    const QString db = folder() + QStringLiteral("golfdata.dbc");
    if (c == shipped) {
        QFile::copy(QStringLiteral(PLOOM_SHIPPED_DB), db);
        // The copy takes over the source file's permissions, so a read-only source would otherwise
        // leave a database that tests could not write.
        QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
        return;
    }
    store::createcontainer(db);
    store::tableset s(folder());
    s.open(QStringLiteral("control"));
    s.append(QStringLiteral("control"), {{QStringLiteral("player"), 0}, {QStringLiteral("course"), 0}});
}

errors::errors(int retries) : m_retries(retries)
{
    // The handler looks at m_decide on each call, so the delegating constructor may set it after
    // this one has run. With retries 2 and no m_decide, the answers are true, true, then false.
    store::seterrorhandler([this](const store::error& e) {
        seen.push_back(e);
        return m_decide ? m_decide(e) : m_retries-- > 0;
    });
}

errors::errors(std::function<bool(const store::error&)> decide) : errors(0) { m_decide = std::move(decide); }

errors::~errors() { store::seterrorhandler({}); }

exclusiveholder::exclusiveholder(const QString& container)
{
    static int serial = 0;
    m_name = QStringLiteral("exclusiveholder%1").arg(++serial);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(container);
    m_holding = db.open() && QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE"));
}

exclusiveholder::~exclusiveholder()
{
    release();
    QSqlDatabase::removeDatabase(m_name);
}

void exclusiveholder::release()
{
    // Passing false keeps Qt from reopening a closed connection, so a second release() only clears
    // m_holding again.
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    if (db.isOpen()) {
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    m_holding = false;
}

qint64 put(store::tableset& s, const QString& table, const store::row& values)
{
    if (!s.isopen(table))
        s.open(table);
    return s.append(table, values);
}

} // namespace fixture
