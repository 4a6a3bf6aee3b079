#pragma once
// One tee as the tee form reads and saves it: its ratings and slopes and its 18 holes.
#include "store/tableset.h"

#include <array>

namespace teedata {

// A tee is named by three values; the configuration is 20 blanks when there is none.
struct teekey {
    QString course, cfigname, color;
};

struct tee {
    qint64 teerec = 0;             // the tees row, 0 when missing
    std::array<qint64, 2> side{};  // the side "1" and side "2" rows of course, 0 when missing
    double rating = 0, wrating = 0;
    int slope = 0, wslope = 0;
    std::array<int, 18> par{}, yards{}, cap{}; // holes 1 to 18
};

// Reads exactly the tee of the key. Rows that are missing read as zeros.
tee readtee(store::tableset& s, const teekey& key);

// Writes the ratings, slopes and holes into the rows read; a row that was missing stays missing.
// The set must have tees and course open. One transaction.
bool savetee(store::tableset& s, const tee& t);

// A new tee made in one step, with its ratings, slopes and holes: its tees row and both hole rows
// in one transaction. A tee that exists already, a course that is not on file, or one with named
// configurations (the tee has none), gets nothing. The set must have courseinfo, tees and course
// open.
enum class entered { yes, exists, nocourse, namedconfigs, failed };
entered entertee(store::tableset& s, const teekey& k, tee values);

// The sum of holes first to last (1 to 18) of a list of hole values.
int holesum(const std::array<int, 18>& v, int first, int last);

} // namespace teedata
