#pragma once
// Showing and closing the two upkeep forms, which open as sub-windows of the work area.
class QWidget;

namespace upkeep {

// Shows a modeless form centred on the main window's work area; without the maximise button when
// maximise is false.
void showcentred(QWidget* form, bool maximise);
// Closes the form and the sub-window that holds it.
void closeform(QWidget* form);

} // namespace upkeep
