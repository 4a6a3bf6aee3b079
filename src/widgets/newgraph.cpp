/*
 * Turns fourteen averages and totals into twelve bars with value labels and captions. The static
 * layout() does the arithmetic without a widget: it derives two of the values from totals, then
 * fixes each bar's height, texts and label place. The constructor builds the scale, captions and
 * hidden bars once; setup() runs layout() and moves, fills and shows the widgets it finds there.
 * Bar index i means the same bar in specs, in layout() and in the member arrays, so a change of
 * order has to be made in all of them.
 */
#include "newgraph.h"

#include "store/decimal.h"

#include <QFrame>
#include <QLabel>
#include <cmath>

namespace {

QString twodecimals(double v) { return QString::number(decimal::round(v, 2), 'f', 2); }
// Percentages arrive divided by 10, so they are multiplied back: 4.25 gives "42.5" with the "%" on
// a second line. setup() looks for that line break to size the label.
QString percentlabel(double v) { return QString::number(decimal::round(v * 10, 1), 'f', 1) + QStringLiteral("\n%"); }

// The fixed texts of one bar: two caption lines and the tooltip. The rows below follow the order
// of values in layout().
struct barspec {
    const char* top;
    const char* under;
    const char* tip;
};

// Bar 5's tooltip is our own: the others name what the bar shows in the same words.
constexpr barspec specs[newgraph::bars] = {
    {"Par", "3s", "Par 3 stroke average"},
    {"Par", "4s", "Par 4 stroke average"},
    {"Par", "5s", "Par 5 stroke average"},
    {"Putts", "Hole", "Average putts per hole"},
    {"Putts", "Rnd", "Average putts per round"},
    {"Over", "Par", "Over Par average per hole"},
    {"GIR", "", "Greens in regulation percentage"},
    {"Fwys", "Hit", "Fairways hit percentage"},
    {"Sand", "Save", "Sand Saves percentage"},
    {"Up &", "Down", "Up & Down percentage"},
    {"Miss", "Hits", "Average miss hits per round"},
    {"Pen-", "alty", "Average penalty strokes per round"},
};

const QColor barcolour(112, 176, 224);

} // namespace

// The product is rounded to six decimals before the floor, as a binary result just under a whole
// number would otherwise cost a pixel.
int newgraph::barheight(double units) { return int(std::floor(decimal::round(units * unit, 6))); }

// Multiplying by 180 gives tenths of a putt per 18 holes in whole numbers: 50 putts on 27 holes
// are 9000 / 27, rounded to 333, so 33.3. Without holes the answer is 0, which hides the bar.
double newgraph::puttsperround(qint64 putts, qint64 strokes, qint64 holes)
{
    if ((putts == 0 && strokes == 0) || holes == 0)
        return 0;
    return double(decimal::divround(putts * 180, holes)) / 10;
}

// Works in hundredths: 85 strokes on a par of 72 over 18 holes are 1300 / 18, rounded to 72, so
// 0.72. The sign is dropped, so 13 under par gives the same bar as 13 over.
double newgraph::overpar(qint64 strokes, qint64 par, qint64 holes)
{
    if ((strokes == 0 && par == 0) || holes == 0)
        return 0;
    const qint64 over = strokes - par;
    return double(decimal::divround((over < 0 ? -over : over) * 100, holes)) / 100;
}

std::array<newgraph::bar, newgraph::bars> newgraph::layout(const inputs& in)
{
    // Inputs 4 to 7 are totals that feed these two figures and get no bar of their own.
    const double ppr = puttsperround(qint64(in[7]), qint64(in[5]), qint64(in[4]));
    const double over = overpar(qint64(in[5]), qint64(in[6]), qint64(in[4]));
    const double values[bars] = {in[0], in[1], in[2], in[3], ppr, over, in[8], in[9], in[10], in[11], in[12], in[13]};
    std::array<bar, bars> out;
    for (int i = 0; i < bars; ++i) {
        bar& b = out[i];
        b.value = values[i];
        // Putts per round would run off a scale that ends at 9, so the bar is drawn at a tenth
        // while the label keeps the full figure: 33.3 putts make 3.33 units, 49 pixels.
        b.units = i == 4 ? b.value / 10 : b.value;
        b.height = barheight(b.units);
        b.tip = QString::fromLatin1(specs[i].tip);
        b.top = QString::fromLatin1(specs[i].top);
        b.under = QString::fromLatin1(specs[i].under);
        if (i == 4)
            b.label = QString::number(decimal::round(b.value, 1), 'f', 1);
        else if (i >= 6 && i <= 9)
            b.label = percentlabel(b.value);
        else
            b.label = twodecimals(b.value);
        // Below these values the bar is too short to hold its label, which then stands above it.
        if (i == 5 || i >= 10) {
            // At 1.2 the bar is 18 pixels high, enough for a one-line label of 14.
            b.inside = b.value >= 1.2;
            b.above = 30;
        } else if (i == 6 || i == 7) {
            b.inside = b.value >= 2;
            b.above = 60;
        } else if (i == 8 || i == 9) {
            // A two-line label is 26 pixels high and a value of 2 makes a bar of 30. Set at 45 the
            // label ends 19 pixels above the base line, clear of a bar of up to 15; taller bars
            // need the 60.
            b.inside = b.value >= 2;
            b.above = b.value <= 1 ? 45 : 60;
        }
        if (b.inside)
            b.above = 0;
    }
    return out;
}

