#pragma once
// coursemaintenance, "Course Maintenance": one course's details, its configurations and the
// list of its tees with their ratings and slopes. Every box is stored when it is left.
#include "store/tableset.h"

#include <QHash>
#include <QWidget>
#include <memory>
#include <optional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class rowmodel;

class coursemaintenance : public QWidget {
    Q_OBJECT
public:
    // How the form was asked for: a course just added (with "Cancel"), or editing one.
    enum class mode { added, edit };

    // Built from the course record open() read; works in set, which it closes with itself. No
    // statement runs here: start() lists the configurations and tees once the window is built.
    coursemaintenance(std::unique_ptr<store::tableset> set, const store::row& course, mode m, bool viewonly,
                      QWidget* parent = nullptr);
    ~coursemaintenance() override;
    // Opens the course at recno in the work area (opener gets the activation back when it
    // closes); null (after saying why) when the course is not on file or the store failed.
    static coursemaintenance* open(qint64 recno, mode m, QWidget* opener = nullptr);

    mode openedas() const { return m_mode; }
    // A shipped base course outside the maintenance mode: shown, not changed.
    bool viewonly() const { return m_viewonly; }
    // The tee the list has current, empty when the list is empty.
    store::row currenttee() const;

public slots:
    void setconfig(int config); // the " Configurations " choice: 1 "No", 2 "Yes"
    void chooseconfig(int index);
    void addconfig();
    void newtee();
    void edittee();
    void deletetee();
    void done();
    void cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void start();
    QLineEdit* addbox(const QString& field, int width);
    void storefield(const QString& field);
    void storeall();
    void fillconfigs(const QString& select);
    void listtees(qint64 keep = 0);
    QString courseid() const;
    QString listedconfig() const; // the configuration the list shows, 20 characters

    std::unique_ptr<store::tableset> m_own;
    store::tableset& m_set;
    mode m_mode;
    qint64 m_recno;
    store::row m_course; // as stored
    bool m_viewonly = false;
    std::optional<QString> m_teefilter; // the configuration the tee list shows; none: all tees

    QHash<QString, QLineEdit*> m_boxes;
    QGroupBox* m_config = nullptr;
    QRadioButton* m_no = nullptr;
    QRadioButton* m_yes = nullptr;
    QComboBox* m_cfiglist = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_remove = nullptr;
    QTableView* m_tees = nullptr;
    rowmodel* m_teemodel = nullptr;
    QPushButton* m_newtee = nullptr;
    QPushButton* m_edittee = nullptr;
    QPushButton* m_deletetee = nullptr;
    QPushButton* m_cancel = nullptr;
};
