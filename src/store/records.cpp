/*
 * Issues ids for new golfers and courses, and marks golfers, courses and tees as deleted together
 * with dependent rows. makenew() and the three deletions each open a transaction first and call
 * commit() last. A step that fails returns before the commit, so callers must look at the result.
 */
#include "records.h"

#include "store/fields.h"
#include "store/rows.h"

namespace store {

// Counter 42 gives 1000042 and so "000042", with the leading zeros kept. From 1,000,000 on the
// digits start over at "000000", which makenew() meets with its check for an id already present.
QString idtext(qint64 counter) { return QString::number(1000000 + counter).right(6); }

newid makenew(tableset& s, idkind kind)
{
    const bool golfer = kind == idkind::player;
    const QString& counter = golfer ? fields::control::player : fields::control::course;
    const QString& table = golfer ? fields::player::table : fields::courseinfo::table;
    newid out;
    transaction t(s);
    if (!t.ok())
        return out;
    auto ctl = s.selectone(QStringLiteral("SELECT recno, %1 FROM control ORDER BY recno LIMIT 1").arg(counter));
    if (!ctl || ctl->isEmpty())
        return out;
    // The counter holds the last number issued: a stored 41 makes this 42. An empty counter reads
    // as 0, so numbering starts at 1.
    const qint64 next = ctl->value(counter).toLongLong() + 1;
    if (!s.update(fields::control::table, ctl->value(fields::recno).toLongLong(), {{counter, next}}))
        return out;
    out.id = idtext(next);
    bool found = false;
    // A negative result means the search itself failed; whether the id exists comes back
    // separately in found.
    if (s.seek(table, golfer ? fields::player::order::player : fields::courseinfo::order::course, out.id, &found) < 0)
        return out;
    if (found) {
        // The counter stays raised, so the next attempt takes the next number.
        out.result = t.commit() ? newid::inuse : newid::failed;
        return out;
    }
    namespace plr = fields::player;
    const row values = golfer ? row{{plr::player, out.id}, {plr::gender, 1}, {plr::startphi, 20}, {plr::useesc, 1}}
                              : row{{fields::courseinfo::course, out.id}, {fields::courseinfo::config, configcode(false)}};
    out.recno = s.append(table, values);
    // The record counts as added only once the commit succeeds. Otherwise recno goes back to 0, so
    // a caller never holds the number of a record that was not kept.
    if (out.recno > 0 && t.commit())
        out.result = newid::added;
    else
        out.recno = 0;
    return out;
}

static bool setrebuild(tableset& s)
{
    // Runs inside the caller's transaction, so the flag is committed together with the deletions
    // that call for it.
    return s.exec(QStringLiteral("UPDATE main.control SET rebuild = 1 WHERE deleted = 0"));
}

bool deleteplayer(tableset& s, const QString& player)
{
    const QString id = key::player(player);
    transaction t(s);
    if (!t.ok())
        return false;
    for (const QString* name : {&fields::scorehdr::table, &fields::scoredet::table, &fields::scorestat::table,
                                &fields::plrcourse::table})
        if (!s.markwhere(*name, QStringLiteral("player = ?"), {id}))
            return false;
    // The golfer's own record is marked after the rows that refer to it, and && stops at the first
    // failure, before the commit.
    return setrebuild(s) && s.markwhere(fields::player::table, QStringLiteral("player = ?"), {id}) && t.commit();
}

bool deletecourse(tableset& s, const QString& course)
{
    const QString id = key::course(course);
    transaction t(s);
    if (!t.ok())
        return false;
    for (const QString* name : {&fields::plrcourse::table, &fields::course::table, &fields::tees::table})
        if (!s.markwhere(*name, QStringLiteral("course = ?"), {id}))
            return false;
    return setrebuild(s) && s.markwhere(fields::courseinfo::table, QStringLiteral("course = ?"), {id}) && t.commit();
}

bool deletetee(tableset& s, const QString& course, const QString& cfigname, const QString& color)
{
    const QVariantList tee{key::course(course), key::cfigname(cfigname), key::color(color)};
    transaction t(s);
    // One condition serves both tables, since tees and course are matched on the same three
    // columns; the values in tee must keep this order.
    const QString where = QStringLiteral("course = ? AND cfigname = ? AND color = ?");
    return t.ok() && s.markwhere(fields::tees::table, where, tee) && s.markwhere(fields::course::table, where, tee) &&
           t.commit();
}

} // namespace store
