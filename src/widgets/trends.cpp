/*
 * Turns a player's stored golf records into trend charts and report rows. load reads the requested
 * sources into a history, points picks the values of one code from it, analyse reduces them to an
 * average and a least-squares line, and settrend puts the correlation into words. draw converts
 * series and summary into pixel positions, while report runs row over the whole kinds table after
 * a single load. Plotted values travel as whole tenths, so 72 strokes are 720. The code string
 * links the steps, and points and tooltip must agree on what a, b and c mean for it.
 */
#include "trends.h"

#include "store/decimal.h"
#include "store/fields.h"
#include "store/rows.h"
#include "store/schema.h"

#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace trends {

namespace {

using L = QLatin1String;

kind k(int pos, const char* text, const char* code, const char* y, direction d, source s)
{
    return kind{pos, QString::fromLatin1(text), QString::fromLatin1(code), QString::fromLatin1(y), d, s};
}

constexpr auto lo = direction::lower;
constexpr auto hi = direction::higher;
constexpr auto hdr = source::rounds;
constexpr auto stat = source::stats;
constexpr auto det = source::holes;

// x 100 / whole in tenths: one decimal, halves away from zero.
tenths percent(std::int64_t part, std::int64_t whole) { return decimal::divround(part * 1000, whole); }

QString onedecimal(tenths t) { return average{t, 10}.text(1); }

QString shortdate(const QDate& d) { return d.toString(QStringLiteral("MM/dd/yyyy")); }

int num(const QSqlQuery& q, int i) { return q.value(i).toInt(); }

QDate day(const QSqlQuery& q, int i) { return QDate::fromString(q.value(i).toString(), Qt::ISODate); }

} // namespace

// Built on first use and never changed, so the pointers that find hands out stay valid. report
// emits its rows in this order.
const std::array<kind, count>& kinds()
{
    static const std::array<kind, count> all = {
        k(1, "Gross Score", "SC", "Strokes", lo, hdr),
        k(2, "Net Score", "NE", "Score", lo, hdr),
        k(3, "Putts per round", "PT", "Putts", lo, stat),
        k(4, "Fairways", "F", "Fairways", hi, stat),
        k(5, "Greens in Regulation", "G", "Greens", hi, stat),
        k(6, "Round Over Par Average", "O", "Over Par", lo, hdr),
        k(7, "Par 3 Average Strokes", "D3", "Par 3s", lo, det),
        k(8, "Par 4 Average Strokes", "D4", "Par 4s", lo, det),
        k(9, "Par 5 Average Strokes", "D5", "Par 5s", lo, det),
        k(10, "Up & Downs", "U", "Percent", hi, stat),
        k(11, "Sand Saves", "SS", "Percent", hi, stat),
        k(12, "Penalty Strokes", "PN", "Penalty", lo, stat),
        k(13, "Miss Hits", "MH", "Miss Hits", lo, stat),
        k(14, "Driving Length", "DL", "Yards", hi, stat),
        k(15, "Putting percentage", "P1", "Percent", lo, stat),
        k(16, "Handicaps", "HC", "Handicap", lo, hdr),
        k(17, "Hole Over Par Average", "D6", "ALL PARS", lo, det),
        k(18, "Par & Under Percent", "D1", "Percent", hi, det),
        k(19, "Par & Under %, Par 3s", "D2", "Percent", hi, det),
        k(20, "One Putt Percentage", "D9", "Percent", hi, det),
        k(21, "Two Putt Percentage", "D8", "Percent", hi, det),
        k(22, "Three Putt Percentage", "D7", "Percent", lo, det),
        k(23, "Three Putt VS One Putt %", "DA", "Percent", lo, det),
        k(24, "Bogey & Over Percentage", "DB", "Percent", lo, det),
        k(25, "Double Bogey & Over Percentage", "DC", "Percent", lo, det),
        k(26, "First Putt Distance", "DD", "Feet", lo, det),
    };
    return all;
}

const kind* find(const QString& code)
{
    for (const kind& x : kinds())
        if (x.code == code)
            return &x;
    return nullptr;
}

