/*
 * Lays out a caption and nine count boxes in one grid row.
 */
#include "penaltymisshits.h"
#include "lines.h"

#include <QGridLayout>
#include <QLabel>

penaltymisshits::penaltymisshits(QWidget* parent) : QFrame(parent)
{
    QGridLayout* g = lines::grid(this);
    m_caption = lines::caption(QStringLiteral("Penalties"), this);
    g->addWidget(m_caption, 0, 0);
    for (int i = 0; i < 9; ++i) {
        // The caption has column 0, so box i goes to column i + 1, the number its object name and
        // countbox() use too.
        m_spn[i] = new lines::spin(10, 1, this);
        m_spn[i]->setObjectName(QStringLiteral("spn") + QString::number(i + 1));
        g->addWidget(m_spn[i], 0, i + 1, Qt::AlignCenter);
    }
}

void penaltymisshits::setcaption(const QString& text) { m_caption->setText(text); }
QString penaltymisshits::caption() const { return m_caption->text(); }
