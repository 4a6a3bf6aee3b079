#pragma once
// The round header of a posting: the golfer's totals, the new scorehdr record and the index after
// the round, written as one transaction.
#include "handicap/handicap.h"
#include "store/rows.h"
#include "store/tableset.h"

#include <QDate>
#include <QString>
#include <optional>

namespace posting {

// What the wizard gathered for one round.
struct roundpost {
    QString player;     // golfer id
    QDate date;         // date played
    bool counted = true; // the round counts for the handicap
    bool onepost = false;
    QString course;     // course id; empty for a one-time posting
    QString coursename;
    QString cfigname;   // only for a course with named configurations
    QString tee;
    double rating = 0;
    int slope = 0;
    int par = 0;
    store::sides sides = store::sides::all;
    QString notes;
    int score = 0;      // gross
    int ags = 0;        // adjusted gross
    double fee = 0;
    double hibefore = 0;
    bool wager = false;
    double wagerwon = 0;
    double wagerlost = 0;
};

struct posted {
    bool ok = false;
    QString problem; // why nothing was stored, when not ok
    qint64 header = 0; // record number of the new scorehdr record
    int round = 0;     // the golfer's new round number
    double hiafter = 0;
};

// How a form writes its header: the variant of the index after the round, and whether that index
// also becomes the golfer's handicap or stays the round's own (hiafter).
struct headerway {
    handicap::variant variant = handicap::variant::B;
    bool sethandicap = true;
};

// Raises the golfer's round and totals, appends the header, computes the index after the round
// and stores it in the header (and the golfer, as way says). All of it or nothing: on a failure
// (already reported to the error handler) the transaction is rolled back.
// The set needs player and scorehdr open.
posted postheader(store::tableset& s, const roundpost& r, const headerway& way = {});

// The golfer's index after a round, by way's variant, stored as the round's hiafter (header, a
// record number) and, as way says, the golfer's handicap. Empty when the store failed.
std::optional<double> storeindex(store::tableset& s, const QString& player, qint64 header, const headerway& way);

// A check that failed: the box to show.
struct problem {
    QString text;
    QString title;
};

// The checks of the posting button, in order: the gross score, the one-time course, the date,
// the golfer, and unless one-time the course and the tee.
std::optional<problem> checkpost(const roundpost& r);
// The check of the one-time form's "Next".
std::optional<problem> checkonetime(const roundpost& r, bool atnext);

} // namespace posting
