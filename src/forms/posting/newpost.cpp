/*
 * Loads a tee's holes and the golfer's facts for a card, turns hole entries into sums, counts and
 * percentages, and writes rounds to the database. Each posting function builds a poster, which
 * opens the tables, begins a transaction and, for a round that already has a header, reads that
 * header again inside it. The first step that fails returns an outcome with its reason, and commit
 * is the last call. newpost stores holes and statistics together, poststrokes and poststatistics
 * split that into two steps, and postnext writes the header as well. The header's isstrokes and
 * isstats flags keep a round from being posted twice.
 */
#include "newpost.h"
#include "handicap/handicap.h"
#include "postchoices.h"
#include "postheader.h"
#include "widgets/datebox.h"

#include <cstdlib>
#include "handicap/tables.h"
#include "store/decimal.h"

namespace carddata {

namespace {

namespace crs = fields::courseinfo;
namespace hdr = fields::scorehdr;
namespace pc = fields::plrcourse;
namespace plr = fields::player;

// num / den to one decimal, halves away from zero; 0 when den is 0.
double onedecimal(std::int64_t num, std::int64_t den) { return den == 0 ? 0.0 : double(decimal::divround(num * 10, den)) / 10.0; }
// The product is taken in 64 bits, so a large count cannot overflow it. 5 of 14 becomes 500 * 10 /
// 14 = 357.1, rounded to 357 and returned as 35.7.
double percentage(int part, int whole) { return onedecimal(std::int64_t(part) * 100, whole); }

} // namespace

// Pars are joined without a separator, so 4, 5, 3, 4, 4, 4, 3, 5, 4 gives "453444354". A par never
// entered adds a "0" and the later digits keep their places.
QString teeholes::partext(bool back) const
{
    QString t;
    for (int i = 0; i < 9; ++i)
        t += QString::number(par[back ? i + 9 : i]);
    return t;
}

// Spreads the side rows of one tee over 18 slots, the front row into 0 to 8 and the back row into
// 9 to 17. A failed query gives nothing, while a tee without rows gives zeros, so callers can tell
// a store error from a blank tee.
std::optional<teeholes> loadtee(store::tableset& s, const cardround& r, bool namedconfigs)
{
    namespace hole = fields::course;
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    QVariantList binds{key::course(r.course), key::color(r.tee)};
    // For a course without named configurations the filter leaves cfigname out, so a row matches
    // whatever that field holds.
    if (namedconfigs) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(r.cfigname);
    }
    sql += QLatin1Char(' ') + store::tableset::orderby(hole::table, hole::order::courseside);
    auto rows = s.select(sql, binds);
    if (!rows)
        return std::nullopt;
    teeholes t;
    // By side, so that a tee missing its side "1" row does not pass its back nine off as the front.
    bool seen[2] = {false, false};
    for (const store::row& row : *rows) {
        const QString code = row.value(hole::side).toString();
        // A row whose side code belongs to neither nine is passed over before it can claim a place
        // in seen.
        if (code != store::sidecode(false) && code != store::sidecode(true))
            continue;
        const auto side = store::siderec::fromrow(row);
        // With duplicate rows for a side, the first in the query's order counts and later ones do
        // not overwrite it.
        if (seen[side.back])
            continue;
        seen[side.back] = true;
        const size_t first = side.back ? 9 : 0;
        for (size_t i = 0; i < 9; ++i) {
            t.par[first + i] = side.par[i];
            t.yards[first + i] = side.yards[i];
            t.cap[first + i] = side.cap[i];
        }
    }
    return t;
}

// The course is read before the tee because its config value decides whether loadtee filters by
// configuration.
std::optional<teecard> loadteecard(store::tableset& s, const cardround& r)
{
    const auto course = s.selectone(QStringLiteral("SELECT name, config FROM courseinfo WHERE course = ?"), {key::course(r.course)});
    if (!course)
        return std::nullopt;
    const auto tee = loadtee(s, r, store::namedconfigs(course->value(crs::config)));
    if (!tee)
        return std::nullopt;
    return teecard{course->value(crs::name).toString().trimmed(), *tee};
}

