#pragma once
// pmaintenance: the golfer form. One modeless window for one golfer with the pages "Performance",
// "Handicap Spread", "Round Detail" and "Edit Golfer", in a private set of open tables. Every
// opening recomputes the golfer's index and the course handicap and net score of every round
// before anything shows; the pages show the figures of that opening.
#include "pmaintdata.h"

#include <QHash>
#include <QWidget>
#include <memory>

class newgraph;
class playercourse;
class printscreen;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTableWidget;

namespace pmaint {
class spreadmodel;
}

class pmaintenance : public QWidget {
    Q_OBJECT
public:
    // How the form was asked for: a golfer just added, editing a golfer, or the golfer's
    // performance.
    enum class mode { added, edit, performance };

    // Built from the opening golferdata::open made; works in its set of open tables.
    pmaintenance(std::unique_ptr<pmaint::golferdata> data, mode m, QWidget* parent = nullptr);
    ~pmaintenance() override;
    // Opens the golfer at recno in the work area (opener gets the activation back when it closes);
    // null (after saying why) when the golfer is not on file or the tables could not be read.
    static pmaintenance* open(qint64 recno, mode m, QWidget* opener = nullptr);

    mode openedas() const { return m_mode; }
    double handicap() const { return m_data->handicap(); } // the index of the opening
    int roundplace() const { return m_nav.place(); } // the round copy's record pointer, 1 the newest

    enum page { performancepage, spreadpage, detailpage, editpage };
    void showpage(page p);

    // Shows the round at the record pointer on "Round Detail", and fills its card.
    void setstats();
    void setupcard(const store::scorehdrrec& round);

    // The buttons.
    void done();
    void cancel();
    void print();
    void first();
    void prior();
    void next();
    void last();

    void opentrends();      // linearset, with the golfer's record number and "N", modal
    void openstatistics();  // statistics, with the golfer id
    void opengraphmisc();   // putting statistics, with the golfer id and name
    void openapproach();    // hole analysis, with the golfer id and name
    void openterminology(); // the terminology browser

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool editing() const;
    void opening();
    QWidget* makeperformance();
    QWidget* makespread();
    QWidget* makedetail();
    QWidget* makeedit();
    QWidget* makebuttons();
    void fillperformance();
    void filledit();
    void pagechanged(int index);
    void navigate(pmaint::roundnav::button b);
    void shownav();
    void boldgender();
    void writefield(const QString& field, const QVariant& value);
    void setdefault(bool on);
    QString golfername() const;

    using boxes = QHash<QString, QLineEdit*>;
    static QLineEdit* box(const boxes& page, const QString& name); // a box the page made

    std::unique_ptr<pmaint::golferdata> m_data;
    mode m_mode;
    bool m_detailshown = false;
    bool m_focused = false;
    pmaint::roundnav m_nav;
    printscreen* m_print = nullptr;

    QTabWidget* m_pages = nullptr;
    // The figure boxes of "Performance" and "Round Detail" and the bound text boxes of "Edit
    // Golfer", by name; filled as they are made.
    boxes m_performance;
    boxes m_round;
    boxes m_edit;
    // "Performance"
    QLabel* m_heading = nullptr;
    newgraph* m_graph = nullptr;
    QTableWidget* m_history = nullptr;
    // "Handicap Spread"
    QTableView* m_spread = nullptr;
    pmaint::spreadmodel* m_spreadmodel = nullptr;
    // "Round Detail"
    playercourse* m_card = nullptr;
    QLabel* m_nostrokes = nullptr;
    QPlainTextEdit* m_notes = nullptr;
    QPushButton* m_first = nullptr;
    QPushButton* m_prior = nullptr;
    QPushButton* m_next = nullptr;
    QPushButton* m_last = nullptr;
    // "Edit Golfer"
    QLineEdit* m_firstname = nullptr;
    QRadioButton* m_male = nullptr;
    QRadioButton* m_female = nullptr;
    QComboBox* m_tee = nullptr;
    QComboBox* m_favname = nullptr;
    QCheckBox* m_useesc = nullptr;
    QLineEdit* m_startphi = nullptr;
    QCheckBox* m_default = nullptr;
    QPushButton* m_cancel = nullptr;
};