QString xcaption(const QString& code)
{
    if (code == L("D3") || code == L("D4") || code == L("D5") || code == L("D6"))
        return QStringLiteral("Holes");
    if (code == L("DD"))
        return QStringLiteral("First Putts");
    return QStringLiteral("Rounds");
}

// Fills only the sources named in from; the other lists stay empty, and points then returns an
// empty series for kinds drawn from them. A failed query gives nullopt, never a partly filled
// history.
std::optional<history> load(store::tableset& s, const QString& player, std::initializer_list<source> from)
{
    history h;
    const auto wants = [&](source x) { return std::find(from.begin(), from.end(), x) != from.end(); };
    // Rounds in stored order, statistics by date and then stored order.
    if (wants(source::rounds) &&
        !s.each(QStringLiteral("SELECT score, net, chcap, par, hiafter, date, coursename FROM scorehdr "
                               "WHERE player = ? AND holes = 18 ORDER BY recno"),
                {player}, [&](const QSqlQuery& q) {
                    // hiafter goes to whole hundredths first, which absorbs binary error, and then
                    // to tenths: 12.35 becomes 1235 and then 124.
                    h.rounds.push_back({num(q, 0), num(q, 1), num(q, 2), num(q, 3),
                                        decimal::divround(std::llround(q.value(4).toDouble() * 100), 10), day(q, 5),
                                        q.value(6).toString().trimmed()});
                }))
        return std::nullopt;
    if (wants(source::stats) &&
        !s.each(QStringLiteral("SELECT hlsplayed, score, putts, fwyhit, fwyhithole, gir, giravail, udchances, updown, "
                               "sschances, sandsave, penalty, misshit, avgdrvlen, date, coursename FROM scorestat "
                               "WHERE player = ? ORDER BY date, recno"),
                {player}, [&](const QSqlQuery& q) {
                    history::stat r;
                    // The pointers stand in the order of the selected columns 0 to 13. A column
                    // added or moved in the query has to be changed here too, along with the
                    // indexes 14 and 15 below.
                    int* f[] = {&r.hlsplayed, &r.score,    &r.putts,     &r.fwyhit,   &r.fwyhithole,
                                &r.gir,       &r.giravail, &r.udchances, &r.updown,   &r.sschances,
                                &r.sandsave,  &r.penalty,  &r.misshit,   &r.avgdrvlen};
                    for (int i = 0; i < 14; ++i)
                        *f[i] = num(q, i);
                    r.date = day(q, 14);
                    r.course = q.value(15).toString().trimmed();
                    h.stats.push_back(std::move(r));
                }))
        return std::nullopt;
    // Hole records through the order hole (golfer, round, hole), which hands them over grouped by
    // round without a sort; grouping in SQL costs several times the read on a heavy history.
    if (wants(source::holes)) {
        // The key expression serves both the WHERE and the ORDER BY, so one order answers both.
        // The range acts as a prefix test: '~' sorts above ASCII letters, digits and the space, so
        // keys that start with id and go on with one of these fall inside.
        const QString k = store::table(fields::scoredet::table)->findorder(fields::scoredet::order::hole)->key;
        const QString id = key::player(player);
        int last = -1;
        const bool ok = s.each(QStringLiteral("SELECT round, hole, par, strokes, putts, p1dist, date, coursename "
                                              "FROM scoredet WHERE (%1) >= ? AND (%1) < ? ORDER BY %1")
                                   .arg(k),
                               {id, id + QLatin1Char('~')}, [&](const QSqlQuery& q) {
                                   const int round = num(q, 0);
                                   // A new card starts when the round number changes, which works
                                   // only because the records arrive grouped by round. The test
                                   // for an empty list covers a first round numbered -1, the start
                                   // value of last.
                                   if (round != last || h.cards.empty()) {
                                       last = round;
                                       h.cards.push_back({day(q, 6), q.value(7).toString().trimmed(), {}});
                                       h.cards.back().holes.reserve(18);
                                   }
                                   h.cards.back().holes.push_back(
                                       {num(q, 1), num(q, 2), num(q, 3), num(q, 4), num(q, 5)});
                               });
        if (!ok)
            return std::nullopt;
        // By date, rounds of one date by round number (they came in round order).
        std::stable_sort(h.cards.begin(), h.cards.end(),
                         [](const history::card& a, const history::card& b) { return a.date < b.date; });
    }
    return h;
}

