/*
 * A left click on the shape advances m_state through next(), and restyle() derives caption, fill
 * and background from that one number.
 */
#include "yesnonone.h"
#include "lines.h"

#include <QLabel>

yesnonone::yesnonone(QWidget* parent) : QFrame(parent)
{
    setFixedSize(lines::holewidth - 4, 22);
    m_shape = new lines::shape(lines::shape::rounded, this);
    m_shape->setObjectName(QStringLiteral("shape"));
    m_shape->setGeometry(1, 2, width() - 2, height() - 4);
    m_shape->setoutline(Qt::black);
    m_caption = lines::onshape(m_shape, QString(), "caption");
    connect(m_shape, &lines::shape::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            next();
    });
    restyle();
}

QString yesnonone::caption() const { return m_caption->text(); }

void yesnonone::next()
{
    // Wraps to stay a valid index into captions: (2 + 1) % 3 gives 0.
    m_state = (m_state + 1) % 3;
    restyle();
    // Comes after restyle() so that slots already read the new caption().
    emit changed();
}

void yesnonone::restyle()
{
    static const char* const captions[] = {"n/a", "Miss", "Made"};
    m_caption->setText(QString::fromLatin1(captions[m_state]));
    lines::setcolour(m_caption, m_state == 0 ? Qt::black : Qt::white);
    m_shape->setfill(m_state == 0 ? lines::off : m_state == 1 ? lines::miss : lines::hit);
    // Only state 2 drops the chance background; state 0 keeps it.
    lines::setbackground(this, m_state == 2 ? lines::off : lines::chance);
}
