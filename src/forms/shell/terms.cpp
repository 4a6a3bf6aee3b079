#include "terms.h"
#include "store/fields.h"

namespace terms {

namespace {

// The order term: the term without regard to case, then the record number, as its index sorts.
const QString key = QStringLiteral("(upper(term), recno)");

term read(const store::row& r)
{
    namespace t = fields::terminology;
    return {r.value(fields::recno).toLongLong(), r.value(t::term).toString(), r.value(t::desc).toString()};
}

// The first term beyond from in one direction; an empty term when none lies there.
std::optional<term> beyond(store::tableset& set, const term* from, bool forward)
{
    QString sql = QStringLiteral("SELECT recno, term, desc FROM terminology");
    QVariantList binds;
    if (from) {
        sql += QStringLiteral(" WHERE ") + key + (forward ? QStringLiteral(" > ") : QStringLiteral(" < ")) +
               QStringLiteral("(upper(?), ?)");
        binds = {from->name, from->recno};
    }
    sql += forward ? QStringLiteral(" ORDER BY upper(term), recno LIMIT 1")
                   : QStringLiteral(" ORDER BY upper(term) DESC, recno DESC LIMIT 1");
    const auto r = set.selectone(sql, binds);
    if (!r)
        return std::nullopt;
    return r->isEmpty() ? term{} : read(*r);
}

std::optional<place> at(store::tableset& set, const term& t)
{
    place p{t, false, false};
    if (t.recno == 0)
        return p;
    const auto before = beyond(set, &t, false);
    const auto after = beyond(set, &t, true);
    if (!before || !after)
        return std::nullopt;
    p.before = before->recno != 0;
    p.after = after->recno != 0;
    return p;
}

std::optional<place> step(store::tableset& set, const term& from, bool forward)
{
    const auto t = beyond(set, &from, forward);
    if (!t)
        return std::nullopt;
    // Nothing lies that way (the button was not available): stay on the term.
    return at(set, t->recno ? *t : from);
}

} // namespace

std::optional<place> first(store::tableset& set)
{
    const auto t = beyond(set, nullptr, true);
    if (!t)
        return std::nullopt;
    return at(set, *t);
}

std::optional<place> next(store::tableset& set, const term& from) { return step(set, from, true); }
std::optional<place> previous(store::tableset& set, const term& from) { return step(set, from, false); }

} // namespace terms
