#pragma once
// linearset: the trends window. Four trend graphs of one golfer, each steered by a list of the 26
// kinds, in a modal window over the main window; its caller waits until it closes. Report mode
// draws nothing: it computes all 26 kinds for the report card and returns them.
#include "widgets/lineargraph.h"

#include "core/globals.h"

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class QComboBox;
class printscreen;

class linearset : public QDialog {
    Q_OBJECT
public:
    // What the window shows before it is built: the golfer and the rounds the kinds read. The
    // hole records are read when a hole kind is first chosen.
    struct data {
        qint64 recno = 0;
        QString player;  // id
        QString caption; // "First Last - Trends"
        trends::history history;
        bool holes = false; // history.cards is read
    };
    // Absent when no golfer is at the record, failed when the store failed (reported).
    static store::result<data> load(store::tableset& s, qint64 recno);
    // Opens the tables the window reads, shared, in the set; false when one could not be opened.
    static bool opentables(store::tableset& s);

    // The set must outlive the window and have the tables open (opentables).
    linearset(store::tableset& s, data d, QWidget* parent = nullptr);
    ~linearset() override;

    // How the trends are asked for: the window, or the report mode ("N" and "R").
    enum class mode { window, report };
    // Opens the window for the golfer at recno in its own set of open tables: the window runs
    // modally and returns when it closed; the report mode runs report().
    static void open(qint64 recno, mode m = mode::window);

    // Report mode: the 26 kinds of the golfer in list order, computed unseen in a set of its own,
    // with the menu locked meanwhile; pub_work reads "Y" once it returns, as after any trends
    // window. Empty when the golfer is not on file (said) or the store failed (reported).
    static std::optional<std::vector<trends::reportrow>> report(const QString& player);

    static constexpr int graphs = 4;
    lineargraph* graph(int i) const { return m_graph[size_t(i)]; } // 0 to 3
    QComboBox* list(int i) const { return m_list[size_t(i)]; }
    // The code and the vertical caption of a list's position, "SC,Strokes".
    static QString setgraphinteractive(const QComboBox* list);
    static void setgraphlist(QComboBox* list);
    // Draws graph i (0 to 3) for the kind at the list position (0 to 25).
    void draw(int i, int position);

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void done(int r) override;

private:
    void formmove();
    bool readholes();
    const trends::history* history(const trends::kind& k);
    void finish();

    store::tableset& m_set;
    data m_data;
    menulock m_lock;
    std::array<lineargraph*, graphs> m_graph{};
    std::array<QComboBox*, graphs> m_list{};
    printscreen* m_print = nullptr;
    bool m_painted = false;
};
