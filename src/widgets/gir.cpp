/*
 * Records how a green was missed, or that it was hit, from left clicks on four triangles and a
 * centre shape. A triangle click goes to press, a centre click to toggle; both change the codes
 * m_mhgir, m_glr and m_gsl, redraw through restyle and then emit changed(). The triangles hold no
 * state of their own: ison works out from the codes whether one is lit. While the green counts as
 * hit, both direction codes are 0 and press does nothing.
 */
#include "gir.h"
#include "lines.h"

#include <QLabel>

namespace {
// Edge of the clickable square in pixels; the panel adds 1 on each side for its frame line.
constexpr int side = 36;
}

gir::gir(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setFixedSize(side + 2, side + 2);
    struct part {
        const char* name;
        const char* label;
        QPolygonF corners;
        QRect labelrect;
    };
    // The order must match enum triangle, since the loop index is cast to it for press and ison.
    // Corners are fractions of the square, label rectangles are pixels.
    const part parts[] = {
        {"top", "h", QPolygonF({{0, 0}, {1, 0}, {0.5, 0.5}}), QRect(12, 0, 12, 11)},
        {"bottom", "i", QPolygonF({{0, 1}, {1, 1}, {0.5, 0.5}}), QRect(12, 25, 12, 11)},
        {"left", "f", QPolygonF({{0, 0}, {0, 1}, {0.5, 0.5}}), QRect(0, 12, 11, 12)},
        {"right", "g", QPolygonF({{1, 0}, {1, 1}, {0.5, 0.5}}), QRect(25, 12, 11, 12)},
    };
    for (int i = 0; i < 4; ++i) {
        auto* t = new lines::shape(lines::shape::polygon, this);
        t->setObjectName(QLatin1String(parts[i].name));
        t->setGeometry(1, 1, side, side);
        t->setcorners(parts[i].corners);
        // The direction label sits on its triangle, so a click on it reaches the triangle.
        QLabel* l = lines::letter(QLatin1String(parts[i].label), t, 6);
        l->setObjectName(QLatin1String(parts[i].label));
        l->setGeometry(parts[i].labelrect);
        connect(t, &lines::shape::clicked, this, [this, i](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                press(triangle(i));
        });
        m_tri[i] = t;
        m_dir[i] = l;
    }
    // Made after the triangles, so it lies above them and takes the clicks in the middle. Its
    // offset is 1 + (36 - 14) / 2 = 12, which leaves 12 pixels on either side.
    m_centre = new lines::shape(lines::shape::square, this);
    m_centre->setObjectName(QStringLiteral("centre"));
    m_centre->setGeometry(1 + (side - 14) / 2, 1 + (side - 14) / 2, 14, 14);
    m_letter = lines::onshape(m_centre, QStringLiteral("M"), "letter", 7);
    lines::setcolour(m_letter, Qt::white);
    connect(m_centre, &lines::shape::clicked, this, [this](Qt::MouseButton b) {
        if (b == Qt::LeftButton)
            toggle();
    });
    restyle();
}

bool gir::ison(triangle t) const
{
    switch (t) {
    case top:
        return m_gsl == 2;
    case bottom:
        return m_gsl == 1;
    case left:
        return m_glr == 1;
    case right:
        return m_glr == 2;
    }
    return false;
}

void gir::toggle()
{
    // Flips between 0 and 1. The directions are cleared both ways, so a return to M starts without
    // any.
    m_mhgir = 1 - m_mhgir;
    m_glr = 0;
    m_gsl = 0;
    restyle();
    emit changed();
}

// Top and bottom exclude each other, and so do left and right; one of each pair may be on.
void gir::press(triangle t)
{
    if (ingreen())
        return;
    // Read before the codes change. With m_glr at 1, a press on right finds it off and stores 2,
    // which also puts left out; a second press stores 0. m_gsl is untouched, so long and left can
    // be on together.
    const bool on = !ison(t);
    switch (t) {
    case top:
        m_gsl = on ? 2 : 0;
        break;
    case bottom:
        m_gsl = on ? 1 : 0;
        break;
    case left:
        m_glr = on ? 1 : 0;
        break;
    case right:
        m_glr = on ? 2 : 0;
        break;
    }
    restyle();
    emit changed();
}

void gir::restyle()
{
    const bool g = ingreen();
    for (int i = 0; i < 4; ++i) {
        const bool on = ison(triangle(i));
        m_tri[i]->setfill(on ? lines::hit : lines::off);
        m_tri[i]->setoutline(g ? QColor() : QColor(Qt::black)); // the diagonals
        lines::setcolour(m_dir[i], on || g ? Qt::white : Qt::black);
    }
    m_centre->setform(g ? lines::shape::circle : lines::shape::square);
    m_centre->setfill(g ? lines::hit : lines::miss);
    m_letter->setText(g ? QStringLiteral("G") : QStringLiteral("M"));
}
