#pragma once
// Paging through the terminology table in its order term (the term without regard to case), one
// record at a time by seek, never the whole table.
#include "store/tableset.h"

#include <optional>

namespace terms {

struct term {
    qint64 recno = 0; // 0: no term (an empty table)
    QString name;
    QString desc;
};

// The term shown, and whether another precedes or follows it.
struct place {
    term current;
    bool before = false;
    bool after = false;
};

// Empty when the store failed (the error was reported). set must have terminology open.
std::optional<place> first(store::tableset& set);
std::optional<place> next(store::tableset& set, const term& from);
std::optional<place> previous(store::tableset& set, const term& from);

} // namespace terms
