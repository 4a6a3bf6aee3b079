// The statistics window's figures, computed from small histories without a window.
#include "fixture.h"
#include "seasonfixture.h"

#include "forms/stats/statsdata.h"
#include "widgets/numbertext.h"

#include <QtTest>

using store::tableset;

namespace {

constexpr int year = 2026;

QString t(qint64 tenths) { return numbertext::fixed(tenths, 1); }

struct history {
    fixture::database db;
    tableset set{db.folder()};
    history() { season::seed(set, year); }
    stats::figures load(const QString& player, int y = year)
    {
        stats::opentables(set);
        auto f = stats::load(set, player, y);
        if (!f)
            qWarning("load failed");
        return *f;
    }
};

// A pick as one text, for comparing whole rows: "head|date|course|par|total".
QString pickrow(const stats::pick& p)
{
    return QStringList{p.head, p.date.toString(Qt::ISODate), p.coursename, QString::number(p.par), QString::number(p.total)}
        .join(QLatin1Char('|'));
}

QStringList rounds(const std::vector<stats::toprow>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QString::number(r.round);
    return out;
}

QStringList rounds(const std::vector<stats::lastround>& rows)
{
    QStringList out;
    for (const auto& r : rows)
        out << QString::number(r.round);
    return out;
}

// Quick posts of 18 holes: (date, par, ags) each.
void quick(tableset& s, const QString& player, const std::vector<std::tuple<QDate, int, int>>& rounds)
{
    int n = 0;
    for (const auto& [date, par, ags] : rounds)
        season::quick(s, player, ++n, date, par, ags);
}

} // namespace

class tst_statsfigures : public QObject {
    Q_OBJECT

private slots:
    void thisyear();
    void yearwithoutrounds();
    void lastfiverounds();
    void tieonfifthdate();
    void toprounds();
    void rankedagainstpar();
    void tiefortenth();
    void bestworst_data();
    void bestworst();
    void deletedcourse();
    void quickpostsonly();
    void no18holeround();
    void missinggolfer();
};

// Every figure of "This Year": the nine counts in the hole classes and strokes by par only, the
// quick and one-time posts in rounds, par and score only, last year's round nowhere.
void tst_statsfigures::thisyear()
{
    history h;
    const stats::season y = h.load(season::ann).year;
    QCOMPARE(y.rounds, 4);
    QCOMPARE(t(y.paravg), QStringLiteral("71.3")); // 285 / 4 = 71.25, half up
    QCOMPARE(t(y.score), QStringLiteral("87.0"));
    QCOMPARE(t(y.fairways), QStringLiteral("9.0"));
    QCOMPARE(t(y.greens), QStringLiteral("7.5"));
    QCOMPARE(t(y.putts), QStringLiteral("31.0"));
    // Over rounds 2, 3 and 4: an ace on a par 3 is an eagle, on a par 4 no class.
    const QStringList classes{t(y.classes[0]), t(y.classes[1]), t(y.classes[2]),
                              t(y.classes[3]), t(y.classes[4]), t(y.classes[5])};
    QCOMPARE(classes, (QStringList{"0.7", "0.7", "7.0", "4.0", "1.0", "1.3"}));
    QCOMPARE(t(y.strokes[0]), QStringLiteral("4.3")); // 34 / 8
    QCOMPARE(t(y.strokes[1]), QStringLiteral("4.4")); // 127 / 29
    QCOMPARE(t(y.strokes[2]), QStringLiteral("5.5")); // 44 / 8
}

// A year without rounds shows 0 rounds and every average 0, while the lists of all time stay.
void tst_statsfigures::yearwithoutrounds()
{
    history h;
    const stats::figures f = h.load(season::ann, year + 1);
    QCOMPARE(f.year.rounds, 0);
    for (qint64 v : {f.year.paravg, f.year.score, f.year.fairways, f.year.greens, f.year.putts})
        QCOMPARE(v, 0);
    for (qint64 v : f.year.classes)
        QCOMPARE(v, 0);
    for (qint64 v : f.year.strokes)
        QCOMPARE(v, 0);
    QCOMPARE(rounds(f.last), (QStringList{"3", "2", "1"}));
    QVERIFY(f.topyear.empty());
    QCOMPARE(f.top.size(), size_t(5));
}

