#include "tables.h"

#include "store/fields.h"
#include "store/rows.h"

#include <algorithm>

namespace handicap {

namespace {

namespace hdr = fields::scorehdr;
namespace hole = fields::course;
namespace crs = fields::courseinfo;
const QString& scorehdr = hdr::table;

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
    const QString datedown = store::tableset::orderby(scorehdr, hdr::order::datedown);
    QVariantList binds{id};
    if (takesonlycounting(v))
        binds << store::posttypecode(true);
    const auto rows = s.select(QStringLiteral("SELECT recno, date, round, holes, posttype, ags, rating, slope, diff, pick "
                                              "FROM scorehdr WHERE player = ? AND holes = 18%1 %2 LIMIT %3")
                                   .arg(takesonlycounting(v) ? QStringLiteral(" AND posttype = ?") : QString(), datedown)
                                   .arg(newest),
                               binds);
    if (!rows)
        return std::nullopt;
    found out;
    std::vector<round> rounds;
    rounds.reserve(rows->size());
    for (const auto& r : *rows) {
        rounds.push_back(round{r.value(fields::recno).toLongLong(),
                               QDate::fromString(r.value(hdr::date).toString(), Qt::ISODate),
                               r.value(hdr::round).toInt(),
                               r.value(hdr::holes).toInt(),
                               store::counts(r.value(hdr::posttype)),
                               r.value(hdr::ags).toInt(),
                               totenths(r.value(hdr::rating).toDouble()),
                               r.value(hdr::slope).toInt(),
                               totenths(r.value(hdr::diff).toDouble()),
                               r.value(hdr::pick).toString()});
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
    out.res = compute(std::move(rounds), v, totenths(golfer->value(fields::player::startphi).toDouble()));
    return out;
}

// The tee's two hole rows by side (holes 1 to 9, holes 10 to 18); a missing one is all zero. The
// configuration name narrows the rows of a course with named configurations.
std::optional<std::pair<store::siderec, store::siderec>> holerows(store::tableset& s, const tee& t)
{
    const QString course = key::course(t.course);
    const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {course});
    if (!config)
        return std::nullopt;
    QVariantList binds{course, key::color(t.color)};
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    if (store::namedconfigs(*config)) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(t.cfigname);
    }
    sql += QStringLiteral(" AND side IN (?, ?) ") + store::tableset::orderby(hole::table, hole::order::courseside);
    binds << store::sidecode(false) << store::sidecode(true);
    const auto rows = s.select(sql, binds);
    if (!rows)
        return std::nullopt;
    std::pair<store::siderec, store::siderec> out;
    bool seen[2] = {false, false};
    for (const auto& r : *rows) {
        const auto side = store::siderec::fromrow(r);
        if (!seen[side.back]) {
            seen[side.back] = true;
            (side.back ? out.second : out.first) = side;
        }
    }
    return out;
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
        if (m.changed && !s.update(scorehdr, m.recno, {{hdr::diff, fromtenths(m.diff)}, {hdr::pick, m.pick}}))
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
        return info->value(gender == 1 ? crs::par : crs::wpar).toInt();
    }
    const auto rows = holerows(s, t);
    if (!rows)
        return std::nullopt;
    return (sd == side::front ? rows->first : rows->second).parsum();
}

std::optional<card> setparcard(store::tableset& s, const tee& t)
{
    const auto rows = holerows(s, t);
    if (!rows)
        return std::nullopt;
    card out;
    int first = 0;
    for (const store::siderec* r : {&rows->first, &rows->second}) {
        out.par += r->parsum();
        out.yards += r->yardsum();
        for (size_t h = 0; h < 9; ++h) {
            cardhole& hole = out.holes[size_t(first) + h];
            hole.par = r->par[h];
            hole.yards = r->yards[h];
            hole.cap = r->cap[h];
        }
        first += 9;
    }
    return out;
}

} // namespace handicap
