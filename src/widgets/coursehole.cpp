/*
 * Builds the panels of a tee and the number boxes in them. A holebox keeps its limits m_lo and
 * m_hi apart from the spin box's own range: setstored() may widen the range to fit an odd stored
 * value, while typing and stepping are still judged by the limits, and the next step narrows the
 * range again.
 */
#include "coursehole.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

holebox::holebox(int lo, int hi, int start, QWidget* parent) : QSpinBox(parent), m_lo(lo), m_hi(hi)
{
    setRange(lo, hi);
    setValue(start);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setAlignment(Qt::AlignRight);
}

void holebox::setstored(int v)
{
    // Widened from the limits, not from the current range, so an earlier odd value leaves no
    // trace: in a 1 to 99 box a stored 0 gives 0 to 99, and a later 5 gives 1 to 99 again.
    setRange(std::min(m_lo, v), std::max(m_hi, v));
    setValue(v);
}

// In a 3 to 6 box a typed 0 may stand for the moment, since 0 * 10 is within 6, but 2 is refused
// at once because 20 is not.
QValidator::State holebox::validate(QString& text, int&) const
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return QValidator::Intermediate;
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return QValidator::Invalid;
    if (n >= m_lo && n <= m_hi)
        return QValidator::Acceptable;
    if (n == value() && t == QString::number(n)) // the stored value, shown unchanged
        return QValidator::Acceptable;
    // Too small yet: more digits may still make it fit.
    return n < m_lo && n * 10 <= m_hi ? QValidator::Intermediate : QValidator::Invalid;
}

void holebox::stepBy(int steps)
{
    // Worked out before setRange(), which itself moves a value outside the limits: a stored 0
    // stepped up in a 1 to 99 box becomes 1, not 2.
    const int v = std::clamp(value() + steps, m_lo, m_hi);
    setRange(m_lo, m_hi);
    setValue(v);
    selectAll();
}

QAbstractSpinBox::StepEnabled holebox::stepEnabled() const
{
    // Compared with the limits, so a stored 0 below them can step up but not down.
    StepEnabled e = StepNone;
    if (value() < m_hi)
        e |= StepUpEnabled;
    if (value() > m_lo)
        e |= StepDownEnabled;
    return e;
}

coursehole::coursehole(QWidget* parent, int left, int top, int hole) : QWidget(parent)
{
    holenum = new QLabel(QString::number(hole), this);
    holenum->setObjectName(QStringLiteral("holenum"));
    holenum->setAlignment(Qt::AlignCenter);
    yards = new holebox(1, 999, 1, this);
    yards->setObjectName(QStringLiteral("yards"));
    par = new holebox(3, 6, 4, this);
    par->setObjectName(QStringLiteral("par"));
    hand = new holebox(1, 99, 1, this);
    hand->setObjectName(QStringLiteral("hand"));
    // Fixed places, so that a form can put its row labels beside them.
    holenum->setGeometry(0, 0, width, rowheight);
    yards->setGeometry(0, rowtop(0), width, rowheight);
    par->setGeometry(0, rowtop(1), width, rowheight);
    hand->setGeometry(0, rowtop(2), width, rowheight);
    setGeometry(left, top, width, rowtop(3));
    // A child created when its parent is already on screen stays hidden until it is shown.
    show();
}

std::array<coursehole*, 18> coursehole::tee(QWidget* parent, int left, int front, int back)
{
    std::array<coursehole*, 18> holes{};
    for (int h = 1; h <= 18; ++h) {
        // Hole 12 gives (12 - 1) % 9 = 2, so it stands 2 * 58 = 116 pixels right of left, at back.
        auto* p = new coursehole(parent, left + ((h - 1) % 9) * step, h > 9 ? back : front, h);
        p->setObjectName(QStringLiteral("hole%1").arg(h));
        holes[size_t(h - 1)] = p;
    }
    return holes;
}

void coursehole::rowlabels(QWidget* parent, int left, int top, const QStringList& captions)
{
    // Captions past the third are ignored.
    for (int row = 0; row < captions.size() && row < 3; ++row) {
        auto* l = new QLabel(captions[row], parent);
        l->setTextFormat(Qt::PlainText);
        l->setGeometry(left, top + rowtop(row), 66, rowheight);
        l->show();
    }
}
