#include "application.h"
#include "errors/routine.h"

#include <QEvent>
#include <QMdiSubWindow>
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

// The form an object belongs to: the widget inside its work-area frame, or its window.
const QObject* formof(const QObject* o)
{
    const QObject* form = o;
    for (const QObject* p = o; p; p = p->parent()) {
        form = p;
        if (qobject_cast<const QMdiSubWindow*>(p->parent()))
            break;
        if (p->isWidgetType() && static_cast<const QWidget*>(p)->isWindow())
            break;
    }
    return form;
}

} // namespace

QByteArray application::routinename(QObject* receiver, const QEvent* e)
{
    const char* ev = eventname(e->type());
    if (!ev || !receiver)
        return {};
    const QObject* form = formof(receiver);
    QByteArray name = form->metaObject()->className();
    if (form != receiver) {
        const QString obj = receiver->objectName();
        name += '.' + (obj.isEmpty() ? QByteArray(receiver->metaObject()->className()) : obj.toUtf8());
    }
    return name + '.' + ev;
}

bool application::notify(QObject* receiver, QEvent* e)
{
    const QByteArray name = routinename(receiver, e);
    if (name.isEmpty())
        return QApplication::notify(receiver, e);
    errors::routine r(name.constData());
    return QApplication::notify(receiver, e);
}
