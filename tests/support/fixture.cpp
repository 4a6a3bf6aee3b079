#include "fixture.h"

#include <QFile>

namespace fixture {

database::database(contents c)
{
    const QString db = folder() + QStringLiteral("golfdata.dbc");
    if (c == shipped) {
        QFile::copy(QStringLiteral(PLOOM_SHIPPED_DB), db);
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
    store::seterrorhandler([this](const store::error& e) {
        seen.push_back(e);
        return m_retries-- > 0;
    });
}

errors::~errors() { store::seterrorhandler({}); }

qint64 put(store::tableset& s, const QString& table, const store::row& values)
{
    if (!s.isopen(table))
        s.open(table);
    return s.append(table, values);
}

} // namespace fixture