// Keeps the order of the history. A record that fails the test of its kind is left out, not
// plotted as zero, so the series can be shorter than the history; an unknown code gives an empty
// series.
series points(const QString& code, const history& h)
{
    series out;
    const kind* kd = find(code);
    if (!kd)
        return out;
    // y is in tenths; a, b and c are plain numbers for tooltip, and their meaning differs by code.
    // The trailing zeros are statcount and holes, which only D7, D8 and D9 set.
    const auto add = [&](tenths y, const QDate& d, int a, int b, int c, const QString& course) {
        out.push_back(point{y, d, a, b, c, course, 0, 0});
    };
    switch (kd->from) {
    case source::rounds:
        // Whole strokes are multiplied by 10 to become tenths; hiafter is in tenths since load, so
        // HC passes it on unchanged.
        for (const auto& r : h.rounds) {
            if (code == L("SC"))
                add(r.score * 10, r.date, r.score, 0, 0, r.course);
            else if (code == L("NE")) {
                if (store::scorehdrrec::reckoned(r.chcap, r.net))
                    add(r.net * 10, r.date, r.net, 0, 0, r.course);
            } else if (code == L("O"))
                add((r.score - r.par) * 10, r.date, r.score - r.par, 0, 0, r.course);
            else if (code == L("HC") && r.hiafter > 0)
                add(r.hiafter, r.date, 0, 0, 0, r.course);
        }
        break;
    case source::stats:
        for (const auto& r : h.stats) {
            // PT, F and G need a full 18 holes, as a count from a shorter round would not compare;
            // the other kinds take a round of any length. For PN and MH a zero gives no point, so
            // their averages cover rounds with at least one.
            const bool full = r.hlsplayed == 18;
            if (code == L("PT") && r.putts > 0 && full)
                add(r.putts * 10, r.date, r.putts, r.score, 0, r.course);
            else if (code == L("F") && r.fwyhithole > 0 && full)
                add(r.fwyhit * 10, r.date, r.fwyhit, 0, 0, r.course);
            else if (code == L("G") && r.giravail > 0 && full)
                add(r.gir * 10, r.date, r.gir, 0, 0, r.course);
            else if (code == L("U") && r.udchances > 0)
                add(percent(r.updown, r.udchances), r.date, r.updown, r.udchances, 0, r.course);
            else if (code == L("SS") && r.sschances > 0)
                add(percent(r.sandsave, r.sschances), r.date, r.sandsave, r.sschances, 0, r.course);
            else if (code == L("PN") && r.penalty > 0)
                add(r.penalty * 10, r.date, r.penalty, 0, 0, r.course);
            else if (code == L("MH") && r.misshit > 0)
                add(r.misshit * 10, r.date, r.misshit, 0, 0, r.course);
            else if (code == L("DL") && r.avgdrvlen > 0)
                add(r.avgdrvlen * 10, r.date, r.avgdrvlen, 0, 0, r.course);
            else if (code == L("P1") && r.putts > 0 && r.score > 0)
                add(percent(r.putts, r.score), r.date, r.putts, r.score, 0, r.course);
        }
        break;
    case source::holes: {
        // Per hole: D3 to D6 and DD. Par 0 for D6 would be every hole; D3..D5 name their par.
        const int par = code == L("D3") ? 3 : code == L("D4") ? 4 : code == L("D5") ? 5 : 0;
        // The kinds part here: these give one point per hole, the others one percentage per round.
        const bool perhole = par > 0 || code == L("D6") || code == L("DD");
        if (perhole) {
            for (const auto& c : h.cards)
                for (const auto& x : c.holes) {
                    if (par > 0 && x.par == par)
                        add(x.strokes * 10, c.date, x.strokes, 0, 0, QString());
                    else if (code == L("D6"))
                        add((x.strokes - x.par) * 10, c.date, x.strokes - x.par, 0, 0, QString());
                    else if (code == L("DD") && x.p1dist > 0)
                        add(x.p1dist * 10, c.date, x.p1dist, x.hole, x.putts, c.course);
                }
            break;
        }
        for (const auto& c : h.cards) {
            // holes counts the holes taken and good those that meet the test of the kind, so for
            // D7 or DC good counts the poor results. For D9, 4 one-putts in 18 holes give 4000 /
            // 18, or 222 tenths.
            int holes = 0, good = 0;
            for (const auto& x : c.holes) {
                // The holes of the round that the kind takes.
                const bool taken = code == L("D2")   ? x.par == 3
                                   : code == L("DA") ? x.putts == 1 || x.putts == 3
                                                     : true;
                if (!taken)
                    continue;
                ++holes;
                if (code == L("D1") || code == L("D2"))
                    good += x.strokes <= x.par;
                else if (code == L("D9"))
                    good += x.putts == 1;
                else if (code == L("D8"))
                    good += x.putts == 2;
                else if (code == L("D7") || code == L("DA"))
                    good += x.putts == 3;
                else if (code == L("DB"))
                    good += x.strokes - x.par >= 1;
                else if (code == L("DC"))
                    good += x.strokes - x.par >= 2;
            }
            // Reached for D2 when a round has no par 3, for example; percent would divide by zero.
            if (holes == 0)
                continue;
            point p{percent(good, holes), c.date, good, holes, 0, QString(), 0, 0};
            // With 2 three-putt and 6 one-putt holes, holes is 8 and y is 250 tenths; b then
            // becomes 6, since tooltip names the one-putts and not the total.
            if (code == L("DA"))
                p.b = holes - good; // one-putt holes
            // The raw counts let analyse weight rounds by their holes: 1 of 9 and 3 of 18 average
            // to 400 / 27 = 14.8 percent, where the mean of the two percentages would be 13.9.
            if (code == L("D7") || code == L("D8") || code == L("D9")) {
                p.statcount = good;
                p.holes = holes;
            }
            out.push_back(std::move(p));
        }
        break;
    }
    }
    return out;
}

