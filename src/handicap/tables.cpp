#include "tables.h"

#include <algorithm>

namespace handicap {

namespace {

const QString scorehdr = QStringLiteral("scorehdr");

// The golfer's index as the tables hold it now; empty when the golfer is not on file or a read
// failed.
std::optional<result> load(store::tableset& s, const QString& id, variant v)
{
    const auto golfer = s.selectone(QStringLiteral("SELECT startphi FROM player WHERE player = ?"), {id});
    if (!golfer || golfer->isEmpty())
        return std::nullopt;
    const auto rows = s.select(QStringLiteral("SELECT recno, date, round, holes, posttype, ags, rating, slope, diff, "
                                              "pick FROM scorehdr WHERE player = ? ") +
                                   store::tableset::orderby(scorehdr, QStringLiteral("datedown")),
                               {id});
    if (!rows)
        return std::nullopt;
    std::vector<round> rounds;
    rounds.reserve(rows->size());
    for (const auto& r : *rows)
        rounds.push_back(round{r.value(QStringLiteral("recno")).toLongLong(),
                               QDate::fromString(r.value(QStringLiteral("date")).toString(), Qt::ISODate),
                               r.value(QStringLiteral("round")).toInt(),
                               r.value(QStringLiteral("holes")).toInt(),
                               r.value(QStringLiteral("posttype")).toString(),
                               r.value(QStringLiteral("ags")).toInt(),
                               totenths(r.value(QStringLiteral("rating")).toDouble()),
                               r.value(QStringLiteral("slope")).toInt(),
                               totenths(r.value(QStringLiteral("diff")).toDouble()),
                               r.value(QStringLiteral("pick")).toString()});
    return compute(std::move(rounds), v, totenths(golfer->value(QStringLiteral("startphi")).toDouble()));
}

bool anychange(const result& r)
{
    return std::any_of(r.rounds.begin(), r.rounds.end(), [](const mark& m) { return m.changed; });
}

// The tee's two hole rows by side ("1" holes 1 to 9, "2" holes 10 to 18); a missing one is
// empty. The configuration name narrows the rows unless the course has no configurations.
std::optional<std::pair<store::row, store::row>> holerows(store::tableset& s, const tee& t)
{
    const QString course = store::pad(t.course, 6);
    const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {course});
    if (!config)
        return std::nullopt;
    const bool named = config->isNull() || config->toInt() != 1;
    QVariantList binds{course, store::pad(t.color, 10)};
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    if (named) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << store::pad(t.cfigname, 20);
    }
    sql += QStringLiteral(" AND side IN ('1', '2') ") + store::tableset::orderby(QStringLiteral("course"),
                                                                                QStringLiteral("courseside"));
    const auto rows = s.select(sql, binds);
    if (!rows)
        return std::nullopt;
    std::pair<store::row, store::row> out;
    for (const auto& r : *rows) {
        store::row& slot = r.value(QStringLiteral("side")).toString() == QLatin1String("1") ? out.first : out.second;
        if (slot.isEmpty())
            slot = r;
    }
    return out;
}

int sumnine(const store::row& r, QLatin1String what)
{
    int sum = 0;
    for (int h = 1; h <= 9; ++h)
        sum += r.value(QStringLiteral("h%1%2").arg(h).arg(what)).toInt();
    return sum;
}

} // namespace

std::optional<double> calcphi(store::tableset& s, const QString& player, variant v)
{
    const QString id = store::pad(player, 6);
    if (!s.isopen(scorehdr) && !s.open(scorehdr))
        return std::nullopt;
    auto r = load(s, id, v);
    if (!r || !anychange(*r))
        return r ? std::optional(fromtenths(r->index)) : std::nullopt;

    store::transaction t(s);
    if (!t.ok())
        return std::nullopt;
    // Again under the write lock, so that a round another program posted meanwhile counts too.
    r = load(s, id, v);
    if (!r)
        return std::nullopt;
    for (const auto& m : r->rounds) {
        // A null text would be bound as NULL, which the blank mark is not.
        const QString pick = m.pick.isNull() ? QStringLiteral("") : m.pick;
        if (m.changed && !s.update(scorehdr, m.recno, {{QStringLiteral("diff"), fromtenths(m.diff)}, {QStringLiteral("pick"), pick}}))
            return std::nullopt;
    }
    if (!t.commit())
        return std::nullopt;
    return fromtenths(r->index);
}

std::optional<int> setpar(store::tableset& s, int holes, side sd, int gender, const tee& t)
{
    if (holes == 18) {
        const auto info = s.selectone(QStringLiteral("SELECT par, wpar FROM courseinfo WHERE course = ?"),
                                      {store::pad(t.course, 6)});
        if (!info)
            return std::nullopt;
        return info->value(gender == 1 ? QStringLiteral("par") : QStringLiteral("wpar")).toInt();
    }
    const auto rows = holerows(s, t);
    if (!rows)
        return std::nullopt;
    return sumnine(sd == side::front ? rows->first : rows->second, QLatin1String("par"));
}

std::optional<card> setparcard(store::tableset& s, const tee& t)
{
    const auto rows = holerows(s, t);
    if (!rows)
        return std::nullopt;
    card out;
    for (const auto* r : {&rows->first, &rows->second}) {
        out.par += sumnine(*r, QLatin1String("par"));
        out.yards += sumnine(*r, QLatin1String("yards"));
    }
    return out;
}

} // namespace handicap
