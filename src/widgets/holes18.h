#pragma once
// holes18: the average score of each of 18 holes against its par, in 18 hole columns (Hole1 to
// Hole18) standing on one base line, over nine scale lines "1" to "9". One stroke is 15 pixels;
// scale line k stands k strokes above the base line, so a par bar's top meets the line of its par.
#include <QColor>
#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;
class hole;

class holes18 : public QWidget {
    Q_OBJECT
public:
    explicit holes18(QWidget* parent = nullptr);

    static constexpr int unit = 15, holes = 18;

    // A hole's strokes over its records.
    struct score {
        int hole = 0; // 1 to 18
        int par = 0;
        qint64 strokes = 0, count = 0;
    };

    // Where the bars of one hole stand, in the chart's coordinates.
    struct bars {
        int partop = 0, parheight = 0;
        int scoretop = 0, scoreheight = 0;
        bool under = false; // the score bar is green inside the par bar, else it stands on top of it
        QString partip, scoretip;
    };
    static bars layout(const score& s, int baseline);

    static QColor undercolour() { return QColor(0, 255, 0); }
    static QColor overcolour() { return QColor(255, 0, 128); }

    int baseline() const { return m_baseline; }
    int scaleline(int k) const { return m_baseline - unit * k; } // the top of scale line k

    // Shows the bars of the holes given and hides all others.
    void setup(const std::vector<score>& scores);
    // The current hole's number in red, every other black.
    void sethole(int number);

    hole* holeat(int number) const { return m_hole[size_t(number - 1)]; } // 1 to 18
    QFrame* lineat(int k) const { return m_line[size_t(k - 1)]; }          // 1 to 9

private:
    static constexpr int left = 22;
    int m_baseline = 0;
    std::array<hole*, holes> m_hole{};
    std::array<QFrame*, 9> m_line{};
};
