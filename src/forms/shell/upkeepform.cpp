/*
 * Places a form in the work area as a centred sub-window, and closes it through that sub-window
 * when it has one, otherwise directly.
 */
#include "upkeepform.h"
#include "app/workspace.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace upkeep {

void showcentred(QWidget* form, bool maximise)
{
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->adjustSize();
    QMdiSubWindow* sub = workspace::show(form);
    if (!sub)
        return;
    // Changing the flags can hide a window, so show() has to come after this.
    if (!maximise)
        sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    sub->adjustSize();
    const QRect area = sub->mdiArea()->viewport()->rect();
    sub->move(area.center() - sub->rect().center());
    sub->show();
}

void closeform(QWidget* form)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
        sub->close();
    else
        form->close();
}

} // namespace upkeep
