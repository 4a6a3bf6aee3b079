#include "statsdata.h"

#include "store/fields.h"
#include "widgets/numbertext.h"

#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <optional>

namespace stats {

namespace {

qint64 averagetenths(qint64 sum, qint64 count) { return numbertext::scaled(sum, count, 1); }

// What the pages read of the golfer's rounds, one pass over each table.
struct header {
    int round = 0;
    QString date; // ISO text, "" when none
    int par = 0, ags = 0, holes = 0;
    QString coursename;
};
struct statline {
    int round = 0;
    QString date;
    QString course, coursename;
    int hlsplayed = 0, score = 0, gir = 0, fwyhit = 0, putts = 0;
};
struct holeline {
    int round = 0;
    QString date;
    holeclasses classes;
    std::array<qint64, 3> strokes{}, holes{}; // on par 3, 4 and 5
};

int opar(const header& h) { return h.ags - h.par; } // strokes over par

QDate isodate(const QString& s) { return QDate::fromString(s, Qt::ISODate); }
// year: "2026-", how the ISO dates of that year begin; "" for all years.
bool inyear(const QString& date, const QString& year) { return date.startsWith(year); }

// Newer first, then the higher round number: the tie-break of every list and pick.
template <class T> bool newer(const T& a, const T& b)
{
    if (a.date != b.date)
        return a.date > b.date;
    return a.round > b.round;
}


// The golfer's rounds are read row by row: thousands of them, and row maps would cost more than
// the reading.
std::optional<std::vector<header>> readheaders(store::tableset& s, const QString& player)
{
    std::vector<header> out;
    if (!s.each(QStringLiteral("SELECT round, date, par, ags, holes, coursename FROM scorehdr WHERE player = ?"), {player},
                [&out](const QSqlQuery& q) {
                    out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toInt(), q.value(3).toInt(),
                                   q.value(4).toInt(), q.value(5).toString().trimmed()});
                }))
        return std::nullopt;
    return out;
}

std::optional<std::vector<statline>> readstats(store::tableset& s, const QString& player)
{
    std::vector<statline> out;
    if (!s.each(QStringLiteral("SELECT round, date, course, coursename, hlsplayed, score, gir, fwyhit, putts"
                               " FROM scorestat WHERE player = ?"),
                {player}, [&out](const QSqlQuery& q) {
                    out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(),
                                   q.value(3).toString().trimmed(), q.value(4).toInt(), q.value(5).toInt(),
                                   q.value(6).toInt(), q.value(7).toInt(), q.value(8).toInt()});
                }))
        return std::nullopt;
    return out;
}

// Each round's hole classes and strokes by par, in one pass over the golfer's hole records on
// their covering index. Separate sums per figure cost four times as long, so each round's counts
// are added up as bit fields of two sums:
// - classes: 7 bits per class (a round has at most 18 holes), field k = min(strokes - par, 4) + 3,
//   so field 1 counts eagles and field 7 holes beyond a triple; three or more under par shifts
//   into field 0 or out of the sum, and is no class;
// - bypar: 20 bits per par 3, 4 and 5, the holes in the low 8 and their strokes in the next 12.
std::optional<std::vector<holeline>> readholes(store::tableset& s, const QString& player)
{
    std::vector<holeline> out;
    const bool ok = s.each(
        QStringLiteral("SELECT round, date, sum(1 << (7 * (min(strokes - par, 4) + 3))),"
                       " sum(CASE WHEN par BETWEEN 3 AND 5 THEN (1 + (strokes << 8)) << (20 * (par - 3)) ELSE 0 END)"
                       " FROM scoredet WHERE player = ? GROUP BY round"),
        {player}, [&out](const QSqlQuery& q) {
            const quint64 classes = q.value(2).toULongLong();
            const quint64 bypar = q.value(3).toULongLong();
            auto field = [classes](int k) { return int((classes >> (7 * k)) & 0x7f); };
            holeline h;
            h.round = q.value(0).toInt();
            h.date = q.value(1).toString();
            h.classes = {field(1), field(2), field(3), field(4), field(5), field(6), field(7)};
            for (int i = 0; i < 3; ++i) {
                const quint64 p = bypar >> (20 * i);
                h.holes[i] = qint64(p & 0xff);
                h.strokes[i] = qint64((p >> 8) & 0xfff);
            }
            out.push_back(h);
        });
    if (!ok)
        return std::nullopt;
    return out;
}