// Any read that fails ends the load with nothing. A golfer or course that is merely not found
// comes back as an empty row, and the load goes on with that part left blank.
std::optional<cardfacts> loadcard(store::tableset& s, const cardopening& o)
{
    if (!opentables(s))
        return std::nullopt;
    cardfacts f;
    const auto golfer = s.selectone(QStringLiteral("SELECT firstname, lastname, useesc, gender FROM player WHERE player = ?"),
                                    {key::player(o.round.player)});
    const auto course = s.selectone(QStringLiteral("SELECT name, config FROM courseinfo WHERE course = ?"),
                                    {key::course(o.round.course)});
    if (!golfer || !course)
        return std::nullopt;
    const auto p = store::playerrec::fromrow(*golfer);
    // Without a golfer row the defaults of cardfacts stay: no stroke limit and gender 1.
    if (!golfer->isEmpty()) {
        f.golfer = p.name();
        f.useesc = p.useesc;
        f.gender = p.gender;
    }
    f.courseonfile = !course->isEmpty();
    f.course = course->value(crs::name).toString().trimmed();
    f.namedconfigs = store::namedconfigs(course->value(crs::config));
    const auto tee = loadtee(s, o.round, f.namedconfigs);
    if (!tee)
        return std::nullopt;
    // Par stays for all 18 holes. When only the front nine is played, the loop below clears yards
    // and cap at indexes 9 to 17 alone.
    f.tee = *tee;
    // A nine not played keeps no yards or stroke index.
    for (int i = 0; i < 18; ++i)
        if ((i < 9 && !store::playsfront(o.sides)) || (i >= 9 && !store::playsback(o.sides)))
            f.tee.yards[i] = f.tee.cap[i] = 0;
    return f;
}

// Builds on loadcard and adds one row of the tees table. A store failure gives nothing, but a
// missing course or tee still returns facts, with notonfile filled and rating, slope and esc at
// their defaults, so callers have to look at notonfile before using those.
std::optional<nextfacts> loadnext(store::tableset& s, const cardopening& o)
{
    auto card = loadcard(s, o);
    if (!card)
        return std::nullopt;
    nextfacts f;
    f.card = *card;
    QString sql = QStringLiteral("SELECT rating, slope, wrating, wslope FROM tees WHERE course = ? AND color = ?");
    QVariantList binds{key::course(o.round.course), key::color(o.round.tee)};
    if (f.card.namedconfigs) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(o.round.cfigname);
    }
    // More than one row can match, so the crsslope order decides which one supplies rating and
    // slope.
    const auto tee = s.selectone(sql + QLatin1Char(' ') + store::tableset::orderby(fields::tees::table, fields::tees::order::crsslope) +
                                     QStringLiteral(" LIMIT 1"),
                                 binds);
    if (!tee)
        return std::nullopt;
    // Checked before the index, whose computation writes the golfer's marks.
    if (!f.card.courseonfile) {
        f.notonfile = QStringLiteral("There is no course %1 on file; no round can be posted on it.").arg(o.round.course.trimmed());
        return f;
    }
    if (tee->isEmpty()) {
        f.notonfile = QStringLiteral("Course %1 has no %2 tee on file; no round can be posted on it.")
                          .arg(o.round.course.trimmed(), o.round.tee.trimmed());
        return f;
    }
    // Every gender value other than 1 takes the wrating and wslope columns.
    const bool men = f.card.gender == 1;
    f.rating = tee->value(men ? fields::tees::rating : fields::tees::wrating).toDouble();
    f.slope = tee->value(men ? fields::tees::slope : fields::tees::wslope).toInt();
    f.esc = handicap::calccrsesc(::posting::postchoices::indexbefore(s, o.round.player), f.slope).limit;
    return f;
}

// Runs of blanks shrink to one and blanks at the ends go, so "BLUE  " gives "Blue" and a text of
// blanks alone gives an empty string.
QString capitalised(const QString& text)
{
    QStringList words = text.simplified().toLower().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // SkipEmptyParts leaves no empty word in the list, which is what allows w[0] here.
    for (QString& w : words)
        w[0] = w[0].toUpper();
    return words.join(QLatin1Char(' '));
}

QString caption(const cardfacts& f, const QDate& date)
{
    return f.golfer + QStringLiteral(", round played on ") + datebox::mdy(date);
}

