#pragma once
// Golfers with known statistics, for the statistics figures and window. The year given is "this
// year"; the rounds of last year are dated the year before.
//
// Ann (000001, a woman: courses' women's par) plays Oak Creek (000101, par 72, women 74) and
// Pine Ridge (000102, par 70, women 71):
//   round 1  last year 06-01  18 holes by hole  Oak Creek   par 72 ags 90  18 bogeys; gir 2 fwy 5 putts 36
//   round 2  this year 03-01  18 holes by hole  Oak Creek   par 72 ags 85  eagle (ace on a par 3),
//            birdie, 10 pars, 4 bogeys, double, triple; gir 6 fwy 8 putts 32
//   round 3  this year 04-01  18 holes by hole  Pine Ridge  par 70 ags 80  ace on a par 4 (no class),
//            eagle, 9 pars, 4 bogeys, triple, two beyond; gir 9 fwy 10 putts 30
//   round 4  this year 05-01   9 holes by hole  Oak Creek   par 36 ags 42  birdie, 2 pars, 4 bogeys,
//            2 doubles; gir 3 fwy 4 putts 15
//   round 5  this year 05-10  18 holes quick    Oak Creek   par 72 ags 95
//   round 6  this year 05-15  18 holes one-time Mystery Muni par 71 ags 88
// Bob (000002) has two quick posts only; Cal (000003) a nine posted hole by hole only.
#include "store/tableset.h"

#include <QDate>
#include <utility>
#include <vector>

namespace season {

inline const QString ann = QStringLiteral("000001");
inline const QString bob = QStringLiteral("000002");
inline const QString cal = QStringLiteral("000003");

using holes = std::vector<std::pair<int, int>>; // par and strokes of holes 1, 2, ...

struct round {
    int number = 0;
    QDate date;
    int holes = 18;
    int par = 72, ags = 0;
    QString course, coursename;
    season::holes det;        // hole records; none for a quick or one-time post
    int gir = 0, fwyhit = 0, putts = 0; // its statistics record, when det is not empty
};

// The round's header, hole records and statistics record.
void post(store::tableset& s, const QString& player, const round& r);
// A round posted as a quick gross score: the header alone.
void quick(store::tableset& s, const QString& player, int number, const QDate& date, int par, int ags,
           const QString& course = QStringLiteral("000101"), const QString& coursename = QStringLiteral("Oak Creek"));
// A golfer record.
void golfer(store::tableset& s, const QString& id, const QString& first, const QString& last, int gender);
// 18 holes of par 4 in the given strokes.
holes fours(int strokes);

// Ann, Bob, Cal and the two courses.
void seed(store::tableset& s, int year);

} // namespace season
