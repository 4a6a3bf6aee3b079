#pragma once
// Typed records of the tables read and written most (player, scorehdr, scoredet, scorestat, and a
// tee's hole rows in course) and the codes stored in them. Codes are named here and turned into their stored values only when a
// record becomes a row (rows.cpp), so the forms never compare a "2" or a "1".
#include "store/fields.h"
#include "result.h"
#include "tableset.h"

#include <QDate>
#include <QString>
#include <array>

namespace store {

// scorehdr.sides: the holes played.
enum class sides { all = 0, front = 1, back = 2 };
inline int holes(sides s) { return s == sides::all ? 18 : 9; }
inline bool playsfront(sides s) { return s != sides::back; }
inline bool playsback(sides s) { return s != sides::front; }
int sidescode(sides s);
sides sidesfrom(const QVariant& stored); // anything but 1 or 2 is all 18

// courseinfo.config: 1 the course has no configurations, 2 it has named ones.
bool namedconfigs(const QVariant& config);
int configcode(bool named);

// scorehdr.posttype: "1" the round counts for the handicap, "0" it does not.
QString posttypecode(bool counted);
bool counts(const QVariant& posttype);

// course.side: "1" holes 1 to 9, "2" holes 10 to 18.
QString sidecode(bool back);

struct playerrec {
    qint64 recno = 0;
    QString player; // as stored, padded
    QString firstname, lastname, city, state, addr2;
    int gender = 1; // 1 men, else women
    bool useesc = false;
    double startphi = 0;
    QString tee; // preferred tee colour, padded
    QString favname;
    double handicap = 0;
    int round = 0; // the golfer's last round number
    double fees = 0;
    QDate firstplayed, lastplayed;
    int wagercnt = 0;
    double wagerwon = 0, wagerlost = 0;
    int sortrec = 0;

    QString name() const; // "First Last", trimmed
    static const QString& table() { return fields::player::table; }
    static playerrec fromrow(const row& r);
    row torow() const;
};

struct scorehdrrec {
    qint64 recno = 0;
    int round = 0;
    QString player;
    bool counted = true; // posttype
    QString course;      // blank for a one-time posting
    QString coursename;
    QString tee;
    double rating = 0;
    int slope = 0;
    int par = 0;
    QString cfigname;
    store::sides sides = store::sides::all;
    QDate date;
    QString notes;
    int holes = 18;
    int score = 0;
    int ags = 0;
    double fee = 0;
    double hibefore = 0, hiafter = 0;
    bool wager = false;
    double wagerwon = 0, wagerlost = 0;
    double diff = 0;
    QString pick; // "" or "1".."10": the differential made the index
    int chcap = 0;
    int net = 0;
    bool isstrokes = false; // the holes were posted
    bool isstats = false;

    static const QString& table() { return fields::scorehdr::table; }
    static scorehdrrec fromrow(const row& r);
    row torow() const;

    // The golfer form gives every round its course handicap and net; a round posted since holds 0
    // in both.
    static bool reckoned(int chcap, int net) { return chcap != 0 || net != 0; }
};

struct scoredetrec {
    qint64 recno = 0;
    int round = 0;
    int hole = 0;
    QString player;
    QString course;
    QDate date;
    QString tee;
    int par = 0;
    int strokes = 0;
    QString coursename;
    QString cfigname;
    int putts = 0;
    int yards = 0;
    int handicap = 0; // the hole's stroke index
    int fwy = 0, flr = 0, gir = 0, glr = 0, gsl = 0;
    int p1dist = 0;
    int drvlen = 0;
    int updown = 0, sandsave = 0;
    int pen = 0, mhit = 0;
    // Kept only by the older entry form.
    int drive = 0, fairway = 0, misshit = 0, water = 0, ob = 0, lostball = 0;

    static const QString& table() { return fields::scoredet::table; }
    static scoredetrec fromrow(const row& r);
    row torow() const;
};

struct scorestatrec {
    qint64 recno = 0;
    int round = 0;
    QString player;
    QString course;
    QString coursename;
    QDate date;
    QString tee;
    QString cfigname;
    int hlsplayed = 0;
    int score = 0;
    int totdrvhole = 0;
    int avgdrvlen = 0;
    int putts = 0;
    int sschances = 0, udchances = 0;
    int sandsave = 0, updown = 0;
    int misshit = 0;
    int fwyhit = 0, fwyhithole = 0;
    int gir = 0, giravail = 0;
    int penalty = 0;

    static const QString& table() { return fields::scorestat::table; }
    static scorestatrec fromrow(const row& r);
    row torow() const;
};

// One hole row of a tee (table course): the nine holes of one side.
struct siderec {
    qint64 recno = 0;
    QString course;
    QString cfigname;
    QString color;
    bool back = false; // side "2", holes 10 to 18
    std::array<int, 9> par{};
    std::array<int, 9> yards{};
    std::array<int, 9> cap{}; // the stroke index
    int parsum() const;
    int yardsum() const;
    row holes() const; // the 27 hole fields alone, for an update of a row that stays where it is

    static const QString& table() { return fields::course::table; }
    static siderec fromrow(const row& r);
    row torow() const;
};

// The beginning of a key of scoredet's order "hole" (golfer, round, hole): all the holes of one
// round of a golfer begin with it.
QString holekey(const QString& player, int round);

// One record by number as its type: absent when it is gone or marked.
template <class R>
result<R> fetchas(tableset& s, qint64 recno, here loc = here::current())
{
    return s.fetch(R::table(), recno, loc).map([](const row& r) { return R::fromrow(r); });
}

// Appends the record; the new record number, 0 on failure.
template <class R>
qint64 append(tableset& s, const R& rec, here loc = here::current())
{
    return s.append(R::table(), rec.torow(), loc);
}

} // namespace store
