#pragma once
// phole: one hole of the older hole-by-hole entry form, a panel without border of the golf group,
// its members in a column: hole number, par and yards (read-only), strokes, putts, drive length,
// the fairway, green, sand, water, out-of-bounds and lost-ball boxes, the up-and-down list and the
// miss hits. Each changed value takes its colour; every change is reported.
#include "holevalues.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

class phole : public QWidget {
    Q_OBJECT
public:
    // Places and shows itself at left, top of parent.
    phole(QWidget* parent, int left, int top, int hole, int yards, int par);

    static constexpr int width = 58, rowheight = 20;
    static constexpr int rows = 14; // holenum to misshit
    static constexpr int rowtop(int row) { return row * (rowheight + 2); }

    const int hole;
    QLabel* holenum;
    QLineEdit* par;
    QLineEdit* yards;
    QSpinBox* strokes;
    QSpinBox* putts;
    QSpinBox* drive;
    QCheckBox* fairway; // disabled on a par 3
    QCheckBox* greens;
    QCheckBox* sand;
    QCheckBox* water;
    QCheckBox* ob;
    QCheckBox* lostball;
    QComboBox* updown; // "None", "Yes", "No"
    QSpinBox* misshit;

    int parvalue() const { return m_par; }
    int yardsvalue() const { return m_yards; }
    // In the codes every hole record uses: gir, updown 0 no chance, 1 missed, 2 made, and a sand
    // save ticked as made.
    holevalues values() const;
    int penalties() const; // water, out of bounds and lost ball ticked

signals:
    void changed();

private:
    int m_par;
    int m_yards;
};
