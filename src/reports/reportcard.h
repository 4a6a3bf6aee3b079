#pragma once
// The printed report card: the golfer, the handicap index and the grade point average, then one
// line per trend kind with its average, grade, trend and comment, in the order given.
#include "runner.h"

#include <QDate>
#include <QString>
#include <vector>

namespace reports {

struct reportcardline {
    QString category; // the kind's list text
    QString average;  // as printed: "86.67", "55.0%", "241"
    QString grade;    // "A" to "F", or "N/A" for a kind the card does not grade
    QString trend;    // the trend caption; "" for a kind without rounds
    QString comment;
};

struct reportcardinfo {
    QString golfer;    // first and last name
    QDate printed;     // the day of the run
    double index = 0;  // the handicap index
    QString gpa;       // the grade point average, "2.75"
    QString gpaletter; // "C+"; "N/A" when nothing was graded
    std::vector<reportcardline> lines; // as printed, best grades first
};

class reportcard : public layout {
public:
    explicit reportcard(reportcardinfo card);
    void draw(sheet& s) const override;
    const reportcardinfo& card() const { return m_card; }

private:
    reportcardinfo m_card;
};

} // namespace reports
