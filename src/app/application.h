#pragma once
// The program's application object: every user action and timer a form receives runs as a routine
// "form.object.event", so the error handler's calling chain says where an error came from; and
// Enter on a focused button presses it, in every form (a dialog's default button keeps its Enter).
#include <QApplication>

class application : public QApplication {
public:
    application(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* e) override;

    // The routine name an event gets, or "" for events that are no handler of a form's.
    static QByteArray routinename(QObject* receiver, const QEvent* e);
};
