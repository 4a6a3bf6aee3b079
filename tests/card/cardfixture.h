#pragma once
// A golfer, a course with one tee of known holes, and the round header the wizard writes before it
// opens the card: what every card test starts from.
#include "fixture.h"
#include "scripted.h"
#include "forms/posting/newpost.h"

#include <QDate>
#include <memory>

class entercard;

namespace cardfixture {

// Par of holes 1 to 18; yards are 300 + 10 * hole, the stroke index is the hole number.
inline constexpr int pars[18] = {4, 3, 5, 4, 4, 3, 5, 3, 4, 4, 5, 3, 4, 4, 4, 3, 5, 4};

struct golf {
    fixture::database db;
    std::unique_ptr<store::tableset> set;
    cardround round{QStringLiteral("000001"), QStringLiteral("000001"), QString(20, QLatin1Char(' ')),
                    QStringLiteral("WHITE")};

    // A golfer "Ann Lee" (startphi 20) with useesc, and "Maple Hills" with the tee WHITE (rating
    // 70.0, slope 113). config 2 gives the course the configuration "NORTH LAKES".
    explicit golf(int useesc = 1, int config = 1);
    // Appends the header the wizard writes (round = the golfer's round + 1, score and ags the
    // gross score, fee 30.00) and returns its record number, also kept in round.header.
    qint64 header(int gross, const QDate& date, int sides = 0);
    // Earlier 18-hole rounds already posted, with these adjusted scores, dated before date.
    void earlier(const std::vector<int>& ags, const QDate& before);
};

// What each test function of a card form starts from and ends with: a fresh golf fixture whose
// folder is the data folder, the scripted boxes, and every window closed before the database
// goes, no answer left unused.
struct session {
    std::unique_ptr<golf> g;
    std::unique_ptr<fixture::scripted> boxes;
    void start();
    void finish();
};

// The course "Maple Hills" (config 1, or 2 with the round's configuration) with the round's tee
// and its two hole rows, and a BLUE tee's first row.
void addcourse(store::tableset& s, const cardround& round, int config = 1);

// The header the wizard writes, on any set: raises the golfer's round number and appends it.
qint64 header(store::tableset& s, cardround& round, int gross, const QDate& date, int sides = 0);

// The wizard, opened for golfer 000001 on the common set, posts a hole-by-hole round of gross
// strokes with its defaults, closes and opens the live card; the card, null when it did not open.
entercard* throughwizard(int gross);

// A posting of the round as the card hands it over: 18 holes of 4 strokes and 2 putts, score 72,
// "double bogey", the tee's holes loaded.
carddata::cardpost fours(store::tableset& s, const cardround& round, const QDate& date);

} // namespace cardfixture
