#include "postheader.h"

#include "handicap/tables.h"
#include "store/decimal.h"
#include "store/schema.h"

namespace posting {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

double money(double a, double b) { return decimal::round(a + b, 2); }

} // namespace

posted postheader(store::tableset& s, const roundpost& r)
{
    posted out;
    store::transaction t(s);
    if (!t.ok())
        return {};

    bool found = false;
    const qint64 prec = s.seek(L("player"), L("player"), store::pad(r.player, 6), &found);
    if (prec <= 0 || !found) {
        store::report(store::error{store::err_sql, L("Golfer %1 is not on file.").arg(r.player.trimmed()), {},
                                   L("player"), 0, std::source_location::current()});
        return {};
    }
    const store::row p = s.fetch(L("player"), prec);
    out.round = p.value(L("round")).toInt() + 1;

    store::row pv{{L("round"), out.round}, {L("fees"), money(p.value(L("fees")).toDouble(), r.fee)}};
    const QDate last = p.value(L("lastplayed")).toDate();
    const QDate first = p.value(L("firstplayed")).toDate();
    if (!last.isValid() || r.date > last)
        pv.insert(L("lastplayed"), r.date);
    // A back-dated round older than the first one stored is the golfer's first round now.
    if (!first.isValid() || r.date < first)
        pv.insert(L("firstplayed"), r.date);
    if (r.wager) {
        pv.insert(L("wagercnt"), p.value(L("wagercnt")).toInt() + 1);
        pv.insert(L("wagerwon"), money(p.value(L("wagerwon")).toDouble(), r.wagerwon));
        pv.insert(L("wagerlost"), money(p.value(L("wagerlost")).toDouble(), r.wagerlost));
    }
    if (!s.update(L("player"), prec, pv))
        return {};

    store::row h{
        {L("round"), out.round},
        {L("player"), r.player},
        {L("posttype"), r.counted ? L("1") : L("0")},
        {L("course"), r.onepost ? QString() : r.course},
        {L("coursename"), r.coursename.trimmed()},
        {L("tee"), r.tee.trimmed().toUpper()},
        {L("rating"), r.rating},
        {L("slope"), r.slope},
        {L("par"), r.par},
        {L("cfigname"), r.onepost ? QString() : r.cfigname},
        {L("sides"), r.sides},
        {L("date"), r.date},
        {L("notes"), r.notes},
        {L("holes"), r.sides == 0 ? 18 : 9},
        {L("score"), r.score},
        {L("ags"), r.ags},
        {L("fee"), r.fee},
        {L("hibefore"), r.hibefore},
        {L("isstrokes"), false},
        {L("isstats"), false},
    };
    if (r.wager) {
        h.insert(L("wager"), true);
        h.insert(L("wagerwon"), r.wagerwon);
        h.insert(L("wagerlost"), r.wagerlost);
    }
    out.header = s.append(L("scorehdr"), h);
    if (out.header <= 0)
        return {};

    const auto index = handicap::calcphi(s, r.player, handicap::variant::B);
    if (!index)
        return {};
    out.hiafter = *index;
    if (!s.update(L("scorehdr"), out.header, {{L("hiafter"), out.hiafter}}) ||
        !s.update(L("player"), prec, {{L("handicap"), out.hiafter}}))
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
