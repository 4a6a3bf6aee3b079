#pragma once
// A heavy golfer history for benchmarks: golfers with thousands of rounds posted hole by hole.
#include "fixture.h"
#include "store/records.h"

#include <QMdiArea>
#include <memory>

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

// The shipped database (its courses to choose from) with one golfer of rounds rounds, as the
// program's data folder and common set, and a work area of the main window's size, shown: where
// a bench's forms open.
struct workarea {
    fixture::database db{fixture::database::shipped};
    std::unique_ptr<store::tableset> common;
    QMdiArea area;
    explicit workarea(int rounds = 5000);
};

} // namespace history
