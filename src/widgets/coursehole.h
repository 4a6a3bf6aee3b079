#pragma once
// coursehole: one hole of a tee layout, a panel without caption: the hole number, its yards,
// par and stroke index ("Handicap").
#include <QSpinBox>
#include <QStringList>
#include <QWidget>
#include <array>

class QLabel;

// A spin box whose range binds what the user types or spins, while a value set by a form (a
// stored 0, say) is shown as it is.
class holebox : public QSpinBox {
public:
    holebox(int lo, int hi, int start, QWidget* parent);
    void setstored(int v);

protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;

private:
    int m_lo, m_hi;
};

class coursehole : public QWidget {
    Q_OBJECT
public:
    // The panel places itself at left, top of its parent, shows itself and writes the number.
    coursehole(QWidget* parent, int left, int top, int hole);

    static constexpr int width = 56, rowheight = 24, step = width + 2;
    // The top of the yards (0), par (1) and handicap (2) rows within the panel; 3 is its height.
    static constexpr int rowtop(int row) { return 22 + row * (rowheight + 2); }

    // A tee's 18 panels, hole1 to hole18: holes 1 to 9 side by side from left at the top front,
    // holes 10 to 18 below them at the top back.
    static std::array<coursehole*, 18> tee(QWidget* parent, int left, int front, int back);
    // The captions of the yards, par and handicap rows, at left beside a row of panels at top.
    static void rowlabels(QWidget* parent, int left, int top, const QStringList& captions);

    QLabel* holenum = nullptr;
    holebox* par = nullptr;   // 3 to 6, starts at 4
    holebox* yards = nullptr; // 1 to 999, starts at 1
    holebox* hand = nullptr;  // the stroke index, 1 to 99, starts at 1
};
