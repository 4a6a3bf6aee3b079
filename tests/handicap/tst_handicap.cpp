#include "fixture.h"
#include "handicap/handicap.h"
#include "handicap/tables.h"
#include "store/rows.h"

#include <QtTest>

using handicap::variant;
using store::tableset;

Q_DECLARE_METATYPE(handicap::variant)
Q_DECLARE_METATYPE(handicap::side)

namespace {

const QDate today(2026, 6, 30);

// An 18-hole round age days old; recno doubles as the age, so recno 1 is the newest. On rating
// 70.0 and slope 113 the differential is ags - 70.
handicap::round r18(qint64 age, int ags, bool counted = true)
{
    return handicap::round{age, today.addDays(-age), int(1000 - age), 18, counted, ags, 700, 113, 0, {}};
}

handicap::round stored(handicap::round r, handicap::tenths diff, const QString& pick)
{
    r.diff = diff;
    r.pick = pick;
    return r;
}

const handicap::mark& at(const handicap::result& res, qint64 recno)
{
    static const handicap::mark none;
    for (const auto& m : res.rounds)
        if (m.recno == recno)
            return m;
    return none;
}

QStringList picks(const handicap::result& res)
{
    QStringList out;
    for (const auto& m : res.rounds)
        out << m.pick;
    return out;
}

// A round of golfer id in the table; diff and pick as an earlier computation left them.
qint64 putround(tableset& s, const QString& id, int number, const QDate& date, int ags, double rating, int slope,
                int holes = 18, double diff = 0, const QString& pick = QStringLiteral(""))
{
    return fixture::put(s, QStringLiteral("scorehdr"),
                        {{"player", id}, {"round", number}, {"date", date}, {"holes", holes}, {"posttype", "1"},
                         {"ags", ags}, {"rating", rating}, {"slope", slope}, {"diff", diff}, {"pick", pick}});
}

struct stamp {
    double diff;
    QString pick;
    bool operator==(const stamp&) const = default;
};

char* toString(const stamp& st) // found by QCOMPARE
{
    return QTest::toString(QStringLiteral("%1 \"%2\"").arg(st.diff).arg(st.pick));
}

stamp stampof(tableset& s, qint64 recno)
{
    const store::row r = *s.fetch(QStringLiteral("scorehdr"), recno);
    return {r.value("diff").toDouble(), r.value("pick").toString()};
}

} // namespace

class tst_handicap : public QObject {
    Q_OBJECT
private slots:
    void differential_data();
    void differential();
    void workedexample();
    void fifthroundswitches();
    void unratedround_data();
    void unratedround();
    void counttable_data();
    void counttable();
    void variants_data();
    void variants();
    void newestbydate();
    void negative();
    void calccrsesc_data();
    void calccrsesc();
    void calcags_data();
    void calcags();

    void calcphiontables();
    void calcphisameday();
    void calcphimatchescore_data();
    void calcphimatchescore();
    void calcphiunknowngolfer();
    void calcphilocked();
    void setpar_data();
    void setpar();
    void setparcard();
};

void tst_handicap::differential_data()
{
    QTest::addColumn<int>("ags");
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("tenths");
    QTest::newRow("85 on 71.2/128") << 85 << 71.2 << 128 << 122;
    QTest::newRow("92 on 70.5/131") << 92 << 70.5 << 131 << 185;
    QTest::newRow("88 on 69.8/125") << 88 << 69.8 << 125 << 165;
    QTest::newRow("95 on 72.0/135") << 95 << 72.0 << 135 << 193;
    QTest::newRow("90 on 70.1/127") << 90 << 70.1 << 127 << 177;
    // Exactly 5.65 in decimal; in binary (78 - 71.7) * 113 / 126 comes out just below it.
    QTest::newRow("half rounds up") << 78 << 71.7 << 126 << 57;
    QTest::newRow("negative half rounds away from zero") << 65 << 71.5 << 130 << -57;
    QTest::newRow("below the rating") << 70 << 70.4 << 113 << -4;
}