// The course name is shown as it is stored; only the tee and the configuration are recapitalised.
// "BLUE" and "NORTH WOODS" end the line with ", Blue tees, North Woods".
QString courseline(const cardfacts& f, const cardround& r)
{
    QString line = f.course + QStringLiteral(", ") + capitalised(r.tee) + QStringLiteral(" tees");
    if (f.namedconfigs)
        line += QStringLiteral(", ") + capitalised(r.cfigname);
    return line;
}

// Each comparison is 0 or 1 and is added as it stands. A 1 on a par 4 has d = -3 but ace is set,
// so it raises holesinone and not dbleagles; a 2 on a par 5 has the same d and does count as a
// double eagle.
scoretypes classify(const std::vector<holevalues>& holes)
{
    scoretypes t;
    for (const holevalues& h : holes) {
        const int d = h.strokes - h.par;
        const bool ace = h.strokes == 1;
        t.holesinone += ace;
        t.pars += d == 0;
        t.birdies += d == -1;
        t.bogeys += d == 1;
        t.doubles += d == 2;
        t.triples += d == 3;
        t.eagles += d == -2 && !ace;
        t.dbleagles += d == -3 && !ace;
        t.other += d > 3;
    }
    return t;
}

// The sign is written here and the number from its absolute value, because QString::number puts no
// plus before a positive one.
QString topar(int diff)
{
    if (diff == 0)
        return QStringLiteral("Even");
    return (diff < 0 ? QStringLiteral("-") : QStringLiteral("+")) + QString::number(std::abs(diff));
}

// One pass gives the strokes, the adjusted strokes and the counts. Chances and successes are read
// from the same field of a hole, so a success never comes without its chance and these counts stay
// within the pairs that checkcounts compares.
cardsums summarise(const std::vector<holevalues>& holes, bool useesc, const QString& esc)
{
    cardsums s;
    cardcounts& c = s.counts;
    int drivetotal = 0;
    // toInt gives 0 for text that is not a number, which tells the wording from a limit such as
    // "7".
    const bool bypar = esc.trimmed().toInt() == 0; // "double bogey"
    for (const holevalues& h : holes) {
        s.strokes += h.strokes;
        // A hole of unknown par (tee data never entered) is not capped at par + 2, which would
        // make every such hole a 2 and the round's differential meaningless.
        s.ags += h.par == 0 && bypar ? h.strokes : handicap::calcags(h.strokes, h.par, esc, useesc ? 1 : 0);
        c.putts += h.putts;
        ++c.giravail;
        c.gir += h.gir;
        // A hole of unknown par has par 0, not 3, and so counts as a driving hole.
        if (h.par != 3) {
            ++c.fwyhithole;
            c.fwyhit += h.fwy;
            // A length of 0 means none was recorded. Leaving it out keeps the average to real
            // drives: 240 and 0 average 240, not 120.
            if (h.drvlen > 0) {
                ++c.totdrvhole;
                drivetotal += h.drvlen;
            }
        }
        // 0 is no chance, 2 is a chance made and any other value a chance missed: holes with 0, 1,
        // 2, 2 give three chances and two made. sandsave is coded the same way.
        c.udchances += h.updown != 0;
        c.updown += h.updown == 2;
        c.sschances += h.sandsave != 0;
        c.sandsave += h.sandsave == 2;
        c.penalty += h.pen;
        c.misshit += h.mhit;
    }
    // Rounded to a whole number: drives of 240, 251 and 200 total 691, and 691 / 3 gives 230.
    // Without a recorded drive the test avoids dividing by zero.
    c.avgdrvlen = c.totdrvhole ? int(decimal::divround(drivetotal, c.totdrvhole)) : 0;
    return s;
}

// The hole numbers are dropped, since no sum depends on which hole an entry belongs to.
cardsums summarise(const std::vector<std::pair<int, holevalues>>& holes, bool useesc, const QString& esc)
{
    std::vector<holevalues> values;
    for (const auto& h : holes)
        values.push_back(h.second);
    return summarise(values, useesc, esc);
}

