#pragma once
// A trial form for the screen print that nothing opens: a window of its own with the component
// and three buttons. Errors of its buttons go to the global error handler.
#include <QWidget>

class printscreen;

class testpscrn : public QWidget {
    Q_OBJECT
public:
    explicit testpscrn(QWidget* parent = nullptr);

    printscreen* screenprint; // the component on the form

    void savebmp();  // the clipboard's picture into mybmp.bmp in the program folder
    void command3(); // starts an automation class, which this system has none of
};
