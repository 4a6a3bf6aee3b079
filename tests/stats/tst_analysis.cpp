// The hole analysis's and the putting statistics' figures, computed from small databases without
// a window.
#include "fixture.h"

#include "forms/stats/analysis.h"
#include "forms/stats/putting.h"

#include <QtTest>

using store::row;
using store::tableset;

namespace {

const QString ann = QStringLiteral("000001");
const QString oak = QStringLiteral("000101");

// One hole record of Ann's: the fields given over a plain par 4 of 4 strokes and 2 putts.
qint64 record(tableset& s, int hole, const QDate& date, row extra = {})
{
    row r{{"player", ann}, {"course", oak}, {"hole", hole}, {"date", date}, {"par", 4}, {"strokes", 4},
          {"putts", 2}, {"yards", 380}, {"coursename", "Oak Creek"}};
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        r.insert(it.key(), it.value());
    return fixture::put(s, "scoredet", r);
}

QDate day(int n) { return QDate(2024, 4, 1).addDays(n); }

} // namespace

class tst_analysis : public QObject {
    Q_OBJECT

private slots:
    void greenmisscounter_data();
    void greenmisscounter();
    void holefigures_data();
    void holefigures();
    void holewithoutrecords();
    void outcomes_data();
    void outcomes();
    void holestatsnewestfirst();
    void holestatsperset();
    void courselist();
    void coursenotes();
    void coursenotesninehole();
    void coursenotesnorecords();

    void puttbands_data();
    void puttbands();
    void puttingfigures();
    void puttingwithoutrecords();
    void puttingnoneholed();
};

// Each missed approach lands in exactly one counter; a record with no green code is no approach.
void tst_analysis::greenmisscounter_data()
{
    QTest::addColumn<int>("gir");
    QTest::addColumn<int>("gsl");
    QTest::addColumn<int>("glr");
    QTest::addColumn<int>("counter"); // -1: none
    QTest::addColumn<int>("approaches");
    QTest::newRow("short") << 0 << 1 << 0 << int(analysis::shortmiss) << 1;
    QTest::newRow("long") << 0 << 2 << 0 << int(analysis::longmiss) << 1;
    QTest::newRow("left") << 0 << 0 << 1 << int(analysis::leftmiss) << 1;
    QTest::newRow("right") << 0 << 0 << 2 << int(analysis::rightmiss) << 1;
    QTest::newRow("short and right") << 0 << 1 << 2 << int(analysis::shortright) << 1;
    QTest::newRow("short and left") << 0 << 1 << 1 << int(analysis::shortleft) << 1;
    QTest::newRow("long and right") << 0 << 2 << 2 << int(analysis::longright) << 1;
    QTest::newRow("long and left") << 0 << 2 << 1 << int(analysis::longleft) << 1;
    QTest::newRow("green hit") << 1 << 0 << 0 << -1 << 1;
    QTest::newRow("nothing recorded") << 0 << 0 << 0 << -1 << 0;
}

void tst_analysis::greenmisscounter()
{
    QFETCH(int, gir);
    QFETCH(int, gsl);
    QFETCH(int, glr);
    QFETCH(int, counter);
    QFETCH(int, approaches);
    fixture::database db;
    tableset s(db.folder());
    record(s, 7, day(0), {{"gir", gir}, {"gsl", gsl}, {"glr", glr}});
    const auto f = analysis::figures(s, ann, oak, 7);
    QVERIFY(f);
    QCOMPARE(f->records, 1);
    QCOMPARE(f->approaches, approaches);
    for (int i = 0; i < analysis::misses; ++i)
        QCOMPARE(f->missed[size_t(i)], i == counter ? 1 : 0);
    QCOMPARE(f->greens, gir);
    const auto t = analysis::texts(*f);
    QCOMPARE(t.gir, approaches == 0 ? QStringLiteral("  0.0%") : gir ? QStringLiteral("100.0%") : QStringLiteral("  0.0%"));
}

