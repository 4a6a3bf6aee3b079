#pragma once
// The modal month calendar for a date box. Each day picked goes into the box at once; "Ok"
// keeps it, "Cancel" puts back the date the box had when the selector was last activated, and
// the close box leaves the box as it is.
#include <QDate>
#include <QDialog>
#include <functional>

class datebox;
class QCalendarWidget;
class QPushButton;

class dateselector : public QDialog {
    Q_OBJECT
public:
    explicit dateselector(QWidget* parent = nullptr);

    datebox* callingobject = nullptr; // the box to edit, set before the selector is shown
    QDate origstartdate;              // the box's date when the selector was last activated
    QDate thedate;                    // the date the calendar shows

    // Opens a selector for the box and waits for it; returns the box's date afterwards.
    static QDate pick(datebox* box);
    // Tests pick without a window: while set, pick() puts f(the box's date) into the box.
    static void setscript(std::function<QDate(QDate)> f);

protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

private:
    void placebeside();
    void takebox();
    void picked(QDate d);
    void cancel();

    QCalendarWidget* m_calendar;
    QPushButton* m_ok;
    bool m_filling = false;
};
