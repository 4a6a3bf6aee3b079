/*
 * Draws a bar chart of average strokes against par. layout turns a hole's totals into pixel
 * positions without touching a widget, and setup applies the result to the hole columns. Each
 * column starts at the chart's top edge and has its full height, so the vertical positions from
 * layout hold unchanged inside a column. The constructor must fix the base line first, as the
 * scale lines, columns and bars are all measured from it.
 */
#include "holes18.h"

#include "hole.h"
#include "numbertext.h"

#include <QFrame>
#include <QLabel>

holes18::bars holes18::layout(const score& s, int baseline)
{
    bars b;
    b.parheight = s.par * unit;
    b.partop = baseline - b.parheight;
    b.partip = QStringLiteral("Par %1").arg(s.par);
    // Par times the record count is taken in 64 bits. Par 4 over 10 records with 45 strokes gives
    // 45 - 40 = 5.
    const qint64 over = s.strokes - qint64(s.par) * s.count; // strokes over par, all records
    const QString strokes = numbertext::fixed(numbertext::scaled(over, s.count, 1), 1) + QStringLiteral(" strokes");
    b.under = over < 0;
    if (b.under) {
        // The green bar covers the lower part of the par bar; what shows above it is under par.
        b.scoreheight = s.count ? int(s.strokes * unit / s.count) : 0;
        b.scoretop = baseline - b.scoreheight + 1;
        b.scoretip = QStringLiteral("Under ") + strokes;
    } else {
        // On top of the par bar, overlapping its top pixel.
        b.scoreheight = s.count ? int(over * unit / s.count) : 0;
        b.scoretop = b.partop - b.scoreheight + 1;
        b.scoretip = QStringLiteral("Over ") + strokes;
    }
    return b;
}

holes18::holes18(QWidget* parent) : QWidget(parent)
{
    setFixedSize(left + holes * hole::slot + 4, 180);
    m_baseline = height() - 35;
    QFont small = font();
    small.setPointSize(8);
    for (int k = 1; k <= 9; ++k) {
        QFrame*& line = m_line[size_t(k - 1)];
        line = new QFrame(this);
        line->setObjectName(QStringLiteral("scale%1").arg(k));
        line->setGeometry(left - 4, scaleline(k), holes * hole::slot + 4, 1);
        line->setStyleSheet(QStringLiteral("background: rgb(190, 190, 190);"));
        auto* mark = new QLabel(QString::number(k), this);
        mark->setObjectName(QStringLiteral("mark%1").arg(k));
        mark->setFont(small);
        mark->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The label is 14 pixels high and starts 7 above its line, which centres the figure on it.
        mark->setGeometry(0, scaleline(k) - 7, left - 7, 14);
    }
    auto* base = new QFrame(this);
    base->setGeometry(left - 4, m_baseline, holes * hole::slot + 4, 1);
    base->setStyleSheet(QStringLiteral("background: black;"));
    for (int h = 1; h <= holes; ++h) {
        auto* column = new hole(this, h);
        column->setGeometry(left + (h - 1) * hole::slot, 0, hole::slot, height());
        column->lhole->setGeometry(0, m_baseline + 4, hole::slot, 14);
        m_hole[size_t(h - 1)] = column;
    }
}

void holes18::setup(const std::vector<score>& scores)
{
    // Everything is hidden first, so holes absent from the new scores do not keep old bars.
    for (hole* h : m_hole)
        h->setbars(false);
    const int x = (hole::slot - hole::barwidth) / 2;
    for (const score& s : scores) {
        // holeat indexes the array directly, so other numbers must be passed over here. If a hole
        // occurs twice, the later entry overwrites the earlier.
        if (s.hole < 1 || s.hole > holes)
            continue;
        hole* h = holeat(s.hole);
        const bars b = layout(s, m_baseline);
        h->spar->setGeometry(x, b.partop, hole::barwidth, b.parheight);
        h->spar->setToolTip(b.partip);
        h->sscore->setGeometry(x, b.scoretop, hole::barwidth, b.scoreheight);
        h->sscore->setToolTip(b.scoretip);
        h->sscore->setStyleSheet(
            QStringLiteral("background: %1;").arg((b.under ? undercolour() : overcolour()).name()));
        h->setbars(true);
        // An under-par score bar lies inside the par bar and would be covered if it were not on
        // top.
        h->sscore->raise();
    }
}

// A number outside 1 to 18 matches no column and leaves them all black.
void holes18::sethole(int number)
{
    for (int h = 1; h <= holes; ++h)
        holeat(h)->setcurrent(h == number);
}