QString ticktitle(const point& p)
{
    return p.date.toString(QStringLiteral("MM/dd")) + QLatin1Char('\n') + p.date.toString(QStringLiteral("yyyy"));
}

// Reads a, b and c as points stored them for the same code, so the two have to change together. An
// unknown code gives an empty string.
QString tooltip(const QString& code, const point& p)
{
    const QString on = QStringLiteral(", on ") + shortdate(p.date);
    const QString at = QStringLiteral(", at ") + p.course;
    const QString a = QString::number(p.a), b = QString::number(p.b);
    const QString pct = onedecimal(p.y) + QStringLiteral("%, ");
    if (code == L("SC"))
        return a + QStringLiteral(" Strokes") + on + at;
    if (code == L("NE"))
        return a + QStringLiteral(" Net") + on + at;
    if (code == L("O"))
        return a + QStringLiteral(" Over Par") + on + at;
    if (code == L("HC"))
        return QString::number(decimal::divround(p.y, 10)) + QStringLiteral(" handicap after round on ") +
               shortdate(p.date) + at;
    if (code == L("PT") || code == L("P1"))
        return a + QStringLiteral(" out of ") + b + QStringLiteral(" total strokes, date: ") + shortdate(p.date) + at;
    if (code == L("F"))
        return a + QStringLiteral(" Fairways hit") + on + at;
    if (code == L("G"))
        return a + QStringLiteral(" Greens in regulation") + on + at;
    if (code == L("U") || code == L("SS"))
        return pct + a + QStringLiteral(" for ") + b + on + at;
    if (code == L("PN") || code == L("MH") || code == L("DL"))
        return a + on + at;
    if (code == L("D1") || code == L("D2"))
        return pct + a + QStringLiteral(" pars or under out of ") + b + QStringLiteral(" holes") + on;
    if (code == L("D3") || code == L("D4") || code == L("D5"))
        return a + QStringLiteral(" Strokes") + on;
    if (code == L("D6"))
        return a + QStringLiteral(" Over par") + on;
    if (code == L("D7") || code == L("D8") || code == L("D9")) {
        const char* what = code == L("D7") ? " three putts out of " : code == L("D8") ? " two putts out of "
                                                                                       : " one putts out of ";
        return pct + a + QString::fromLatin1(what) + b + QStringLiteral(" holes") + on;
    }
    if (code == L("DA"))
        return pct + a + QStringLiteral(" three putts, ") + b + QStringLiteral(" one putts") + on;
    if (code == L("DB") || code == L("DC"))
        return pct + a + (code == L("DB") ? QStringLiteral(" bogie") : QStringLiteral(" double bogie")) +
               QStringLiteral(" & over holes out of ") + b + QStringLiteral(" holes played") + on;
    if (code == L("DD"))
        return a + QStringLiteral(" feet on hole ") + b + QStringLiteral(" at ") + p.course + on +
               (p.c == 1 ? QStringLiteral(", Made it!") : QStringLiteral(", Miss %1 putts").arg(p.c));
    return QString();
}

