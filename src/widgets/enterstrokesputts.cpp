/*
 * Lays out the hole, par, score and putts lines of one nine as a grid and keeps the two totals
 * current. Column 0 holds the captions, columns 1 to 9 the holes and column 10 the totals. A
 * changed box triggers calcscore() or calcputts(), which writes the new sum into its total box and
 * then emits totalschanged(); tscore() and tputts() read the sums back from those boxes.
 */
#include "enterstrokesputts.h"
#include "lines.h"

#include <QGridLayout>
#include <QLabel>

enterstrokesputts::enterstrokesputts(QWidget* parent) : QFrame(parent)
{
    QGridLayout* g = lines::grid(this);
    const char* captions[] = {"Hole", "Par", "Score", "Putts"};
    for (int r = 0; r < 4; ++r)
        g->addWidget(lines::caption(QLatin1String(captions[r]), this), r, 0);
    for (int i = 0; i < 9; ++i) {
        // Names count from 1 while the arrays count from 0: scr5 is m_scr[4]. They keep 1 to 9
        // even when the hole label is given a back nine number.
        const QString n = QString::number(i + 1);
        m_h[i] = new QLabel(n, this);
        m_h[i]->setObjectName(QStringLiteral("h") + n);
        m_p[i] = new QLabel(this);
        m_p[i]->setObjectName(QStringLiteral("p") + n);
        for (QLabel* l : {m_h[i], m_p[i]}) {
            l->setTextFormat(Qt::PlainText);
            l->setAlignment(Qt::AlignCenter);
        }
        m_scr[i] = new lines::spin(20, 1, this);
        m_scr[i]->setObjectName(QStringLiteral("scr") + n);
        m_putt[i] = new lines::spin(10, 1, this);
        m_putt[i]->setObjectName(QStringLiteral("putt") + n);
        // calcscore() and calcputts() write to total boxes that are created after this loop, so no
        // value may be changed between here and there.
        connect(m_scr[i], &QSpinBox::valueChanged, this, &enterstrokesputts::calcscore);
        connect(m_putt[i], &QSpinBox::valueChanged, this, &enterstrokesputts::calcputts);
        g->addWidget(m_h[i], 0, i + 1, Qt::AlignCenter);
        g->addWidget(m_p[i], 1, i + 1, Qt::AlignCenter);
        g->addWidget(m_scr[i], 2, i + 1, Qt::AlignCenter);
        g->addWidget(m_putt[i], 3, i + 1, Qt::AlignCenter);
    }
    m_inout = new QLabel(QStringLiteral("Out"), this);
    m_inout->setObjectName(QStringLiteral("inout"));
    m_inout->setAlignment(Qt::AlignCenter);
    m_tscore = new lines::totalbox(this);
    m_tscore->setObjectName(QStringLiteral("tscore"));
    m_tputts = new lines::totalbox(this);
    m_tputts->setObjectName(QStringLiteral("tputts"));
    // Row 1 of this column stays empty, as the pars have no total.
    g->addWidget(m_inout, 0, 10, Qt::AlignCenter);
    g->addWidget(m_tscore, 2, 10, Qt::AlignCenter);
    g->addWidget(m_tputts, 3, 10, Qt::AlignCenter);
}

int enterstrokesputts::tscore() const { return m_tscore->value(); }
int enterstrokesputts::tputts() const { return m_tputts->value(); }

void enterstrokesputts::calcscore()
{
    // Summed afresh from all nine boxes, so no running total can drift: nine fours give 36. A form
    // filling the boxes one by one sets this off at each value that changes, with partial sums
    // until the last.
    int sum = 0;
    for (QSpinBox* b : m_scr)
        sum += b->value();
    m_tscore->setvalue(sum);
    emit totalschanged();
}

void enterstrokesputts::calcputts()
{
    int sum = 0;
    for (QSpinBox* b : m_putt)
        sum += b->value();
    // Set before the signal, so that a receiver reading tputts() gets the new sum. The signal is
    // the same as for the score and does not say which total moved.
    m_tputts->setvalue(sum);
    emit totalschanged();
}
