/*
 * Builds the labels and bar frames of all four charts once, in the constructor, from the specs
 * table; later changes only move, show and relabel them. setup() takes four values from each
 * round, has barheight() turn them into pixels and lets the bars grow upwards from base. m_bar and
 * m_value, indexed by chart and then by round, link the constructor to setup(). paintEvent() draws
 * just the grid and base lines, and the bars, being child widgets, appear on top of them.
 */
#include "lastfive.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {

struct chartspec {
    const char* title;
    const char* bar;     // bars bar1 to bar5
    const char* caption; // value captions caption1 to caption5
    const char* scale[7];
    QColor colour;
};
// The rows stand in the order of the chart enum, since one chart number indexes this table, m_bar
// and m_value. The scale steps have to agree with the divisors in barheight(), or bars and labels
// would tell different values.
const chartspec specs[lastfive::charts] = {
    {"Score", "score", "ls", {"60", "70", "80", "90", "100", "110", "120+"}, QColor(0, 102, 204)},
    {"Fairways", "fwy", "lf", {"0", "3", "6", "9", "12", "15", "18"}, QColor(0, 153, 0)},
    {"Greens in Regulation", "gir", "lg", {"0", "3", "6", "9", "12", "15", "18"}, QColor(0, 128, 96)},
    {"Putts", "putt", "lp", {"0", "9", "18", "27", "36", "45", "54+"}, QColor(204, 102, 0)},
};

QLabel* label(QWidget* parent, const QString& text, const QFont& font, Qt::Alignment a, const QRect& where)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setAlignment(a);
    l->setGeometry(where);
    return l;
}

} // namespace

int lastfive::barheight(chart c, int value)
{
    int h = 0;
    // Multiplying before dividing keeps the precision until the end: a score of 85 gives 25 * 15 /
    // 10 = 37 pixels, 31 putts give 31 * 15 / 9 = 51.
    switch (c) {
    case score: h = (value - 60) * unit / 10; break;
    case fairways:
    case greens: h = value * unit / 3; break;
    case putts: h = value * unit / 9; break;
    }
    // A score of 55 comes to -7 here and is drawn as no bar.
    return h < 0 ? 0 : h;
}

lastfive::lastfive(QWidget* parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setFixedSize(left * 2 + charts * chartwidth, base + 22);

    QFont small = font();
    small.setPointSize(7);
    QFont heading = font();
    heading.setBold(true);
    QFont title = heading;
    title.setPointSize(heading.pointSize() + 1);

    auto* t = label(this, QStringLiteral("Last 5 Rounds"), title, Qt::AlignCenter, QRect(0, 2, this->width(), 18));
    t->setObjectName(QStringLiteral("title"));
    for (int c = 0; c < charts; ++c) {
        const chartspec& s = specs[c];
        const int x0 = left + c * chartwidth;
        // "Greens in Regulation" takes two lines.
        label(this, QLatin1String(s.title), heading, Qt::AlignHCenter | Qt::AlignBottom, QRect(x0, 20, chartwidth, 34))
            ->setWordWrap(true);
        for (int k = 0; k < 7; ++k)
            label(this, QLatin1String(s.scale[k]), small, Qt::AlignRight | Qt::AlignVCenter,
                  QRect(x0, base - k * unit - 6, scalewidth - 4, 12));
        for (int n = 0; n < bars; ++n) {
            // Five slots of 17 after the 30 for the scale end 115 pixels into the chart's 120.
            // Each bar is 13 wide, which leaves 2 pixels on either side of it in its slot.
            const int x = x0 + scalewidth + n * slot;
            auto* b = new QFrame(this);
            b->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(s.bar)).arg(n + 1));
            b->setFrameShape(QFrame::NoFrame);
            b->setAutoFillBackground(true);
            QPalette bp = b->palette();
            bp.setColor(QPalette::Window, s.colour);
            b->setPalette(bp);
            b->setGeometry(x + (slot - barwidth) / 2, base, barwidth, 0);
            b->hide();
            m_bar[c][size_t(n)] = b;
            QLabel* v = label(this, QStringLiteral("0"), small, Qt::AlignHCenter | Qt::AlignTop, QRect(x - 2, base + 3, slot + 4, 12));
            v->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(s.caption)).arg(n + 1));
            m_value[c][size_t(n)] = v;
        }
    }
}

void lastfive::setup(const std::vector<round>& rounds)
{
    // Resetting everything first keeps bars of an earlier call from staying when fewer than five
    // rounds come in.
    for (int c = 0; c < charts; ++c)
        for (int n = 0; n < bars; ++n) {
            m_bar[c][size_t(n)]->hide();
            m_value[c][size_t(n)]->setText(QStringLiteral("0"));
        }
    for (size_t n = 0; n < rounds.size() && n < size_t(bars); ++n) {
        const round& r = rounds[n];
        // Same order as the chart enum, because c picks both the value and the formula in
        // barheight().
        const int values[charts] = {r.score, r.fwyhit, r.gir, r.putts};
        for (int c = 0; c < charts; ++c) {
            const int h = barheight(chart(c), values[c]);
            QFrame* b = m_bar[c][n];
            // y runs downwards, so the top edge moves up by h while the foot stays on base; x and
            // width remain as the constructor set them.
            b->setGeometry(b->x(), base - h, b->width(), h);
            b->show();
            m_value[c][n]->setText(QString::number(values[c]));
        }
    }
}

// The scale's grid lines and each chart's base line.
void lastfive::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter p(this);
    for (int c = 0; c < charts; ++c) {
        const int x0 = left + c * chartwidth + scalewidth - 2, x1 = left + c * chartwidth + scalewidth + bars * slot + 2;
        p.setPen(QColor(220, 220, 220));
        for (int k = 1; k < 7; ++k)
            p.drawLine(x0, base - k * unit, x1, base - k * unit);
        p.setPen(Qt::black);
        p.drawLine(x0, base, x1, base);
    }
}
