#pragma once
// Where modeless forms open: a sub-window of the main window's work area, or a window of its own
// where there is no main window (tests, tools).
#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

namespace workspace {

void setarea(QMdiArea* area); // set by the main window
QMdiArea* area();

// Shows a modeless form (which should have WA_DeleteOnClose) and returns its sub-window, or null
// when it opened as a window of its own.
QMdiSubWindow* show(QWidget* form);

} // namespace workspace
