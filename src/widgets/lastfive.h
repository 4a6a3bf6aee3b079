#pragma once
// lastfive: the "Last 5 Rounds" chart, four small bar charts side by side ("Score", "Fairways",
// "Greens in Regulation", "Putts") on a white panel, five bars each, bar 1 the newest round. All
// twenty bars stand on one base line; each chart's scale has seven labels 15 pixels apart, the
// first on the base line. A bar has no upper cap: a value beyond the top label rises above it.
#include <QWidget>
#include <array>
#include <vector>

class QFrame;
class QLabel;

class lastfive : public QWidget {
    Q_OBJECT
public:
    explicit lastfive(QWidget* parent = nullptr);

    enum chart { score, fairways, greens, putts };
    static constexpr int charts = 4, bars = 5, unit = 15;

    // Bar height in pixels of a value on a chart: the score from 60 (a score of 60 or less draws
    // nothing), 10 strokes a scale step; fairways and greens 3 a step; putts 9 a step; truncated.
    static int barheight(chart c, int value);

    struct round {
        int score = 0, fwyhit = 0, gir = 0, putts = 0;
    };
    // Hides every bar and sets every value caption to "0", then shows the first five rounds.
    void setup(const std::vector<round>& rounds);

    QFrame* bar(chart c, int n) const { return m_bar[c][size_t(n)]; }    // n 0 to 4
    QLabel* value(chart c, int n) const { return m_value[c][size_t(n)]; } // n 0 to 4
    int baseline() const { return base; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int left = 4, chartwidth = 120, scalewidth = 30, slot = 17, barwidth = 13;
    static constexpr int base = 164;
    std::array<std::array<QFrame*, bars>, charts> m_bar{};
    std::array<std::array<QLabel*, bars>, charts> m_value{};
};
