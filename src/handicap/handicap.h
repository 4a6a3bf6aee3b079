#pragma once
// The handicap computations that need no table: the index from a golfer's rounds, the course
// handicap with its equitable-stroke-control limit, and the adjusted hole score.
//
// Ratings, differentials and indexes are whole numbers of tenths, so that every rounding is a
// rounding of an exact decimal, half away from zero (a differential of exactly 12.25 gives 12.3).
#include <QDate>
#include <QString>

#include <cstdint>
#include <vector>

namespace handicap {

using tenths = std::int64_t;

// A stored one-decimal value in tenths (71.2 -> 712), and back.
tenths totenths(double v);
double fromtenths(tenths t);

// The five ways the forms compute an index. They differ in where only rounds that count for the
// handicap (posttype "1", round::counted) are admitted, and in whether all old marks are cleared first:
//   A  every 18-hole round is taken and may be picked            marks kept
//   B  only counting rounds are taken                            marks kept
//   C  every 18-hole round is taken, only counting ones picked   marks cleared
//   D  only counting rounds are taken                            marks cleared
//   E  every 18-hole round is taken and may be picked            marks cleared
enum class variant { A, B, C, D, E };
bool takesonlycounting(variant v); // B and D
bool clearsmarks(variant v);       // C, D and E

// At most this many of the newest rounds are taken.
constexpr int newest = 20;

// One round of a golfer as the index sees it, with its stored diff and pick.
struct round {
    qint64 recno = 0;
    QDate date;
    int number = 0; // the golfer's round number: of two rounds on one date the higher is newer
    int holes = 18;
    bool counted = true; // the round counts for the handicap
    int ags = 0;
    tenths rating = 0;
    int slope = 0;
    tenths diff = 0;
    QString pick; // "" or "1".."10"
};

// A round's diff and pick after the computation.
struct mark {
    qint64 recno = 0;
    tenths diff = 0;
    QString pick;
    bool changed = false; // differs from what the round held
};

struct result {
    tenths index = 0;
    bool fromstart = true; // the index is the starting index: too few rounds, or none picked
    int taken = 0;         // rounds the count table counts (at most 20); those with a slope get a new diff
    int used = 0;          // lowest differentials the count table asks for
    int picked = 0;        // rounds that got a mark
    std::vector<mark> rounds; // every round given, newest first
};

// (ags - rating) x 113 / slope in tenths; slope must be above 0.
tenths differential(int ags, tenths rating, int slope);
// How many of the lowest differentials count, by the number of rounds taken.
int used(int taken);
// The index by the variant. rounds may come in any order; they are walked newest first (date,
// then round number). A round with a slope of 0 or below (a tee whose slope was never entered, a
// one-time round saved without one) is taken and counted where its posting type is admitted, but
// has no differential: its diff stays as stored and it is never picked.
result compute(std::vector<round> rounds, variant v, tenths startphi);

// Course handicap of an index (one decimal) on a slope, and the equitable-stroke-control limit that goes with
// it: "double bogey", "7", "8", "9" or "10". Never halved for nine holes.
struct coursehandicap {
    int handicap = 0;
    QString limit;
};
coursehandicap calccrsesc(double index, int slope);
QString esclimit(int handicap);

// The adjusted hole score: the strokes, capped at the limit (par + 2 for "double bogey") when
// the golfer's useesc is 1.
int calcags(int strokes, int par, const QString& limit, int useesc);

} // namespace handicap