// The 18-hole rounds with statistics of any year, newest first, with their hole classes.
void tst_statsfigures::lastfiverounds()
{
    history h;
    const stats::figures f = h.load(season::ann);
    QCOMPARE(rounds(f.last), (QStringList{"3", "2", "1"}));
    const stats::lastround& r = f.last[0];
    QCOMPARE(r.date, QDate(year, 4, 1));
    QCOMPARE(r.coursename, QStringLiteral("Pine Ridge"));
    QCOMPARE(r.score, 81); // the statistics record's gross score
    QCOMPARE(r.gir, 9);
    QCOMPARE(r.fwyhit, 10);
    QCOMPARE(r.putts, 30);
    QCOMPARE(r.holes.eagles, 1);
    QCOMPARE(r.holes.pars, 9);
    QCOMPARE(r.holes.bogeys, 4);
    QCOMPARE(r.holes.other(), 3);
    QCOMPARE(f.last[2].holes.bogeys, 18);
}

// Two rounds on the date of the fifth newest: six rows, the higher round number first.
void tst_statsfigures::tieonfifthdate()
{
    fixture::database db;
    tableset s(db.folder());
    season::golfer(s, season::ann, "Ann", "Archer", 2);
    const int days[] = {1, 2, 3, 3, 4, 5, 6}; // rounds 1 to 7; rounds 3 and 4 share the fifth date
    for (int i = 0; i < 7; ++i)
        season::post(s, season::ann, {i + 1, QDate(year, 5, days[i]), 18, 72, 80 + i, QStringLiteral("000101"),
                                      QStringLiteral("Oak Creek"), season::fours(4), 9, 9, 30});
    stats::opentables(s);
    const stats::figures f = *stats::load(s, season::ann, year);
    QCOMPARE(rounds(f.last), (QStringList{"7", "6", "5", "4", "3"}));
    // The oldest round is not taken.
    season::post(s, season::ann, {8, QDate(year, 5, 3), 18, 72, 90, QStringLiteral("000101"), QStringLiteral("Oak Creek"),
                                  season::fours(5), 1, 1, 40});
    QCOMPARE(rounds((*stats::load(s, season::ann, year)).last), (QStringList{"7", "6", "5", "8", "4", "3"}));
}

// Ranked by strokes over par; quick and one-time posts with statistics and counts 0; this
// year's list leaves last year's round out.
void tst_statsfigures::toprounds()
{
    history h;
    const stats::figures f = h.load(season::ann);
    QCOMPARE(rounds(f.top), (QStringList{"3", "2", "6", "1", "5"}));
    QCOMPARE(rounds(f.topyear), (QStringList{"3", "2", "6"}));
    const stats::toprow& best = f.top[0];
    QCOMPARE(best.coursename, QStringLiteral("Pine Ridge"));
    QCOMPARE(best.par, 70);
    QCOMPARE(best.ags, 80);
    QCOMPARE(best.opar(), 10);
    QCOMPARE((std::array{best.gir, best.fwyhit, best.putt}), (std::array{9, 10, 30}));
    QCOMPARE(best.holes, (stats::holeclasses{1, 0, 9, 4, 0, 1, 2}));
    const stats::toprow& onetime = f.top[2];
    QCOMPARE(onetime.coursename, QStringLiteral("Mystery Muni"));
    QCOMPARE((std::array{onetime.gir, onetime.fwyhit, onetime.putt}), (std::array{0, 0, 0}));
    QCOMPARE(onetime.holes, stats::holeclasses{});
}

