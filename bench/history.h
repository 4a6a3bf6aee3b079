#pragma once
// A heavy golfer history for benchmarks: golfers with thousands of rounds posted hole by hole.
#include "fixture.h"
#include "store/records.h"

namespace history {

// Appends golfers "000001".. each with rounds rounds of 18 holes (scorehdr, scoredet, scorestat),
// one round every other day back from 2026-12-31, in one transaction.
bool generate(store::tableset& s, int golfers, int rounds);

// A database in a folder of its own holding such a history, made the program's data and work
// folder while it lives; the program ends when it cannot be made.
struct folder {
    fixture::database db;
    folder(int golfers, int rounds);
};

} // namespace history
