#pragma once
// "Course Update": merges the shipped course data that the update program left in the program
// folder, 2 seconds after it opened, in the common set of open tables. Closed before then it merges
// nothing, and start-up asks again next time.
#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

class dataupdate : public QWidget {
    Q_OBJECT
public:
    explicit dataupdate(QWidget* parent = nullptr);

    // Makes the form and shows it in the work area.
    static dataupdate* open();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void merge();

    QLabel* m_text = nullptr;
    QPushButton* m_finish = nullptr;
    QTimer m_timer{this}; // a child, so that its event is the routine dataupdate.timer.timer
};
