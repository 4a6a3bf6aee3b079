#include "tables.h"
#include "store/fields.h"

#include <algorithm>

namespace handicap {

namespace {

const QString scorehdr = QStringLiteral("scorehdr");

// What the index computation finds in the tables: the rounds it may take (the newest rounds that
// pass its test, at most 20) with their new values, and whether other rounds of the golfer carry
// a mark that a clearing variant blanks. No other round changes in any variant, so a heavy history
// is never read whole.
struct found {
    result res;
    QVariantList candidates; // record numbers of the rounds read
    bool stale = false;
    bool anychange() const
    {
        return stale || std::any_of(res.rounds.begin(), res.rounds.end(), [](const mark& m) { return m.changed; });
    }
};

QString placeholders(qsizetype n)
{
    // SQLite takes an empty list: NOT IN () holds for every record.
    QStringList q;
    q.fill(QStringLiteral("?"), n);
    return q.join(QLatin1Char(','));
}

// Empty when the golfer is not on file or a read failed.
std::optional<found> load(store::tableset& s, const QString& id, variant v)
{
    const auto golfer = s.selectone(QStringLiteral("SELECT startphi FROM player WHERE player = ?"), {id});
    if (!golfer || golfer->isEmpty())
        return std::nullopt;
    // The same test as compute() applies to the rounds it walks.
    const QString datedown = store::tableset::orderby(scorehdr, QStringLiteral("datedown"));
    const auto rows = s.select(QStringLiteral("SELECT recno, date, round, holes, posttype, ags, rating, slope, diff, pick "
                                              "FROM scorehdr WHERE player = ? AND holes = 18 AND slope > 0%1 %2 LIMIT %3")
                                   .arg(takesonlycounting(v) ? QStringLiteral(" AND posttype = '1'") : QString(), datedown)
                                   .arg(newest),
                               {id});
    if (!rows)
        return std::nullopt;
    found out;
    std::vector<round> rounds;
    rounds.reserve(rows->size());
    for (const auto& r : *rows) {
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
        out.candidates << rounds.back().recno;
    }
    if (clearsmarks(v)) {
        const auto any = s.scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM scorehdr WHERE player = ? AND "
                                                 "trim(pick) <> '' AND recno NOT IN (%1))")
                                      .arg(placeholders(out.candidates.size())),
                                  QVariantList{id} + out.candidates);
        if (!any)
            return std::nullopt;
        out.stale = any->toBool();
    }
    out.res = compute(std::move(rounds), v, totenths(golfer->value(QStringLiteral("startphi")).toDouble()));
    return out;
}

// The tee's two hole rows by side ("1" holes 1 to 9, "2" holes 10 to 18); a missing one is
// empty. The configuration name narrows the rows unless the course has no configurations.
std::optional<std::pair<store::row, store::row>> holerows(store::tableset& s, const tee& t)
{
    const QString course = key::course(t.course);
    const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {course});
    if (!config)
        return std::nullopt;
    const bool named = config->isNull() || config->toInt() != 1;
    QVariantList binds{course, key::color(t.color)};
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    if (named) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(t.cfigname);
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
    const QString id = key::player(player);
    if (!s.isopen(scorehdr) && !s.open(scorehdr))
        return std::nullopt;
    auto f = load(s, id, v);
    if (!f || !f->anychange())
        return f ? std::optional(fromtenths(f->res.index)) : std::nullopt;

    store::transaction t(s);
    if (!t.ok())
        return std::nullopt;
    // Again under the write lock, so that a round another program posted meanwhile counts too.
    f = load(s, id, v);
    if (!f)
        return std::nullopt;
    if (f->stale && !s.exec(QStringLiteral("UPDATE main.scorehdr SET pick = '' WHERE player = ? AND deleted = 0 AND "
                                           "trim(pick) <> '' AND recno NOT IN (%1)")
                                .arg(placeholders(f->candidates.size())),
                            QVariantList{id} + f->candidates))
        return std::nullopt;
    for (const mark& m : f->res.rounds) {
        if (m.changed && !s.update(scorehdr, m.recno, {{QStringLiteral("diff"), fromtenths(m.diff)}, {QStringLiteral("pick"), m.pick}}))
            return std::nullopt;
    }
    if (!t.commit())
        return std::nullopt;
    return fromtenths(f->res.index);
}

std::optional<int> setpar(store::tableset& s, int holes, side sd, int gender, const tee& t)
{
    if (holes == 18) {
        const auto info = s.selectone(QStringLiteral("SELECT par, wpar FROM courseinfo WHERE course = ?"),
                                      {key::course(t.course)});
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
    int first = 0;
    for (const auto* r : {&rows->first, &rows->second}) {
        out.par += sumnine(*r, QLatin1String("par"));
        out.yards += sumnine(*r, QLatin1String("yards"));
        for (int h = 1; h <= 9; ++h) {
            cardhole& hole = out.holes[size_t(first + h - 1)];
            hole.par = r->value(QStringLiteral("h%1par").arg(h)).toInt();
            hole.yards = r->value(QStringLiteral("h%1yards").arg(h)).toInt();
            hole.cap = r->value(QStringLiteral("h%1cap").arg(h)).toInt();
        }
        first += 9;
    }
    return out;
}

} // namespace handicap
