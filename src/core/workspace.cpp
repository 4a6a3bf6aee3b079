#include "workspace.h"

#include <QEvent>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionTitleBar>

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

namespace {

QMdiSubWindow* subwindowof(QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w))
            return sub;
    return nullptr;
}

// A window opened while one of its kind (its form's class) is open stands a title bar's height down
// and to the right of the newest of those opened before it, as a cascade does, so that each shows;
// inside the area.
void cascade(QMdiSubWindow* sub)
{
    const QWidget* form = sub->widget();
    QMdiSubWindow* newest = nullptr;
    for (QMdiSubWindow* s : sub->mdiArea()->subWindowList(QMdiArea::CreationOrder)) {
        if (s == sub)
            break;
        if (form && s->widget() && s->isVisible() && s->widget()->metaObject() == form->metaObject())
            newest = s;
    }
    if (!newest)
        return;
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.titleBarFlags = sub->windowFlags();
    bar.titleBarState = sub->windowState();
    const int h = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub);
    const QSize room = sub->mdiArea()->viewport()->size() - sub->size();
    sub->move(std::clamp(newest->x() + h, 0, std::max(0, room.width())),
              std::clamp(newest->y() + h, 0, std::max(0, room.height())));
}

void centre(QMdiSubWindow* sub)
{
    const QSize room = sub->mdiArea()->viewport()->size() - sub->size();
    sub->move(std::max(0, room.width() / 2), std::max(0, room.height() / 2));
    cascade(sub);
}

// Gives the form in a sub-window the size it asked for, as far as the work area has room, and
// keeps the frame inside the area.
void fit(QMdiSubWindow* sub, const QSize& asked)
{
    const QSize room = sub->mdiArea()->viewport()->size();
    const QSize frame = sub->size() - sub->widget()->size();
    sub->resize((asked + frame).boundedTo(room));
    const QPoint at(std::clamp(sub->x(), 0, std::max(0, room.width() - sub->width())),
                    std::clamp(sub->y(), 0, std::max(0, room.height() - sub->height())));
    sub->move(at);
}

// Centres a sub-window once its work area shows: before that the area has no size of its own.
class centrewhenshown : public QObject {
public:
    centrewhenshown(QMdiSubWindow* sub, QMdiArea* a) : QObject(sub), m_sub(sub) { a->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            centre(m_sub);
            deleteLater();
        }
        return false;
    }

private:
    QMdiSubWindow* m_sub;
};

} // namespace

QMdiSubWindow* show(QWidget* form, QWidget* opener)
{
    if (QMdiArea* a = current()) {
        QMdiSubWindow* back = subwindowof(opener);
        // The size the form gave itself, which a frame would otherwise replace by its own guess.
        const QSize asked = form->testAttribute(Qt::WA_Resized) ? form->size() : QSize();
        QMdiSubWindow* sub = a->addSubWindow(form);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(form->windowTitle());
        // A form that closes while it is the active one hands the activation back to the form that
        // opened it, before its frame goes: otherwise the area would pick a window of its own.
        if (back && back != sub)
            QObject::connect(form, &QObject::destroyed, a, [a, self = QPointer<QMdiSubWindow>(sub), to = QPointer<QMdiSubWindow>(back)] {
                const QMdiSubWindow* active = a->activeSubWindow();
                if (to && to->isVisible() && (!active || active == self))
                    a->setActiveSubWindow(to);
            });
        // A form that closes itself takes its frame with it. Queued, so that a frame that is
        // itself being destroyed (and deleting the form) is not called back.
        QObject::connect(form, &QObject::destroyed, sub, &QMdiSubWindow::close, Qt::QueuedConnection);
        sub->show();
        if (asked.isValid())
            fit(sub, asked);
        cascade(sub);
        a->setActiveSubWindow(sub);
        return sub;
    }
    form->show();
    return nullptr;
}

namespace {
// What the main window shows on its background: the logo, the picture.
enum class backdrop { logo, picture };
std::function<void(bool)>& handler(backdrop b)
{
    static std::function<void(bool)> f[2];
    return f[int(b)];
}
void call(backdrop b, bool on)
{
    if (const auto f = handler(b))
        f(on);
}
} // namespace

void setlogo(bool visible) { call(backdrop::logo, visible); }
void setlogohandler(std::function<void(bool)> f) { handler(backdrop::logo) = std::move(f); }
void setpicture(bool on) { call(backdrop::picture, on); }
void setpicturehandler(std::function<void(bool)> f) { handler(backdrop::picture) = std::move(f); }

QMdiSubWindow* showcentred(QWidget* form, bool maximise, QWidget* opener)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->adjustSize();
    QMdiSubWindow* sub = show(form, opener);
    if (!sub)
        return nullptr;
    if (!maximise)
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub->adjustSize();
    if (sub->mdiArea()->isVisible())
        centre(sub);
    else
        new centrewhenshown(sub, sub->mdiArea());
    sub->show();
    return sub;
}

void recentre(QWidget* form)
{
    // The height wrapped text needs at the form's preferred width, which a frame's own size hint
    // leaves out.
    QSize want = form->sizeHint();
    if (QLayout* l = form->layout(); l && l->hasHeightForWidth())
        want.setHeight(std::max(want.height(), l->totalHeightForWidth(want.width())));
    QMdiSubWindow* sub = subwindowof(form);
    if (!sub) {
        form->resize(want);
        return;
    }
    sub->resize(sub->size() - form->size() + want);
    if (sub->mdiArea()->isVisible())
        centre(sub);
}

void close(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

} // namespace workspace
