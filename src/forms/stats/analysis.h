#pragma once
// The hole analysis's work beside its window: the golfer's courses, the figures of one hole over
// all the golfer's rounds there, its outcome list, and the course summary behind the 18-hole chart
// and the course notes. No widgets here.
#include "store/tableset.h"

#include <QDate>
#include <array>
#include <optional>
#include <vector>

namespace analysis {

// One row of the course list: the golfer's rounds under one course name. Rounds on a course of
// the database and one-time postings that carry the same name are two rows.
struct course {
    QString id; // the course of the last round posted under the name; blank for one-time postings
    QString name;
    int rounds = 0;
    bool onetime = false;
    QString shown; // the list's text: the name, marked when a one-time row shares it
};
// Ordered by name, the database course before the one-time row of the same name.
std::optional<std::vector<course>> courselist(store::tableset& s, const QString& player);

// The green-miss counters, in the order the window lays them out.
enum miss { shortmiss, longmiss, leftmiss, rightmiss, shortright, shortleft, longright, longleft, misses };
// The one counter a missed approach lands in (gsl 1 short, 2 long; glr 1 left, 2 right), or -1
// when the codes name no miss.
int misscounter(int gsl, int glr);

// What the hole's records add up to.
struct holefigures {
    int records = 0;
    int par = 0, yards = 0;             // of the hole's first record
    int approaches = 0, greens = 0;     // records with a green code; greens in regulation
    std::array<int, misses> missed{};   // by counter
    int fairwayholes = 0, fairways = 0; // records with a fairway code; fairways hit
    int driveleft = 0, driveright = 0;
    qint64 strokes = 0, putts = 0, penalties = 0, misshits = 0;
    qint64 drives = 0, drivelength = 0;                  // records with a drive length, its sum
    qint64 par4drives = 0, par4yards = 0, par4drive = 0; // the same on par 4 records, with yards
    qint64 firstputts = 0, firstputtlength = 0;          // records with a first-putt distance
    qint64 updowns = 0, updownsmade = 0, sandies = 0, sandiesmade = 0; // chances and made
};
// Of the golfer's records on the course and hole; empty when the store failed.
std::optional<holefigures> figures(store::tableset& s, const QString& player, const QString& course, int hole);

// The hole's figures as the window shows them. Averages and rates over no records show 0.
struct holetexts {
    QString par, yardage, scores, overpar, firstputt, approach, drive, fairway, gir, putts, updown, sandie,
        penalties, misshits;
    std::array<QString, misses> missed;
    QString driveleft, driveright; // "Drive\nLeft\n3"
};
holetexts texts(const holefigures& f);

// The outcome word of strokes against par ("Par", "Birdie", ... "Other").
QString outcome(int strokes, int par);

// Rebuilds the work table holestats of the set (a temporary table, so each window has its own):
// one record per hole record, newest first, with its outcome against par.
bool buildholestats(store::tableset& s, const QString& player, const QString& course, int hole, int par);
// The grid's rows of holestats.
struct outcomerow {
    QDate date;
    int strokes = 0, putts = 0;
    QString outcome;
};
std::optional<std::vector<outcomerow>> holestats(store::tableset& s);

// One row of the course summary: a hole with records of the golfer on the course.
struct holesummary {
    int hole = 0;
    int par = 0; // of the hole's last stored record
    qint64 count = 0, strokes = 0, putts = 0;
    double average() const { return count ? double(strokes) / double(count) : 0; }
    double overpar() const { return count ? double(strokes - par * count) / double(count) : 0; }
    double averageputts() const { return count ? double(putts) / double(count) : 0; }
    qint64 overtenths() const; // over par in tenths, as shown
};
std::optional<std::vector<holesummary>> summary(store::tableset& s, const QString& player, const QString& course);

// What the window shows of one hole: its figures and its outcome list (holestats rebuilt).
struct holeview {
    holefigures figures;
    std::vector<outcomerow> outcomes;
};
std::optional<holeview> calcstats(store::tableset& s, const QString& player, const QString& course, int hole);

// What it shows of a course: the hole and the summary behind the chart and the notes.
struct courseview {
    holeview hole;
    std::vector<holesummary> summary;
};
std::optional<courseview> loadcourse(store::tableset& s, const QString& player, const QString& course, int hole);

// What it shows of a golfer: the course list and the first course of it (no course: no records).
struct golferview {
    std::vector<course> courses;
    courseview first;
};
std::optional<golferview> loadgolfer(store::tableset& s, const QString& player, int hole);

// The course notes from the summary, lines joined by CR LF; just "Course notes:" without records.
QString coursenotes(const std::vector<holesummary>& rows);

} // namespace analysis
