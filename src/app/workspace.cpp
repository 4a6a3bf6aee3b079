#include "workspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace workspace {

namespace {
QPointer<QMdiArea>& current()
{
    static QPointer<QMdiArea> a;
    return a;
}
} // namespace

void setarea(QMdiArea* a) { current() = a; }
QMdiArea* area() { return current(); }

QMdiSubWindow* show(QWidget* form)
{
    if (QMdiArea* a = current()) {
        QMdiSubWindow* sub = a->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(form->windowTitle());
        // A form that closes itself takes its frame with it. Queued, so that a frame that is
        // itself being destroyed (and deleting the form) is not called back.
        QObject::connect(form, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
        sub->show();
        a->setActiveSubWindow(sub);
        return sub;
    }
    form->show();
    return nullptr;
}

namespace {
std::function<void(bool)>& logohandler()
{
    static std::function<void(bool)> f;
    return f;
}
} // namespace

void setlogo(bool visible)
{
    if (logohandler())
        logohandler()(visible);
}

void setlogohandler(std::function<void(bool)> f) { logohandler() = std::move(f); }

} // namespace workspace
