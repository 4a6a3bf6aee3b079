#pragma once
// The printed handicap spread: a golfer's newest rounds with their differentials, the rounds
// whose differentials make up the index marked, the index, and the explanation of the handicap.
#include "runner.h"

#include <QString>
#include <vector>

namespace reports {

struct spreadround {
    QString date; // as shown, month/day/year
    QString coursename;
    int holes = 18;
    bool counts = true; // posted to count for the handicap
    int score = 0;
    int ags = 0;
    double rating = 0;
    int slope = 0;
    double diff = 0;
    // Only a counting 18-hole round with a slope is given a differential; any other prints none
    // rather than the 0.0 it stores.
    bool differential() const { return holes == 18 && counts && slope > 0; }
    QString pick;              // "1" (the lowest) to "10" for a differential the index used; "" otherwise
    // Course handicap and net score as the golfer form last reckoned them; not yet for a round
    // posted since, which prints neither.
    bool reckoned = true;
    int chcap = 0;
    int net = 0;
};

struct spreadinfo {
    QString golfer;   // first and last name
    double ncap = 0;  // the handicap index
    QString cexplain; // the explanation of the handicap; "" for none
    std::vector<spreadround> rounds; // newest first
};

class handicapspread : public layout {
public:
    explicit handicapspread(spreadinfo spread);
    void draw(sheet& s) const override;

private:
    spreadinfo m_spread;
};

} // namespace reports
