#pragma once
// Where modeless forms open: a sub-window of the main window's work area, or a window of its own
// where there is no main window (tests, tools).
#include "store/error.h"

#include <QWidget>
#include <functional>

class QMdiArea;
class QMdiSubWindow;

namespace workspace {

void setarea(QMdiArea* area); // set by the main window
QMdiArea* area();

// Shows a modeless form (which should have WA_DeleteOnClose) and returns its sub-window, or null
// when it opened as a window of its own. opener, any widget of the form that opens this one, gets
// the activation back when this one closes. A form of a class already open stands cascaded from
// the newest of them (centred ones too), a title bar's height down and to the right.
QMdiSubWindow* show(QWidget* form, QWidget* opener = nullptr);
// The same, sized to the form and centred in the work area (once the area shows, when it does not
// yet); without the maximise button unless maximise is set.
QMdiSubWindow* showcentred(QWidget* form, bool maximise = false, QWidget* opener = nullptr);
// Centres a form's sub-window in the work area again, after the form changed its size.
void recentre(QWidget* form);
// Makes a form with make() and shows it (centred when asked, opener as for show); make() may give
// null when there is nothing to show. When a store failure was reported
// while it opened, it is deleted unshown and null returned: the user saw the report and chose to
// go on, and a half-opened form would only run into the same failure again.
template <class Make> auto open(Make make, bool centred = false, QWidget* opener = nullptr) -> decltype(make())
{
    store::opening watch;
    auto* form = make();
    if (watch.failed() || !form) {
        delete form;
        return nullptr;
    }
    if (centred)
        showcentred(form, false, opener);
    else
        show(form, opener);
    return form;
}
// Closes a form together with its sub-window (which asks the form's closeEvent first).
void close(QWidget* form);

// The main window's logo: the forms that open over it hide it, the Help menu shows it again.
void setlogo(bool visible);
// The main window shows or hides its logo here.
void setlogohandler(std::function<void(bool visible)> f);

// The main window's background picture, switched by the setup form at once.
void setpicture(bool on);
void setpicturehandler(std::function<void(bool on)> f);

} // namespace workspace
