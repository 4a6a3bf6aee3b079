#include "postheader.h"

#include "handicap/tables.h"
#include "store/decimal.h"
#include "store/fields.h"
#include "store/schema.h"

namespace posting {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }
namespace plr = fields::player;
namespace hdr = fields::scorehdr;

double money(double a, double b) { return decimal::round(a + b, 2); }

} // namespace

posted postheader(store::tableset& s, const roundpost& r)
{
    posted out;
    store::transaction t(s);
    if (!t.ok())
        return {};

    bool found = false;
    const qint64 prec = s.seek(plr::table, plr::player, key::player(r.player), &found);
    if (prec <= 0 || !found) {
        store::report(store::error{store::err_sql, L("Golfer %1 is not on file.").arg(r.player.trimmed()), {},
                                   plr::table, 0, std::source_location::current()});
        return {};
    }
    const store::row p = s.fetch(plr::table, prec);
    out.round = p.value(plr::round).toInt() + 1;

    store::row pv{{plr::round, out.round}, {plr::fees, money(p.value(plr::fees).toDouble(), r.fee)}};
    const QDate last = p.value(plr::lastplayed).toDate();
    const QDate first = p.value(plr::firstplayed).toDate();
    if (!last.isValid() || r.date > last)
        pv.insert(plr::lastplayed, r.date);
    // A back-dated round older than the first one stored is the golfer's first round now.
    if (!first.isValid() || r.date < first)
        pv.insert(plr::firstplayed, r.date);
    if (r.wager) {
        pv.insert(plr::wagercnt, p.value(plr::wagercnt).toInt() + 1);
        pv.insert(plr::wagerwon, money(p.value(plr::wagerwon).toDouble(), r.wagerwon));
        pv.insert(plr::wagerlost, money(p.value(plr::wagerlost).toDouble(), r.wagerlost));
    }
    if (!s.update(plr::table, prec, pv))
        return {};

    store::row h{
        {hdr::round, out.round},
        {hdr::player, r.player},
        {hdr::posttype, r.counted ? L("1") : L("0")},
        {hdr::course, r.onepost ? QString() : r.course},
        {hdr::coursename, r.coursename.trimmed()},
        {hdr::tee, r.tee.trimmed().toUpper()},
        {hdr::rating, r.rating},
        {hdr::slope, r.slope},
        {hdr::par, r.par},
        {hdr::cfigname, r.onepost ? QString() : r.cfigname},
        {hdr::sides, r.sides},
        {hdr::date, r.date},
        {hdr::notes, r.notes},
        {hdr::holes, r.sides == 0 ? 18 : 9},
        {hdr::score, r.score},
        {hdr::ags, r.ags},
        {hdr::fee, r.fee},
        {hdr::hibefore, r.hibefore},
        {hdr::isstrokes, false},
        {hdr::isstats, false},
    };
    if (r.wager) {
        h.insert(hdr::wager, true);
        h.insert(hdr::wagerwon, r.wagerwon);
        h.insert(hdr::wagerlost, r.wagerlost);
    }
    out.header = s.append(hdr::table, h);
    if (out.header <= 0)
        return {};

    const auto index = handicap::calcphi(s, r.player, handicap::variant::B);
    if (!index)
        return {};
    out.hiafter = *index;
    if (!s.update(hdr::table, out.header, {{hdr::hiafter, out.hiafter}}) ||
        !s.update(plr::table, prec, {{plr::handicap, out.hiafter}}))
        return {};
    if (!t.commit())
        return {};
    out.ok = true;
    return out;
}

std::optional<problem> checkonetime(const roundpost& r, bool atnext)
{
    // The boxes take a sign: a negative par, rating or slope is as good as none.
    const bool named = !r.coursename.trimmed().isEmpty() && !r.tee.trimmed().isEmpty() && r.par > 0;
    if (r.counted) {
        if (named && r.rating > 0 && r.slope > 0)
            return std::nullopt;
        return problem{atnext ? L("For handicapping, you must enter the course name, par, tee, rating, and slope!")
                              : L("You must enter the course name, par, tee, rating, and slope!"),
                       L("One time posting")};
    }
    if (named)
        return std::nullopt;
    return problem{L("You must enter the course name, par, and tee!"), L("One time posting")};
}

std::optional<problem> checkpost(const roundpost& r)
{
    if (r.score == 0)
        return problem{L("You must record a score before posting!"), L("Enter a Score")};
    if (r.onepost)
        if (auto p = checkonetime(r, false))
            return p;
    if (!r.date.isValid())
        return problem{L("You must enter the date the round was played!"), L("Enter a Date")};
    if (r.player.trimmed().isEmpty())
        return problem{L("You must choose the golfer who played!"), L("Choose a Golfer")};
    return std::nullopt;
}

} // namespace posting
