/*
 * Implements the building blocks from which hole entry rows are put together. A shape keeps its
 * form in two places that must agree: resizeEvent() cuts the widget's mask, which limits where
 * clicks land, and paintEvent() draws the same form inside it. The setters that alter the geometry
 * refresh both, those for colours only repaint. The number boxes treat 0 and an empty text as the
 * same value, and grid() and caption() share fixed widths so that separate rows line up.
 */
#include "lines.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace lines {

shape::shape(form f, QWidget* parent) : QWidget(parent), m_form(f) {}

void shape::setform(form f)
{
    if (m_form == f)
        return;
    m_form = f;
    // The size hasn't changed, so Qt sends no resize event; calling the handler directly renews
    // the mask. It ignores its argument, which makes nullptr acceptable here, and it must go on
    // doing so.
    resizeEvent(nullptr);
    update();
}

void shape::setcorners(const QPolygonF& fractions)
{
    m_fractions = fractions;
    resizeEvent(nullptr);
    update();
}

void shape::setfill(const QColor& c)
{
    if (m_fill == c)
        return;
    m_fill = c;
    update();
}

void shape::setoutline(const QColor& c)
{
    if (m_outline == c)
        return;
    m_outline = c;
    update();
}

QPolygon shape::corners() const
{
    QPolygon p;
    // Fractions are scaled anew at each call, so the polygon follows the widget's size: 0.5 of a
    // width of 21 becomes 11. Mask and painting both use this result and therefore match.
    for (const QPointF& f : m_fractions)
        p << QPoint(qRound(f.x() * width()), qRound(f.y() * height()));
    return p;
}

void shape::resizeEvent(QResizeEvent*)
{
    const QRect r = rect();
    switch (m_form) {
    case square:
        clearMask();
        break;
    case circle:
        setMask(QRegion(r, QRegion::Ellipse));
        break;
    case rounded: {
        QPainterPath path;
        // A radius of half the height makes the short ends full half circles.
        path.addRoundedRect(QRectF(r), height() / 2.0, height() / 2.0);
        setMask(QRegion(path.toFillPolygon().toPolygon()));
        break;
    }
    case polygon:
        setMask(QRegion(corners()));
        break;
    }
}

void shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_form != square && m_form != polygon);
    p.setBrush(m_fill);
    p.setPen(m_outline.isValid() ? QPen(m_outline, 1) : Qt::NoPen);
    // The inset of half a pixel keeps a 1 pixel outline wholly inside the widget, where the mask
    // would otherwise cut part of it off.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    switch (m_form) {
    case square:
        p.drawRect(r);
        break;
    case circle:
        p.drawEllipse(r);
        break;
    case rounded:
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        break;
    case polygon:
        p.drawPolygon(corners());
        break;
    }
}

void shape::mousePressEvent(QMouseEvent* e)
{
    emit clicked(e->button());
    // Accepting the press keeps it from travelling on to the parent widget.
    e->accept();
}

QLabel* letter(const QString& text, QWidget* parent, int pointsize)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A size of 0 leaves the inherited font alone; a given size also makes the text bold.
    if (pointsize > 0) {
        QFont f = l->font();
        f.setPointSize(pointsize);
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLabel* onshape(shape* s, const QString& text, const char* name, int pointsize)
{
    QLabel* l = letter(text, s, pointsize);
    l->setObjectName(QLatin1String(name));
    // The shape gets its layout here, and a widget can have only one, so call this once for a
    // shape.
    auto* lay = new QVBoxLayout(s);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(l);
    return l;
}

void setcolour(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
}

void setbackground(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

spin::spin(int maximum, int step, QWidget* parent) : QSpinBox(parent)
{
    setRange(0, maximum);
    setSingleStep(step);
    setAlignment(Qt::AlignRight);
    setFixedWidth(holewidth - 4);
}

// This and the next two overrides belong together: 0 is written as empty, empty is read as 0, and
// validate() accepts empty so that a cleared box counts as a finished entry.
QString spin::textFromValue(int v) const { return v == 0 ? QString() : QSpinBox::textFromValue(v); }

int spin::valueFromText(const QString& text) const
{
    return text.trimmed().isEmpty() ? 0 : QSpinBox::valueFromText(text);
}

QValidator::State spin::validate(QString& text, int& pos) const
{
    if (text.trimmed().isEmpty())
        return QValidator::Acceptable;
    return QSpinBox::validate(text, pos);
}

totalbox::totalbox(QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignRight);
    setMaxLength(3);
    setFixedWidth(holewidth - 4);
}

void totalbox::setvalue(int v)
{
    // The number is kept beside the text, so value() needn't parse a box that is empty for 0.
    m_value = v;
    setText(v == 0 ? QString() : QString::number(v));
}

QGridLayout* grid(QWidget* row)
{
    auto* g = new QGridLayout(row);
    g->setContentsMargins(0, 1, 0, 1);
    g->setHorizontalSpacing(0);
    g->setVerticalSpacing(2);
    g->setColumnMinimumWidth(0, captionwidth);
    for (int c = 1; c <= 10; ++c)
        g->setColumnMinimumWidth(c, holewidth);
    // Column 11 holds no cells of the row and takes up surplus width, so the columns before it
    // don't spread differently from row to row.
    g->setColumnStretch(11, 1);
    return g;
}

QLabel* caption(const QString& text, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFixedWidth(captionwidth);
    return l;
}

} // namespace lines
