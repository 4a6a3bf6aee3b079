#pragma once
// The printed score cards of one golfer on one tee: the 18 holes with yards, par and stroke
// index, a mark for every stroke the golfer receives, boxes to write the scores in, Out, In and
// Total, and the golfer's index, course handicap and limit.
//
// statscorecard is the golfer's own card, with rows to note putts, fairways and greens;
// genericstatcard2green is a card in two greens with rows for the golfer and three partners.
#include "runner.h"

#include <QString>
#include <array>

namespace reports {

struct cardhole {
    int par = 0;
    int yards = 0;
    int cap = 0;     // stroke index; 0 when the hole data were never entered
    int strokes = 0; // strokes the golfer receives on the hole
};

struct scorecardinfo {
    QString golfer;   // first and last name
    QString firstname; // on the golfer's score row
    QString course;   // course name
    QString cfigname; // configuration name, "" for a course without configurations
    QString tee;      // colour
    double rating = 0;
    int slope = 0;
    int par = 0;
    int yards = 0;          // the tee's total yards
    double index = 0;       // handicap index
    int coursehandicap = 0;
    QString limit;          // "double bogey", "7" ... "10"
    QString esc;            // "Equitable Stroke Control Max: 7", or "" for a golfer without it
    std::array<cardhole, 18> holes{}; // hole N at N - 1
};

class statscorecard : public layout {
public:
    explicit statscorecard(scorecardinfo card);
    void draw(sheet& s) const override;

private:
    scorecardinfo m_card;
};

class genericstatcard2green : public layout {
public:
    explicit genericstatcard2green(scorecardinfo card);
    void draw(sheet& s) const override;

private:
    scorecardinfo m_card;
};

// One stroke mark per stroke received, as printed in the card's "Strokes" row: in pairs, "●● ●".
QString strokemarks(int strokes);

} // namespace reports