// Multiplies before dividing, so only the final result is rounded: 400 / 27 to one place is 4000 /
// 27 = 148. A zero denominator counts as 0.
std::int64_t average::scaled(int places) const
{
    std::int64_t f = 1;
    for (int i = 0; i < places; ++i)
        f *= 10;
    return den == 0 ? 0 : decimal::divround(num * f, den);
}

// Sign and digits are built separately, because -5 tenths has a whole part of 0 that would lose
// the minus. The fraction is padded with zeros: 105 hundredths give "1.05", not "1.5".
QString average::text(int places) const
{
    const std::int64_t v = scaled(places);
    if (places == 0)
        return QString::number(v);
    std::int64_t f = 1;
    for (int i = 0; i < places; ++i)
        f *= 10;
    const std::int64_t whole = std::abs(v) / f, part = std::abs(v) % f;
    return (v < 0 ? QStringLiteral("-") : QString()) + QString::number(whole) + QLatin1Char('.') +
           QStringLiteral("%1").arg(part, places, 10, QLatin1Char('0'));
}

// x is the position in the series, 1 to n, not the date, so gaps between rounds do not affect the
// fit. The y values 800, 820 and 840 give a cov of 120 and a dx of 6, hence a slope of 2.0 per
// point, an intercept of 78 and an r of 1.
summary analyse(const series& pts)
{
    summary s;
    s.n = int(pts.size());
    if (pts.empty())
        return s;
    // Exact sums: x x x over 90,000 points passes 64 bits once multiplied by n.
    using wide = __int128;
    wide sx = 0, sy = 0, sxy = 0, sxx = 0, syy = 0;
    std::int64_t statcount = 0, holes = 0;
    s.min = s.max = pts.front().y;
    for (size_t i = 0; i < pts.size(); ++i) {
        const wide x = wide(i + 1), y = pts[i].y;
        sx += x;
        sy += y;
        sxy += x * y;
        sxx += x * x;
        syy += y * y;
        s.min = std::min(s.min, pts[i].y);
        s.max = std::max(s.max, pts[i].y);
        statcount += pts[i].statcount;
        holes += pts[i].holes;
    }
    const wide n = s.n;
    // Series that carry counts use them for the average; the others divide the sum of tenths by 10
    // * n.
    s.avg = statcount != 0 && holes != 0 ? average{statcount * 100, holes} : average{std::int64_t(sy), 10 * s.n};
    // Each is n times the sum about the mean, kept as an exact integer, and the factor n cancels
    // in slope and r. A single point has a dx of 0 and gets a flat line through its value.
    const wide dx = n * sxx - sx * sx, dy = n * syy - sy * sy, cov = n * sxy - sx * sy;
    s.slope = dx == 0 ? 0.0 : double(static_cast<long double>(cov) / static_cast<long double>(dx)) / 10;
    s.intercept = (double(static_cast<long double>(sy)) / 10 - s.slope * double(static_cast<long double>(sx))) / s.n;
    if (dx > 0 && dy > 0) {
        const long double r = static_cast<long double>(cov) /
                              (std::sqrt(static_cast<long double>(dx)) * std::sqrt(static_cast<long double>(dy)));
        // Rounding in the square roots can carry a perfect fit slightly past 1.
        s.r = double(std::clamp(r, -1.0L, 1.0L));
    }
    return s;
}

// Gives the size of r in hundredths, so settrend compares whole numbers; 0.696 rounds to 70 and
// already counts as strong.
int strength(double r) { return int(std::llround(decimal::round(std::fabs(r), 2) * 100)); }

