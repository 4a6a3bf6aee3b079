/*
 * Puts a caption and nine yesnonone toggles in one grid row; the toggles are children of the
 * frame, which deletes them.
 */
#include "updownsaves.h"
#include "lines.h"
#include "yesnonone.h"

#include <QGridLayout>
#include <QLabel>

updownsaves::updownsaves(QWidget* parent) : QFrame(parent)
{
    QGridLayout* g = lines::grid(this);
    m_caption = lines::caption(QStringLiteral("Sand Saves"), this);
    g->addWidget(m_caption, 0, 0);
    for (int i = 0; i < 9; ++i) {
        m_yn[i] = new yesnonone(this);
        // Numbered from 1 to match toggle(n): m_yn[0] is "yn1" and sits in column 1.
        m_yn[i]->setObjectName(QStringLiteral("yn") + QString::number(i + 1));
        g->addWidget(m_yn[i], 0, i + 1, Qt::AlignCenter);
    }
}

void updownsaves::setcaption(const QString& text) { m_caption->setText(text); }
QString updownsaves::caption() const { return m_caption->text(); }
