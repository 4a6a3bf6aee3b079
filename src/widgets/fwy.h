#pragma once
// The fairway marker: "M" (missed or not recorded) with a left and a right side box, "F" (fairway
// hit), or "N/A" for the rest of the card after a right click on the letter.
#include <QFrame>

class QLabel;
namespace lines {
class shape;
}

class fwy : public QFrame {
    Q_OBJECT
public:
    enum look { m, f, na };
    explicit fwy(QWidget* parent = nullptr);
    int mhfwy() const { return m_mhfwy; } // 1 fairway hit
    int flr() const { return m_flr; }     // 0 no side, 1 missed left, 2 missed right
    look state() const { return m_look; }

signals:
    void changed();

private:
    void toggle();
    void side(int which);
    void notapplicable();
    void restyle();

    lines::shape* m_main;
    lines::shape* m_left;
    lines::shape* m_right;
    QLabel* m_letter;
    QLabel* m_leftlabel;
    QLabel* m_rightlabel;
    QLabel* m_na;
    look m_look = m;
    int m_mhfwy = 0;
    int m_flr = 0;
};