void tst_handicap::differential()
{
    QFETCH(int, ags);
    QFETCH(double, rating);
    QFETCH(int, slope);
    QFETCH(int, tenths);
    QCOMPARE(handicap::differential(ags, handicap::totenths(rating), slope), tenths);
}

void tst_handicap::workedexample()
{
    const int ags[] = {85, 92, 88, 95, 90};
    const double rating[] = {71.2, 70.5, 69.8, 72.0, 70.1};
    const int slope[] = {128, 131, 125, 135, 127};
    std::vector<handicap::round> rs;
    for (int i = 0; i < 5; ++i)
        rs.push_back(stored({i + 1, today.addDays(-i), 10 - i, 18, true, ags[i], handicap::totenths(rating[i]), slope[i], 0, {}},
                            999, "4"));
    for (variant v : {variant::A, variant::C}) {
        const auto res = handicap::compute(rs, v, 200);
        QCOMPARE(res.index, 117);
        QVERIFY(!res.fromstart);
        QCOMPARE(picks(res).join(','), QString("1,,,,"));
        QList<handicap::tenths> diffs;
        for (const auto& m : res.rounds) {
            diffs << m.diff;
            QVERIFY(m.changed);
        }
        QCOMPARE(diffs, (QList<handicap::tenths>{122, 185, 165, 193, 177}));
    }
}

void tst_handicap::unratedround_data()
{
    QTest::addColumn<variant>("v");
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("index");
    // A one-time round saved without rating and slope counts for nothing: only the variants that
    // admit every posting type take it.
    for (variant v : {variant::A, variant::B, variant::C, variant::D, variant::E}) {
        const bool window = handicap::takesonlycounting(v);
        QTest::addRow("one-time, not counted, %c", char('A' + int(v))) << v << false << (window ? 4 : 5) << (window ? 200 : 173);
        // A tee whose slope was never entered: every variant takes it.
        QTest::addRow("tee without slope, %c", char('A' + int(v))) << v << true << 5 << 173;
    }
}

// Four rated rounds and one without a slope: taken and counted (one differential used), its own
// differential left as stored and never picked.
void tst_handicap::unratedround()
{
    QFETCH(variant, v);
    QFETCH(bool, counted);
    QFETCH(int, taken);
    QFETCH(int, index);
    std::vector<handicap::round> rs{r18(1, 90), r18(3, 88), r18(5, 91), r18(7, 95)};
    handicap::round unrated = stored(r18(2, 80, counted), 0, "2");
    unrated.rating = 0;
    unrated.slope = 0;
    rs.push_back(unrated);
    const auto res = handicap::compute(rs, v, 200);
    QCOMPARE(res.taken, taken);
    QCOMPARE(res.index, index);
    QCOMPARE(at(res, 2).diff, 0);
    QCOMPARE(at(res, 2).pick, taken == 5 || handicap::clearsmarks(v) ? QString() : QString("2"));
    QCOMPARE(picks(res).count("1"), taken == 5 ? 1 : 0);
}

