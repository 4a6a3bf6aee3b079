/*
 * Draws four triangles that fill a square window, with a letter on each and a round marker in the
 * middle, and switches their colours on left clicks. The constructor calls draw(), which creates
 * all the shapes and connects them. A click on a triangle arrives through its clicked signal, a
 * click on a label through eventFilter(), and both end in lineclick(). The fill colours and the
 * marker's letter are themselves the state, which ison() and marker() read back.
 */
#include "triangle.h"

#include "core/workspace.h"
#include "widgets/lines.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

constexpr int side = 240, markersize = 40;
// The order is shared by parts, m_sides and m_labels, and opposite sides must stay neighbours (0
// and 1, 2 and 3) because lineclick() finds the opposite by flipping the lowest bit.
const char sides[] = {'T', 'B', 'L', 'R'};

} // namespace

triangle::triangle(QWidget* parent) : QWidget(parent)
{
    // The form deletes itself when closed, so a pointer from open() is good only until then.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("triangle"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(side, side);
    m_draw = new QPushButton(QStringLiteral("Draw"), this);
    m_draw->setObjectName(QStringLiteral("draw"));
    m_draw->hide();
    connect(m_draw, &QPushButton::clicked, this, &triangle::draw);
    draw();
}

triangle* triangle::open(QWidget* opener)
{
    return workspace::open([] { return new triangle; }, false, opener);
}

// Case matters: 'L' gives 2, while the label text "t" gives -1.
int triangle::index(QChar s)
{
    for (int i = 0; i < 4; ++i)
        if (s == QLatin1Char(sides[i]))
            return i;
    return -1;
}

void triangle::draw()
{
    // Runs once only; a later click on the button would otherwise stack a second set of shapes
    // over the first.
    if (m_sides[0])
        return;
    struct part {
        const char* name;
        QPolygonF corners;
        const char* label;
        QPoint at;
    };
    // Corners are fractions of the shape's size, so {0.5, 0.5} is the centre at 120, 120; the
    // label positions are pixels.
    const part parts[] = {
        {"top", QPolygonF({{0, 0}, {1, 0}, {0.5, 0.5}}), "p", {side / 2, 24}},
        {"bottom", QPolygonF({{0, 1}, {1, 1}, {0.5, 0.5}}), "q", {side / 2, side - 24}},
        {"left", QPolygonF({{0, 0}, {0, 1}, {0.5, 0.5}}), "t", {24, side / 2}},
        {"right", QPolygonF({{1, 0}, {1, 1}, {0.5, 0.5}}), "u", {side - 24, side / 2}},
    };
    for (int i = 0; i < 4; ++i) {
        // Each triangle one polygon: its edges are the diagonals, its area takes the clicks.
        auto* t = new lines::shape(lines::shape::polygon, this);
        t->setObjectName(QLatin1String(parts[i].name));
        // All four shapes cover the whole window and overlap, so only their corners tell them
        // apart.
        t->setGeometry(0, 0, side, side);
        t->setcorners(parts[i].corners);
        t->setfill(Qt::white);
        t->setoutline(Qt::black);
        const QChar s = QLatin1Char(sides[i]);
        connect(t, &lines::shape::clicked, this, [this, s](Qt::MouseButton b) {
            if (b == Qt::LeftButton)
                lineclick(s);
        });
        t->show();
        m_sides[size_t(i)] = t;
    }
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(QLatin1String(parts[i].label), this);
        l->setObjectName(QLatin1String(parts[i].label));
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(QRect(parts[i].at - QPoint(8, 8), QSize(16, 16)));
        l->installEventFilter(this);
        l->show();
        m_labels[size_t(i)] = l;
    }
    // Made after the sides and labels, so that it lies above them; the letter follows and lies
    // above the marker.
    m_marker = new lines::shape(lines::shape::circle, this);
    m_marker->setObjectName(QStringLiteral("marker"));
    m_marker->setGeometry((side - markersize) / 2, (side - markersize) / 2, markersize, markersize);
    m_marker->setfill(lines::miss);
    m_letter = lines::letter(QStringLiteral("M"), this, 10);
    m_letter->setObjectName(QStringLiteral("M"));
    lines::setcolour(m_letter, Qt::white);
    m_letter->setGeometry(m_marker->geometry());
    // The letter takes the click that switches the marker.
    m_letter->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    m_letter->installEventFilter(this);
    m_marker->show();
    m_letter->show();
}

bool triangle::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (watched == m_letter) {
            // "hit" is the new state: an "M" showing now becomes "H".
            const bool hit = m_letter->text() == QLatin1String("M");
            m_letter->setText(hit ? QStringLiteral("H") : QStringLiteral("M"));
            m_marker->setfill(hit ? lines::hit : lines::miss);
            return true;
        }
        for (int i = 0; i < 4; ++i)
            if (watched == m_labels[size_t(i)]) {
                // The labels lie over the triangles and would keep the click from them, so it is
                // passed on as a click on their side.
                lineclick(QLatin1Char(sides[i]));
                return true;
            }
    }
    return QWidget::eventFilter(watched, e);
}

void triangle::lineclick(QChar s)
{
    const int i = index(s);
    if (i < 0)
        return;
    lines::shape* t = m_sides[size_t(i)];
    if (t->fill() == red) {
        t->setfill(Qt::white);
        return;
    }
    t->setfill(red);
    // For example 'L' is 2, and 2 ^ 1 is 3, 'R'. Two opposite sides are thus never red together,
    // while top and left may be.
    m_sides[size_t(i ^ 1)]->setfill(Qt::white); // top and bottom, left and right
}

bool triangle::ison(QChar s) const
{
    const int i = index(s);
    return i >= 0 && m_sides[size_t(i)]->fill() == red;
}

QString triangle::marker() const { return m_letter->text(); }