// The bases differ: the first four shares use their own chances, the next three the score, and
// puttsavg the holes played. 33 putts in a score of 90 over 18 holes give a puttspct of 36.7 and a
// puttsavg of 1.8. Nothing is capped, so a count above its base gives more than 100.
cardfigures calcfigures(const cardcounts& c, int score, int holesplayed)
{
    cardfigures f;
    f.girpct = percentage(c.gir, c.giravail);
    f.fwypct = percentage(c.fwyhit, c.fwyhithole);
    f.udpct = percentage(c.updown, c.udchances);
    f.sspct = percentage(c.sandsave, c.sschances);
    f.misshitpct = percentage(c.misshit, score);
    f.penaltypct = percentage(c.penalty, score);
    f.puttspct = percentage(c.putts, score);
    f.puttsavg = onedecimal(c.putts, holesplayed);
    return f;
}

bool opentables(store::tableset& s)
{
    return s.openall({plr::table, crs::table, fields::course::table, hdr::table, fields::scoredet::table,
                      fields::scorestat::table, pc::table});
}

// Each nine counts its entries from 0, so front[0] becomes hole 1 and back[0] hole 10. A list
// shorter than nine gives fewer holes instead of being read past its end, and entries after the
// ninth are ignored.
std::vector<std::pair<int, holevalues>> played(store::sides sides, const std::vector<holevalues>& front,
                                               const std::vector<holevalues>& back)
{
    std::vector<std::pair<int, holevalues>> out;
    if (store::playsfront(sides))
        for (int n = 0; n < 9 && n < int(front.size()); ++n)
            out.emplace_back(n + 1, front[size_t(n)]);
    if (store::playsback(sides))
        for (int n = 0; n < 9 && n < int(back.size()); ++n)
            out.emplace_back(n + 10, back[size_t(n)]);
    return out;
}

// hole must be 1 to 18, since it indexes the tee's arrays at hole - 1 without a check. Par is
// taken from the hole's values and not from the tee, so the record keeps the par that the sums
// were made with.
store::scoredetrec holerecord(const cardround& r, int round, const QDate& date, int hole, const holevalues& v,
                              const teeholes& tee)
{
    store::scoredetrec d;
    d.round = round;
    d.hole = hole;
    d.player = r.player;
    d.course = r.course;
    d.date = date;
    d.tee = r.tee;
    d.par = v.par;
    d.strokes = v.strokes;
    d.putts = v.putts;
    d.yards = tee.yards[size_t(hole - 1)];
    d.handicap = tee.cap[size_t(hole - 1)];
    d.fwy = v.fwy;
    d.flr = v.flr;
    d.gir = v.gir;
    d.glr = v.glr;
    d.gsl = v.gsl;
    d.p1dist = v.p1dist;
    d.drvlen = v.drvlen;
    d.updown = v.updown;
    d.sandsave = v.sandsave;
    d.pen = v.pen;
    d.mhit = v.mhit;
    return d;
}

// A negative seek result is a store failure, while a clean miss leads to a new row. On an existing
// row rounds, fees and totalscore grow and the other fields are overwritten, so a second call for
// the same round would count it twice. Callers run it inside their transaction.
bool history(store::tableset& s, const cardround& r, const QDate& date, double fee, int strokes)
{
    bool found = false;
    const qint64 rec = s.seek(pc::table, pc::order::plrcourse, key::plrcourse(r.player, r.course), &found);
    if (rec < 0)
        return false;
    if (!found)
        return s.append(pc::table, {{pc::player, r.player},
                                    {pc::course, r.course},
                                    {pc::lastplayed, date},
                                    {pc::rounds, 1},
                                    {pc::tee, r.tee},
                                    {pc::fees, fee},
                                    {pc::totalscore, strokes},
                                    {pc::lastscore, strokes}}) > 0;
    // The new totals are worked out here from the stored ones, so the row has to be read first: 12
    // rounds become 13. Fees are rounded to two decimals so that floating-point remainders do not
    // build up over many rounds.
    const auto was = s.fetch(pc::table, rec);
    return was && s.update(pc::table, rec,
                           {{pc::lastplayed, date},
                            {pc::rounds, was->value(pc::rounds).toInt() + 1},
                            {pc::tee, r.tee},
                            {pc::fees, decimal::round(was->value(pc::fees).toDouble() + fee, 2)},
                            {pc::totalscore, was->value(pc::totalscore).toInt() + strokes},
                            {pc::lastscore, strokes}});
}

