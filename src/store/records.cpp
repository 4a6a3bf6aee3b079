#include "records.h"

#include "store/fields.h"

namespace store {

QString idtext(qint64 counter) { return QString::number(1000000 + counter).right(6); }

newid makenew(tableset& s, idkind kind)
{
    const bool golfer = kind == idkind::player;
    const QString counter = golfer ? QStringLiteral("player") : QStringLiteral("course");
    const QString table = golfer ? QStringLiteral("player") : QStringLiteral("courseinfo");
    newid out;
    transaction t(s);
    if (!t.ok())
        return out;
    auto ctl = s.selectone(QStringLiteral("SELECT recno, %1 FROM control ORDER BY recno LIMIT 1").arg(counter));
    if (!ctl || ctl->isEmpty())
        return out;
    const qint64 next = ctl->value(counter).toLongLong() + 1;
    if (!s.update(QStringLiteral("control"), ctl->value(QStringLiteral("recno")).toLongLong(), {{counter, next}}))
        return out;
    out.id = idtext(next);
    bool found = false;
    if (s.seek(table, golfer ? QStringLiteral("player") : QStringLiteral("course"), out.id, &found) < 0)
        return out;
    if (found) {
        // The counter stays raised, so the next attempt takes the next number.
        out.result = t.commit() ? newid::inuse : newid::failed;
        return out;
    }
    const row values = golfer ? row{{QStringLiteral("player"), out.id},
                                    {QStringLiteral("gender"), 1},
                                    {QStringLiteral("startphi"), 20},
                                    {QStringLiteral("useesc"), 1}}
                              : row{{QStringLiteral("course"), out.id}, {QStringLiteral("config"), 1}};
    out.recno = s.append(table, values);
    if (out.recno > 0 && t.commit())
        out.result = newid::added;
    else
        out.recno = 0;
    return out;
}

static bool setrebuild(tableset& s)
{
    return s.exec(QStringLiteral("UPDATE main.control SET rebuild = 1 WHERE deleted = 0"));
}

bool deleteplayer(tableset& s, const QString& player)
{
    const QString id = key::player(player);
    transaction t(s);
    if (!t.ok())
        return false;
    for (const char* name : {"scorehdr", "scoredet", "scorestat", "plrcourse"})
        if (!s.markwhere(QString::fromLatin1(name), QStringLiteral("player = ?"), {id}))
            return false;
    return setrebuild(s) && s.markwhere(QStringLiteral("player"), QStringLiteral("player = ?"), {id}) && t.commit();
}

bool deletecourse(tableset& s, const QString& course)
{
    const QString id = key::course(course);
    transaction t(s);
    if (!t.ok())
        return false;
    for (const char* name : {"plrcourse", "course", "tees"})
        if (!s.markwhere(QString::fromLatin1(name), QStringLiteral("course = ?"), {id}))
            return false;
    return setrebuild(s) && s.markwhere(QStringLiteral("courseinfo"), QStringLiteral("course = ?"), {id}) && t.commit();
}

bool deletetee(tableset& s, const QString& course, const QString& cfigname, const QString& color)
{
    const QVariantList tee{key::course(course), key::cfigname(cfigname), key::color(color)};
    transaction t(s);
    const QString where = QStringLiteral("course = ? AND cfigname = ? AND color = ?");
    return t.ok() && s.markwhere(QStringLiteral("tees"), where, tee) && s.markwhere(QStringLiteral("course"), where, tee) &&
           t.commit();
}

} // namespace store
