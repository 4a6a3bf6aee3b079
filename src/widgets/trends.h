#pragma once
// What the trend graphs compute, without widgets: the 26 kinds, the points of a kind read from a
// golfer's rounds, their average and least-squares line, the wording of the trend, and where the
// graph draws each piece. The report run computes the same for every kind without drawing.
//
// Every value of every kind is a whole number or has one decimal, so points hold tenths and the
// sums and averages are exact: an average of 1.1 compares as 1.1, not as a binary float above it.
#include "store/tableset.h"

#include <QColor>
#include <QDate>
#include <QPoint>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace trends {

using tenths = std::int64_t;

enum class direction { lower, higher }; // the measure improves when it falls / when it rises
enum class source { rounds, stats, holes }; // scorehdr, scorestat, scoredet

struct kind {
    int position = 0; // 1 to 26: the place in the kind lists
    QString text;     // list text, "Gross Score"
    QString code;     // "SC"
    QString ycaption; // vertical caption, "Strokes"
    direction dir = direction::lower;
    source from = source::rounds;
};
constexpr int count = 26;
const std::array<kind, count>& kinds();
const kind* find(const QString& code); // null for a code outside the table
QString xcaption(const QString& code); // "Holes", "First Putts" or "Rounds"

// One point. x is its place in the series (1 to n). a, b and c are what its tooltip tells (see
// tooltip()); statcount and holes carry the round's counts for the pooled putt percentages.
struct point {
    tenths y = 0;
    QDate date;
    int a = 0, b = 0, c = 0;
    QString course;
    std::int64_t statcount = 0, holes = 0;
};
using series = std::vector<point>;

// The golfer's rounds as the kinds read them: what one read of each table gives, so that the
// report run reads each table once for all 26 kinds.
struct history {
    struct round { // scorehdr, 18 holes, in stored order
        int score = 0, net = 0, chcap = 0, par = 0;
        tenths hiafter = 0;
        QDate date;
        QString course;
    };
    struct stat { // scorestat, by date
        int hlsplayed = 0, score = 0, putts = 0, fwyhit = 0, fwyhithole = 0, gir = 0, giravail = 0;
        int udchances = 0, updown = 0, sschances = 0, sandsave = 0, penalty = 0, misshit = 0, avgdrvlen = 0;
        QDate date;
        QString course;
    };
    struct hole {
        int hole = 0, par = 0, strokes = 0, putts = 0, p1dist = 0;
    };
    struct card { // the hole records of one round, by date and round number
        QDate date;
        QString course;
        std::vector<hole> holes;
    };
    std::vector<round> rounds;
    std::vector<stat> stats;
    std::vector<card> cards;
};

// Reads the tables the kinds of the given sources need (scorehdr, scorestat, scoredet must be
// readable in the set). Empty when the store failed; the store has reported why.
std::optional<history> load(store::tableset& s, const QString& player, std::initializer_list<source> from);

// The points of a kind, in the kind's order. A round that would divide by a score of 0 or by no
// holes, and a Net Score round whose net was never computed, give no point.
series points(const QString& code, const history& h);

// The point's tooltip and horizontal tick label ("04/12" over "2008").
QString tooltip(const QString& code, const point& p);
QString ticktitle(const point& p);

// An exact average: num / den.
struct average {
    std::int64_t num = 0, den = 1;
    // Rounded half away from zero to places decimals, as a whole number of 10^-places.
    std::int64_t scaled(int places) const;
    QString text(int places) const;
};

// Average, range and least-squares line of a series. slope and intercept are in the values' units
// per point; r is 0 where its denominator is 0 (no point, one point, all values equal) and stays
// within -1 to 1.
struct summary {
    int n = 0;
    average avg;
    tenths min = 0, max = 0;
    double slope = 0, intercept = 0, r = 0;
};
summary analyse(const series& pts);

// |r| rounded half away from zero to two decimals, in hundredths (0.695 gives 70).
int strength(double r);

// The trend caption and its comment, the colour of the trend line and posneg.
struct wording {
    QString caption; // "Significant Downward Trend"
    QString comment; // the caption's tooltip
    QColor line;
    QString posneg; // "Positive", "Negative" or ""
};
// report: the report run, which comments on any number of points (the window wants 10).
wording settrend(double r, int n, const QString& code, bool report);
QString suggest(const QString& code); // practice advice, beginning with a blank; "" for none

// Where the graph draws. The axes meet at (left, bottom); the horizontal axis is width pixels
// long, the vertical one height pixels high.
struct frame {
    int left = 0, bottom = 0, width = 0, height = 0;
};

// The vertical scale: a value is drawn pixel(v) pixels above the horizontal axis.
struct scale {
    double amin = 0, amax = 1, k = 1;
    int pixel(double v) const;
};
scale vscale(tenths min, tenths max, int height);

// The whole picture of one draw.
struct picture {
    int dotsize = 5;
    std::vector<QPoint> dots;   // every point's top-left corner, in point order
    std::vector<QPoint> unique; // the same corners without repeats: what is painted
    bool hasline = false;
    QPoint from, to; // the trend line
    std::array<int, 6> ytick{};     // y of each vertical tick, bottom to top
    std::array<QString, 6> ylabel;  // its value with one decimal
    std::array<int, 6> xtick{};     // x of each horizontal tick, left to right
    std::array<QString, 6> xlabel;  // the title of the point there, "No" over "Data" without points
    QString summaryline;            // "Rounds - 25 Average 87.3"
};
picture draw(const series& pts, const summary& s, const QString& code, const QString& ycaption, const frame& f);

// One kind of the report run: what the graph would show, unseen.
struct reportrow {
    QString title;    // list text
    QString datatype; // code
    QString yscore, xscore;
    average avg;
    int count = 0;
    QString caption, comment, posneg;
    double rvalue = 0, slope = 0; // 0 without points
};
reportrow row(const kind& k, const series& pts);

// The report run: the 26 kinds of the golfer, in list order. Empty when the store failed.
std::optional<std::vector<reportrow>> report(store::tableset& s, const QString& player);

} // namespace trends
