/*
 * Lays out two rows of nine holes in a grid, with the captions in column 0 and hole n in column n.
 * The drive-length box and the n/a label share one cell, and setnodrive decides which of the two
 * shows.
 */
#include "fwydrivelength.h"
#include "fwy.h"
#include "lines.h"

#include <QGridLayout>
#include <QLabel>

fwydrivelength::fwydrivelength(QWidget* parent) : QFrame(parent)
{
    QGridLayout* g = lines::grid(this);
    g->addWidget(lines::caption(QStringLiteral("Fairways Hit"), this), 0, 0);
    g->addWidget(lines::caption(QStringLiteral("Drive Length"), this), 1, 0);
    for (int i = 0; i < 9; ++i) {
        const QString n = QString::number(i + 1);
        m_fwy[i] = new fwy(this);
        m_fwy[i]->setObjectName(QStringLiteral("Fwy") + n);
        m_dl[i] = new lines::spin(500, 5, this);
        m_dl[i]->setObjectName(QStringLiteral("dl") + n);
        m_na[i] = new QLabel(QStringLiteral("n/a"), this);
        m_na[i]->setObjectName(QStringLiteral("na") + n);
        m_na[i]->setTextFormat(Qt::PlainText);
        m_na[i]->setAlignment(Qt::AlignCenter);
        m_na[i]->hide();
        g->addWidget(m_fwy[i], 0, i + 1, Qt::AlignCenter);
        g->addWidget(m_dl[i], 1, i + 1, Qt::AlignCenter);
        g->addWidget(m_na[i], 1, i + 1, Qt::AlignCenter);
    }
    // Leaves room for the 26 pixel high markers even when all nine are hidden.
    g->setRowMinimumHeight(0, 28);
}

// Only visibility changes; the marker and the box keep their values. n must be 1 to 9.
void fwydrivelength::setnodrive(int n, bool on)
{
    // Hidden widgets keep their cells in the grid, so the rows stay aligned.
    m_fwy[n - 1]->setVisible(!on);
    m_dl[n - 1]->setVisible(!on);
    m_na[n - 1]->setVisible(on);
}