season thisyear(const std::vector<header>& hdrs, const std::vector<statline>& stats,
                const std::vector<holeline>& holes, const QString& year)
{
    season y;
    qint64 par = 0, ags = 0;
    for (const header& h : hdrs)
        if (h.holes == 18 && inyear(h.date, year)) {
            ++y.rounds;
            par += h.par;
            ags += h.ags;
        }
    y.paravg = averagetenths(par, y.rounds);
    y.score = averagetenths(ags, y.rounds);

    qint64 n = 0, fwy = 0, gir = 0, putts = 0;
    for (const statline& st : stats)
        if (st.hlsplayed == 18 && inyear(st.date, year)) {
            ++n;
            fwy += st.fwyhit;
            gir += st.gir;
            putts += st.putts;
        }
    y.fairways = averagetenths(fwy, n);
    y.greens = averagetenths(gir, n);
    y.putts = averagetenths(putts, n);

    std::array<qint64, 6> classes{};
    std::array<qint64, 3> strokes{}, count{};
    qint64 rounds = 0;
    for (const holeline& h : holes)
        if (inyear(h.date, year)) {
            ++rounds;
            const holeclasses& c = h.classes;
            const int each[6] = {c.eagles, c.birdies, c.pars, c.bogeys, c.doubles, c.other()};
            for (int i = 0; i < 6; ++i)
                classes[i] += each[i];
            for (int i = 0; i < 3; ++i) {
                strokes[i] += h.strokes[i];
                count[i] += h.holes[i];
            }
        }
    for (int i = 0; i < 6; ++i)
        y.classes[i] = averagetenths(classes[i], rounds);
    for (int i = 0; i < 3; ++i)
        y.strokes[i] = averagetenths(strokes[i], count[i]);
    return y;
}

// The first count rows in the order less() gives, and every further row that ties with the last
// of them; tied rows newer first.
template <class T, class Less>
std::vector<T> firstwithties(std::vector<T> rows, size_t count, Less less)
{
    auto same = [&less](const T& a, const T& b) { return !less(a, b) && !less(b, a); };
    std::sort(rows.begin(), rows.end(), [&](const T& a, const T& b) {
        if (less(a, b))
            return true;
        if (less(b, a))
            return false;
        return newer(a, b);
    });
    size_t n = std::min(count, rows.size());
    while (n > 0 && n < rows.size() && same(rows[n - 1], rows[n]))
        ++n;
    rows.resize(n);
    return rows;
}

std::vector<toprow> toprounds(const std::vector<header>& hdrs, const QHash<int, const statline*>& stats,
                              const QHash<int, const holeline*>& holes, const QString& year, size_t count)
{
    std::vector<header> rounds;
    for (const header& h : hdrs)
        if (h.holes == 18 && inyear(h.date, year))
            rounds.push_back(h);
    rounds = firstwithties(
        std::move(rounds), count,
        [](const header& a, const header& b) { return std::pair(opar(a), a.ags) < std::pair(opar(b), b.ags); });
    std::vector<toprow> out;
    out.reserve(rounds.size());
    for (const header& h : rounds) {
        toprow t;
        t.date = isodate(h.date);
        t.coursename = h.coursename;
        t.par = h.par;
        t.ags = h.ags;
        t.round = h.round;
        if (const statline* st = stats.value(h.round)) {
            t.gir = st->gir;
            t.fwyhit = st->fwyhit;
            t.putt = st->putts;
        }
        if (const holeline* hl = holes.value(h.round))
            t.holes = hl->classes;
        out.push_back(t);
    }
    return out;
}