void tst_handicap::fifthroundswitches()
{
    // Four counted rounds and nines: the starting index, though the differentials are written.
    std::vector<handicap::round> rs{r18(1, 90), r18(3, 88), r18(5, 91), r18(7, 95)};
    for (qint64 age : {2, 4, 6}) {
        auto nine = stored(r18(age, 40), 35, "2");
        nine.holes = 9;
        rs.push_back(nine);
    }
    auto res = handicap::compute(rs, variant::A, 200);
    QCOMPARE(res.index, 200);
    QVERIFY(res.fromstart);
    QCOMPARE(res.taken, 4);
    QCOMPARE(at(res, 1).diff, 200);
    QVERIFY(at(res, 1).changed);
    for (qint64 age : {2, 4, 6}) { // nines are never taken
        QCOMPARE(at(res, age).diff, 35);
        QCOMPARE(at(res, age).pick, QString("2"));
        QVERIFY(!at(res, age).changed);
    }

    rs.push_back(r18(9, 83));
    res = handicap::compute(rs, variant::A, 200);
    QVERIFY(!res.fromstart);
    QCOMPARE(res.index, 125); // 13.0 x 0.96 = 12.48
    QCOMPARE(at(res, 9).pick, QString("1"));

    // A round without a slope is taken and counted, but has no differential of its own: it keeps
    // the one it holds and is never picked, so the lowest of the others is (18.0 x 0.96).
    rs.back().slope = 0;
    rs.back().diff = 55;
    rs.back().pick = "3";
    res = handicap::compute(rs, variant::E, 200);
    QCOMPARE(res.taken, 5);
    QCOMPARE(res.used, 1);
    QCOMPARE(res.index, 173);
    QCOMPARE(at(res, 9).diff, 55);
    QCOMPARE(at(res, 9).pick, QString());
    QCOMPARE(at(res, 3).pick, QString("1"));

    // Nothing picked: five rounds taken, none of which counts for the handicap.
    std::vector<handicap::round> off;
    for (qint64 age = 1; age <= 5; ++age)
        off.push_back(stored(r18(age, 80 + int(age), false), 0, "1"));
    res = handicap::compute(off, variant::C, 153);
    QCOMPARE(res.taken, 5);
    QCOMPARE(res.used, 1);
    QCOMPARE(res.picked, 0);
    QCOMPARE(res.index, 153);
    QCOMPARE(picks(res).join(','), QString(",,,,"));

    QCOMPARE(handicap::compute({}, variant::B, 187).index, 187);
}

void tst_handicap::counttable_data()
{
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("used");
    const int table[][2] = {{4, 0}, {5, 1}, {6, 1}, {7, 2}, {8, 2}, {9, 3}, {10, 3}, {11, 4}, {12, 4}, {13, 5},
                            {14, 5}, {15, 6}, {16, 6}, {17, 7}, {18, 8}, {19, 9}, {20, 10}, {25, 10}};
    for (const auto& row : table)
        QTest::addRow("%d rounds", row[0]) << row[0] << row[1];
}

void tst_handicap::counttable()
{
    QFETCH(int, taken);
    QFETCH(int, used);
    // Differentials rise with age, so the newest rounds are the lowest.
    std::vector<handicap::round> rs;
    for (int age = 1; age <= taken; ++age)
        rs.push_back(r18(age, 80 + age));
    const auto res = handicap::compute(rs, variant::A, 200);
    QCOMPARE(res.taken, std::min(taken, 20));
    QCOMPARE(res.picked, used);
    for (int age = 1; age <= taken; ++age)
        QCOMPARE(at(res, age).pick, age <= used ? QString::number(age) : QString());
}

// One history, newest first (recno = age in days):
//   1      nine-hole round, diff 1.0, stale mark "2"
//   2      posttype "0", ags 73 (3.0), stored diff 0, stale mark "5"
//   3..21  counted, ags 80..98 (10.0 .. 28.0)
//   22     counted, ags 78 (8.0), stored diff 0: the twentieth counted round
//   23     counted, stored diff 50.0, stale mark "3": outside the newest 20 in every variant
void tst_handicap::variants_data()
{
    QTest::addColumn<variant>("v");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("diff2");
    QTest::addColumn<QString>("pick2");
    QTest::addColumn<int>("diff22");
    QTest::addColumn<QString>("pick22");
    QTest::addColumn<QString>("stale"); // marks of the nine and of round 23
    // A and E: 3.0 and 10.0 .. 18.0 -> 12.9 x 0.96; B and D: 8.0 and 10.0 .. 18.0 -> 13.4 x 0.96;
    // C: round 2 counted but not picked, 10.0 .. 19.0 -> 14.5 x 0.96.
    QTest::newRow("A") << variant::A << 124 << 30 << "1" << 0 << "" << "2,3";
    QTest::newRow("B") << variant::B << 129 << 0 << "5" << 80 << "1" << "2,3";
    QTest::newRow("C") << variant::C << 139 << 30 << "" << 0 << "" << ",";
    QTest::newRow("D") << variant::D << 129 << 0 << "" << 80 << "1" << ",";
    QTest::newRow("E") << variant::E << 124 << 30 << "1" << 0 << "" << ",";
}

