/*
 * Lays out an 18-hole score card once, in the constructor, and refills it for each round shown.
 * The panels and labels are children of the widget, so Qt deletes them with it and the pointers
 * kept here only refer to them. setup begins with clear, passes each record to the panel of its
 * hole and adds up the two nines on the way, so boxes and sums come from the same records.
 */
#include "playercourse.h"

#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int captionwidth = 62;
constexpr int rowgap = 8;

// The parent owns the label. Plain text format keeps a string with markup characters from being
// read as rich text.
QLabel* label(const QString& text, QWidget* parent, QRect where, Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(a);
    l->setGeometry(where);
    return l;
}

// The captions beside a row of panels, one per member of the panels.
void captions(QWidget* parent, int top)
{
    // The order must match the rows of playerhole: rowtop(0) is the hole number, rowtop(1) the
    // score, and so on to rowtop(5), the stroke index.
    const char* names[] = {"Hole", "Score", "Putts", "Par", "Length", "Handicap"};
    for (int row = 0; row < 6; ++row)
        label(QString::fromLatin1(names[row]), parent,
              QRect(0, top + playerhole::rowtop(row), captionwidth - 4, playerhole::boxheight), Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

playercourse::playercourse(QWidget* parent) : QWidget(parent)
{
    const int rowheight = playerhole::heightfor(playerhole::hole);
    const int secondrow = rowheight + rowgap;
    captions(this, 0);
    captions(this, secondrow);
    for (int n = 1; n <= 18; ++n) {
        auto* p = new playerhole(this, playerhole::hole, QString::number(n));
        p->setObjectName(QStringLiteral("Playerhole%1").arg(n));
        // The remainder puts holes 1 and 10 both in column 0; hole 18 gets column 8, so its left
        // edge is 62 + 8 * 36 = 350.
        p->move(captionwidth + ((n - 1) % 9) * playerhole::width, n <= 9 ? 0 : secondrow);
        m_holes[n - 1] = p;
    }
    const int after = captionwidth + 9 * playerhole::width + 2;
    front = new playerhole(this, playerhole::sums, QStringLiteral("Out"));
    front->setObjectName(QStringLiteral("front"));
    front->move(after, 0);
    back = new playerhole(this, playerhole::sums, QStringLiteral("In"));
    back->setObjectName(QStringLiteral("back"));
    back->move(after, secondrow);
    total = new playerhole(this, playerhole::sums, QStringLiteral("Totals"));
    total->setObjectName(QStringLiteral("total"));
    total->move(after + playerhole::sumwidth, secondrow);

    // Legend and the round's tee figures, right of the front nine.
    const int x = after + playerhole::sumwidth + 6;
    const std::pair<QColor, const char*> legend[] = {
        {playerhole::poor(), "-Poor"}, {playerhole::average(), "-Average"}, {playerhole::good(), "-Good"}};
    int y = 4;
    for (const auto& [colour, text] : legend) {
        auto* swatch = new QFrame(this);
        swatch->setGeometry(x, y + 3, 12, 12);
        swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
        swatch->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
        label(QString::fromLatin1(text), this, QRect(x + 15, y, 60, 18));
        y += 20;
    }
    y += 4;
    // Each tuple holds the address of a member pointer, so assigning through slot sets rating,
    // slope or Par itself.
    for (auto [slot, caption, name] : {std::tuple{&rating, "Rating", "rating"}, {&slope, "Slope", "slope"}, {&Par, "Par", "Par"}}) {
        label(QString::fromLatin1(caption), this, QRect(x, y, 40, 18));
        *slot = label(QString(), this, QRect(x + 42, y, 36, 18));
        (*slot)->setObjectName(QLatin1String(name));
        y += 20;
    }
    setFixedSize(x + 80, secondrow + rowheight);
}

// Leaves the sums panels and the rating, slope and par labels as they are; setup overwrites those
// itself.
void playercourse::clear()
{
    for (playerhole* p : m_holes)
        p->clear();
}

void playercourse::setup(const std::vector<store::scoredetrec>& holes, double r, int s)
{
    // Holes without a record stay blank instead of keeping numbers and colours of the round shown
    // before.
    clear();
    struct sum {
        int strokes = 0, putts = 0, par = 0, yards = 0;
    } nine[2];
    for (const store::scoredetrec& h : holes) {
        // Keeps the index within the 18 panels.
        if (h.hole >= 1 && h.hole <= 18)
            m_holes[h.hole - 1]->setup(h);
        sum& into = nine[h.hole < 10 ? 0 : 1];
        into.strokes += h.strokes;
        into.putts += h.putts;
        into.par += h.par;
        into.yards += h.yards;
    }
    front->setsums(nine[0].strokes, nine[0].putts, nine[0].par, nine[0].yards);
    back->setsums(nine[1].strokes, nine[1].putts, nine[1].par, nine[1].yards);
    total->setsums(nine[0].strokes + nine[1].strokes, nine[0].putts + nine[1].putts, nine[0].par + nine[1].par,
                   nine[0].yards + nine[1].yards);
    Par->setText(QString::number(nine[0].par + nine[1].par));
    rating->setText(QString::number(r, 'f', 1));
    slope->setText(QString::number(s));
}
