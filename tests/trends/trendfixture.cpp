/*
 * Writes golfer histories into the player, scorehdr, scorestat and scoredet tables. fill() builds
 * a small fixed history plus rows that belong to another golfer or are deleted, while scores()
 * builds a regular one from a list. folder prepares the globals and a fresh database, then runs
 * fill() on it. Rows of one round share player, round and date across the tables, so a change to
 * one of these values has to be made in each table.
 */
#include "trendfixture.h"

#include "core/globals.h"

#include <QDate>

namespace trendfixture {

namespace {

struct hole {
    int par, strokes, putts, p1dist;
};

void holes(store::tableset& s, const QString& player, int round, const QDate& date, std::initializer_list<hole> hs)
{
    int n = 0;
    // Hole numbers come from the position in the list, starting at 1. The course name has trailing
    // blanks here, blanks on both sides in scorehdr and none in scorestat, so the texts passed in
    // are not equal.
    for (const hole& h : hs)
        fixture::put(s, "scoredet", {{"player", player}, {"round", round}, {"hole", ++n}, {"date", date},
                                     {"course", "000101"}, {"coursename", "Oak Hills  "}, {"par", h.par},
                                     {"strokes", h.strokes}, {"putts", h.putts}, {"p1dist", h.p1dist}});
}

} // namespace

qint64 fill(store::tableset& s)
{
    const qint64 recno = fixture::put(s, "player", {{"player", golfer}, {"firstname", "Ann"}, {"lastname", "Lee"}});
    fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bob"}, {"lastname", "Ray"}});
    // The score is written as ags too, and rating and slope are the same for each round, so rounds
    // differ only in the arguments.
    const auto round = [&](int round, QDate d, int holes, int score, int par, int net, int chcap, double hiafter) {
        fixture::put(s, "scorehdr", {{"player", golfer}, {"round", round}, {"date", d}, {"holes", holes},
                                     {"score", score}, {"ags", score}, {"par", par}, {"net", net}, {"chcap", chcap},
                                     {"hiafter", hiafter}, {"coursename", " Oak Hills "}, {"posttype", "1"},
                                     {"rating", 70.0}, {"slope", 113}});
    };
    // Posted out of date order: round 2 was played before round 1.
    round(1, QDate(2024, 5, 10), 18, 90, 72, 78, 12, 12.4);
    round(2, QDate(2024, 5, 3), 18, 86, 72, 74, 12, 12.0);
    round(3, QDate(2024, 5, 17), 9, 45, 36, 39, 6, 12.1);
    round(4, QDate(2024, 5, 24), 18, 84, 71, 0, 0, 0); // not yet seen by the golfer form
    // The record number is known only once the row is appended, so marking comes second. Its score
    // of 200 and hiafter of 30.0 lie far from the golfer's other rounds, which makes the row easy
    // to notice if it is counted.
    const qint64 gone = fixture::put(s, "scorehdr", {{"player", golfer}, {"round", 5}, {"date", QDate(2024, 5, 25)},
                                                     {"holes", 18}, {"score", 200}, {"par", 72}, {"hiafter", 30.0}});
    s.mark("scorehdr", gone);
    // This round shares its date with the golfer's round 2 and its number with round 1, so only
    // the player value tells them apart.
    fixture::put(s, "scorehdr", {{"player", "000002"}, {"round", 1}, {"date", QDate(2024, 5, 3)}, {"holes", 18},
                                 {"score", 120}, {"par", 72}, {"net", 100}, {"chcap", 20}, {"hiafter", 25.0}});

    const auto stat = [&](int round, QDate d, int hls, int score, int putts, int fwy, int fwyh, int gir, int gira,
                          int udc, int ud, int ssc, int ss, int pen, int mh, int drv) {
        fixture::put(s, "scorestat",
                     {{"player", golfer}, {"round", round}, {"date", d}, {"hlsplayed", hls}, {"score", score},
                      {"putts", putts}, {"fwyhit", fwy}, {"fwyhithole", fwyh}, {"gir", gir}, {"giravail", gira},
                      {"udchances", udc}, {"updown", ud}, {"sschances", ssc}, {"sandsave", ss}, {"penalty", pen},
                      {"misshit", mh}, {"avgdrvlen", drv}, {"coursename", "Oak Hills"}});
    };
    // Round 1 has zero udchances and sschances, so a ratio over either has nothing to divide by;
    // its avgdrvlen is 0 as well.
    stat(1, QDate(2024, 5, 10), 18, 90, 34, 6, 14, 4, 18, 0, 0, 0, 0, 0, 3, 0);
    stat(2, QDate(2024, 5, 3), 18, 86, 32, 8, 14, 6, 18, 5, 2, 2, 1, 2, 0, 230);
    stat(3, QDate(2024, 5, 17), 9, 45, 16, 4, 7, 3, 9, 3, 3, 1, 0, 1, 1, 220);
    stat(4, QDate(2024, 5, 24), 18, 0, 30, 7, 14, 5, 18, 4, 1, 0, 0, 0, 0, 0); // a score of 0
    fixture::put(s, "scorestat", {{"player", "000002"}, {"round", 1}, {"date", QDate(2024, 5, 3)},
                                  {"hlsplayed", 18}, {"score", 120}, {"putts", 45}});

    // The four entries become holes 1 to 4, with 20 strokes against a par of 16 and 8 putts. The
    // hole rows cover part of a round and do not add up to the 86 in scorehdr.
    holes(s, golfer, 2, QDate(2024, 5, 3), {{4, 4, 2, 20}, {3, 3, 1, 8}, {5, 7, 3, 30}, {4, 6, 2, 0}});
    // The second hole takes 3 strokes and no putts, so its p1dist of 0 goes with a hole that had
    // no first putt.
    holes(s, golfer, 1, QDate(2024, 5, 10), {{3, 5, 3, 40}, {4, 3, 0, 0}});
    holes(s, golfer, 3, QDate(2024, 5, 17), {{4, 5, 1, 12}, {4, 4, 2, 25}, {5, 5, 2, 0}}); // no par 3
    holes(s, "000002", 1, QDate(2024, 5, 3), {{3, 9, 4, 50}});
    return recno;
}

qint64 scores(store::tableset& s, const QString& player, const QList<int>& score)
{
    const qint64 recno = fixture::put(s, "player", {{"player", player}, {"firstname", "Cy"}, {"lastname", "Dee"}});
    int round = 0;
    for (int sc : score) {
        ++round;
        // The round number is raised before the date is worked out, so the first score is round 1
        // on 2024-01-02 and the second is round 2 on 2024-01-03.
        const QDate d = QDate(2024, 1, 1).addDays(round);
        fixture::put(s, "scorehdr", {{"player", player}, {"round", round}, {"date", d}, {"holes", 18},
                                     {"score", sc}, {"ags", sc}, {"par", 72}, {"coursename", "Elm Park"},
                                     {"posttype", "1"}, {"rating", 70.0}, {"slope", 113}});
        // A score of 90 gives 40 putts; scores of 50 or less would give zero or negative putts.
        fixture::put(s, "scorestat", {{"player", player}, {"round", round}, {"date", d}, {"hlsplayed", 18},
                                      {"score", sc}, {"putts", sc - 50}, {"coursename", "Elm Park"}});
    }
    return recno;
}

// The globals are reset before the paths are set, so the reset cannot undo them. The database must
// exist before the table set opens its folder, and since set is declared after db it is destroyed
// first, while the folder is still there.
folder::folder()
{
    globals::get().reset();
    db = std::make_unique<fixture::database>();
    globals::get().z_data = db->folder();
    globals::get().zzlocal = db->folder();
    set = std::make_unique<store::tableset>(db->folder());
    recno = fill(*set);
}

} // namespace trendfixture
