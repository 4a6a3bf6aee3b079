#pragma once
// The golfer form's work beside its pages: the opening (index, course handicaps of every round,
// the round copy) and what the pages read from the golfer's stored rounds. No widgets here.
#include "store/result.h"
#include "store/rows.h"
#include "store/tableset.h"

#include <QDate>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace pmaint {

// Texts of the pages. Dates in English whatever the machine's language.
QString longdate(const QDate& d);  // "Saturday, Jan 5, 2008"
QString listdate(const QDate& d);  // "Sat, Jan 5, 2008"
QString fulldate(const QDate& d);  // "Saturday, January 5, 2008"
QString money(qint64 cents);       // "$$,$$$.99", every amount whole: "$1,234.50", "$125,000.00", "-$12.00"
// The widest text money() gives for the amounts of a money field of the golfer's record, or for
// the difference of two of them: the field's largest amount with a minus sign ("-$999,999.99"
// for the nine places of fees, two of them decimals).
QString widestmoney(const QString& field);
QString indexmask(double index);   // "99.9": " 9.5", "12.3", "-2.3"
QString tenthstext(qint64 tenths); // one decimal: 123 -> "12.3"
qint64 cents(double v);            // a money value in whole cents

// part x 100 / whole to one decimal with "%" ("66.7%"); "0.0%" when whole is 0.
QString percent(qint64 part, qint64 whole);

// Course handicap of a round: index x slope / 113 to whole strokes, and for nine holes half of
// that, rounded again; halves away from zero each time.
int coursehandicap(double index, int slope, int holes);

// Rewrites chcap and net (ags - chcap) of every round of the golfer of 9 or 18 holes from the
// index, in one statement; rounds that already hold those values are not written. scorehdr must
// be open in the set. False when the store failed.
bool calcspread(store::tableset& s, const QString& player, double handicap);

// The round copy: the work table "P" + golfer id, a free table file in the work folder.
QString copyname(const QString& player);

// The "Performance" figures of the round copy. Averages over the 18-hole rounds, in tenths (the
// green fee in cents); 0 when there are none.
struct performance {
    qint64 gross = 0, adjusted = 0, net = 0, coursehcp = 0, handicap = 0, fee = 0;
    int total = 0;      // rounds in the copy
    int holebyhole = 0; // 18-hole rounds with hole detail
    int nines = 0;      // 9-hole rounds
    int quick = 0;      // 18-hole rounds with neither hole detail nor statistics
};

// One row of "Courses played history".
struct played {
    QString course; // id; blank for rounds on courses not in the database
    QString name;
    int times = 0;
};

// The fourteen inputs of the chart, in the order newgraph::setup takes them.
using chartinputs = std::array<double, 14>;

// One row of the "Handicap Spread" list.
struct spreadrow {
    int round = 0;
    QDate date;
    QString coursename;
    int par = 0, score = 0, ags = 0;
    double rating = 0;
    int slope = 0;
    double diff = 0;
    int chcap = 0;
    QString pick;
    bool marked() const; // pick "1" to "10": the differential made the index
};

// The eight statistics of "Round Detail" from a scorestat record, in the page's order: greens in
// regulation, fairways, up and downs, sand saves, average drive, putts per hole, miss hits,
// penalty.
QStringList statfigures(const store::scorestatrec& stat);

// The place of "Round Detail" in the round copy (1 the newest, 0 without rounds) and which of its
// buttons "<<", "<", ">" and ">>" are enabled.
class roundnav {
public:
    enum button { first, prior, next, last };
    explicit roundnav(int rounds = 0);
    int place() const { return m_place; }
    bool enabled(button b) const { return m_enabled[b]; }
    // The page shows its first round: every button enabled (none without rounds).
    void shown();
    // A press of the button. True when the round at place() is to be shown again; a move that is
    // not possible only disables the buttons that point past the end.
    bool press(button b);

private:
    void enable(bool newer, bool older);
    int m_rounds = 0;
    int m_place = 0;
    std::array<bool, 4> m_enabled{};
};

// A golfer's form data: its own set of open tables over the data folder, the round copy in the
// work folder attached to it under the copy's name.
class golferdata {
public:
    // The opening: the golfer's tables opened in set, the index (variant C) stored in the
    // golfer's handicap and calcspread in one transaction, then the round copy made and attached.
    // Absent when the golfer at recno is not on file; failed when the store failed (it has
    // reported why).
    static store::result<std::unique_ptr<golferdata>> open(std::unique_ptr<store::tableset> set,
                                                             const QString& workfolder, qint64 recno);
    ~golferdata();
    golferdata(const golferdata&) = delete;
    golferdata& operator=(const golferdata&) = delete;

    store::tableset& set() { return *m_set; }
    qint64 recno() const { return m_golfer.recno; }
    QString id() const { return m_golfer.player; }
    double handicap() const { return m_handicap; }
    const store::playerrec& golfer() const { return m_golfer; }

    // The round copy: rounds() records, 1 the newest.
    int rounds() const { return m_rounds; }
    store::result<store::scorehdrrec> round(int pos);

    std::optional<performance> readperformance();
    std::optional<std::vector<played>> history();
    std::optional<chartinputs> chart();
    std::optional<std::vector<spreadrow>> spread();
    // The round's statistics record, and its hole records in hole order.
    store::result<store::scorestatrec> stats(int round);
    std::vector<store::scoredetrec> holes(int round);
    QStringList coursenames(); // every course, in name order

    // Writes one field of the golfer's record and keeps the copy of it here in step.
    bool write(const QString& field, const QVariant& value);
    // Cancelling a golfer just added: marks the record.
    bool cancelnew();

private:
    golferdata(std::unique_ptr<store::tableset> set, const QString& workfolder);
    bool load(qint64 recno);
    QString copytable() const;

    std::unique_ptr<store::tableset> m_set;
    QString m_work;
    double m_handicap = 0;
    store::playerrec m_golfer;
    int m_rounds = 0;
    bool m_attached = false;
};

} // namespace pmaint
