#pragma once
// paraverage: five percentage bars on one base line over a scale of "10" to "90" per cent, each
// with its value label, the two labels that name it and one or two rows of counts under it.
// A value is a share in tenths: 10 stands for 100 per cent, drawn 200 pixels high.
#include <QWidget>
#include <array>

class QFrame;
class QLabel;

class paraverage : public QWidget {
    Q_OBJECT
public:
    explicit paraverage(QWidget* parent = nullptr);

    static constexpr int bars = 5;
    using values = std::array<double, bars>;
    using counts = std::array<qint64, bars>;

    // Bar height in pixels: the whole part of value x 20, on the decimal value.
    static int barheight(double value);
    // The value label's text: value x 10 through "999.9", then " %" (3.75 gives " 37.5 %").
    static QString valuetext(double value);

    // First-putt conversions: the values with the attempts and holed counts under the bars.
    void setup(const values& v, const counts& attempts, const counts& holed);
    // A distribution: the values with one row of hole counts ("Holes").
    void setupputtpercentage(const values& v, const counts& holes);
    // The two labels under each bar.
    void setnames(const std::array<QString, bars>& top, const std::array<QString, bars>& under);

    int base() const { return m_base; }
    QFrame* bar(int i) const { return m_bar[size_t(i)]; } // 0 to 4
    QLabel* value(int i) const { return m_value[size_t(i)]; }
    int restingtop() const { return m_base - 48; } // where a label stands when its bar is too short

private:
    enum labelplace { always, whentall };
    void draw(const values& v, labelplace first);

    static constexpr int left = 56, slot = 50, barwidth = 36, top = 22, gap = 2; // gap: label over bar
    int m_base = top + 200;
    std::array<QFrame*, bars> m_bar{};
    std::array<QLabel*, bars> m_value{};
    std::array<QLabel*, bars> m_name{}, m_unit{};
    std::array<QLabel*, bars> m_count{}, m_holed{};
    QLabel* m_attempts = nullptr;
    QLabel* m_holedcaption = nullptr;
};