// The figures of hole 5 over several rounds, as the window shows them.
void tst_analysis::holefigures_data()
{
    QTest::addColumn<QString>("figure");
    QTest::addColumn<QString>("shown");
    QTest::newRow("par") << "par" << "4";
    QTest::newRow("yardage") << "yardage" << "380";
    QTest::newRow("scores") << "scores" << "4";
    QTest::newRow("over par") << "overpar" << " 0.8";        // 19 strokes on four par 4s
    QTest::newRow("first putt") << "firstputt" << "13";      // 12 and 13 feet: 12.5
    QTest::newRow("approach") << "approach" << "133";        // 380 less 247.5 on the par 4 drives
    QTest::newRow("drive") << "drive" << "248";              // 240 and 255
    QTest::newRow("fairway") << "fairway" << " 33.3%";       // 1 hit of 3 recorded
    QTest::newRow("gir") << "gir" << " 50.0%";               // 2 of 4 approaches
    QTest::newRow("putts") << "putts" << " 1.75";
    QTest::newRow("up and down") << "updown" << " 50.0%";    // made 1 of 2 chances
    QTest::newRow("sandie") << "sandie" << "  0.0%";         // no chance
    QTest::newRow("penalties") << "penalties" << "3";
    QTest::newRow("miss hits") << "misshits" << "1";
    QTest::newRow("drive left") << "driveleft" << "Drive\nLeft\n2";
    QTest::newRow("drive right") << "driveright" << "Drive\nRight\n0";
}

void tst_analysis::holefigures()
{
    QFETCH(QString, figure);
    QFETCH(QString, shown);
    fixture::database db;
    tableset s(db.folder());
    record(s, 5, day(0), {{"strokes", 4}, {"putts", 2}, {"gir", 1}, {"fwy", 1}, {"drvlen", 240}, {"p1dist", 12}});
    record(s, 5, day(1), {{"strokes", 6}, {"putts", 2}, {"gsl", 1}, {"glr", 1}, {"flr", 1}, {"pen", 2}, {"updown", 1}});
    record(s, 5, day(2), {{"strokes", 5}, {"putts", 2}, {"gsl", 2}, {"flr", 1}, {"drvlen", 255}, {"pen", 1},
                          {"updown", 2}, {"mhit", 1}});
    record(s, 5, day(3), {{"strokes", 4}, {"putts", 1}, {"gir", 1}, {"p1dist", 13}, {"yards", 999}});
    // Another hole and another course do not count.
    record(s, 6, day(0), {{"strokes", 9}, {"gir", 1}, {"pen", 5}});
    record(s, 5, day(0), {{"course", "000102"}, {"strokes", 9}, {"pen", 5}});
    const auto f = analysis::figures(s, ann, oak, 5);
    QVERIFY(f);
    const auto t = analysis::texts(*f);
    const std::map<QString, QString> all{
        {"par", t.par},         {"yardage", t.yardage},     {"scores", t.scores},   {"overpar", t.overpar},
        {"firstputt", t.firstputt}, {"approach", t.approach}, {"drive", t.drive},   {"fairway", t.fairway},
        {"gir", t.gir},         {"putts", t.putts},         {"updown", t.updown},   {"sandie", t.sandie},
        {"penalties", t.penalties}, {"misshits", t.misshits}, {"driveleft", t.driveleft},
        {"driveright", t.driveright}};
    QCOMPARE(all.at(figure), shown);
    // Greens hit and the counters add up to the recorded approaches.
    int counted = f->greens;
    for (int m : f->missed)
        counted += m;
    QCOMPARE(counted, f->approaches);
}

