#pragma once
// "Parloom Setup": the golfer's location, the course lists' order and the background picture,
// kept in the settings file, and the run that reads every course's driving distance from the map
// service. Modal. In first-run mode ("F") the hint window stands beside it and the local course
// links open when it closes.
#include "distances.h"
#include "setupsplash.h"

#include <QDialog>
#include <QPointer>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class setup : public QDialog {
    Q_OBJECT
public:
    // startmode: "M" from the menu, "F" on the first run; anything else counts as "M".
    explicit setup(const QString& startmode, QWidget* parent = nullptr);
    ~setup() override;

    // Runs the form modally over the main window (or on its own before the window shows).
    static void open(const QString& startmode);

    QString startmode() const { return m_startmode; }
    bool first() const { return m_startmode == QLatin1String("F"); }
    setupsplash* objsplash() const { return m_objsplash; }
    void setsplash(setupsplash* s) { m_objsplash = s; }
    bool running() const { return m_run && m_run->running(); }

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void takeboxes();
    void save();
    void setdistances();
    void begin();
    void ended(distances::run::end how);
    void lock(bool running);

    QString m_startmode;
    QLineEdit* m_city;
    QLineEdit* m_state;
    QLineEdit* m_zip;
    QComboBox* m_crslook;
    QCheckBox* m_useimage;
    QPushButton* m_save;
    QPushButton* m_exit;
    QPushButton* m_setmiles;
    QLabel* m_progress;
    QPointer<setupsplash> m_objsplash;
    std::unique_ptr<store::tableset> m_set;
    distances::run* m_run = nullptr;
    bool m_placed = false;
    bool m_closed = false;
};
