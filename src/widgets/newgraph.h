#pragma once
// newgraph: the golfer's performance in twelve bars on one base line, over a scale of grid lines
// "1" to "9". One unit of the scale is 15 pixels.
#include <QColor>
#include <QString>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

class newgraph : public QWidget {
    Q_OBJECT
public:
    explicit newgraph(QWidget* parent = nullptr);

    static constexpr int unit = 15;
    static constexpr int bars = 12;

    // The fourteen inputs: average strokes on par 3, 4 and 5 holes, average putts per hole, hole
    // records, total strokes, total par, total putts, greens in regulation, fairways hit, sand
    // saves and up and downs (each a percentage divided by 10), average miss hits and penalty
    // strokes per round.
    using inputs = std::array<double, 14>;

    // What one bar shows.
    struct bar {
        double value = 0;   // what the label tells
        double units = 0;   // what the height is made of
        int height = 0;     // pixels
        QString label;      // the value label
        QString tip;        // tooltip of the bar, its label and its caption
        QString top, under; // the caption's two lines ("" when it has one)
        bool inside = true; // the label stands inside the top of the bar
        int above = 0;      // otherwise: its top stands this many pixels above the base line
        bool visible() const { return value != 0; } // a bar of 0 is hidden with its label
    };
    static std::array<bar, bars> layout(const inputs& in);

    // Whole part of units x 15, on the decimal value (8.2 units are 123 pixels).
    static int barheight(double units);
    // Putts per 18 holes to one decimal, and the distance from par per hole to two (absolute).
    static double puttsperround(qint64 putts, qint64 strokes, qint64 holes);
    static double overpar(qint64 strokes, qint64 par, qint64 holes);

    static QColor labelblue() { return QColor(0, 0, 255); }

    void setup(const inputs& in);

    QFrame* barat(int i) const { return m_bar[i]; }      // 0 to 11
    QLabel* valueat(int i) const { return m_value[i]; }  // 0 to 11
    int baseline() const { return base; }

private:
    static constexpr int base = 190; // y of the base line
    static constexpr int left = 20;  // x of the first bar's slot
    static constexpr int slot = 30;
    static constexpr int barwidth = 26;

    std::array<QFrame*, bars> m_bar{};
    std::array<QLabel*, bars> m_value{};
    std::array<QLabel*, bars> m_top{};
    std::array<QLabel*, bars> m_under{};
};
