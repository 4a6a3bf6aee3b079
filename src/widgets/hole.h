#pragma once
// hole: one column of the 18-hole chart, a borderless panel as high as the chart: the par bar
// spar, the score bar sscore over or inside it, and the hole number lhole under the base line.
#include <QWidget>

class QFrame;
class QLabel;

class hole : public QWidget {
    Q_OBJECT
public:
    hole(QWidget* parent, int number);

    static constexpr int slot = 30, barwidth = 20;

    QFrame* spar = nullptr;
    QFrame* sscore = nullptr;
    QLabel* lhole = nullptr;

    void setbars(bool visible);
    void setcurrent(bool on); // the number in red, else black
};
