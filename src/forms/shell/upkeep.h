#pragma once
// The work of the two upkeep forms, without windows: the rebuild of the nine working tables and
// the merge of shipped course data.
#include "store/tableset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace upkeep {

// The tables the rebuild packs and re-indexes, in the order it takes them.
const QStringList& rebuildtables();

// The rebuild in a private set of open tables over the data folder. The store errors of its
// access test and of the work on the nine tables are its own: nothing is shown, nothing is
// retried, and the step counts as failed. Only clearing the flag reports to the global handler.
class rebuilder {
public:
    // Opens the set and tests whether player and courseinfo can be had for exclusive use.
    explicit rebuilder(const QString& datafolder);
    ~rebuilder();
    rebuilder(const rebuilder&) = delete;
    rebuilder& operator=(const rebuilder&) = delete;

    bool blocked() const { return m_blocked; }

    // Removes the table's marked records and rebuilds its orders under an exclusive open, then
    // closes it. False when it could not be opened or any part failed (the table is unchanged).
    bool rebuildtable(const QString& table);
    // Clears control.rebuild under an exclusive open; failures go to the global handler.
    bool clearflag();

    struct result {
        QStringList done;
        bool cleared = false;
    };
    // Every table in order (progress is told each one before its work), then the flag when all
    // were done. Does nothing when blocked.
    result run(const std::function<void(const QString&)>& progress = {});

private:
    std::unique_ptr<store::tableset> m_set;
    bool m_blocked = true;
};

// The update files newcourse.dbf, newtees.dbf and newcourseinfo.dbf in the program folder are
// merged into course, tees and courseinfo: a shipped record replaces the user's record of the same
// key whole, new keys are added, other records stay. Before the change the three tables are
// copied to oldcourse.dbf, oldtees.dbf and oldcourseinfo.dbf there. The merge is one transaction:
// when anything fails (a missing or malformed file, a table in use, a statement) the database is as
// it was and problem says what went wrong. Store errors, a missing update file and a lock on one
// reach the global handler on the way, which may offer a retry; faults in the files' contents do
// not. Shipped colours and configuration names are upper-cased before keys are compared, and every
// shipped tee must end with one hole row per side.
struct mergeoutcome {
    bool ok = false;
    QString problem;
    bool reported = false; // the global handler has reported the fault already
};
mergeoutcome mergecourses(store::tableset& s, const QString& programfolder);

} // namespace upkeep