// The ids come from the header, but the score comes from the caller, because newpost reads the
// header before it updates the score there.
store::scorestatrec statrecord(const store::scorehdrrec& h, int holesplayed, int score, const cardcounts& c)
{
    store::scorestatrec stat;
    stat.round = h.round;
    stat.course = h.course;
    stat.coursename = h.coursename;
    stat.player = h.player;
    stat.date = h.date;
    stat.tee = h.tee;
    stat.cfigname = h.cfigname;
    stat.hlsplayed = holesplayed;
    stat.score = score;
    // countfields pairs each count with its member in the record, so a new count has to be added
    // to that table too or it will not be stored.
    for (const countfield& f : countfields)
        stat.*f.stored = c.*f.value;
    return stat;
}

namespace {

// One posting of a card: its outcome, and the header it posts to, read again by record number
// inside the posting's transaction.
struct poster {
    store::tableset& s;
    postoutcome out = {};
    store::scorehdrrec header = {};
    bool named = false; // the course has named configurations
    // Empty until open fills it, as the tables are opened before the transaction begins. A posting
    // that returns early drops the poster with this uncommitted.
    std::optional<store::transaction> t = {};

    // Returns a copy of out, so sums worked out before the failure still reach the caller.
    postoutcome fail(const QString& why)
    {
        out.ok = false;
        out.problem = why;
        return out;
    }
    // A store call that failed has reported its error to this set.
    postoutcome failed()
    {
        // An empty message is replaced by a general one, so the outcome does not come back without
        // a reason.
        const QString why = s.lastfailure().message;
        return fail(why.isEmpty() ? QStringLiteral("The database could not be read or written.") : why);
    }
    // The round's header, which must still be the golfer's, and the golfer; empty when both are.
    std::optional<postoutcome> read(const cardround& r)
    {
        // A failed read is tested before an absent record, so that a store error keeps its own
        // message and is not reported as a missing header.
        const auto h = store::fetchas<store::scorehdrrec>(s, r.header);
        if (h.isfailed())
            return failed();
        // The record number alone does not show that the header is this golfer's, so the stored
        // player is compared as well.
        if (h.isabsent() || h->player != key::player(r.player))
            return fail(QStringLiteral("The round's header is no longer in the database."));
        header = *h;
        bool found = false;
        const qint64 golfer = s.seek(plr::table, plr::order::player, key::player(r.player), &found);
        // Negative means the store failed; 0, or found left false, means there is no such golfer.
        if (golfer < 0)
            return failed();
        if (golfer == 0 || !found)
            return fail(QStringLiteral("The golfer is no longer in the database."));
        const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {key::course(r.course)});
        if (!config)
            return failed();
        // Decides later whether the hole records carry the round's configuration name.
        named = store::namedconfigs(*config);
        // An empty result means no problem, here and in the three functions below; callers go on
        // only then.
        return std::nullopt;
    }
    // The tables opened and the transaction begun; empty when both went well.
    std::optional<postoutcome> open()
    {
        if (!opentables(s))
            return fail(QStringLiteral("The round's tables could not be opened."));
        t.emplace(s);
        if (!t->ok())
            return fail(QStringLiteral("The database could not be locked for the posting."));
        return std::nullopt;
    }
    // The same, and the header read.
    std::optional<postoutcome> begin(const cardround& r)
    {
        // The transaction must be under way before the header is read, so that the flags checked
        // on it belong to the same unit of work as the writes that follow.
        if (auto problem = open())
            return problem;
        return read(r);
    }
    // The same for posting a round's holes, which must not be posted yet.
    std::optional<postoutcome> beginholes(const cardround& r)
    {
        if (auto problem = begin(r))
            return problem;
        // Tested on the header as it is now and not as it was when the card opened, so a second
        // posting of the same round stops here.
        if (header.isstrokes)
            return fail(QStringLiteral("The round's holes have already been posted."));
        return std::nullopt;
    }
    postoutcome commit()
    {
        // ok turns true only after this succeeds; an outcome from any earlier return still says
        // false.
        if (!t->commit())
            return fail(QStringLiteral("The posting could not be written to the database."));
        out.ok = true;
        return out;
    }
};

} // namespace

