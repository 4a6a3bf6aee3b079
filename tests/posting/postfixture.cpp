/*
 * Fills a table set with known golfers, courses, tees and rounds, and turns its tables into lines
 * of text that can be compared. A test seeds once, may take a snapshot, acts on the data, takes a
 * second snapshot and hands both to changedtables. That function relies on the table name standing
 * first in each line, as snapshot writes it. The indexes, pars and fee totals the posting tests
 * expect are worked out from the values seeded here, so a changed rating, score or date shifts
 * them.
 */
#include "postfixture.h"

using store::row;
using store::tableset;

namespace postfixture {

// The order of the records matters. The single form starts on the first golfer and course as
// stored, so Ann and Oak Creek have to come first.
void seed(tableset& s)
{
    fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"gender", 2}, {"tee", "BLUE"},
                               {"favname", "Pine Hills"}, {"startphi", 20}, {"round", 1}, {"fees", 10.5}});
    fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bob"}, {"gender", 1}, {"tee", "BLUE"},
                               {"startphi", 15}});
    // Cal's round counter of 6 matches the six headers stored for him below; the next posting
    // becomes round 7.
    fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Cal"}, {"gender", 1}, {"startphi", 20},
                               {"round", 6}, {"fees", 100}, {"firstplayed", QDate(2024, 4, 1)},
                               {"lastplayed", QDate(2024, 4, 20)}, {"wagercnt", 2}, {"wagerwon", 4},
                               {"wagerlost", 1.5}});
    fixture::put(s, "player", {{"player", "000004"}, {"firstname", "Dee"}, {"gender", 1}, {"tee", "PURPLE"},
                               {"favname", "Nowhere Links"}});

    fixture::put(s, "courseinfo", {{"course", "000101"}, {"name", "Oak Creek"}, {"city", "ZION"}, {"config", 1},
                                   {"par", 72}, {"wpar", 74}});
    fixture::put(s, "courseinfo", {{"course", "000102"}, {"name", "Pine Hills"}, {"city", "ALTON"}, {"config", 2},
                                   {"par", 70}, {"wpar", 71}});
    // Stored against the alphabet, like RED before GOLD among this course's tees. The tests expect
    // EAST and GOLD first, which stored order would not give.
    fixture::put(s, "coursecfig", {{"course", "000102"}, {"cfigname", "WEST"}});
    fixture::put(s, "coursecfig", {{"course", "000102"}, {"cfigname", "EAST"}});
    fixture::put(s, "tees", {{"course", "000101"}, {"color", "WHITE"}, {"rating", 69.5}, {"slope", 121},
                             {"wrating", 71.0}, {"wslope", 124}});
    fixture::put(s, "tees", {{"course", "000101"}, {"color", "BLUE"}, {"rating", 71.2}, {"slope", 128},
                             {"wrating", 73.1}, {"wslope", 131}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "EAST"}, {"color", "RED"}, {"rating", 68.0},
                             {"slope", 117}, {"wrating", 70.0}, {"wslope", 119}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "EAST"}, {"color", "GOLD"}, {"rating", 70.4},
                             {"slope", 125}, {"wrating", 72.2}, {"wslope", 127}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "WEST"}, {"color", "BLACK"}, {"rating", 73.0},
                             {"slope", 135}, {"wrating", 75.0}, {"wslope", 137}});
    // Hole rows: WHITE front 35, back 36; BLUE back 37.
    const int white1[9] = {4, 4, 3, 5, 4, 4, 3, 4, 4};
    const int white2[9] = {4, 4, 3, 5, 4, 4, 3, 5, 4};
    const int blue2[9] = {4, 5, 3, 5, 4, 4, 3, 5, 4};
    // Writes one hole row. The back side uses the names h1par to h9par too, so side is what tells
    // its holes from the front ones.
    auto holes = [&](const char* color, const char* side, const int* par) {
        row r{{"course", "000101"}, {"color", color}, {"side", side}};
        for (int i = 0; i < 9; ++i)
            r.insert(QStringLiteral("h%1par").arg(i + 1), par[i]);
        fixture::put(s, "course", r);
    };
    holes("WHITE", "2", white2); // stored before its front row: the side decides, not the position
    holes("WHITE", "1", white1);
    holes("BLUE", "1", white1);
    holes("BLUE", "2", blue2);
    // Outranks Bob's preferred BLUE when the default tee at this course is chosen.
    fixture::put(s, "plrcourse", {{"player", "000002"}, {"course", "000101"}, {"tee", "WHITE"}, {"rounds", 1}});
    // Dee last played Pine Hills from a tee of its other configuration.
    fixture::put(s, "plrcourse", {{"player", "000004"}, {"course", "000102"}, {"tee", "BLACK"}, {"rounds", 1}});

    const int ags[5] = {98, 96, 94, 92, 90};
    // On rating 72.0 and slope 113 a differential is just the adjusted score less 72: 26, 24, 22,
    // 20 and 18. The lowest of the five gives 18.0 x 0.96 = 17.3.
    for (int i = 0; i < 5; ++i)
        fixture::put(s, "scorehdr", {{"player", "000003"}, {"round", i + 1}, {"posttype", "1"}, {"holes", 18},
                                     {"date", QDate(2024, 4, 1 + i)}, {"rating", 72.0}, {"slope", 113},
                                     {"score", ags[i]}, {"ags", ags[i]}, {"course", "000101"}});
    // Its differential is 70 - 72.0 = -2.0, far below the others, so an index shows at once
    // whether this uncounted round was taken in.
    fixture::put(s, "scorehdr", {{"player", "000003"}, {"round", 6}, {"posttype", "0"}, {"holes", 18},
                                 {"date", QDate(2024, 4, 20)}, {"rating", 72.0}, {"slope", 113}, {"score", 70},
                                 {"ags", 70}});
    // Ann's one round carries a stale differential: only an index computation for Ann changes it.
    fixture::put(s, "scorehdr", {{"player", "000001"}, {"round", 1}, {"posttype", "1"}, {"holes", 18},
                                 {"date", QDate(2024, 3, 1)}, {"rating", 70.0}, {"slope", 120}, {"ags", 95},
                                 {"diff", 99.9}, {"pick", "1"}});
}

QStringList snapshot(tableset& s, const QStringList& skip)
{
    QStringList out;
    for (const char* t : {"player", "courseinfo", "coursecfig", "tees", "course", "scorehdr", "scoredet",
                          "scorestat", "plrcourse", "control"}) {
        // Record order keeps the lists of two unchanged snapshots equal, as tests compare them
        // whole.
        const auto rows = s.select(QStringLiteral("SELECT * FROM main.%1 ORDER BY recno").arg(QLatin1String(t)));
        for (const row& r : rows.value()) {
            QStringList fields;
            for (auto it = r.constBegin(); it != r.constEnd(); ++it)
                if (!skip.contains(it.key()))
                    fields << it.key() + QLatin1Char('=') + it.value().toString();
            out << QLatin1String(t) + QLatin1Char(' ') + fields.join(QLatin1Char(','));
        }
    }
    return out;
}

// Walks the later snapshot alone: a new or altered record is reported, a vanished one is not. The
// result is sorted, so expected lists must be alphabetical.
QStringList changedtables(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    for (const QString& r : after)
        if (!before.contains(r))
            changed << r.section(' ', 0, 0);
    changed.sort();
    return changed;
}

} // namespace postfixture