void tst_handicap::variants()
{
    QFETCH(variant, v);
    QFETCH(int, index);
    QFETCH(int, diff2);
    QFETCH(QString, pick2);
    QFETCH(int, diff22);
    QFETCH(QString, pick22);
    QFETCH(QString, stale);
    std::vector<handicap::round> rs;
    auto nine = stored(r18(1, 36), 10, "2");
    nine.holes = 9;
    rs.push_back(nine);
    rs.push_back(stored(r18(2, 73, false), 0, "5"));
    for (int age = 3; age <= 21; ++age)
        rs.push_back(r18(age, 77 + age));
    rs.push_back(r18(22, 78));
    rs.push_back(stored(r18(23, 100), 500, "3"));
    std::reverse(rs.begin(), rs.end()); // the order given does not matter

    const auto res = handicap::compute(rs, v, 200);
    QCOMPARE(res.taken, 20);
    QCOMPARE(res.picked, 10);
    QCOMPARE(res.index, index);
    QCOMPARE(at(res, 2).diff, diff2);
    QCOMPARE(at(res, 2).pick, pick2);
    QCOMPARE(at(res, 22).diff, diff22);
    QCOMPARE(at(res, 22).pick, pick22);
    QCOMPARE(at(res, 1).pick + "," + at(res, 23).pick, stale);
    QCOMPARE(at(res, 1).diff, 10);
    QCOMPARE(at(res, 23).diff, 500);
    QCOMPARE(res.rounds.front().recno, 1);
}

void tst_handicap::newestbydate()
{
    // Twenty rounds 1 to 20 days old, posted in date order; then a round dated 30 days back and
    // one dated 5 days back are posted late. The date decides: the first is not taken, the second
    // is, and the oldest of the twenty drops out of the window.
    std::vector<handicap::round> rs;
    for (int age = 1; age <= 20; ++age)
        rs.push_back(r18(age, 90));
    auto old = r18(30, 71);
    old.number = 2000;
    auto late = r18(50, 72);
    late.date = today.addDays(-5);
    late.number = 2001;
    rs.push_back(old);
    rs.push_back(late);
    auto res = handicap::compute(rs, variant::B, 200);
    QCOMPARE(at(res, 30).diff, 0);
    QCOMPARE(at(res, 50).diff, 20);
    QCOMPARE(at(res, 50).pick, QString("1"));
    QCOMPARE(at(res, 20).diff, 0);
    QCOMPARE(at(res, 19).diff, 200);

    // Equal dates: the higher round number is the newer.
    rs.pop_back();
    rs.pop_back();
    auto twin = r18(40, 71);
    twin.date = rs.back().date;
    twin.number = rs.back().number - 1;
    rs.push_back(twin);
    res = handicap::compute(rs, variant::A, 200);
    QCOMPARE(at(res, 20).diff, 200);
    QCOMPARE(at(res, 40).diff, 0);
    twin.number += 2;
    rs.back() = twin;
    res = handicap::compute(rs, variant::A, 200);
    QCOMPARE(at(res, 20).diff, 0);
    QCOMPARE(at(res, 40).diff, 10);
}

void tst_handicap::negative()
{
    std::vector<handicap::round> rs{r18(1, 85), r18(2, 88), r18(3, 84), r18(4, 90), r18(5, 86)};
    auto low = r18(6, 70);
    low.rating = 704; // -0.4
    auto next = r18(7, 72);
    next.rating = 709; // 1.1
    rs.push_back(low);
    rs.push_back(next);
    const auto res = handicap::compute(rs, variant::D, 200);
    QCOMPARE(at(res, 6).diff, -4);
    QCOMPARE(at(res, 6).pick, QString("1"));
    QCOMPARE(at(res, 7).pick, QString("2"));
    QCOMPARE(res.index, 3); // 0.35 x 0.96 = 0.336

    // All below the rating: the index itself is negative.
    std::vector<handicap::round> plus;
    for (int age = 1; age <= 5; ++age)
        plus.push_back(r18(age, 68));
    QCOMPARE(handicap::compute(plus, variant::A, 200).index, -19); // -2.0 x 0.96 = -1.92
}

