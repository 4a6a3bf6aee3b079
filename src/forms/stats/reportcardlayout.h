#pragma once
// The printed report card: the golfer, the handicap index and the grade point average, then one
// line per trend kind with its average, grade, trend and comment, best grades first.
#include "grading.h"
#include "reports/runner.h"

class reportcardlayout : public reports::layout {
public:
    explicit reportcardlayout(grading::card c);
    void draw(reports::sheet& s) const override;
    const grading::card& card() const { return m_card; }

private:
    grading::card m_card;
};
