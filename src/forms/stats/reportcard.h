#pragma once
// reportcard: "Player Report Card". Picks a golfer and prints his report card: every trend kind
// graded from its average, with the trend's comment, the grade point average and the current
// handicap index. Modeless, in the common set of open tables.
#include "grading.h"

#include "store/tableset.h"
#include "widgets/golferlist.h"

#include <QWidget>
#include <optional>


class reportcard : public QWidget {
    Q_OBJECT
public:
    // Opens the tables the card reads and writes in the set, shared, when not open yet.
    static bool opentables(store::tableset& s);
    // The set must outlive the window and have the tables open.
    reportcard(store::tableset& s, std::vector<golferrow> golfers, QWidget* parent = nullptr);
    // From the menu: in the common set, centred in the work area; null when the tables could not
    // be read (reported).
    static reportcard* open();

    // The card of a golfer: the 26 kinds run in report mode, graded, and the index by variant E
    // (which rewrites the marks of the golfer's rounds). Empty when the golfer is not on file
    // (said) or the store failed (reported).
    static std::optional<grading::card> prepare(store::tableset& s, const QString& player, const QDate& today);

    golferlist* golfers() const { return m_golfers; }
    void print(); // "Print": the chosen golfer's card, previewed and then offered to a printer

private:
    store::tableset& m_set;
    golferlist* m_golfers = nullptr;
};