// A hole nobody has played: the rates and averages show 0, never a division by zero; and a par 3
// hole has no approach distance.
void tst_analysis::holewithoutrecords()
{
    fixture::database db;
    tableset s(db.folder());
    const auto none = analysis::figures(s, ann, oak, 12);
    QVERIFY(none);
    const auto t = analysis::texts(*none);
    QCOMPARE(t.scores, QStringLiteral("0"));
    QCOMPARE(t.par, QStringLiteral("0"));
    for (const QString& rate : {t.gir, t.fairway, t.updown, t.sandie})
        QCOMPARE(rate, QStringLiteral("  0.0%"));
    QCOMPARE(t.putts, QStringLiteral(" 0.00"));
    QCOMPARE(t.overpar, QStringLiteral(" 0.0"));
    QCOMPARE(t.firstputt, QStringLiteral("0"));
    QCOMPARE(t.drive, QString());
    QCOMPARE(t.approach, QString());
    for (const QString& m : t.missed)
        QCOMPARE(m, QStringLiteral("0"));

    record(s, 3, day(0), {{"par", 3}, {"yards", 160}, {"drvlen", 150}, {"fwy", 0}});
    const auto par3 = analysis::figures(s, ann, oak, 3);
    QVERIFY(par3);
    QCOMPARE(analysis::texts(*par3).approach, QString());
    QCOMPARE(analysis::texts(*par3).drive, QStringLiteral("150"));
    QCOMPARE(par3->fairwayholes, 0);
}

void tst_analysis::outcomes_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("par");
    QTest::addColumn<QString>("word");
    QTest::newRow("albatross") << 2 << 5 << "Other";
    QTest::newRow("eagle") << 3 << 5 << "Eagle";
    QTest::newRow("birdie") << 3 << 4 << "Birdie";
    QTest::newRow("par") << 4 << 4 << "Par";
    QTest::newRow("bogey") << 5 << 4 << "Bogey";
    QTest::newRow("double") << 6 << 4 << "Double";
    QTest::newRow("triple") << 7 << 4 << "Triple";
    QTest::newRow("four over") << 8 << 4 << "Other";
}

// The word of the function and of the work table agree.
void tst_analysis::outcomes()
{
    QFETCH(int, strokes);
    QFETCH(int, par);
    QFETCH(QString, word);
    QCOMPARE(analysis::outcome(strokes, par), word);
    fixture::database db;
    tableset s(db.folder());
    record(s, 1, day(0), {{"strokes", strokes}, {"par", par}});
    QVERIFY(analysis::buildholestats(s, ann, oak, 1, par));
    const auto rows = analysis::holestats(s);
    QVERIFY(rows && rows->size() == 1);
    QCOMPARE(rows->front().outcome, word);
    QCOMPARE(rows->front().strokes, strokes);
}

// Newest first; the outcome is taken against the hole's par of its first record.
void tst_analysis::holestatsnewestfirst()
{
    fixture::database db;
    tableset s(db.folder());
    record(s, 9, day(5), {{"strokes", 5}, {"putts", 3}});
    record(s, 9, day(9), {{"strokes", 3}, {"putts", 1}, {"par", 5}}); // par changed since: still against 4
    record(s, 9, day(1), {{"strokes", 4}});
    record(s, 8, day(20), {{"strokes", 4}});
    const auto f = analysis::figures(s, ann, oak, 9);
    QVERIFY(f);
    QCOMPARE(f->par, 4);
    QVERIFY(analysis::buildholestats(s, ann, oak, 9, f->par));
    const auto rows = analysis::holestats(s);
    QVERIFY(rows);
    QCOMPARE(rows->size(), size_t(3));
    QCOMPARE((*rows)[0].date, day(9));
    QCOMPARE((*rows)[0].outcome, QStringLiteral("Birdie"));
    QCOMPARE((*rows)[1].date, day(5));
    QCOMPARE((*rows)[1].outcome, QStringLiteral("Bogey"));
    QCOMPARE((*rows)[1].putts, 3);
    QCOMPARE((*rows)[2].date, day(1));
    QCOMPARE((*rows)[2].outcome, QStringLiteral("Par"));
    const auto full = s.selectone("SELECT * FROM temp.holestats LIMIT 1");
    QVERIFY(full);
    for (const char* field : {"date", "strokes", "putts", "outcome", "player", "updown", "sandsave", "pen", "mhit",
                              "hole", "course"})
        QVERIFY2(full->contains(QLatin1String(field)), field);
}