newgraph::newgraph(QWidget* parent) : QWidget(parent)
{
    setFixedSize(left + bars * slot + 4, base + 32);
    QFont small = font();
    small.setPointSize(7);

    // The scale under the bars.
    for (int k = 1; k <= 9; ++k) {
        auto* grid = new QFrame(this);
        grid->setGeometry(left - 4, base - k * unit, bars * slot + 4, 1);
        grid->setStyleSheet(QStringLiteral("background: rgb(200, 200, 200);"));
        auto* mark = new QLabel(QString::number(k), this);
        mark->setFont(small);
        mark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        mark->setGeometry(0, base - k * unit - 7, left - 7, 14);
    }
    auto* line = new QFrame(this);
    line->setGeometry(left - 4, base, bars * slot + 4, 1);
    line->setStyleSheet(QStringLiteral("background: black;"));

    for (int i = 0; i < bars; ++i) {
        // Bars are made after the grid lines and so lie over them. They stay hidden until setup()
        // has values for them.
        m_bar[i] = new QFrame(this);
        m_bar[i]->setObjectName(QStringLiteral("bar%1").arg(i + 1));
        m_bar[i]->setStyleSheet(QStringLiteral("background: %1;").arg(barcolour.name()));
        m_bar[i]->hide();
        m_value[i] = new QLabel(this);
        m_value[i]->setObjectName(QStringLiteral("value%1").arg(i + 1));
        m_value[i]->setFont(small);
        m_value[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        m_value[i]->setTextFormat(Qt::PlainText);
        m_value[i]->hide();
        m_top[i] = new QLabel(QString::fromLatin1(specs[i].top), this);
        m_under[i] = new QLabel(QString::fromLatin1(specs[i].under), this);
        m_top[i]->setObjectName(QStringLiteral("caption%1").arg(i + 1));
        m_under[i]->setObjectName(QStringLiteral("captionb%1").arg(i + 1));
        int row = 0;
        for (QLabel* c : {m_top[i], m_under[i]}) {
            c->setFont(small);
            c->setTextFormat(Qt::PlainText);
            c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            c->setGeometry(left + i * slot, base + 3 + row++ * 13, slot, 13);
            c->setToolTip(QString::fromLatin1(specs[i].tip));
        }
    }
}

// May be called again with new inputs: geometry, text, colour and visibility are all set afresh,
// so nothing of the earlier bars remains.
void newgraph::setup(const inputs& in)
{
    const auto all = layout(in);
    for (int i = 0; i < bars; ++i) {
        const bar& b = all[i];
        const int x = left + i * slot + (slot - barwidth) / 2;
        m_bar[i]->setGeometry(x, base - b.height, barwidth, b.height);
        m_bar[i]->setToolTip(b.tip);
        m_value[i]->setText(b.label);
        m_value[i]->setToolTip(b.tip);
        const int lines = b.label.contains(QLatin1Char('\n')) ? 2 : 1;
        const int labeltop = b.inside ? base - b.height + 1 : base - b.above;
        m_value[i]->setGeometry(left + i * slot, labeltop, slot, lines * 12 + 2);
        // Black on the bar or blue above it has to be chosen each time, as new values can move a
        // label in or out.
        QPalette p = m_value[i]->palette();
        p.setColor(QPalette::WindowText, b.inside ? palette().color(QPalette::WindowText) : labelblue());
        m_value[i]->setPalette(p);
        m_bar[i]->setVisible(b.visible());
        m_value[i]->setVisible(b.visible());
        m_value[i]->raise();
    }
}