// The texts begin with a space because settrend appends them directly to a sentence. Codes without
// advice give an empty string, which adds nothing.
QString suggest(const QString& code)
{
    static const std::pair<const char*, const char*> advice[] = {
        {"U", " Practice your chipping and putts within 8 feet"},
        {"SS", " Practice bunker shots, remember to open club face and follow through."},
        {"F", " Get on the driving range and practice."},
        {"G", " Work on drive accuracy and approach irons."},
        {"MH", " Focus and don't rush your shot."},
        {"PN", " Keep the ball in play!"},
        {"PT", " Practice lagging and short putts. Avoid 3 putts!"},
    };
    for (const auto& [c, text] : advice)
        if (code == L(c))
            return QString::fromLatin1(text);
    return QString();
}

// The caption depends only on r, while comment, colour and posneg also need the direction of the
// kind. report lifts the minimum of 10 points, so a report row is commented from the first point
// on.
wording settrend(double r, int n, const QString& code, bool report)
{
    wording w;
    const int h = strength(r);
    const bool up = r > 0;
    // The bands start at 70, 40 and 30 inclusive, but Slight needs more than 20, so 20 is still
    // Weak. An r of 0 reads as downward.
    const char* band = h >= 70 ? "Strong" : h >= 40 ? "Significant" : h >= 30 ? "Mild" : h > 20 ? "Slight" : "Weak";
    w.caption = QString::fromLatin1(band) + (up ? QStringLiteral(" Upward Trend") : QStringLiteral(" Downward Trend"));
    const kind* kd = find(code);
    if (!kd) {
        w.comment = QStringLiteral("No comment");
        w.line = QColor(255, 0, 0);
        return w;
    }
    w.line = QColor(0, 0, 0);
    if (n == 0)
        return w; // nothing to comment on
    if (!report && n < 10) {
        w.comment = QStringLiteral("Insufficient data to comment");
        return w;
    }
    // Bad when the series moves against its direction: rising scores give true == true, falling
    // fairways false == false.
    const bool bad = up == (kd->dir == direction::lower);
    if (bad) {
        const char* text = h >= 70 ? (kd->dir == direction::lower ? "Don't panic!" : "This is serious!")
                           : h >= 40 ? "Your game needs work!"
                           : h >= 30 ? "There's room for improvement."
                                     : "Not much to be concerned with.";
        w.comment = QString::fromLatin1(text) + suggest(code);
        w.line = QColor(255, 0, 0);
        w.posneg = QStringLiteral("Negative");
    } else {
        const char* text = h >= 70   ? "Fantastic improvement! Unbelievable."
                           : h >= 40 ? "Way to go! Keep up the good work."
                           : h >= 30 ? "Your scores are steadly improving."
                                     : "Your fairly consistent.";
        w.comment = QString::fromLatin1(text);
        w.line = QColor(0, 255, 0);
        w.posneg = QStringLiteral("Positive");
    }
    return w;
}

// Counts pixels up from the bottom edge. The offset of amin is cut to a whole pixel before the
// subtraction, and changing that can shift results by a pixel; dots and trend line share this
// function and stay aligned.
int scale::pixel(double v) const { return int(v * k - int(amin * k)); }

// Adds a margin of a twentieth of the range at both ends: 700 to 900 tenths on 220 pixels give 69
// to 91 and k = 10, so 80 sits 110 pixels up. Equal values take a range of 1, as a span of 0 would
// divide by zero.
scale vscale(tenths min, tenths max, int height)
{
    const double lo = double(min) / 10, hi = double(max) / 10;
    const double range = max == min ? 1.0 : hi - lo;
    const double pad = range / 20;
    scale s;
    s.amin = lo - pad;
    s.amax = hi + pad;
    s.k = height / (s.amax - s.amin);
    return s;
}

