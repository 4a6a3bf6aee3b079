#pragma once
// playercourse: the card of a posted round. Holes 1 to 9 and 10 to 18 in two rows of playerhole
// panels, each row with its captions beside it, "Out", "In" and "Totals" with the sums, a legend
// of the hole colours, and the round's rating, slope and par.
#include "playerhole.h"

#include <array>
#include <vector>

class QLabel;

class playercourse : public QWidget {
    Q_OBJECT
public:
    explicit playercourse(QWidget* parent = nullptr);

    playerhole* hole(int n) const { return m_holes[n - 1]; } // 1 to 18
    playerhole* front = nullptr; // "Out"
    playerhole* back = nullptr;  // "In"
    playerhole* total = nullptr; // "Totals"
    QLabel* rating = nullptr;
    QLabel* slope = nullptr;
    QLabel* Par = nullptr;

    // Fills the card from a round's hole records (scoredet, in hole order): each record in the
    // panel of its hole, the sums of holes 1 to 9 and 10 to 18, and the total par; the rating and
    // slope are the round's.
    void setup(const std::vector<store::scoredetrec>& holes, double rating, int slope);
    // Every hole panel empty, with its normal colours.
    void clear();

private:
    std::array<playerhole*, 18> m_holes{};
};