void tst_handicap::calccrsesc_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("handicap");
    QTest::addColumn<QString>("limit");
    QTest::newRow("13.72") << 12.4 << 125 << 14 << "7";
    QTest::newRow("9.24") << 8.7 << 120 << 9 << "double bogey";
    QTest::newRow("exactly 10 from a half") << 9.5 << 113 << 10 << "7";
    QTest::newRow("9.4") << 9.4 << 113 << 9 << "double bogey";
    QTest::newRow("19") << 19.0 << 113 << 19 << "7";
    QTest::newRow("20") << 20.0 << 113 << 20 << "8";
    QTest::newRow("30") << 30.0 << 113 << 30 << "9";
    QTest::newRow("39") << 39.0 << 113 << 39 << "9";
    QTest::newRow("exactly 40 from a half") << 39.5 << 113 << 40 << "10";
    QTest::newRow("54.0 on 155") << 54.0 << 155 << 74 << "10";
    QTest::newRow("negative half") << -0.5 << 113 << -1 << "double bogey";
    QTest::newRow("negative") << -3.0 << 130 << -3 << "double bogey";
    QTest::newRow("no slope") << 12.4 << 0 << 0 << "double bogey";
}

void tst_handicap::calccrsesc()
{
    QFETCH(double, index);
    QFETCH(int, slope);
    QFETCH(int, handicap);
    QFETCH(QString, limit);
    const auto c = handicap::calccrsesc(index, slope);
    QCOMPARE(c.handicap, handicap);
    QCOMPARE(c.limit, limit);
}

void tst_handicap::calcags_data()
{
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("par");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("useesc");
    QTest::addColumn<int>("ags");
    QTest::newRow("no esc") << 11 << 4 << "double bogey" << 0 << 11;
    QTest::newRow("double bogey caps") << 8 << 4 << "double bogey" << 1 << 6;
    QTest::newRow("under double bogey") << 6 << 4 << "double bogey" << 1 << 6;
    QTest::newRow("7 caps") << 9 << 5 << "7" << 1 << 7;
    QTest::newRow("7 on a par 3") << 7 << 3 << "7" << 1 << 7;
    QTest::newRow("10 caps") << 12 << 5 << "10" << 1 << 10;
    QTest::newRow("under 10") << 9 << 5 << "10" << 1 << 9;
    QTest::newRow("par 0 under double bogey") << 5 << 0 << "double bogey" << 1 << 2;
    QTest::newRow("useesc not 1") << 11 << 4 << "7" << 2 << 11;
}

void tst_handicap::calcags()
{
    QFETCH(int, strokes);
    QFETCH(int, par);
    QFETCH(QString, limit);
    QFETCH(int, useesc);
    QFETCH(int, ags);
    QCOMPARE(handicap::calcags(strokes, par, limit, useesc), ags);
}