// The sums come first, so a card without strokes is refused before a table is opened. The steps
// after that share one transaction, and each returns at once when it fails, leaving commit
// uncalled.
postoutcome newpost(store::tableset& s, const cardpost& p)
{
    poster post{s};
    const auto holes = played(p.sides, p.front, p.back);
    post.out.sums = summarise(holes, p.useesc, p.esc);
    if (post.out.sums.strokes == 0)
        return post.fail(QStringLiteral("No strokes have been recorded on any hole."));
    const cardround& r = p.round;
    if (auto problem = post.beginholes(r))
        return *problem;
    // This is the header as read at the start. Its round number, fee and names are used below; the
    // update further down does not change this copy.
    const store::scorehdrrec& h = post.header;
    if (!history(s, r, p.date, h.fee, post.out.sums.strokes))
        return post.failed();

    // One hole record per hole played, in hole order.
    for (const auto& [hole, v] : holes) {
        // holerecord leaves the course name and configuration open. The configuration stays empty
        // for a course without named ones.
        store::scoredetrec d = holerecord(r, h.round, p.date, hole, v, p.tee);
        d.coursename = h.coursename;
        d.cfigname = post.named ? r.cfigname : QString();
        if (store::append(s, d) <= 0)
            return post.failed();
    }

    // The adjusted score first: the index reads it.
    if (!s.update(hdr::table, r.header,
                  {{hdr::isstrokes, true}, {hdr::isstats, true}, {hdr::score, p.score}, {hdr::ags, post.out.sums.ags}}))
        return post.failed();
    // The last flag is true here, where the golfer's handicap is updated too, and false in
    // poststrokes, where it stays as it was.
    const auto index = ::posting::storeindex(s, r.player, r.header, {handicap::variant::A, true});
    if (!index)
        return post.failed();
    post.out.index = *index;

    // The statistics record holds what was counted.
    if (store::append(s, statrecord(h, store::holes(p.sides), p.score, post.out.sums.counts)) <= 0)
        return post.failed();
    return post.commit();
}

// The holes arrive already numbered, so played is not needed. Only the strokes half of the round
// is stored, and no statistics record is written.
postoutcome poststrokes(store::tableset& s, const strokespost& p)
{
    poster post{s};
    post.out.sums = summarise(p.holes, p.useesc, p.esc);
    const cardround& r = p.round;
    if (auto problem = post.beginholes(r))
        return *problem;
    const store::scorehdrrec& h = post.header;
    // isstats is left alone, because poststatistics needs it clear to accept the round afterwards.
    // The adjusted score has to be stored before storeindex runs, as in newpost.
    if (!s.update(hdr::table, r.header, {{hdr::score, p.score}, {hdr::ags, post.out.sums.ags}, {hdr::isstrokes, true}}))
        return post.failed();
    const auto index = ::posting::storeindex(s, r.player, r.header, {handicap::variant::A, false});
    if (!index)
        return post.failed();
    post.out.index = *index;
    if (!history(s, r, p.date, h.fee, post.out.sums.strokes))
        return post.failed();
    for (const auto& [hole, v] : p.holes) {
        store::scoredetrec d = holerecord(r, h.round, p.date, hole, v, p.tee);
        d.cfigname = post.named ? r.cfigname : QString();
        if (store::append(s, d) <= 0)
            return post.failed();
    }
    return post.commit();
}