// Two windows, two sets: rebuilding the outcome list of one leaves the other's as it was.
void tst_analysis::holestatsperset()
{
    fixture::database db;
    tableset one(db.folder()), two(db.folder());
    record(one, 1, day(0), {{"strokes", 3}});
    record(one, 2, day(0), {{"strokes", 6}});
    record(one, 2, day(1), {{"strokes", 7}});
    QVERIFY(analysis::buildholestats(one, ann, oak, 1, 4));
    QVERIFY(analysis::buildholestats(two, ann, oak, 2, 4));
    const auto first = analysis::holestats(one);
    const auto second = analysis::holestats(two);
    QVERIFY(first && second);
    QCOMPARE(first->size(), size_t(1));
    QCOMPARE(first->front().outcome, QStringLiteral("Birdie"));
    QCOMPARE(second->size(), size_t(2));
    QVERIFY(!QFile::exists(db.path("holestats.dbf")));
}

// One row per name, the course of the last round posted under it; rounds on a course of the
// database stay apart from one-time postings of the same name.
void tst_analysis::courselist()
{
    fixture::database db;
    tableset s(db.folder());
    auto round = [&](const char* course, const char* name, const QString& player = ann) {
        fixture::put(s, "scorehdr", {{"player", player}, {"course", course}, {"coursename", name}, {"holes", 18}});
    };
    round("000105", "Oak Creek");
    round("", "Oak Creek");
    round("000101", "Oak Creek"); // the last under the name
    round("000102", "Birch Hill");
    round("", "Mystery Muni");
    round("", "Mystery Muni");
    round("000103", "Aspen Ridge", QStringLiteral("000002"));
    const auto list = analysis::courselist(s, ann);
    QVERIFY(list);
    QStringList shown, ids;
    QList<int> rounds;
    for (const auto& c : *list) {
        shown << c.shown;
        ids << c.id.trimmed();
        rounds << c.rounds;
    }
    QCOMPARE(shown, (QStringList{"Birch Hill", "Mystery Muni", "Oak Creek", "Oak Creek (one-time)"}));
    QCOMPARE(ids, (QStringList{"000102", "", "000101", ""}));
    QCOMPARE(rounds, (QList<int>{1, 2, 2, 1}));
    QVERIFY((*list)[1].onetime && (*list)[3].onetime && !(*list)[2].onetime);
}

// Holes 7, 12 and 3 hardest; the rest at par or under; putts on every hole.
void tst_analysis::coursenotes()
{
    fixture::database db;
    tableset s(db.folder());
    for (int h = 1; h <= 18; ++h) {
        // Two rounds each: strokes over par per hole in tenths, as two records summing to it.
        int over2 = 0; // strokes over par in the two rounds together
        if (h == 7)
            over2 = 5; // 2.5
        else if (h == 12)
            over2 = 4; // 2.0
        else if (h == 3)
            over2 = 3; // 1.5
        else if (h == 1)
            over2 = -2; // -1.0
        else if (h == 2)
            over2 = -1; // -0.5
        const int first = over2 / 2, second = over2 - first;
        record(s, h, day(0), {{"strokes", 4 + first}, {"putts", 2}});
        record(s, h, day(1), {{"strokes", 4 + second}, {"putts", h == 1 ? 1 : 2}});
    }
    const auto rows = analysis::summary(s, ann, oak);
    QVERIFY(rows);
    QCOMPARE(rows->size(), size_t(18));
    QCOMPARE((*rows)[6].overtenths(), 25);
    QCOMPARE(analysis::coursenotes(*rows),
             QStringLiteral("Course notes:\r\n"
                            "Over par average 0.3 strokes. Average putts per hole, 2.0.\r\n" // 4.5 and 35.5 over 18
                            "Holes 7, 12, and 3 are most difficult, 2.5, 2.0, and 1.5 over par.\r\n"
                            "Holes 1, 2, and 4 are the best, -1.0, -0.5, and 0.0 over par."));
}

