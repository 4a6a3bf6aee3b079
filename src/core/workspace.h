#pragma once
// Where modeless forms open: a sub-window of the main window's work area, or a window of its own
// where there is no main window (tests, tools).
#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace workspace {

void setarea(QMdiArea* area); // set by the main window
QMdiArea* area();

// Shows a modeless form (which should have WA_DeleteOnClose) and returns its sub-window, or null
// when it opened as a window of its own.
QMdiSubWindow* show(QWidget* form);
// The same, sized to the form and centred in the work area; without the maximise button unless
// maximise is set.
QMdiSubWindow* showcentred(QWidget* form, bool maximise = false);
// Closes a form together with its sub-window (which asks the form's closeEvent first).
void close(QWidget* form);

// The main window's logo: the forms that open over it hide it, the Help menu shows it again.
void setlogo(bool visible);
// The main window shows or hides its logo here.
void setlogohandler(std::function<void(bool visible)> f);

} // namespace workspace
