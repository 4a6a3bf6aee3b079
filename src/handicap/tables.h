#pragma once
// The handicap computations on the tables: the index of a golfer from the stored rounds, and the
// par of the holes played on a tee. They work in the caller's set of open tables.
#include "handicap.h"
#include "store/tableset.h"

#include <array>
#include <optional>

namespace handicap {

// The golfer's handicap index by the variant. Reads the golfer's startphi and rounds (newest
// first; of two rounds on one date the higher round number is newer) and writes every diff and
// pick that changes, in one transaction, on that golfer's rounds only. Nothing else is written:
// the caller stores the index where it belongs (player.handicap, scorehdr.hiafter).
// Opens scorehdr shared in the set when it is not open yet. Empty when the golfer is not on file
// or the store failed (the store has reported the failure; nothing was written).
std::optional<double> calcphi(store::tableset& s, const QString& player, variant v);

enum class side { front, back };

struct tee {
    QString course;
    QString cfigname; // blanks for a course without configurations
    QString color;
};

// Par of the holes played. Eighteen holes: the course's par by gender (1 men, else women).
// Nine: the par of the tee's hole row of that side, the same for men and women; 0 when the row
// is missing. Empty when the store failed.
std::optional<int> setpar(store::tableset& s, int holes, side sd, int gender, const tee& t);

// For the printed score card: the par and the yards of all 18 holes of the tee, and each hole's
// par, yards and stroke index (a missing hole row adds nothing and leaves its holes at 0).
struct cardhole {
    int par = 0;
    int yards = 0;
    int cap = 0; // stroke index as stored: 0 until the tee's holes are first saved
};
struct card {
    int par = 0;
    int yards = 0;
    std::array<cardhole, 18> holes{}; // hole N at N - 1
};
std::optional<card> setparcard(store::tableset& s, const tee& t);

} // namespace handicap