std::vector<lastround> lastfive(const std::vector<statline>& stats, const QHash<int, const holeline*>& holes)
{
    std::vector<statline> rows;
    for (const statline& st : stats)
        if (st.hlsplayed == 18)
            rows.push_back(st);
    rows = firstwithties(std::move(rows), 5, [](const statline& a, const statline& b) { return a.date > b.date; });
    std::vector<lastround> out;
    for (const statline& st : rows) {
        lastround l;
        l.date = isodate(st.date);
        l.coursename = st.coursename;
        l.score = st.score;
        l.gir = st.gir;
        l.fwyhit = st.fwyhit;
        l.putts = st.putts;
        l.round = st.round;
        if (const holeline* h = holes.value(st.round))
            l.holes = h->classes;
        out.push_back(l);
    }
    return out;
}

// The round a measure picks among the candidates that keep() admits: the most or the fewest by
// figure(), the newer among equal figures. Null without candidates.
template <class Row, class Figure, class Keep>
const Row* choose(const std::vector<Row>& rows, Figure figure, Keep keep, bool most)
{
    const Row* chosen = nullptr;
    int at = 0;
    for (const Row& r : rows) {
        if (!keep(r))
            continue;
        const int f = figure(r);
        if (!chosen || (most ? f > at : f < at) || (f == at && newer(r, *chosen))) {
            chosen = &r;
            at = f;
        }
    }
    return chosen;
}

// Rows of the chosen rounds: the date, the figure, and the course's current name and par for the
// golfer's gender (blank and 0 when the course is no longer on file).
class picker {
public:
    picker(store::tableset& s, const store::playerrec& who) : m_set(s), m_who(who) {}

    bool add(std::vector<pick>& to, const QString& head, const QString& date, int round, int figure,
             const std::optional<QString>& course)
    {
        pick p;
        p.head = head;
        if (round > 0) {
            if (!course)
                return false;
            const auto c = lookup(*course);
            if (!c)
                return false;
            p.date = isodate(date);
            p.round = round;
            p.total = figure;
            p.coursename = c->first;
            p.par = c->second;
        }
        to.push_back(p);
        return true;
    }

    // The course of a round with hole records, from its hole records.
    std::optional<QString> holecourse(int round)
    {
        const auto r = m_set.scalar(QStringLiteral("SELECT course FROM scoredet WHERE player = ? AND round = ? LIMIT 1"),
                                    {m_who.player, round});
        if (!r)
            return std::nullopt;
        return r->toString();
    }

private:
    std::optional<std::pair<QString, int>> lookup(const QString& course)
    {
        if (const auto it = m_courses.constFind(course); it != m_courses.cend())
            return *it;
        const auto r = m_set.selectone(QStringLiteral("SELECT name, par, wpar FROM courseinfo WHERE course = ? LIMIT 1"), {course});
        if (!r)
            return std::nullopt;
        std::pair<QString, int> found;
        namespace crs = fields::courseinfo;
        if (!r->isEmpty())
            found = {r->value(crs::name).toString().trimmed(), r->value(m_who.gender == 1 ? crs::par : crs::wpar).toInt()};
        m_courses.insert(course, found);
        return found;
    }

    store::tableset& m_set;
    const store::playerrec& m_who;
    QHash<QString, std::pair<QString, int>> m_courses;
};

