/*
 * Builds a grid of two rows for nine holes, a green marker above a spin box for the distance of
 * the first putt.
 */
#include "greensdistance.h"
#include "gir.h"
#include "lines.h"

#include <QGridLayout>
#include <QLabel>

greensdistance::greensdistance(QWidget* parent) : QFrame(parent)
{
    QGridLayout* g = lines::grid(this);
    g->addWidget(lines::caption(QStringLiteral("Greens in Regulation"), this), 0, 0);
    g->addWidget(lines::caption(QStringLiteral("1st Putt Dist."), this), 1, 0);
    for (int i = 0; i < 9; ++i) {
        const QString n = QString::number(i + 1);
        m_gir[i] = new gir(this);
        m_gir[i]->setObjectName(QStringLiteral("Gir") + n);
        m_pd[i] = new lines::spin(200, 1, this);
        m_pd[i]->setObjectName(QStringLiteral("pd") + n);
        // Column 0 holds the captions, so marker(n) and distancebox(n) stand in column n.
        g->addWidget(m_gir[i], 0, i + 1, Qt::AlignCenter);
        g->addWidget(m_pd[i], 1, i + 1, Qt::AlignCenter);
    }
}
