#pragma once
// What the statistics window shows of one golfer, computed from the stored rounds: the season's
// figures, the last five 18-hole rounds, the best rounds against par and the best and worst round
// of each measure. Plain functions over a set of open tables; the year comes in from the caller.
// The rows live in memory, so that two windows never share (or fight over) work tables.
#include "store/result.h"
#include "store/rows.h"
#include "store/tableset.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

namespace stats {

// The tables the window reads, opened shared in its own set.
bool opentables(store::tableset& s);

// A round's holes in each class of strokes against par. A hole three or more under par falls in
// none (nor does a hole in one on a par 4); the "This Year" page counts triples and beyond as
// one class, "Other".
struct holeclasses {
    int eagles = 0, birdies = 0, pars = 0, bogeys = 0, doubles = 0, triples = 0, beyond = 0;
    int other() const { return triples + beyond; }
    bool operator==(const holeclasses&) const = default;
};

// "This Year": 18-hole rounds of every posting type for the totals and the score, 18-hole rounds
// with statistics for fairways, greens and putts, every round with hole records (nines too) for
// the hole classes and the strokes by par. Averages in tenths, rounded half away from zero; 0 over
// no rounds or holes.
struct season {
    int rounds = 0;
    qint64 paravg = 0, score = 0, fairways = 0, greens = 0, putts = 0;
    std::array<qint64, 6> classes{}; // eagles, birdies, pars, bogeys, doubles, other
    std::array<qint64, 3> strokes{}; // par 3, 4 and 5
};

// A row of "Last 5 Rounds".
struct lastround {
    QDate date;
    QString coursename;
    int score = 0, gir = 0, fwyhit = 0, putts = 0;
    holeclasses holes;
    int round = 0;
};

// A row of "Top 10 Rounds - All Time" and "Top 3 Rounds This Year".
struct toprow {
    QDate date;
    QString coursename;
    int par = 0, ags = 0;
    int gir = 0, fwyhit = 0, putt = 0; // 0 for a round posted without statistics
    holeclasses holes;
    int round = 0;
    int opar() const { return ags - par; }
};

// A row of the "Best" and " Worst" lists: the chosen round of one measure. A measure without
// candidates still has its row, blank and 0.
struct pick {
    QString head;
    QDate date;
    QString coursename;
    int par = 0;
    int total = 0; // the measure's figure in that round
    int round = 0; // 0: no round
};

struct figures {
    store::playerrec who;
    season year;
    std::vector<lastround> last;
    std::vector<toprow> top, topyear;
    std::vector<pick> best, worst;
};

// Everything the three pages show for the golfer, with year as "this year"; absent when the golfer
// is not on file. Ties are broken the same way everywhere: the newer date first, then the higher
// round number.
store::result<figures> load(store::tableset& s, const QString& player, int year);

} // namespace stats
