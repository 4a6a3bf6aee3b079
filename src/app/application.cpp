#include "application.h"
#include "errors/routine.h"

#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

const char* eventname(QEvent::Type t)
{
    switch (t) {
    case QEvent::MouseButtonRelease:
        return "click";
    case QEvent::MouseButtonDblClick:
        return "dblclick";
    case QEvent::KeyPress:
        return "keypress";
    case QEvent::FocusOut:
        return "lostfocus";
    case QEvent::Close:
        return "close";
    case QEvent::Timer:
        return "timer";
    default:
        return nullptr;
    }
}

// Qt's own classes all begin with Q; ours are lower case.
bool ourclass(const QObject* o) { return o->metaObject()->className()[0] != 'Q'; }

// An object's own name; Qt names the parts it makes itself "qt_...".
QByteArray nameof(const QObject* o)
{
    const QString n = o->objectName();
    return n.isEmpty() || n.startsWith(QLatin1String("qt_")) ? QByteArray() : n.toUtf8();
}

// The form an object belongs to: the widget inside its work-area frame (the frame's own events
// are the form's too), or its window; a popup (a menu, a list's drop-down) belongs to the form it
// opens from. Null for what belongs to no widget, such as the window that hands events on.
const QObject* formof(const QObject* o)
{
    if (const auto* frame = qobject_cast<const QMdiSubWindow*>(o))
        return frame->widget();
    for (const QObject* p = o; p; p = p->parent()) {
        if (!p->isWidgetType())
            continue;
        if (qobject_cast<const QMdiSubWindow*>(p->parent()))
            return p;
        const auto* w = static_cast<const QWidget*>(p);
        if (w->isWindow() && !(w->windowType() == Qt::Popup && w->parentWidget()))
            return p;
    }
    return nullptr;
}

// Enter on the focused button presses it, as Space does; Qt leaves it to a dialog's default
// button, and elsewhere to nothing. A button that takes Enter itself, or one in a dialog with a
// default button, is left as it is, and so is every other control.
bool pressedbyenter(QObject* receiver, const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<const QKeyEvent*>(e);
    if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat() ||
        (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    auto* b = qobject_cast<QAbstractButton*>(receiver);
    const auto* push = qobject_cast<const QPushButton*>(receiver);
    if (!b || !(push || qobject_cast<const QToolButton*>(receiver)) || !b->isEnabled() || !b->hasFocus())
        return false;
    if (push && push->autoDefault())
        return false;
    if (const auto* d = qobject_cast<const QDialog*>(b->window()))
        for (const QPushButton* p : d->findChildren<QPushButton*>())
            if (p->isDefault() && p->isVisible())
                return false;
    b->click();
    return true;
}

} // namespace

QByteArray application::routinename(QObject* receiver, const QEvent* e)
{
    const char* ev = eventname(e->type());
    if (!ev || !receiver)
        return {};
    const QObject* form = formof(receiver);
    if (!form)
        return {};
    QByteArray name = ourclass(form) ? QByteArray(form->metaObject()->className()) : nameof(form);
    if (name.isEmpty())
        return {}; // a window of Qt's own, such as a file dialog: no form of ours
    // The control: the nearest object with a name, or of a class of ours, between the receiver
    // and its form; a part Qt made inside a control (a list's viewport) is that control. The
    // form's frame has none.
    QByteArray control;
    for (const QObject* o = receiver; o != form; o = o->parent()) {
        if (!o)
            return name + '.' + ev;
        if (control.isEmpty())
            control = nameof(o).isEmpty() && ourclass(o) ? QByteArray(o->metaObject()->className()) : nameof(o);
    }
    return (control.isEmpty() ? name : name + '.' + control) + '.' + ev;
}

bool application::notify(QObject* receiver, QEvent* e)
{
    const QByteArray name = routinename(receiver, e);
    if (name.isEmpty())
        return pressedbyenter(receiver, e) || QApplication::notify(receiver, e);
    errors::routine r(name.constData());
    return pressedbyenter(receiver, e) || QApplication::notify(receiver, e);
}
