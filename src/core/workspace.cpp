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

QMdiSubWindow* showcentred(QWidget* form, bool maximise)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->adjustSize();
    QMdiSubWindow* sub = show(form);
    if (!sub)
        return nullptr;
    if (!maximise)
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub->adjustSize();
    const QSize room = sub->mdiArea()->viewport()->size() - sub->size();
    sub->move(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
    sub->show();
    return sub;
}

void close(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

} // namespace workspace
