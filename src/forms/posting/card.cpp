/*
 * Lays out a score card for one tee by fixed coordinates and keeps its totals in step with the
 * score boxes. Opening reads the tee through a set of tables that then passes to the card. The
 * constructor builds the front and back nines in one loop, followed by the totals and the test
 * controls. From then on a changed score box runs calcout with its hole number, which adds up all
 * eighteen boxes again and recolours that one box.
 */
#include "card.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "errors/messages.h"
#include "store/fields.h"
#include "widgets/golf.h"
#include "widgets/holepost.h"
#include "widgets/lines.h"
#include "widgets/puttsgirfwy.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

// Where the card's parts stand: the captions, nine columns of holes, the totals beside them.
constexpr int captionleft = 8, holeleft = 64, step = puttsgirfwy::width + 4, totalsleft = holeleft + 9 * step + 4;
// Both nines share one row scheme and differ only in their starting height. Rows are 24 pixels
// apart, the box plus a gap of 2, so the front's score row, row 3, stands at 40 + 3 * 24 = 112 and
// the back's at 190 + 72 = 262.
constexpr int rowheight = 22, frontblock = 40, backblock = 190, testrow = 346;
constexpr int rowtop(int block, int row) { return block + row * (rowheight + 2); }

QLabel* text(const QString& t, QWidget* parent, int left, int top, int width = 50)
{
    auto* l = new QLabel(t, parent);
    // Plain text keeps a course name holding markup characters from being drawn as rich text.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(left, top, width, rowheight);
    return l;
}

// A frame cross-hatched inside its rounded corners.
class hatched : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
        // The half-pixel inset centres the one-pixel outline on whole pixels, so it is not clipped
        // at the widget's edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    }
};

} // namespace

// The card takes over the set and copies the tee's holes, so read need not outlive the call. The
// score boxes are filled in hole order while the yards and pars are summed per nine, and those
// sums go straight into boxes that do not change again. Only the score totals and the score
// against par are kept as members, for calcout to rewrite.
card::card(std::unique_ptr<store::tableset> set, const carddata::teecard& read, QWidget* parent)
    : QWidget(parent), m_set(std::move(set)), m_tee(read.tee)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("card"));
    setWindowTitle(QStringLiteral("Form1"));

    QLabel* name = text(read.name.isEmpty() ? QStringLiteral("Course name") : read.name, this, captionleft, 10, 400);
    name->setObjectName(QStringLiteral("coursename"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);

    int yards[2] = {0, 0}, par[2] = {0, 0};
    for (int back = 0; back < 2; ++back) {
        const int block = back ? backblock : frontblock;
        text(back ? QStringLiteral("Back") : QStringLiteral("Front"), this, captionleft, rowtop(block, 1));
        text(QStringLiteral("Par"), this, captionleft, rowtop(block, 2));
        text(QStringLiteral("Score"), this, captionleft, rowtop(block, 3));
        for (int k = 0; k < 9; ++k) {
            // Holes are numbered from 1 on screen and in object names but from 0 in the arrays:
            // the back nine's first column, back 1 and k 0, gives n = 10 and h = 9.
            const int n = back * 9 + k + 1;
            const size_t h = size_t(n - 1);
            const int left = holeleft + k * step;
            text(QString::number(n), this, left, rowtop(block, 0), puttsgirfwy::width)->setAlignment(Qt::AlignCenter);
            box(QStringLiteral("yards%1").arg(n), m_tee.yards[h], left, rowtop(block, 1));
            box(QStringLiteral("par%1").arg(n), m_tee.par[h], left, rowtop(block, 2));
            // Each score box starts at its hole's par and keeps it as its tag.
            auto* score = new lines::spin(99, 1, this);
            score->setObjectName(QStringLiteral("score%1").arg(n));
            score->setValue(m_tee.par[h]);
            score->setProperty("par", m_tee.par[h]);
            score->setGeometry(left, rowtop(block, 3), puttsgirfwy::width, rowheight);
            // Connected only after the box has its starting value. Connected earlier, setValue
            // would run calcout while later score boxes and the total boxes do not exist yet.
            connect(score, &QSpinBox::valueChanged, this, [this, n] { calcout(n); });
            m_scores[h] = score;
            auto* marks = new puttsgirfwy(this);
            marks->setObjectName(QStringLiteral("puttsgirfwy%1").arg(n));
            marks->move(left, rowtop(block, 4));
            m_marks[h] = marks;
            yards[back] += m_tee.yards[h];
            par[back] += m_tee.par[h];
        }
        const QString side = back ? QStringLiteral("in") : QStringLiteral("out");
        text(back ? QStringLiteral("In") : QStringLiteral("Out"), this, totalsleft, rowtop(block, 0), puttsgirfwy::width)
            ->setAlignment(Qt::AlignCenter);
        box(side + QStringLiteral("yards"), yards[back], totalsleft, rowtop(block, 1));
        box(side + QStringLiteral("par"), par[back], totalsleft, rowtop(block, 2));
        (back ? m_in : m_out) = box(side, 0, totalsleft, rowtop(block, 3));
    }
    // Kept because the score against par is worked out from it at each change; two nines of par 36
    // give 72.
    m_totalpar = par[0] + par[1];
    const int right = totalsleft + step;
    text(QStringLiteral("Total"), this, right, rowtop(backblock, 0), puttsgirfwy::width)->setAlignment(Qt::AlignCenter);
    box(QStringLiteral("totalyards"), yards[0] + yards[1], right, rowtop(backblock, 1));
    box(QStringLiteral("totalpar"), m_totalpar, right, rowtop(backblock, 2));
    m_total = box(QStringLiteral("total"), 0, right, rowtop(backblock, 3));
    m_topar = box(QStringLiteral("topar"), 0, right, rowtop(backblock, 4));

    // The loose test controls.
    m_holepost = new holepost(this);
    m_holepost->setObjectName(QStringLiteral("holepost"));
    m_holepost->move(captionleft, testrow);
    // A par of 0, as an empty tee may have, is raised to 1 for the strokes shown, while the par
    // property keeps the 0 itself.
    m_holepost->strokes->setValue(std::max(1, m_tee.par[0]));
    m_holepost->strokes->setProperty("par", m_tee.par[0]);
    // No hole number is passed, so a change in this panel refreshes the totals without colouring a
    // score box.
    connect(m_holepost, &holepost::changed, this, [this] { calcout(); });
    auto* options = new QButtonGroup(this);
    int top = testrow;
    for (const char* caption : {"None", "Made", "Missed"}) {
        auto* r = new QRadioButton(QString::fromLatin1(caption), this);
        r->setObjectName(QString::fromLatin1(caption).toLower());
        r->setGeometry(holeleft, top, 80, rowheight);
        options->addButton(r);
        top += rowheight;
    }
    options->buttons().front()->setChecked(true);
    m_list = new QComboBox(this);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->addItems({QStringLiteral("None"), QStringLiteral("Yes"), QStringLiteral("No")});
    m_list->setGeometry(holeleft + 90, testrow, 80, rowheight + 2);
    auto* index = new QPushButton(QStringLiteral("listindex"), this);
    index->setObjectName(QStringLiteral("listindex"));
    index->setGeometry(holeleft + 180, testrow, 80, rowheight + 4);
    connect(index, &QPushButton::clicked, this, [this] {
        // The combo box counts from 0 and the message from 1: "Yes" is index 1 and is reported as
        // 2, padded on the left to ten characters. No selection, index -1, would be reported as 0.
        messages::notice(QStringLiteral("index=") + QString::number(m_list->currentIndex() + 1).rightJustified(10));
    });
    const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890");
    text(sample, this, holeleft + 90, testrow + 34, fontMetrics().horizontalAdvance(sample) + 8)
        ->setObjectName(QStringLiteral("sample"));
    for (int i = 0; i < 2; ++i) {
        auto* frame = new hatched(this);
        frame->setObjectName(QStringLiteral("hatched%1").arg(i + 1));
        frame->setGeometry(holeleft + 280 + i * 70, testrow, 60, 28);
    }
    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("exit"));
    exit->setGeometry(right - 30, testrow + 70, 74, 26);
    connect(exit, &QPushButton::clicked, this, [this] { workspace::close(this); });
    // The width is the larger of what the totals columns and the sample text need, because the
    // sample's length depends on the font.
    setFixedSize(std::max(right + puttsgirfwy::width + 10, holeleft + 100 + fontMetrics().horizontalAdvance(sample)),
                 testrow + 106);
    // The total boxes were created showing 0; this first pass, made once they all exist, puts in
    // the sums of the starting scores. It names no hole, so no score box is coloured yet.
    calcout();
}

