#pragma once
// The report card's work beside its window: a letter grade for each trend kind from its average,
// the average as printed, the comment rewritten for the card, and the grade point average. No
// widgets here. Averages are exact fractions, so every threshold is met or missed by the decimal
// value (a Hole Over Par average of exactly 1.1 is 110, not a binary 110.00000000000001).
#include "reports/reportcard.h"
#include "widgets/trends.h"

#include <QString>
#include <vector>

namespace grading {

struct grade {
    QString letter; // "A", "B", "C", "D", "F" or "N/A"
    int points = 0; // 4 to 0
};
// A kind without points, and the kinds the card does not grade, are "N/A".
grade calcgrade(const trends::reportrow& r);

// The average as printed: one decimal and "%" for percentages, whole yards for driving length,
// two decimals otherwise.
QString dispavg(const trends::reportrow& r);

// The trend's comment for the card: the encouragements of the graph dropped, an improving trend
// of some strength said in the card's own words.
QString comments(const trends::reportrow& r);

struct gpa {
    std::int64_t hundredths = 0; // the grade point average, two decimals
    QString letter;              // "A" to "F"; "N/A" when no kind was graded
    QString text() const;        // "2.75"
};
gpa calcgpa(const std::vector<grade>& grades);

// One printed line of the card.
struct line {
    QString title, datatype, caption, comment, posneg;
    QString dispavg;
    grade mark;
    int count = 0; // points of the kind
};

// Everything the printed card shows.
struct card {
    QString golfer;       // "First Last"
    QDate printed;        // the day of the run
    double ncap = 0;      // the handicap index
    gpa average;
    std::vector<line> lines; // by grade, "A" first and "N/A" last; kinds of one grade in list order
};
card make(const std::vector<trends::reportrow>& rows, double ncap, const QString& golfer, const QDate& printed);

// What the printed card shows of it: a kind without rounds has no trend to tell.
reports::reportcardinfo printable(const card& c);

} // namespace grading