// There is no header to read yet, so this calls open instead of begin and looks the golfer up
// itself. p is taken by value because the round number is written into its header and holes.
postoutcome postnext(store::tableset& s, nextpost p)
{
    poster post{s};
    if (auto problem = post.open())
        return *problem;
    const cardround& r = p.round;
    bool found = false;
    const qint64 rec = s.seek(plr::table, plr::order::player, key::player(r.player), &found);
    if (rec < 0)
        return post.failed();
    if (rec == 0 || !found)
        return post.fail(QStringLiteral("The golfer is no longer in the database."));
    // seek has just found this record, so anything but a found row is treated as a store failure.
    const auto golfer = store::fetchas<store::playerrec>(s, rec);
    if (!golfer.found())
        return post.failed();
    // The golfer's own next number: no other round of the golfer can have it.
    const int round = golfer->round + 1;
    // A golfer at round 41 gets 42. The raised number is stored in the same transaction as the
    // round that uses it, so the two are committed together.
    if (!s.update(plr::table, rec, {{plr::round, round}}))
        return post.failed();
    p.header.round = round;
    // The || stops at the first failure, so the history is touched only once the header is in. It
    // counts the header's score as the round's strokes.
    if (store::append(s, p.header) <= 0 || !history(s, r, p.header.date, p.header.fee, p.header.score))
        return post.failed();
    // Any round number the caller left in the holes is overwritten, which ties them to the header
    // just appended.
    for (store::scoredetrec& d : p.holes) {
        d.round = round;
        if (store::append(s, d) <= 0)
            return post.failed();
    }
    post.out.round = round;
    return post.commit();
}

// Walks the table in order and reports the first count that is too high. With 12 greens hit of 10
// available the text is "Greens Hit (12) cannot be more than Greens Available (10)."
std::optional<QString> checkcounts(const cardcounts& c, int holesplayed)
{
    // Each count of holes with the count it cannot exceed (none: the holes played), in the order
    // of the Statistics page; a chance comes before what was made of it.
    struct bound {
        const char* caption;
        int cardcounts::*count;
        const char* basecaption;
        int cardcounts::*base;
    };
    // Putts, penalties, mishits and the average drive are not in the table, since they are not
    // numbers of holes and may well exceed the holes played.
    static constexpr bound bounds[] = {
        {"Greens Available", &cardcounts::giravail, nullptr, nullptr},
        {"Greens Hit", &cardcounts::gir, "Greens Available", &cardcounts::giravail},
        {"Driving Holes", &cardcounts::fwyhithole, nullptr, nullptr},
        {"Fairways Hit", &cardcounts::fwyhit, "Driving Holes", &cardcounts::fwyhithole},
        {"Up & Down Chances", &cardcounts::udchances, nullptr, nullptr},
        {"Up & Downs Made", &cardcounts::updown, "Up & Down Chances", &cardcounts::udchances},
        {"Sand Save Chances", &cardcounts::sschances, nullptr, nullptr},
        {"Sand Saves Made", &cardcounts::sandsave, "Sand Save Chances", &cardcounts::sschances},
        {"Total Driving Holes", &cardcounts::totdrvhole, nullptr, nullptr},
    };
    for (const bound& b : bounds) {
        const int most = b.base ? c.*b.base : holesplayed;
        // Equal is allowed: 18 greens available on 18 holes pass.
        if (c.*b.count > most)
            return QStringLiteral("%1 (%2) cannot be more than %3 (%4).")
                .arg(QLatin1String(b.caption))
                .arg(c.*b.count)
                .arg(b.basecaption ? QLatin1String(b.basecaption) : QLatin1String("the holes played"))
                .arg(most);
    }
    return std::nullopt;
}

// The typed counts are checked before a table is opened. The header gets only its flag; score goes
// into the statistics record and no index is worked out.
postoutcome poststatistics(store::tableset& s, const cardround& r, int holesplayed, int score, const cardcounts& c)
{
    poster post{s};
    if (const auto problem = checkcounts(c, holesplayed))
        return post.fail(*problem);
    if (auto problem = post.begin(r))
        return *problem;
    // The strokes are asked about first, so a round with neither part posted is reported as
    // lacking its strokes. One stored by newpost has both flags set and gets the second message.
    if (!post.header.isstrokes)
        return post.fail(QStringLiteral("The round's strokes have not been posted yet."));
    if (post.header.isstats)
        return post.fail(QStringLiteral("The round's statistics have already been posted."));
    // Flag and record belong in one transaction: a flag stored without its record would make every
    // later attempt be refused.
    if (!s.update(hdr::table, r.header, {{hdr::isstats, true}}) ||
        store::append(s, statrecord(post.header, holesplayed, score, c)) <= 0)
        return post.failed();
    // Only the counts are filled in; strokes, ags and index stay 0 in this outcome.
    post.out.sums.counts = c;
    return post.commit();
}

} // namespace carddata
