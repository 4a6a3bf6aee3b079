/*
 * Builds the small boxes of the hole panels and ties a count to the strokes box. The tie has two
 * parts: a limiter object that resets the count's maximum when it takes the focus, and an optional
 * connection that lowers the count as the strokes change. The colour helpers change single palette
 * roles of one widget and leave the rest of its palette as it was.
 */
#include "golf.h"

#include <QEvent>
#include <QLineEdit>
#include <QSpinBox>

namespace golf {

namespace {

// Sets the box's upper limit to the strokes as it takes the focus.
class limiter : public QObject {
public:
    // As a child of the box, the limiter is deleted with it, so the caller keeps no pointer.
    limiter(QSpinBox* strokes, QSpinBox* box) : QObject(box), m_strokes(strokes), m_box(box) { box->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // QSpinBox pulls its value down to a lower maximum: with 4 in the box and 3 strokes,
        // taking the focus leaves 3.
        if (watched == m_box && e->type() == QEvent::FocusIn)
            m_box->setMaximum(m_strokes->value());
        // The event is only observed; returning true would keep the focus event from the box.
        return false;
    }

private:
    QSpinBox* m_strokes;
    QSpinBox* m_box;
};

} // namespace

QLineEdit* shown(const QString& name, int value, QWidget* parent)
{
    auto* b = new QLineEdit(QString::number(value), parent);
    b->setObjectName(name);
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAlignment(Qt::AlignRight);
    return b;
}

QSpinBox* spin(const QString& name, int lo, int hi, int start, int step, QWidget* parent)
{
    auto* b = new QSpinBox(parent);
    b->setObjectName(name);
    // The range goes before the value, because setValue clamps to the range in force, which is 0
    // to 99 in a new box.
    b->setRange(lo, hi);
    b->setValue(start);
    b->setSingleStep(step);
    b->setAlignment(Qt::AlignRight);
    b->setButtonSymbols(QAbstractSpinBox::NoButtons);
    return b;
}

void followstrokes(QSpinBox* strokes, QSpinBox* box, bool lower)
{
    new limiter(strokes, box);
    if (lower)
        QObject::connect(strokes, &QSpinBox::valueChanged, box, [box](int v) {
            // If strokes go from 5 to 4 while the box holds 4, it drops to 3; a box at 0 stays
            // there.
            if (box->value() >= v && box->value() > 0)
                box->setValue(box->value() - 1);
        });
}

QColor bymark(int diff) { return diff < 0 ? QColor(255, 0, 0) : diff > 0 ? QColor(0, 128, 128) : QColor(Qt::black); }

void settext(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Text, c);
    // Labels, entry fields and buttons draw their text with different roles, so all three are set.
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void setbase(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

} // namespace golf
