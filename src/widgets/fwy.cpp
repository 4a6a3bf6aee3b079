/*
 * Turns mouse clicks on three drawn shapes into the hole's fairway codes. The click handlers lead
 * to toggle, side and notapplicable, which change m_look, m_mhfwy and m_flr, then call restyle and
 * emit changed(), in that order, so a listener finds codes and display in step. restyle derives
 * the display from m_look and m_flr alone. A click that does not apply in the present state
 * returns early without a signal.
 */
#include "fwy.h"
#include "lines.h"

#include <QLabel>

fwy::fwy(QWidget* parent) : QFrame(parent)
{
    // The fixed size comes first because the geometry below is worked out from width() and rect().
    setFixedSize(lines::holewidth - 4, 26);
    m_left = new lines::shape(lines::shape::square, this);
    m_left->setObjectName(QStringLiteral("left"));
    m_left->setGeometry(0, 5, 11, 16);
    m_left->setoutline(Qt::black);
    m_leftlabel = lines::onshape(m_left, QStringLiteral("f"), "leftlabel", 7);
    m_right = new lines::shape(lines::shape::square, this);
    m_right->setObjectName(QStringLiteral("right"));
    m_right->setGeometry(width() - 11, 5, 11, 16);
    m_right->setoutline(Qt::black);
    m_rightlabel = lines::onshape(m_right, QStringLiteral("g"), "rightlabel", 7);
    m_main = new lines::shape(lines::shape::square, this);
    m_main->setObjectName(QStringLiteral("main"));
    m_main->setGeometry((width() - 20) / 2, 3, 20, 20);
    m_letter = lines::onshape(m_main, QStringLiteral("M"), "letter", 9);
    lines::setcolour(m_letter, Qt::white);
    m_na = lines::letter(QStringLiteral("N/A"), this, 8);
    m_na->setObjectName(QStringLiteral("na"));
    m_na->setGeometry(rect());
    lines::setcolour(m_na, Qt::white);
    m_na->hide();

    connect(m_main, &lines::shape::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            toggle();
        else if (b == Qt::RightButton)
            notapplicable();
    });
    connect(m_left, &lines::shape::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            side(1);
    });
    connect(m_right, &lines::shape::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            side(2);
    });
    restyle();
}

void fwy::toggle()
{
    if (m_look == na)
        return;
    // Leaving M drops the chosen side, so a hit never carries one; on the way back to M, m_flr is
    // therefore still 0.
    if (m_look == m) {
        m_look = f;
        m_mhfwy = 1;
        m_flr = 0;
    } else {
        m_look = m;
        m_mhfwy = 0;
    }
    restyle();
    emit changed();
}

void fwy::side(int which)
{
    if (m_look != m)
        return;
    // A second click on the same side clears it: with m_flr at 1, which 1 gives 0 and which 2
    // gives 2.
    m_flr = m_flr == which ? 0 : which;
    restyle();
    emit changed();
}

// The codes keep what they held: the hole is posted with them.
void fwy::notapplicable()
{
    if (m_look == na)
        return;
    m_look = na;
    restyle();
    emit changed();
}

void fwy::restyle()
{
    const bool ismissed = m_look == m;
    m_main->setVisible(m_look != na);
    m_main->setform(ismissed ? lines::shape::square : lines::shape::circle);
    m_main->setfill(ismissed ? lines::miss : lines::hit);
    m_letter->setText(ismissed ? QStringLiteral("M") : QStringLiteral("F"));
    m_left->setVisible(ismissed);
    m_right->setVisible(ismissed);
    m_left->setfill(m_flr == 1 ? lines::hit : lines::off);
    m_right->setfill(m_flr == 2 ? lines::hit : lines::off);
    lines::setcolour(m_leftlabel, m_flr == 1 || !ismissed ? Qt::white : Qt::black);
    lines::setcolour(m_rightlabel, m_flr == 2 || !ismissed ? Qt::white : Qt::black);
    m_na->setVisible(m_look == na);
    // No step leads out of N/A, as the letter is hidden and the handlers return early, so the
    // background never has to be set back.
    if (m_look == na)
        lines::setbackground(this, lines::na);
}