void tst_handicap::calcphiontables()
{
    fixture::database db;
    tableset s(db.folder());
    fixture::errors errs;
    fixture::put(s, "player", {{"player", "000001"}, {"startphi", 20}, {"handicap", 5.5}});
    fixture::put(s, "player", {{"player", "000002"}, {"startphi", 20}, {"handicap", 6.6}});
    // The worked example, newest first, with a nine among them and stale values everywhere.
    const QDate d(2026, 5, 1);
    QList<qint64> mine{putround(s, "000001", 1, d, 85, 71.2, 128, 18, 40.0, "7"),
                       putround(s, "000001", 2, d.addDays(-1), 92, 70.5, 131, 18, 18.5, "1"),
                       putround(s, "000001", 3, d.addDays(-2), 88, 69.8, 125),
                       putround(s, "000001", 4, d.addDays(-3), 95, 72.0, 135),
                       putround(s, "000001", 5, d.addDays(-4), 90, 70.1, 127)};
    const qint64 nine = putround(s, "000001", 6, d.addDays(-2), 44, 35.0, 120, 9, 3.3, "2");
    // A slope typed as negative has no differential: taken and counted, never picked, its stored
    // differential (the lowest) left as it is.
    const qint64 negative = putround(s, "000001", 8, d.addDays(-1), 60, 70.0, -113, 18, 2.2, "4");
    const qint64 theirs = putround(s, "000002", 1, d, 80, 70.0, 113, 18, 1.0, "9");
    // A deleted round, newest and lowest, takes no part.
    const qint64 gone = putround(s, "000001", 7, d.addDays(1), 70, 70.0, 113, 18, 4.4, "3");
    QVERIFY(s.mark("scorehdr", gone));
    s.close("scorehdr");

    QCOMPARE(handicap::calcphi(s, "000001", variant::B), std::optional(11.7));
    QVERIFY(errs.seen.empty());
    QCOMPARE(stampof(s, mine[0]), (stamp{12.2, "1"}));
    QCOMPARE(stampof(s, mine[1]), (stamp{18.5, ""}));
    QCOMPARE(stampof(s, mine[4]), (stamp{17.7, ""}));
    QCOMPARE(stampof(s, nine), (stamp{3.3, "2"}));
    QCOMPARE(stampof(s, negative), (stamp{2.2, ""}));
    QCOMPARE(stampof(s, theirs), (stamp{1.0, "9"}));
    QCOMPARE(s.selectone("SELECT diff, pick FROM main.scorehdr WHERE recno = ?", {gone})->value("pick").toString(),
             QString("3"));
    // The caller stores the index where it belongs.
    QCOMPARE(s.scalar("SELECT group_concat(handicap) FROM player")->toString(), QString("5.5,6.6"));

    // Clearing variants clear only this golfer's marks; a second run finds nothing to write.
    QCOMPARE(handicap::calcphi(s, "000001", variant::C), std::optional(11.7));
    QCOMPARE(stampof(s, nine), (stamp{3.3, ""}));
    QCOMPARE(stampof(s, theirs), (stamp{1.0, "9"}));
    const auto before = s.select("SELECT * FROM scorehdr ORDER BY recno");
    QCOMPARE(handicap::calcphi(s, "000001", variant::C), std::optional(11.7));
    QCOMPARE(s.select("SELECT * FROM scorehdr ORDER BY recno"), before);
}

void tst_handicap::calcphisameday()
{
    // Twenty-one rounds; the two oldest share a date and were stored in the opposite order of
    // their round numbers. The one with the lower number is the older and drops out.
    fixture::database db;
    tableset s(db.folder());
    fixture::put(s, "player", {{"player", "000003"}, {"startphi", 20}});
    const QDate d(2026, 5, 1);
    const qint64 second = putround(s, "000003", 2, d.addDays(-30), 81, 70.0, 113, 18, 99.0, "");
    const qint64 first = putround(s, "000003", 1, d.addDays(-30), 82, 70.0, 113, 18, 99.0, "");
    for (int n = 3; n <= 21; ++n)
        putround(s, "000003", n, d.addDays(n), 90, 70.0, 113);
    // 18 x 20.0 and 11.0: ten lowest average 19.1, x 0.96 = 18.336
    QCOMPARE(handicap::calcphi(s, "000003", variant::A), std::optional(18.3));
    QCOMPARE(stampof(s, second), (stamp{11.0, "1"}));
    QCOMPARE(stampof(s, first), (stamp{99.0, ""}));
}

void tst_handicap::calcphimatchescore_data()
{
    QTest::addColumn<variant>("v");
    for (variant v : {variant::A, variant::B, variant::C, variant::D, variant::E})
        QTest::addRow("%c", char('A' + int(v))) << v;
}

