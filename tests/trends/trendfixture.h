#pragma once
// A small golfer history that gives every one of the 26 trend kinds a few points, with the cases
// that must give none: a nine-hole round, a round whose net was never computed, a statistics row
// with a score of 0, a round without par 3s, another golfer and a deleted round.
#include "fixture.h"

#include <memory>

namespace trendfixture {

constexpr const char* golfer = "000001";

// Fills the set's player, scorehdr, scorestat and scoredet; returns the golfer's record number.
qint64 fill(store::tableset& s);

// Appends rounds 18-hole rounds of the given scores to a golfer with no other rounds, a day apart
// from 2024-01-01, with scorestat rows whose putts are the scores minus 50.
qint64 scores(store::tableset& s, const QString& player, const QList<int>& score);

// The global values at their defaults, a fresh database serving as data and program folder, a
// set of open tables over it, and the history filled in.
struct folder {
    folder();
    std::unique_ptr<fixture::database> db;
    std::unique_ptr<store::tableset> set;
    qint64 recno = 0; // the golfer's
};

} // namespace trendfixture