// Holes 10 to 18 unplayed count 0.0 in the ranking; the averages divide by the nine holes played.
void tst_analysis::coursenotesninehole()
{
    fixture::database db;
    tableset s(db.folder());
    for (int h = 1; h <= 9; ++h)
        record(s, h, day(0), {{"strokes", 5}, {"putts", h == 9 ? 3 : 2}}); // one over on every hole
    record(s, 4, day(1), {{"strokes", 7}, {"putts", 2}});                   // hole 4: 2.0 over
    const auto rows = analysis::summary(s, ann, oak);
    QVERIFY(rows);
    QCOMPARE(rows->size(), size_t(9));
    QCOMPARE(analysis::coursenotes(*rows),
             QStringLiteral("Course notes:\r\n"
                            "Over par average 1.1 strokes. Average putts per hole, 2.1.\r\n" // 10/9 and 19/9
                            "Holes 4, 1, and 2 are most difficult, 2.0, 1.0, and 1.0 over par.\r\n"
                            "Holes 10, 11, and 12 are the best, 0.0, 0.0, and 0.0 over par."));
}

void tst_analysis::coursenotesnorecords()
{
    fixture::database db;
    tableset s(db.folder());
    record(s, 1, day(0), {{"course", "000102"}});
    const auto rows = analysis::summary(s, ann, oak);
    QVERIFY(rows);
    QVERIFY(rows->empty());
    QCOMPARE(analysis::coursenotes(*rows), QStringLiteral("Course notes:"));
}

void tst_analysis::puttbands_data()
{
    QTest::addColumn<int>("feet");
    QTest::addColumn<int>("band");
    QTest::newRow("not recorded") << 0 << -1;
    QTest::newRow("1") << 1 << 0;
    QTest::newRow("5") << 5 << 0;
    QTest::newRow("6") << 6 << 1;
    QTest::newRow("10") << 10 << 1;
    QTest::newRow("11") << 11 << 2;
    QTest::newRow("15") << 15 << 2;
    QTest::newRow("16") << 16 << 3;
    QTest::newRow("20") << 20 << 3;
    QTest::newRow("21") << 21 << 4;
    QTest::newRow("200") << 200 << 4;
}

// The band a first putt lands in, also when read from the records.
void tst_analysis::puttbands()
{
    QFETCH(int, feet);
    QFETCH(int, band);
    QCOMPARE(putting::bandof(feet), band);
    fixture::database db;
    tableset s(db.folder());
    record(s, 1, day(0), {{"p1dist", feet}, {"putts", 1}});
    const auto f = putting::load(s, ann);
    QVERIFY(f);
    for (int b = 0; b < putting::bands; ++b) {
        QCOMPARE(f->attempts[size_t(b)], b == band ? 1 : 0);
        QCOMPARE(f->holed[size_t(b)], b == band ? 1 : 0);
    }
    QCOMPARE(f->records, 1);
}