// Equal strokes over par: the lower adjusted score first; equal on both, the newer round first.
void tst_statsfigures::rankedagainstpar()
{
    fixture::database db;
    tableset s(db.folder());
    season::golfer(s, season::ann, "Ann", "Archer", 2);
    quick(s, season::ann, {{QDate(year, 1, 1), 72, 75}, {QDate(year, 1, 2), 70, 73}, {QDate(year, 1, 3), 72, 75}});
    stats::opentables(s);
    const stats::figures f = *stats::load(s, season::ann, year);
    QCOMPARE(rounds(f.top), (QStringList{"2", "3", "1"}));
    // Both tied rounds stay in the list, but only one is the best "Score".
    QCOMPARE(f.best.front().round, 2);
    QCOMPARE(f.worst.front().round, 3); // 75, the newer of the two
}

// Two rounds tie for tenth place on both keys: eleven rows; the twelfth round stays out.
void tst_statsfigures::tiefortenth()
{
    fixture::database db;
    tableset s(db.folder());
    season::golfer(s, season::ann, "Ann", "Archer", 2);
    std::vector<std::tuple<QDate, int, int>> r;
    for (int i = 0; i < 9; ++i)
        r.push_back({QDate(year - 1, 1, 1).addDays(i), 72, 80 + i}); // rounds 1 to 9
    r.push_back({QDate(year, 1, 1), 72, 95});                        // 10
    r.push_back({QDate(year, 1, 2), 72, 95});                        // 11
    r.push_back({QDate(year, 1, 3), 72, 96});                        // 12
    quick(s, season::ann, r);
    stats::opentables(s);
    const stats::figures f = *stats::load(s, season::ann, year);
    QCOMPARE(rounds(f.top), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "11", "10"}));
    // This year's three: the tie for third is the tie for first here.
    QCOMPARE(rounds(f.topyear), (QStringList{"11", "10", "12"}));
}

// Each row of "Best" and " Worst": the round its measure picks (the newer of equal figures), with
// the course's current name and women's par; the "Score" rows keep the name and par of the round.
void tst_statsfigures::bestworst_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("worst");
    const QString y = QString::number(year), ly = QString::number(year - 1);
    auto r = [](const QString& head, const QString& date, const char* course, int par, int total) {
        return QStringList{head, date, QLatin1String(course), QString::number(par), QString::number(total)}.join('|');
    };
    QTest::newRow("Score") << 0 << r("Score", y + "-04-01", "Pine Ridge", 70, 80) << r("", y + "-05-10", "Oak Creek", 72, 95);
    QTest::newRow("Fairways") << 1 << r("Fairways", y + "-04-01", "Pine Ridge", 71, 10) << r("", ly + "-06-01", "Oak Creek", 74, 5);
    QTest::newRow("Greens") << 2 << r("Greens", y + "-04-01", "Pine Ridge", 71, 9) << r("", ly + "-06-01", "Oak Creek", 74, 2);
    QTest::newRow("Putts") << 3 << r("Putts", y + "-04-01", "Pine Ridge", 71, 30) << r("", ly + "-06-01", "Oak Creek", 74, 36);
    QTest::newRow("Eagles") << 4 << r("Eagles", y + "-04-01", "Pine Ridge", 71, 1) << r("", y + "-05-01", "Oak Creek", 74, 0);
    QTest::newRow("Birdies") << 5 << r("Birdies", y + "-05-01", "Oak Creek", 74, 1) << r("", y + "-04-01", "Pine Ridge", 71, 0);
    QTest::newRow("Pars") << 6 << r("Pars", y + "-03-01", "Oak Creek", 74, 10) << r("", ly + "-06-01", "Oak Creek", 74, 0);
    // The best bogeys row passes over the nine (also 4 bogeys, and newer).
    QTest::newRow("Bogeys") << 7 << r("Bogeys", y + "-04-01", "Pine Ridge", 71, 4) << r("", ly + "-06-01", "Oak Creek", 74, 18);
    QTest::newRow("Doubles") << 8 << r("Doubles", y + "-04-01", "Pine Ridge", 71, 0) << r("", y + "-05-01", "Oak Creek", 74, 2);
    QTest::newRow("Triples") << 9 << r("Triples", y + "-05-01", "Oak Creek", 74, 0) << r("", y + "-04-01", "Pine Ridge", 71, 1);
    QTest::newRow("Other") << 10 << r("Other", y + "-05-01", "Oak Creek", 74, 0) << r("", y + "-04-01", "Pine Ridge", 71, 2);
}

