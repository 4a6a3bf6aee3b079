#pragma once
// Finding a form's named controls in tests.
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace fixture {

// The child of in named name, or null with a warning naming the missing control.
template <class T> T* control(const QObject* in, const QString& name)
{
    T* w = in ? in->findChild<T*>(name) : nullptr;
    if (!w)
        qWarning("no control %s", qPrintable(name));
    return w;
}

} // namespace fixture
