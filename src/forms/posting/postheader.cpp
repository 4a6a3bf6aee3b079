/*
 * Checks a gathered round and stores it. checkpost and checkonetime look only at the roundpost and
 * return the message to show, or nothing when it passes. postheader then updates the golfer,
 * appends the header and calls storeindex inside one transaction, and ok turns true only after the
 * commit. It does not run the checks itself, so callers run them first.
 */
#include "postheader.h"

#include "handicap/tables.h"
#include "store/decimal.h"
#include "store/fields.h"

namespace posting {

namespace {

namespace plr = fields::player;
namespace hdr = fields::scorehdr;

// Rounds each new total so that binary fractions do not pile up: 0.1 + 0.2 is stored as 0.3, not
// 0.30000000000000004.
double money(double a, double b) { return decimal::round(a + b, 2); }

} // namespace

posted postheader(store::tableset& s, const roundpost& r, const headerway& way)
{
    posted out;
    // Reads the set's last failure, so call it straight after the failing step, before another
    // store call. The fields of out filled so far are returned too; only ok tells whether they
    // count.
    const auto fail = [&] {
        out.problem = s.lastfailure().message;
        return out;
    };
    store::transaction t(s);
    if (!t.ok())
        return fail();

    bool found = false;
    const qint64 prec = s.seek(plr::table, plr::order::player, key::player(r.player), &found);
    if (prec < 0)
        return fail();
    const store::result<store::playerrec> golfer =
        found ? store::fetchas<store::playerrec>(s, prec) : store::result<store::playerrec>(store::absent);
    if (golfer.isfailed())
        return fail();
    if (golfer.isabsent()) {
        out.problem = QStringLiteral("Golfer %1 is not on file.").arg(r.player.trimmed());
        // A missing golfer is not a store failure, so it is reported by hand here to keep the
        // promise that a failure has already been reported.
        store::report(store::error{store::err_sql, out.problem, {}, plr::table, 0, std::source_location::current()});
        return out;
    }
    const store::playerrec& p = *golfer;
    // The golfer's stored count gives the new round its number: 14 rounds on file make this one
    // 15, in the player record and in the header alike.
    out.round = p.round + 1;

    store::row pv{{plr::round, out.round}, {plr::fees, money(p.fees, r.fee)}};
    // Both date tests can hold at once: a golfer's first round sets lastplayed and firstplayed to
    // the same day.
    if (!p.lastplayed.isValid() || r.date > p.lastplayed)
        pv.insert(plr::lastplayed, r.date);
    // A back-dated round older than the first one stored is the golfer's first round now.
    if (!p.firstplayed.isValid() || r.date < p.firstplayed)
        pv.insert(plr::firstplayed, r.date);
    if (r.wager) {
        pv.insert(plr::wagercnt, p.wagercnt + 1);
        pv.insert(plr::wagerwon, money(p.wagerwon, r.wagerwon));
        pv.insert(plr::wagerlost, money(p.wagerlost, r.wagerlost));
    }
    if (!s.update(plr::table, prec, pv))
        return fail();

    store::scorehdrrec h;
    h.round = out.round;
    h.player = r.player;
    h.counted = r.counted;
    h.course = r.onepost ? QString() : r.course;
    h.coursename = r.coursename.trimmed();
    h.tee = r.tee.trimmed().toUpper();
    h.rating = r.rating;
    h.slope = r.slope;
    h.par = r.par;
    h.cfigname = r.onepost ? QString() : r.cfigname;
    h.sides = r.sides;
    h.date = r.date;
    h.notes = r.notes;
    h.holes = store::holes(r.sides);
    h.score = r.score;
    h.ags = r.ags;
    h.fee = r.fee;
    h.hibefore = r.hibefore;
    if (r.wager) {
        h.wager = true;
        h.wagerwon = r.wagerwon;
        h.wagerlost = r.wagerlost;
    }
    out.header = store::append(s, h);
    if (out.header <= 0)
        return fail();

    // Has to follow the append: the header must be in the table for calcphi to see it, and its
    // record number is where hiafter goes.
    const auto index = storeindex(s, r.player, out.header, way);
    if (!index)
        return fail();
    out.hiafter = *index;
    if (!t.commit())
        return fail();
    out.ok = true;
    return out;
}

std::optional<double> storeindex(store::tableset& s, const QString& player, qint64 header, const headerway& way)
{
    const auto index = handicap::calcphi(s, player, way.variant);
    if (!index || !s.update(hdr::table, header, {{hdr::hiafter, *index}}))
        return std::nullopt;
    // Found by player id, not by record number, and records marked deleted are left alone.
    if (way.sethandicap &&
        !s.exec(QStringLiteral("UPDATE main.player SET handicap = ? WHERE player = ? AND deleted = 0"), {*index, key::player(player)}))
        return std::nullopt;
    return index;
}

std::optional<problem> checkonetime(const roundpost& r, bool atnext)
{
    // The boxes take a sign: a negative par, rating or slope is as good as none.
    const bool named = !r.coursename.trimmed().isEmpty() && !r.tee.trimmed().isEmpty() && r.par > 0;
    // A counted round needs rating and slope as well. Course, par 72 and tee with slope 0 pass
    // when the round is not counted and are refused when it is.
    if (r.counted) {
        if (named && r.rating > 0 && r.slope > 0)
            return std::nullopt;
        return problem{atnext ? QStringLiteral("For handicapping, you must enter the course name, par, tee, rating, and slope!")
                              : QStringLiteral("You must enter the course name, par, tee, rating, and slope!"),
                       QStringLiteral("One time posting")};
    }
    if (named)
        return std::nullopt;
    return problem{QStringLiteral("You must enter the course name, par, and tee!"), QStringLiteral("One time posting")};
}

std::optional<problem> checkpost(const roundpost& r)
{
    // The score box starts at 0, so 0 means that nothing was entered.
    if (r.score == 0)
        return problem{QStringLiteral("You must record a score before posting!"), QStringLiteral("Enter a Score")};
    if (r.onepost)
        if (auto p = checkonetime(r, false))
            return p;
    if (!r.date.isValid())
        return problem{QStringLiteral("You must enter the date the round was played!"), QStringLiteral("Enter a Date")};
    if (r.player.trimmed().isEmpty())
        return problem{QStringLiteral("You must choose the golfer who played!"), QStringLiteral("Choose a Golfer")};
    // An empty course or tee list leaves nothing to post the round on.
    if (!r.onepost && r.course.trimmed().isEmpty())
        return problem{QStringLiteral("You must choose the course played!"), QStringLiteral("Choose a Course")};
    if (!r.onepost && r.tee.trimmed().isEmpty())
        return problem{QStringLiteral("You must choose the tee played!"), QStringLiteral("Choose a Tee")};
    return std::nullopt;
}

} // namespace posting