// The rows of "Best" and " Worst" from "Fairways" on.
bool picks(store::tableset& s, const std::vector<header>& hdrs, const std::vector<statline>& stats,
           const std::vector<holeline>& holes, figures& f)
{
    picker pk(s, f.who);
    auto eighteen = [](const statline& st) { return st.hlsplayed == 18; };
    struct statmeasure {
        const char* head;
        int statline::*field;
        bool bestismost;
    };
    const statmeasure statmeasures[] = {
        {"Fairways", &statline::fwyhit, true}, {"Greens", &statline::gir, true}, {"Putts", &statline::putts, false}};
    for (const statmeasure& m : statmeasures) {
        auto figure = [&m](const statline& st) { return st.*m.field; };
        for (const bool best : {true, false}) {
            const statline* c = choose(stats, figure, eighteen, best == m.bestismost);
            if (!pk.add(best ? f.best : f.worst, best ? QString::fromLatin1(m.head) : QString(), c ? c->date : QString(),
                        c ? c->round : 0, c ? figure(*c) : 0, c ? std::optional(c->course) : std::nullopt))
                return false;
        }
    }

    QSet<int> eighteens;
    for (const header& h : hdrs)
        if (h.holes == 18)
            eighteens.insert(h.round);
    struct holemeasure {
        const char* head;
        int holeclasses::*field;
        bool bestismost;
    };
    const holemeasure holemeasures[] = {
        {"Eagles", &holeclasses::eagles, true},    {"Birdies", &holeclasses::birdies, true},
        {"Pars", &holeclasses::pars, true},        {"Bogeys", &holeclasses::bogeys, false},
        {"Doubles", &holeclasses::doubles, false}, {"Triples", &holeclasses::triples, false},
        {"Other", &holeclasses::beyond, false}};
    for (const holemeasure& m : holemeasures) {
        auto figure = [&m](const holeline& h) { return h.classes.*m.field; };
        for (const bool best : {true, false}) {
            // The best "Bogeys" row alone takes 18-hole rounds only.
            const bool only18 = best && m.field == &holeclasses::bogeys;
            auto keep = [&](const holeline& h) { return !only18 || eighteens.contains(h.round); };
            const holeline* c = choose(holes, figure, keep, best == m.bestismost);
            if (!pk.add(best ? f.best : f.worst, best ? QString::fromLatin1(m.head) : QString(), c ? c->date : QString(),
                        c ? c->round : 0, c ? figure(*c) : 0, c ? pk.holecourse(c->round) : std::nullopt))
                return false;
        }
    }
    return true;
}

// The "Score" rows: the best is the first of the top rounds (against par, then the adjusted
// score); the worst has the highest adjusted score. None without an 18-hole round.
void scorerows(const std::vector<header>& hdrs, figures& f)
{
    if (f.top.empty())
        return;
    const toprow& b = f.top.front();
    f.best.push_back({QStringLiteral("Score"), b.date, b.coursename, b.par, b.ags, b.round});
    const header* worst = nullptr;
    for (const header& h : hdrs)
        if (h.holes == 18 && (!worst || h.ags > worst->ags || (h.ags == worst->ags && newer(h, *worst))))
            worst = &h;
    f.worst.push_back({QString(), isodate(worst->date), worst->coursename, worst->par, worst->ags, worst->round});
}

} // namespace

bool opentables(store::tableset& s)
{
    return s.openall({fields::player::table, fields::scorehdr::table, fields::scoredet::table, fields::scorestat::table,
                      fields::courseinfo::table});
}

store::result<figures> load(store::tableset& s, const QString& id, int year)
{
    const QString player = key::player(id);
    const auto g = s.selectone(QStringLiteral("SELECT * FROM player WHERE player = ? LIMIT 1"), {player});
    if (!g)
        return store::failed;
    if (g->isEmpty())
        return store::absent;
    figures f;
    f.who = store::playerrec::fromrow(*g);

    const auto hdrs = readheaders(s, player);
    const auto statrows = hdrs ? readstats(s, player) : std::nullopt;
    const auto holes = statrows ? readholes(s, player) : std::nullopt;
    if (!holes)
        return store::failed;
    QHash<int, const statline*> statof;
    for (const statline& st : *statrows)
        statof.insert(st.round, &st);
    QHash<int, const holeline*> holesof;
    for (const holeline& h : *holes)
        holesof.insert(h.round, &h);

    const QString y = QString::number(year) + QLatin1Char('-');
    f.year = thisyear(*hdrs, *statrows, *holes, y);
    f.last = lastfive(*statrows, holesof);
    f.top = toprounds(*hdrs, statof, holesof, QString(), 10);
    f.topyear = toprounds(*hdrs, statof, holesof, y, 3);
    scorerows(*hdrs, f);
    if (!picks(s, *hdrs, *statrows, *holes, f))
        return store::failed;
    return f;
}

} // namespace stats
