/*
 * Turns a golfer's stored score records into the figures, lists and sentences of the hole
 * analysis. Loading a golfer takes the course list and passes its first course on; loading a
 * course computes one hole, then the summary. A failed store call ends the load with an empty
 * optional, whereas a hole without records yields zero figures. The temporary table holestats in
 * the caller's table set must be built before it is read. Formatting works from loaded values
 * alone.
 */
#include "analysis.h"

#include "store/decimal.h"
#include "store/fields.h"
#include "widgets/numbertext.h"

#include <algorithm>
#include <utility>

namespace analysis {

namespace {

using numbertext::masked;
using numbertext::scaled;

namespace det = fields::scoredet;
namespace hdr = fields::scorehdr;

qint64 whole(const store::row& r, const QString& field) { return r.value(field).toLongLong(); }
qint64 whole(const store::row& r, const char* alias) { return r.value(QLatin1String(alias)).toLongLong(); }

// Strokes against par and their words; anything else is "Other".
constexpr std::pair<int, const char*> outcomes[] = {
    {0, "Par"}, {-1, "Birdie"}, {-2, "Eagle"}, {1, "Bogey"}, {2, "Double"}, {3, "Triple"},
};

// The same words as SQL, so that holestats is filled in one statement.
QString outcomesql()
{
    // The question mark is par. This text stands ahead of the WHERE clause, so par must be the
    // first bound value. Par 4 and 3 strokes differ by -1, which gives Birdie.
    QString sql = QStringLiteral("CASE strokes - ?");
    for (const auto& [d, word] : outcomes)
        sql += QStringLiteral(" WHEN %1 THEN '%2'").arg(d).arg(QLatin1String(word));
    return sql + QStringLiteral(" ELSE 'Other' END");
}

// The share is computed in tenths of a percent: 3 of 8 is 300 / 8 = 37.5, held as 375 until the
// mask sets the point.
QString percent(qint64 part, qint64 whole) { return masked(scaled(part * 100, whole, 1), QStringLiteral("999.9")) + QLatin1Char('%'); }

QString wholeavg(qint64 sum, qint64 count) { return QString::number(scaled(sum, count, 0)); }

// Empty when 0: the window shows no drive or approach where none was recorded.
QString blankzero(qint64 v) { return v == 0 ? QString() : QString::number(v); }

// "a, b, and c"
QString three(const QStringList& items)
{
    return items.value(0) + QStringLiteral(", ") + items.value(1) + QStringLiteral(", and ") + items.value(2);
}

QString tenths(double v)
{
    const qint64 t = qint64(decimal::round(v * 10, 0));
    return numbertext::fixed(t, 1);
}

} // namespace

// Rounds are grouped by name and by whether the course id is blank: five rounds on a stored course
// and two one-time postings of the same name give two rows, counting 5 and 2.
std::optional<std::vector<course>> courselist(store::tableset& s, const QString& player)
{
    // max(recno) makes the bare column course that of the group's last record.
    const auto rows = s.select(QStringLiteral("SELECT max(recno) AS last, course, coursename, count(*) AS pcount,"
                                 " trim(course) = '' AS onetime FROM scorehdr WHERE player = ?"
                                 " GROUP BY coursename, trim(course) = '' ORDER BY coursename, onetime"),
                               {key::player(player)});
    if (!rows)
        return std::nullopt;
    std::vector<course> out;
    for (const store::row& r : *rows) {
        course c;
        c.id = r.value(hdr::course).toString();
        c.name = r.value(hdr::coursename).toString();
        c.rounds = int(whole(r, "pcount"));
        c.onetime = whole(r, "onetime") != 0;
        c.shown = c.name;
        // Within a name, onetime 0 sorts before 1, so a database course of the same name can only
        // be the row just added. A one-time name standing alone stays unmarked.
        if (c.onetime && !out.empty() && out.back().name == c.name)
            c.shown += QStringLiteral(" (one-time)");
        out.push_back(std::move(c));
    }
    return out;
}

// The range check comes first because the codes index the table directly. Codes 1 and 2 pick row
// 1, column 2, a miss short and to the right.
int misscounter(int gsl, int glr)
{
    if (gsl < 0 || gsl > 2 || glr < 0 || glr > 2 || (gsl == 0 && glr == 0))
        return -1;
    // Indexed by [gsl][glr]: short and long with no side, then the sides, then the corners.
    static constexpr int counter[3][3] = {
        {-1, leftmiss, rightmiss},
        {shortmiss, shortleft, shortright},
        {longmiss, longleft, longright},
    };
    return counter[gsl][glr];
}

// Rates carry their own denominators: a record counts toward fairways, up-and-downs or sand saves
// only when its code is set, so holes without one do not lower the rate. A sum that matches no
// record is NULL and is read as 0.
std::optional<holefigures> figures(store::tableset& s, const QString& player, const QString& course, int hole)
{
    // One pass over the hole's records, grouped by the green-miss codes: every figure is a sum,
    // so the groups add up to the hole's figures and each group is one counter's count. min()
    // makes the bare columns par and yards those of the group's first record.
    const auto groups = s.select(
        QStringLiteral("SELECT gsl, glr, min(recno) AS first, par, yards, count(*) AS records, sum(gir = 1) AS greens,"
          " sum(gir <> 0 OR gsl <> 0 OR glr <> 0) AS approaches,"
          " sum(fwy <> 0 OR flr <> 0) AS fairwayholes, sum(fwy = 1) AS fairways,"
          " sum(flr = 1) AS driveleft, sum(flr = 2) AS driveright,"
          " sum(strokes) AS strokes, sum(putts) AS putts, sum(pen) AS pen, sum(mhit) AS mhit,"
          " sum(drvlen > 0) AS drives, sum(max(drvlen, 0)) AS drivelength,"
          " sum(drvlen > 0 AND par = 4) AS par4drives,"
          " sum(CASE WHEN drvlen > 0 AND par = 4 THEN yards END) AS par4yards,"
          " sum(CASE WHEN drvlen > 0 AND par = 4 THEN drvlen END) AS par4drive,"
          " sum(p1dist > 0) AS firstputts, sum(max(p1dist, 0)) AS firstputtlength,"
          " sum(updown > 0) AS updowns, sum(updown = 2) AS updownsmade,"
          " sum(sandsave > 0) AS sandies, sum(sandsave = 2) AS sandiesmade"
          " FROM scoredet WHERE player = ? AND course = ? AND hole = ? GROUP BY gsl, glr"),
        {key::player(player), key::course(course), hole});
    if (!groups)
        return std::nullopt;
    holefigures f;
    qint64 first = 0;
    for (const store::row& r : *groups) {
        const int n = int(whole(r, "records"));
        f.records += n;
        f.greens += int(whole(r, "greens"));
        f.approaches += int(whole(r, "approaches"));
        f.fairwayholes += int(whole(r, "fairwayholes"));
        f.fairways += int(whole(r, "fairways"));
        f.driveleft += int(whole(r, "driveleft"));
        f.driveright += int(whole(r, "driveright"));
        f.strokes += whole(r, "strokes");
        f.putts += whole(r, "putts");
        f.penalties += whole(r, "pen");
        f.misshits += whole(r, "mhit");
        f.drives += whole(r, "drives");
        f.drivelength += whole(r, "drivelength");
        f.par4drives += whole(r, "par4drives");
        f.par4yards += whole(r, "par4yards");
        f.par4drive += whole(r, "par4drive");
        f.firstputts += whole(r, "firstputts");
        f.firstputtlength += whole(r, "firstputtlength");
        f.updowns += whole(r, "updowns");
        f.updownsmade += whole(r, "updownsmade");
        f.sandies += whole(r, "sandies");
        f.sandiesmade += whole(r, "sandiesmade");
        if (const int i = misscounter(int(whole(r, det::gsl)), int(whole(r, det::glr))); i >= 0)
            f.missed[size_t(i)] += n;
        // The groups come in no set order, so par and yards are taken from the group with the
        // lowest recno: of firsts 12 and 7, the values of 7 win. Zero means no group has been
        // taken yet.
        if (const qint64 at = whole(r, "first"); first == 0 || at < first) {
            first = at;
            f.par = int(whole(r, det::par));
            f.yards = int(whole(r, det::yards));
        }
    }
    return f;
}

holetexts texts(const holefigures& f)
{
    holetexts t;
    t.par = QString::number(f.par);
    t.yardage = QString::number(f.yards);
    t.scores = QString::number(f.records);
    // Par counts once per record: 45 strokes over 10 records of a par 4 are 5 over, or 0.5 a
    // round. The cast makes the product 64-bit.
    t.overpar = masked(scaled(f.strokes - qint64(f.par) * f.records, f.records, 1), QStringLiteral("99.9"));
    t.firstputt = wholeavg(f.firstputtlength, f.firstputts);
    // What the drive leaves on par 4s gives the approach length: two records of 400 yards with
    // drives of 250 and 230 leave 800 - 480 = 320, or 160 each.
    t.approach = blankzero(scaled(f.par4yards - f.par4drive, f.par4drives, 0));
    t.drive = blankzero(scaled(f.drivelength, f.drives, 0));
    t.fairway = percent(f.fairways, f.fairwayholes);
    t.gir = percent(f.greens, f.approaches);
    t.putts = masked(scaled(f.putts, f.records, 2), QStringLiteral("99.99"));
    t.updown = percent(f.updownsmade, f.updowns);
    t.sandie = percent(f.sandiesmade, f.sandies);
    t.penalties = QString::number(f.penalties);
    t.misshits = QString::number(f.misshits);
    for (size_t i = 0; i < t.missed.size(); ++i)
        t.missed[i] = QString::number(f.missed[i]);
    t.driveleft = QStringLiteral("Drive\nLeft\n") + QString::number(f.driveleft);
    t.driveright = QStringLiteral("Drive\nRight\n") + QString::number(f.driveright);
    return t;
}

QString outcome(int strokes, int par)
{
    for (const auto& [d, word] : outcomes)
        if (strokes - par == d)
            return QString::fromLatin1(word);
    return QStringLiteral("Other");
}

bool buildholestats(store::tableset& s, const QString& player, const QString& course, int hole, int par)
{
    // The values are bound in the order of the question marks, par first for the CASE. Among
    // records of one date, the higher recno comes first.
    return s.intotemp(QStringLiteral("holestats"),
                      QStringLiteral("SELECT date, strokes, putts, ") + outcomesql() +
                          QStringLiteral(" AS outcome, player, updown, sandsave, pen, mhit, hole, course FROM scoredet"
                            " WHERE player = ? AND course = ? AND hole = ? ORDER BY date DESC, recno DESC"),
                      {par, key::player(player), key::course(course), hole});
}

std::optional<std::vector<outcomerow>> holestats(store::tableset& s)
{
    // The table has no recno column, so rowid, which follows the order of insertion, keeps the
    // newest-first order it was filled in.
    const auto rows = s.select(QStringLiteral("SELECT date, strokes, putts, outcome FROM temp.holestats ORDER BY rowid"));
    if (!rows)
        return std::nullopt;
    std::vector<outcomerow> out;
    out.reserve(rows->size());
    for (const store::row& r : *rows)
        out.push_back({r.value(det::date).toDate(), int(whole(r, det::strokes)), int(whole(r, det::putts)),
                       r.value(QLatin1String("outcome")).toString()});
    return out;
}

qint64 holesummary::overtenths() const { return scaled(strokes - par * count, count, 1); }

// Holes without records have no row, so the result may hold fewer than 18. The limit to holes 1 to
// 18 also matters to the course notes, which use the hole number as an array index.
std::optional<std::vector<holesummary>> summary(store::tableset& s, const QString& player, const QString& course)
{
    // max(recno) makes the bare column par that of the hole's last stored record.
    const auto rows = s.select(QStringLiteral("SELECT hole, max(recno) AS last, par, count(*) AS n, sum(strokes) AS strokes,"
                                 " sum(putts) AS putts FROM scoredet WHERE player = ? AND course = ?"
                                 " AND hole BETWEEN 1 AND 18 GROUP BY hole ORDER BY hole"),
                               {key::player(player), key::course(course)});
    if (!rows)
        return std::nullopt;
    std::vector<holesummary> out;
    for (const store::row& r : *rows)
        out.push_back({int(whole(r, det::hole)), int(whole(r, det::par)), whole(r, "n"), whole(r, "strokes"),
                       whole(r, "putts")});
    return out;
}

// The order matters: the figures supply the par against which outcomes are worded, and the table
// is filled before it is read. When a later step fails, holestats may already have been replaced.
std::optional<holeview> calcstats(store::tableset& s, const QString& player, const QString& course, int hole)
{
    holeview v;
    auto f = figures(s, player, course, hole);
    if (!f || !buildholestats(s, player, course, hole, f->par))
        return std::nullopt;
    auto rows = holestats(s);
    if (!rows)
        return std::nullopt;
    v.figures = *f;
    v.outcomes = std::move(*rows);
    return v;
}

std::optional<courseview> loadcourse(store::tableset& s, const QString& player, const QString& course, int hole)
{
    auto h = calcstats(s, player, course, hole);
    auto rows = h ? summary(s, player, course) : std::nullopt;
    if (!rows)
        return std::nullopt;
    return courseview{std::move(*h), std::move(*rows)};
}

std::optional<golferview> loadgolfer(store::tableset& s, const QString& player, int hole)
{
    auto list = courselist(s, player);
    if (!list)
        return std::nullopt;
    // The list is sorted by name, so this is the first course by name, not the last one played.
    // Without courses, a blank id takes the same path.
    auto first = loadcourse(s, player, list->empty() ? QString() : list->front().id, hole);
    if (!first)
        return std::nullopt;
    return golferview{std::move(*list), std::move(*first)};
}

QString coursenotes(const std::vector<holesummary>& rows)
{
    QString notes = QStringLiteral("Course notes:");
    if (rows.empty())
        return notes;
    // Every hole without records ranks at 0.0 over par.
    std::array<std::pair<double, int>, 18> rank;
    for (int h = 0; h < 18; ++h)
        rank[size_t(h)] = {0.0, h + 1};
    // Each hole's average counts once, however many records stand behind it: +1.0 from ten records
    // and +2.0 from one give 3.0 / 2 = 1.5 over par.
    double over = 0, putts = 0;
    for (const holesummary& r : rows) {
        rank[size_t(r.hole - 1)].first = r.overpar();
        over += r.overpar();
        putts += r.averageputts();
    }
    // Reads rank by reference, so it reports whatever order the array has at the call. The
    // sentence on the hardest holes must therefore be built before the second sort.
    auto sentence = [&rank](const char* verdict) {
        QStringList holes, values;
        for (int i = 0; i < 3; ++i) {
            holes << QString::number(rank[size_t(i)].second);
            values << tenths(rank[size_t(i)].first);
        }
        return QStringLiteral("Holes ") + three(holes) + QLatin1Char(' ') + QLatin1String(verdict) + three(values) + QStringLiteral(" over par.");
    };
    // Equal values keep hole order.
    std::stable_sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    const QString hardest = sentence("are most difficult, ");
    std::stable_sort(rank.begin(), rank.end(), [](const auto& a, const auto& b) {
        return a.first < b.first || (a.first == b.first && a.second < b.second);
    });
    const QString best = sentence("are the best, ");
    const double n = double(rows.size());
    return notes + QStringLiteral("\r\nOver par average ") + tenths(over / n) + QStringLiteral(" strokes. Average putts per hole, ") +
           tenths(putts / n) + QStringLiteral(".\r\n") + hardest + QStringLiteral("\r\n") + best;
}

} // namespace analysis
