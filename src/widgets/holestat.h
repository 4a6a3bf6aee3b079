#pragma once
// holestat: one hole of the strokes and putts card, a panel of the golf group: the hole number,
// its yards and par (read-only), the strokes (1 to 99, starting at par) and the putts (0 to 9,
// starting at 2). Each box takes its colour at its first change by the user.
#include "holevalues.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QSpinBox;

class holestat : public QWidget {
    Q_OBJECT
public:
    // Places and shows itself at left, top of parent. esc: the card's limit text.
    holestat(QWidget* parent, int left, int top, int hole, int yards, int par, const QString& esc, int cap);

    static constexpr int width = 44, rowheight = 22;
    // The top of row 0 (hole number) to 4 (putts) within the panel; 5 is its height.
    static constexpr int rowtop(int row) { return row * (rowheight + 2); }

    const int hole;
    const int handicap; // the stroke index, not shown
    const int holecap;  // the most strokes the hole counts under equitable stroke control
    QLabel* holenum;
    QLineEdit* yards;
    QLineEdit* par;
    QSpinBox* strokes;
    QSpinBox* putts;

    int parvalue() const { return m_par; }
    holevalues values() const; // par, strokes and putts

signals:
    void changed(); // the user changed the strokes or the putts

private:
    int m_par;
};
