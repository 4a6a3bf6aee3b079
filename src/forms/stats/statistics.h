#pragma once
// statistics: one golfer's scoring record on three pages, "This Year", "Top Rounds" and
// "Best/Worst", in a modeless window with its own set of open tables. The figures are those of
// the opening, or of the last golfer picked in Comboplayer: nothing else refreshes them.
#include "statsdata.h"

#include "widgets/golferlist.h"

#include <QHash>
#include <QWidget>
#include <memory>

class lastfive;
class printscreen;
class QLabel;
class QTabWidget;
class QTableView;

namespace stats {
class listmodel;
}

class statistics : public QWidget {
    Q_OBJECT
public:
    // What the window is built from, read before it exists: its tables (opened shared), every
    // golfer for the list, and the figures of the golfer with year as this year.
    struct opening {
        std::unique_ptr<store::tableset> set;
        std::vector<golferrow> golfers;
        stats::figures figures;
    };
    // Absent when the golfer is not on file.
    static store::result<opening> prepare(const QString& datafolder, const QString& player, int year);

    // Opens the window for the golfer in the work area, this year being today's; null when the
    // golfer is not on file (said here) or the store failed (the store said why).
    static statistics* open(const QString& player, QWidget* opener = nullptr);

    statistics(opening o, int year, QWidget* parent = nullptr);
    ~statistics() override;

    const stats::figures& figures() const { return m_figures; }
    int year() const { return m_year; }

    // The pages, filled from figures().
    void setpage1();
    void setpage2();
    void setpage2grid2();
    void setpage3();
    void setpage3worst();

    void print();

private:
    void picked(int row);
    void refill();
    QWidget* makethisyear();
    QWidget* maketoprounds();
    QWidget* makebestworst();
    // A list showing rows rows without scrolling, its course column taking the spare width.
    QTableView* makelist(const QString& name, stats::listmodel* model, int rows, int course, QWidget* page);

    std::unique_ptr<store::tableset> m_set;
    stats::figures m_figures;
    int m_year;
    printscreen* m_print = nullptr;
    golferlist* m_golfers = nullptr;
    QTabWidget* m_pages = nullptr;
    lastfive* m_chart = nullptr;
    stats::listmodel* m_curstat = nullptr;
    stats::listmodel* m_curstat2 = nullptr;
    stats::listmodel* m_curstat3 = nullptr;
    stats::listmodel* m_best = nullptr;
    stats::listmodel* m_worst = nullptr;
    // The controls the pages fill, by name and by model; kept as they are made.
    QHash<QString, QLabel*> m_values;
    QHash<const stats::listmodel*, QTableView*> m_views;
};
