#pragma once
// The pattern both lookup windows follow: a read-only list of one table in a chosen index order,
// "Current Sequence", the Goto search, Top and Bottom, letter keys on the list, Esc, and a redraw
// each time the window becomes active again. Each window adds its own buttons.
#include "rowmodel.h"
#include "store/records.h"
#include "store/tableset.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QPushButton;
class QTableView;

class lookupform : public QWidget {
    Q_OBJECT
public:
    ~lookupform() override;

    // False while the search box has the focus; Esc closes the window only while it is true.
    bool allowescape = true;

    const QString& order() const { return m_order; }
    // The record number of the current row; 0 when the list is empty.
    qint64 current() const { return m_current; }
    // The current row as the list read it (a snapshot: as the table holds it); empty when there
    // is none.
    store::row currentrow();
    store::tableset& tables() { return m_set; }
    rowmodel* model() const { return m_model; }

public slots:
    // Reads the list again from the table, keeping the current record where it still is.
    void refresh();
    // Sets the list's order by name (any case), redraws and gives the list the focus.
    void setorder(const QString& name);
    void gotosearch();
    void top();
    void bottom();
    void setcurrent(qint64 recno);
    // The nearest record at or after key in the current order becomes current.
    void seekcurrent(const QVariant& key);

protected:
    // Builds the window; the lookup works in set from now on and closes it with itself. No
    // statement runs here: start() makes the first reading once the window is built.
    lookupform(const QString& table, std::vector<rowmodel::column> columns, std::unique_ptr<store::tableset> set,
               QWidget* parent);
    // Opens the lookup's tables and puts the list where it starts.
    virtual void start() = 0;
    // Builds a lookup with make over a set of the data folder, starts it and shows it in the work
    // area (opener gets the activation back when it closes); null when a store failure was
    // reported while it opened.
    static lookupform* open(const std::function<lookupform*(std::unique_ptr<store::tableset>)>& make, QWidget* opener);

    virtual void add() {}
    virtual void edit() {}
    virtual void ordered() {}        // the order has just changed; the list is redrawn after
    virtual void currentchanged() {} // another row became current, or the list was read again

    void setexitkey(bool on) { m_exitkey = on; }          // "X" on the list closes the window
    void setkeepsearch(bool keep) { m_keepsearch = keep; } // Goto keeps the last search text
    void setheaderorders(bool on);                          // a header click sets its column's order
    // The grid of buttons below the list.
    QGridLayout* buttons() const { return m_buttons; }
    QPushButton* button(const QString& caption, const QString& name, std::function<void()> act);
    // Fits the columns to the rows read and makes the window wide enough to show them all.
    void fitwindow();
    // The list becomes rows, read once and never again: the current record then moves through
    // the table in its order on its own, and the highlight follows neither.
    void setsnapshot(std::vector<store::row> rows);
    bool snapshot() const { return m_snapshot; }
    // Adding: a new record with the next id of its counter, or the "Invalid Vendor Id" box with
    // inuse when that id is taken. open gets the new record's number. The list stays where it was.
    void addnew(store::idkind kind, const QString& inuse, const std::function<void(qint64 recno)>& open);
    // Deleting the current record through a cascade that needs tables, opened here for it when
    // they are not open and closed again after. The list then moves on to the next record, or
    // the first when none follows. Returns whether the cascade was done.
    bool removecurrent(const QStringList& tables, const std::function<bool()>& cascade);

    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;

private:
    std::unique_ptr<store::tableset> m_own;

protected:
    store::tableset& m_set;
    QTableView* m_grid = nullptr;
    QComboBox* m_sequence = nullptr;
    QFrame* m_searcharea = nullptr;
    QLabel* m_searchlabel = nullptr;
    QLineEdit* m_search = nullptr;

private:
    void finishsearch();
    // Tab runs from "Current Sequence" through the list to the buttons, row by row as they stand.
    void ordertabs();
    void showcurrent();
    void followsubwindow();
    void activated(); // redraw and focus each time the window becomes active again
    qint64 followingrecno();
    // The first and last record of the current order, and the one after recno; 0 for none.
    qint64 firstrecno();
    qint64 lastrecno();
    qint64 nextrecno(qint64 recno);

    QString m_table;
    QString m_order;
    qint64 m_current = 0;
    rowmodel* m_model = nullptr;
    QGridLayout* m_buttons = nullptr;
    bool m_exitkey = false;
    bool m_keepsearch = false;
    bool m_searching = false;
    bool m_loading = false;
    bool m_snapshot = false;
    QPointer<QMdiSubWindow> m_sub;
};