void tst_handicap::calcphimatchescore()
{
    // A mixed history: nines, rounds that do not count, one without a slope, pairs on one date,
    // marks and differentials of earlier computations, a deleted round. The tables must end up
    // as the computation over all the golfer's rounds says, whichever rounds the layer reads.
    QFETCH(variant, v);
    fixture::database db;
    tableset s(db.folder());
    fixture::put(s, "player", {{"player", "000004"}, {"startphi", 25.3}});
    const QDate d(2026, 5, 1);
    for (int n = 1; n <= 45; ++n) {
        const qint64 rec = putround(s, "000004", n, d.addDays(n - n % 2), n % 5 == 0 ? 44 : 70 + (n * 7) % 23,
                                    n % 5 == 0 ? 35.5 : 70.3, n == 44 ? 0 : 113 + n, n % 5 == 0 ? 9 : 18,
                                    n % 3 ? 0.0 : 7.7, n % 3 ? QStringLiteral("") : QString::number(1 + n % 10));
        if (n % 4 == 0)
            s.update("scorehdr", rec, {{"posttype", "0"}});
        if (n == 43)
            s.mark("scorehdr", rec);
    }
    std::vector<handicap::round> all;
    const auto rows = s.select("SELECT * FROM scorehdr WHERE player = '000004'");
    QVERIFY(rows);
    for (const auto& r : *rows)
        all.push_back({r["recno"].toLongLong(), r["date"].toDate(), r["round"].toInt(), r["holes"].toInt(),
                       store::counts(r["posttype"]), r["ags"].toInt(), handicap::totenths(r["rating"].toDouble()),
                       r["slope"].toInt(), handicap::totenths(r["diff"].toDouble()), r["pick"].toString()});
    const auto expected = handicap::compute(all, v, 253);
    QVERIFY(!expected.fromstart);

    QCOMPARE(handicap::calcphi(s, "000004", v), std::optional(handicap::fromtenths(expected.index)));
    int changed = 0;
    for (const auto& m : expected.rounds) {
        QCOMPARE(stampof(s, m.recno), (stamp{handicap::fromtenths(m.diff), m.pick}));
        changed += m.changed;
    }
    QVERIFY(changed > 10);
}

void tst_handicap::calcphiunknowngolfer()
{
    fixture::database db;
    tableset s(db.folder());
    const qint64 r = putround(s, "000009", 1, QDate(2026, 5, 1), 85, 71.2, 128, 18, 5.0, "1");
    QVERIFY(!handicap::calcphi(s, "000009", variant::C));
    QCOMPARE(stampof(s, r), (stamp{5.0, "1"}));
}

void tst_handicap::calcphilocked()
{
    // Another program is writing: the computation fails whole and says so.
    fixture::database db;
    tableset s(db.folder());
    fixture::put(s, "player", {{"player", "000001"}, {"startphi", 20}});
    const qint64 r = putround(s, "000001", 1, QDate(2026, 5, 1), 85, 71.2, 128, 18, 5.0, "1");
    for (int n = 2; n <= 5; ++n)
        putround(s, "000001", n, QDate(2026, 4, n), 90, 70.0, 113);
    tableset other(db.folder());
    QVERIFY(other.begin());
    fixture::errors errs;
    QVERIFY(!handicap::calcphi(s, "000001", variant::A));
    QVERIFY(!errs.seen.empty());
    QCOMPARE(errs.numberat(0), int(store::err_recinuse));
    other.rollback();
    QCOMPARE(stampof(s, r), (stamp{5.0, "1"}));
    QCOMPARE(handicap::calcphi(s, "000001", variant::A), std::optional(11.7));
}

void tst_handicap::setpar_data()
{
    QTest::addColumn<int>("holes");
    QTest::addColumn<handicap::side>("sd");
    QTest::addColumn<int>("gender");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("cfigname");
    QTest::addColumn<QString>("color");
    QTest::addColumn<int>("par");
    const auto front = handicap::side::front;
    const auto back = handicap::side::back;
    QTest::newRow("18 men") << 18 << front << 1 << "000001" << "" << "WHITE" << 72;
    QTest::newRow("18 women") << 18 << front << 2 << "000001" << "" << "WHITE" << 74;
    QTest::newRow("18 other gender") << 18 << back << 0 << "000001" << "" << "WHITE" << 74;
    QTest::newRow("18 unknown course") << 18 << front << 1 << "000099" << "" << "WHITE" << 0;
    QTest::newRow("front nine") << 9 << front << 1 << "000001" << "" << "WHITE" << 36;
    QTest::newRow("back nine men") << 9 << back << 1 << "000001" << "" << "WHITE" << 35;
    QTest::newRow("back nine women") << 9 << back << 2 << "000001" << "" << "WHITE" << 35;
    QTest::newRow("no configurations: name ignored") << 9 << front << 1 << "000001" << "EAST" << "WHITE" << 36;
    QTest::newRow("configuration") << 9 << back << 1 << "000002" << "NORTH/SOUTH" << "BLUE" << 34;
    QTest::newRow("other configuration") << 9 << back << 1 << "000002" << "SOUTH/EAST" << "BLUE" << 37;
    QTest::newRow("front row missing") << 9 << front << 1 << "000003" << "" << "RED" << 0;
    QTest::newRow("back row without front row") << 9 << back << 2 << "000003" << "" << "RED" << 35;
    QTest::newRow("no hole rows") << 9 << back << 1 << "000003" << "" << "GOLD" << 0;
}