// 27 hole records of one golfer: a band of 8 attempts with 3 holed, one of 3 with 2, and holes
// without a first-putt distance that count only in the putts.
void tst_analysis::puttingfigures()
{
    fixture::database db;
    tableset s(db.folder());
    int hole = 0;
    auto put = [&](int feet, int putts, const QDate& date = day(0), const char* course = "Oak Creek") {
        record(s, ++hole % 18 + 1, date, {{"p1dist", feet}, {"putts", putts}, {"coursename", course}});
    };
    for (int i = 0; i < 8; ++i)
        put(8, i < 3 ? 1 : 2); // band 2: 3 of 8
    put(12, 1);
    put(14, 1);
    put(15, 3); // band 3: 2 of 3
    put(25, 1, day(3), "Birch Hill  "); // the longest holed: named with its course trimmed
    put(25, 1, day(1));                 // as long, older
    put(30, 0);                         // a distance and no putt: an attempt not holed
    for (int i = 0; i < 13; ++i)
        put(0, i < 4 ? 1 : (i < 12 ? 2 : 4)); // no distance: 4 one-putts, 8 two-putts, 1 four-putt
    fixture::put(s, "scoredet", {{"player", "000002"}, {"hole", 1}, {"p1dist", 5}, {"putts", 1}});
    const auto f = putting::load(s, ann);
    QVERIFY(f);
    QCOMPARE(f->records, 27);
    QCOMPARE(f->attempts, (std::array<qint64, 5>{0, 8, 3, 0, 3}));
    QCOMPARE(f->holed, (std::array<qint64, 5>{0, 3, 2, 0, 2}));
    QCOMPARE(f->conversions()[1], 3.75);
    QCOMPARE(f->conversions()[3], 0.0);
    QCOMPARE(f->putted, (std::array<qint64, 5>{1, 11, 13, 1, 1}));
    QCOMPARE(putting::conversioncaption(*f), QStringLiteral("1st putt conversions ( 7 for 14 attempts 50.0% )"));
    QCOMPARE(putting::percentcaption(*f), QStringLiteral("Putting percentages ( 1.5 rounds, 27 holes )"));
    // Distances: 64 + 41 + 80 over 14 is 13.2; holed 24 + 26 + 50 over 7 is 14.3; 44 putts over 27.
    QCOMPARE(putting::summary(*f),
             QStringLiteral("Average 1st putt distance - 13 feet. Average holed 1st putt - 14 feet. "
                            "Average 1.63 putts per hole.\r\n"
                            "Longest holed 1st putt - 25 feet, on hole 13 at Birch Hill, on 04/04/2024"));
}

void tst_analysis::puttingwithoutrecords()
{
    fixture::database db;
    tableset s(db.folder());
    const auto f = putting::load(s, ann);
    QVERIFY(f);
    QCOMPARE(f->conversions(), (std::array<double, 5>{}));
    QCOMPARE(f->distribution(), (std::array<double, 5>{}));
    QCOMPARE(putting::conversioncaption(*f), QStringLiteral("1st putt conversions ( 0 for 0 attempts 0.0% )"));
    QCOMPARE(putting::percentcaption(*f), QStringLiteral("Putting percentages ( 0.0 rounds, 0 holes )"));
    QCOMPARE(putting::summary(*f), QStringLiteral("Average 1st putt distance - 0 feet. Average holed 1st putt - 0 feet. "
                                                  "Average 0.00 putts per hole.\r\nNo holed 1st putt recorded"));
}

// First putts recorded, none holed: the second line says so instead of naming a putt of 0 feet.
void tst_analysis::puttingnoneholed()
{
    fixture::database db;
    tableset s(db.folder());
    record(s, 1, day(0), {{"p1dist", 9}, {"putts", 2}});
    record(s, 2, day(0), {{"p1dist", 30}, {"putts", 3}});
    const auto f = putting::load(s, ann);
    QVERIFY(f);
    QVERIFY(!f->longest);
    QCOMPARE(putting::summary(*f), QStringLiteral("Average 1st putt distance - 20 feet. Average holed 1st putt - 0 feet. "
                                                  "Average 2.50 putts per hole.\r\nNo holed 1st putt recorded"));
    QCOMPARE(putting::conversioncaption(*f), QStringLiteral("1st putt conversions ( 0 for 2 attempts 0.0% )"));
}

QTEST_GUILESS_MAIN(tst_analysis)
#include "tst_analysis.moc"
