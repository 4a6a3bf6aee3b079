/*
 * Builds a small golf database for tests by inserting records through fixture::put. The seed
 * function adds courses and golfers, then sends each round through post, either directly or by way
 * of quick. A round's hole list decides how much is stored: with holes it gets header, hole and
 * statistics records, without them the header alone.
 */
#include "seasonfixture.h"

#include "fixture.h"

namespace season {

void post(store::tableset& s, const QString& player, const round& r)
{
    // One flag sets both isstrokes and isstats, so a header claims hole and statistics records
    // exactly when the code below writes them.
    const bool strokes = !r.det.empty();
    fixture::put(s, "scorehdr", {{"player", player}, {"round", r.number}, {"date", r.date}, {"holes", r.holes},
                                 {"posttype", "1"}, {"par", r.par}, {"score", r.ags}, {"ags", r.ags},
                                 {"course", r.course}, {"coursename", r.coursename}, {"isstrokes", strokes},
                                 {"isstats", strokes}});
    if (!strokes)
        return;
    // The statistics score is summed from the holes, independently of ags: Ann's round 4 stores 44
    // here and 42 in its header.
    int score = 0;
    for (size_t i = 0; i < r.det.size(); ++i) {
        fixture::put(s, "scoredet", {{"player", player}, {"round", r.number}, {"hole", int(i) + 1}, {"date", r.date},
                                     {"course", r.course}, {"par", r.det[i].first}, {"strokes", r.det[i].second}});
        score += r.det[i].second;
    }
    fixture::put(s, "scorestat", {{"player", player}, {"round", r.number}, {"date", r.date}, {"course", r.course},
                                  {"coursename", r.coursename}, {"hlsplayed", r.holes}, {"score", score},
                                  {"gir", r.gir}, {"fwyhit", r.fwyhit}, {"putts", r.putts}});
}

void quick(store::tableset& s, const QString& player, int number, const QDate& date, int par, int ags,
           const QString& course, const QString& coursename)
{
    // The values are positional and must follow the field order of round. The empty hole list
    // makes post stop after the header, so the three zeros are never stored.
    post(s, player, {number, date, 18, par, ags, course, coursename, {}, 0, 0, 0});
}

void golfer(store::tableset& s, const QString& id, const QString& first, const QString& last, int gender)
{
    fixture::put(s, "player", {{"player", id}, {"firstname", first}, {"lastname", last}, {"gender", gender}});
}

holes fours(int strokes) { return holes(18, {4, strokes}); }

namespace {

// Order matters, because post numbers holes by their position in the joined list.
holes concat(std::initializer_list<holes> parts)
{
    holes out;
    for (const holes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

} // namespace

void seed(store::tableset& s, int year)
{
    fixture::put(s, "courseinfo", {{"course", "000101"}, {"name", "Oak Creek"}, {"par", 72}, {"wpar", 74}});
    fixture::put(s, "courseinfo", {{"course", "000102"}, {"name", "Pine Ridge"}, {"par", 70}, {"wpar", 71}});
    golfer(s, ann, "Ann", "Archer", 2);
    golfer(s, bob, "Bob", "Brook", 1);
    golfer(s, cal, "Cal", "Carter", 1);

    const QString oak = QStringLiteral("000101"), pine = QStringLiteral("000102");
    const QString oakname = QStringLiteral("Oak Creek"), pinename = QStringLiteral("Pine Ridge");
    post(s, ann, {1, QDate(year - 1, 6, 1), 18, 72, 90, oak, oakname, fours(5), 2, 5, 36});
    // The parts give 2 + 10 + 4 + 2 = 18 holes, matching the holes field, which post does not
    // check against the list.
    post(s, ann, {2, QDate(year, 3, 1), 18, 72, 85, oak, oakname,
                  concat({{{3, 1}, {4, 3}}, holes(10, {4, 4}), holes(4, {5, 6}), {{4, 6}, {3, 6}}}), 6, 8, 32});
    post(s, ann, {3, QDate(year, 4, 1), 18, 70, 80, pine, pinename,
                  concat({{{4, 1}, {5, 3}}, holes(8, {4, 4}), holes(4, {3, 4}), {{4, 7}, {4, 8}, {3, 9}, {5, 5}}}), 9,
                  10, 30});
    post(s, ann, {4, QDate(year, 5, 1), 9, 36, 42, oak, oakname,
                  concat({{{3, 2}}, holes(4, {4, 5}), {{4, 6}, {5, 5}, {4, 4}, {5, 7}}}), 3, 4, 15});
    quick(s, ann, 5, QDate(year, 5, 10), 72, 95);
    // Both course arguments are passed to replace the Oak Creek defaults; no courseinfo record
    // carries this name.
    quick(s, ann, 6, QDate(year, 5, 15), 71, 88, QString(), QStringLiteral("Mystery Muni"));

    quick(s, bob, 1, QDate(year, 2, 1), 72, 99);
    quick(s, bob, 2, QDate(year, 2, 8), 70, 91, pine, pinename);

    post(s, cal, {1, QDate(year, 6, 1), 9, 36, 40, oak, oakname, holes(9, {4, 4}), 5, 6, 16});
}

} // namespace season
