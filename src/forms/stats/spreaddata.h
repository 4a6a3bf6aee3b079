#pragma once
// What the handicap spread printout works out, without a window: the explanation it prints, and
// at "Print" the index, the work table spread and the rounds the layout prints.
#include "reports/handicapspread.h"
#include "store/tableset.h"
#include "widgets/golferlist.h"

#include <optional>

namespace spreads {

// The tables the form opens in its set (shared).
bool opentables(store::tableset& s);

// The explanation of the handicap: the desc of the first term, in record order, whose trimmed
// term begins with "Golf Handicap"; "" when there is none. Empty when the store failed.
std::optional<QString> cexplain(store::tableset& s);

// The opening: the golfer list and the explanation. Empty when the store failed.
struct opening {
    std::vector<golferrow> golfers;
    QString cexplain;
};
std::optional<opening> load(store::tableset& s);

// "Print": the golfer's index afresh (clearing old marks first, counting only rounds posted to
// count), then the golfer's 20 newest rounds of every kind, newest first, with every field of
// scorehdr, into the work table at spreadpath (replaced), and what the layout prints of them.
// Empty when the store failed (it has reported why).
std::optional<reports::spreadinfo> prepare(store::tableset& s, const golferrow& g, const QString& cexplain,
                                           const QString& spreadpath);

} // namespace spreads