// s has to come from analyse on the same pts, since its n indexes pts and its min and max set the
// scale. dots gets one entry per point, in the order of pts.
picture draw(const series& pts, const summary& s, const QString& code, const QString& ycaption, const frame& f)
{
    picture p;
    const int n = s.n;
    const scale sc = vscale(s.min, s.max, f.height);
    // Point n lands on left + width and the first one at left + width / n. Dividing by n is
    // allowed only because the calls come after the return for an empty series.
    const auto xpx = [&](std::int64_t x) { return f.left + int(x * f.width / n); };
    const auto ypx = [&](double v) { return f.bottom - sc.pixel(v); };

    for (int q = 0; q < 6; ++q) {
        const double v = sc.amin + q * (sc.amax - sc.amin) / 5;
        // The top tick is taken from the frame itself, because truncation in pixel could leave it
        // a pixel off the edge.
        p.ytick[q] = q == 5 ? f.bottom - f.height : ypx(v);
        p.ylabel[q] = QString::number(decimal::round(v, 1), 'f', 1);
        p.xtick[q] = f.left + (q == 5 ? f.width - 1 : q * f.width / 5);
        if (n == 0)
            p.xlabel[q] = QStringLiteral("No\nData");
        else if (n == 1)
            p.xlabel[q] = q == 0 ? ticktitle(pts.front()) : QString();
        else {
            // The point nearest the tick's x: the first and last ticks show the first and last point.
            const int x = int(std::lround(1 + q * double(n - 1) / 5));
            p.xlabel[q] = ticktitle(pts[size_t(std::clamp(x, 1, n) - 1)]);
        }
    }
    const QString xcap = xcaption(code);
    p.summaryline = xcap + QStringLiteral(" - ") + QString::number(n) + QStringLiteral(" Average ") + s.avg.text(1) +
                    (ycaption == L("Percent") ? QStringLiteral("%") : QString());
    if (n == 0)
        return p;

    p.dotsize = n > 200 ? 4 : 5;
    p.dots.reserve(pts.size());
    // Many points share a pixel on a long history; each pixel is painted once.
    std::vector<bool> seen(size_t(f.width + 1) * size_t(f.height + 2 * p.dotsize + 1));
    for (int i = 0; i < n; ++i) {
        const QPoint at(xpx(i + 1), ypx(double(pts[size_t(i)].y) / 10));
        p.dots.push_back(at);
        // The grid has dotsize spare rows below and above the frame, and cy is shifted by dotsize
        // to match. A dot beyond them has no slot to test, so it is kept even if it repeats.
        const int cx = at.x() - f.left, cy = f.bottom - at.y() + p.dotsize;
        if (cx < 0 || cx > f.width || cy < 0 || cy > f.height + 2 * p.dotsize) {
            p.unique.push_back(at);
            continue;
        }
        const size_t slot = size_t(cy) * size_t(f.width + 1) + size_t(cx);
        if (!seen[slot]) {
            seen[slot] = true;
            p.unique.push_back(at);
        }
    }
    p.hasline = true;
    // A single point sits at left + width, so its line runs flat across the whole frame.
    if (n == 1) {
        p.from = QPoint(f.left, p.dots.front().y());
        p.to = p.dots.front();
    } else {
        // Evaluates the fit at x = 1 and x = n with the same mapping as the dots, so the line ends
        // above or below the first and last dot.
        p.from = QPoint(xpx(1), ypx(s.slope * 1 + s.intercept));
        p.to = QPoint(xpx(n), ypx(s.slope * n + s.intercept));
    }
    return p;
}

reportrow row(const kind& k, const series& pts)
{
    const summary s = analyse(pts);
    const wording w = settrend(s.r, s.n, k.code, true);
    reportrow r;
    r.title = k.text;
    r.datatype = k.code;
    r.yscore = k.ycaption;
    r.xscore = xcaption(k.code);
    r.avg = s.avg;
    r.count = s.n;
    r.caption = w.caption;
    r.comment = w.comment;
    r.posneg = w.posneg;
    if (s.n > 0) {
        r.rvalue = s.r;
        r.slope = s.slope;
    }
    return r;
}

// One load covers all three sources for the whole table. Each kind gets a row even without points;
// a failed load gives nullopt instead of a partial report.
std::optional<std::vector<reportrow>> report(store::tableset& s, const QString& player)
{
    const auto h = load(s, player, {source::rounds, source::stats, source::holes});
    if (!h)
        return std::nullopt;
    std::vector<reportrow> out;
    out.reserve(count);
    for (const kind& k : kinds())
        out.push_back(row(k, points(k.code, *h)));
    return out;
}

} // namespace trends