void tst_statsfigures::bestworst()
{
    QFETCH(int, row);
    QFETCH(QString, best);
    QFETCH(QString, worst);
    history h;
    const stats::figures f = h.load(season::ann);
    QCOMPARE(f.best.size(), size_t(11));
    QCOMPARE(f.worst.size(), size_t(11));
    QCOMPARE(pickrow(f.best[size_t(row)]), best);
    QCOMPARE(pickrow(f.worst[size_t(row)]), worst);
}

// A round whose course was deleted still competes, with a blank course and par 0, but for the
// "Score" row, which shows what was stored with the round.
void tst_statsfigures::deletedcourse()
{
    history h;
    h.set.open("courseinfo");
    h.set.markwhere("courseinfo", "course = ?", {"000102"});
    const stats::figures f = h.load(season::ann);
    QCOMPARE(pickrow(f.best[0]), QString("Score|%1-04-01|Pine Ridge|70|80").arg(year));
    QCOMPARE(pickrow(f.best[1]), QString("Fairways|%1-04-01||0|10").arg(year));
}

// Quick posts only: top rounds with zeros; on "Best/Worst" only "Score" has a round.
void tst_statsfigures::quickpostsonly()
{
    history h;
    const stats::figures f = h.load(season::bob);
    QCOMPARE(rounds(f.top), (QStringList{"2", "1"})); // +21 before +27
    for (const stats::toprow& r : f.top) {
        QCOMPARE((std::array{r.gir, r.fwyhit, r.putt}), (std::array{0, 0, 0}));
        QCOMPARE(r.holes, stats::holeclasses{});
    }
    QVERIFY(f.last.empty());
    QCOMPARE(f.year.rounds, 2);
    QCOMPARE(f.year.fairways, 0);
    QCOMPARE(f.year.strokes[1], 0);
    QCOMPARE(pickrow(f.best[0]), QString("Score|%1-02-08|Pine Ridge|70|91").arg(year));
    QCOMPARE(pickrow(f.worst[0]), QString("|%1-02-01|Oak Creek|72|99").arg(year));
    for (size_t i = 1; i < f.best.size(); ++i) {
        QCOMPARE(f.best[i].round, 0);
        QCOMPARE(pickrow(f.best[i]).section('|', 1), QStringLiteral("||0|0"));
        QCOMPARE(pickrow(f.worst[i]), QStringLiteral("|||0|0"));
    }
}

// No 18-hole round: both top lists empty, both "Best/Worst" lists start at "Fairways" (blank),
// and the nine can be picked on the hole rows but not on the best "Bogeys" row.
void tst_statsfigures::no18holeround()
{
    history h;
    const stats::figures f = h.load(season::cal);
    QVERIFY(f.top.empty());
    QVERIFY(f.topyear.empty());
    QVERIFY(f.last.empty());
    QCOMPARE(f.best.size(), size_t(10));
    QCOMPARE(f.worst.size(), size_t(10));
    QCOMPARE(pickrow(f.best[0]), QStringLiteral("Fairways|||0|0"));
    QCOMPARE(pickrow(f.best[5]), QString("Pars|%1-06-01|Oak Creek|72|9").arg(year)); // a man: the men's par
    QCOMPARE(pickrow(f.best[6]), QStringLiteral("Bogeys|||0|0"));
    QCOMPARE(pickrow(f.worst[6]), QString("|%1-06-01|Oak Creek|72|0").arg(year));
    QCOMPARE(f.year.rounds, 0);
    QCOMPARE(t(f.year.classes[2]), QStringLiteral("9.0"));
}

void tst_statsfigures::missinggolfer()
{
    history h;
    stats::opentables(h.set);
    QVERIFY(stats::load(h.set, QStringLiteral("000099"), year).isabsent());
}

QTEST_GUILESS_MAIN(tst_statsfigures)
#include "tst_statsfigures.moc"