// A table that does not open or a tee that cannot be read ends the call before a window exists,
// and the local set is released on return. On success the set moves into the new card, so the
// factory lambda can only be used once.
card* card::open(const cardround& tee, QWidget* opener)
{
    auto set = std::make_unique<store::tableset>(globals::get().z_data);
    if (!set->open(fields::courseinfo::table) || !set->open(fields::course::table))
        return nullptr;
    const auto read = carddata::loadteecard(*set, tee);
    if (!read)
        return nullptr;
    return workspace::open([&] { return new card(std::move(set), *read); }, false, opener);
}

// Read-only and out of the focus chain, so Tab passes over the figures and goes from one input to
// the next.
QLineEdit* card::box(const QString& name, int value, int left, int top)
{
    auto* b = new QLineEdit(QString::number(value), this);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    b->setGeometry(left, top, puttsgirfwy::width, rowheight);
    return b;
}

// The sums are taken afresh from the boxes each time, so they cannot drift from what is shown.
// With 39 out and 36 in on a par of 72, the total is 75 and topar is given 3. The default hole of
// 0 lies outside 1 to 18 and skips the colouring.
void card::calcout(int hole)
{
    int out = 0, in = 0;
    for (size_t h = 0; h < 18; ++h)
        (h < 9 ? out : in) += m_scores[h]->value();
    m_out->setText(QString::number(out));
    m_in->setText(QString::number(in));
    m_total->setText(QString::number(out + in));
    m_topar->setText(carddata::topar(out + in - m_totalpar));
    if (hole >= 1 && hole <= 18) {
        QSpinBox* b = m_scores[size_t(hole - 1)];
        // The colour depends on strokes over par, read from the box's own par property: a 5 on a
        // par 4 passes 1, a 3 passes -1.
        golf::settext(b, golf::bymark(b->value() - b->property("par").toInt()));
    }
}
