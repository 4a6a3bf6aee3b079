#pragma once
// The putting statistics' work beside its window: first-putt conversions by distance, the putt
// distribution and the written summary, over every hole record of one golfer. No widgets here.
#include "store/tableset.h"

#include <QDate>
#include <array>
#include <optional>

namespace putting {

constexpr int bands = 5;

// The band of a first putt of feet: 1 to 5, 6 to 10, 11 to 15, 16 to 20, 21 and more; -1 when no
// distance was recorded (0).
int bandof(int feet);
// The column of the putt distribution: 0, 1, 2, 3 and more than 3 putts.
int puttcolumn(int putts);
// A chart value: part x 10 / whole (10 is 100 per cent); 0 when either is 0.
double share(qint64 part, qint64 whole);

struct figures {
    std::array<qint64, bands> attempts{}, holed{}; // first putts by band; those holed (1 putt)
    std::array<qint64, bands> putted{};            // hole records by putts
    qint64 records = 0, putts = 0;
    qint64 firstputts = 0, firstputtlength = 0; // records with a first-putt distance
    qint64 holedfirst = 0, holedlength = 0;     // those holed in one putt
    // The longest holed first putt; of equally long ones, the newest.
    struct holedputt {
        int feet = 0, hole = 0;
        QString course;
        QDate date;
    };
    std::optional<holedputt> longest;

    qint64 allattempts() const;
    qint64 allholed() const;
    std::array<double, bands> conversions() const; // the first chart's values
    std::array<double, bands> distribution() const; // the second chart's values
};
// Of every hole record of the golfer; empty when the store failed.
std::optional<figures> load(store::tableset& s, const QString& player);

// The captions and the summary as the window shows them.
QString conversioncaption(const figures& f); // "1st putt conversions ( 45 for 120 attempts 37.5% )"
QString percentcaption(const figures& f);    // "Putting percentages ( 2.5 rounds, 45 holes )"
QString summary(const figures& f);           // two lines joined by CR LF

} // namespace putting