namespace {

void puttee(tableset& s, const QString& course, const QString& cfig, const QString& color, const QString& side,
            const QList<int>& pars, int yards)
{
    store::row r{{"course", course}, {"cfigname", cfig}, {"color", color}, {"side", side}};
    for (int h = 1; h <= 9; ++h) {
        r.insert(QStringLiteral("h%1par").arg(h), pars.value(h - 1));
        r.insert(QStringLiteral("h%1yards").arg(h), yards);
    }
    fixture::put(s, "course", r);
}

void putcourses(tableset& s)
{
    fixture::put(s, "courseinfo", {{"course", "000001"}, {"par", 72}, {"wpar", 74}, {"config", 1}});
    fixture::put(s, "courseinfo", {{"course", "000002"}, {"par", 71}, {"wpar", 73}, {"config", 2}});
    fixture::put(s, "courseinfo", {{"course", "000003"}, {"par", 70}, {"wpar", 70}, {"config", 1}});
    // The back row first: rows are chosen by side, not by where they stand.
    puttee(s, "000001", "", "WHITE", "2", {5, 4, 3, 4, 4, 4, 3, 4, 4}, 350);
    puttee(s, "000001", "", "WHITE", "1", {4, 4, 3, 5, 4, 4, 3, 5, 4}, 400);
    puttee(s, "000001", "", "BLUE", "1", {5, 5, 5, 5, 5, 5, 5, 5, 5}, 500);
    puttee(s, "000002", "NORTH/SOUTH", "BLUE", "1", {4, 4, 4, 4, 4, 4, 4, 4, 4}, 380);
    puttee(s, "000002", "NORTH/SOUTH", "BLUE", "2", {4, 4, 4, 4, 4, 4, 4, 3, 3}, 360);
    puttee(s, "000002", "SOUTH/EAST", "BLUE", "1", {4, 4, 4, 4, 4, 4, 4, 4, 4}, 390);
    puttee(s, "000002", "SOUTH/EAST", "BLUE", "2", {4, 4, 4, 4, 4, 4, 4, 4, 5}, 370);
    puttee(s, "000003", "", "RED", "2", {4, 4, 4, 4, 4, 4, 4, 4, 3}, 300);
}

} // namespace

void tst_handicap::setpar()
{
    QFETCH(int, holes);
    QFETCH(handicap::side, sd);
    QFETCH(int, gender);
    QFETCH(QString, course);
    QFETCH(QString, cfigname);
    QFETCH(QString, color);
    QFETCH(int, par);
    fixture::database db;
    tableset s(db.folder());
    putcourses(s);
    QCOMPARE(handicap::setpar(s, holes, sd, gender, {course, cfigname, color}), std::optional(par));
}

void tst_handicap::setparcard()
{
    fixture::database db;
    tableset s(db.folder());
    putcourses(s);
    const auto card = [&](const char* course, const char* cfig, const char* color) {
        const auto c = handicap::setparcard(s, {course, cfig, color});
        return c ? QString("%1/%2").arg(c->par).arg(c->yards) : QString("failed");
    };
    QCOMPARE(card("000001", "", "WHITE"), QString("71/6750"));
    QCOMPARE(card("000002", "SOUTH/EAST", "BLUE"), QString("73/6840"));
    QCOMPARE(card("000003", "", "RED"), QString("35/2700"));
    QCOMPARE(card("000003", "", "GOLD"), QString("0/0"));
}

QTEST_GUILESS_MAIN(tst_handicap)
#include "tst_handicap.moc"
