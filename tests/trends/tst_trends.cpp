// The trend graph: the 26 kinds read from a small history, the line through them, the wording of
// the trend, where the graph draws, and the report run over all kinds.
#include "controls.h"
#include "fixture.h"
#include "trendfixture.h"

#include "widgets/lineargraph.h"

#include <QLabel>
#include <QtTest>

using namespace trends;

// The regression table has a column of type series, and Qt must know the element type to store
// such a container in a test row.
Q_DECLARE_METATYPE(trends::point)

namespace {

series values(std::initializer_list<double> ys)
{
    series s;
    int day = 0;
    for (double y : ys)
        s.push_back(point{tenths(std::llround(y * 10)), QDate(2024, 1, 1).addDays(day++), int(y), 0, 0, {}, 0, 0});
    return s;
}

} // namespace

class tst_trends : public QObject {
    Q_OBJECT
    fixture::database m_db;
    std::unique_ptr<store::tableset> m_set;
    // Loaded once and then read by the tests for points and tooltips, without going back to the
    // tables.
    history m_history;

private slots:
    // Runs once before all tests; if a check fails here, Qt Test skips the rest, so the later
    // tests may count on a loaded history.
    void initTestCase()
    {
        m_set = std::make_unique<store::tableset>(m_db.folder());
        trendfixture::fill(*m_set);
        // All three sources are requested because the tests draw points for every kind, from
        // rounds, statistics and single holes.
        auto h = load(*m_set, trendfixture::golfer, {source::rounds, source::stats, source::holes});
        QVERIFY(h);
        m_history = *h;
    }

    void kindlist()
    {
        QStringList codes;
        for (const kind& k : kinds()) {
            // Positions count from 1 and must have no gaps, since other code turns a position into
            // a row index by subtracting 1.
            QCOMPARE(k.position, codes.size() + 1);
            codes << k.code;
        }
        QCOMPARE(codes.join(' '), QString("SC NE PT F G O D3 D4 D5 U SS PN MH DL P1 HC D6 D1 D2 D9 D8 D7 DA DB DC DD"));
        QCOMPARE(find("DD")->ycaption, QString("Feet"));
        QCOMPARE(find("F")->dir, direction::higher);
        // An unknown code gives a null pointer, not a default kind.
        QVERIFY(!find("ZZ"));
    }

    // Every kind's points and exact average; the report run must agree with the graph.
    void kindvalues_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("average"); // two decimals
        // The rows check one another. D6 has 9 points, the 2 + 5 + 2 holes of D3, D4 and D5. Those
        // holes took 8 + 22 + 12 = 42 strokes against a par of 36, so the average over par is 6 /
        // 9 = 0.67. D1 averages points already rounded to tenths, 166.7 / 3 = 55.57, where
        // unrounded percentages would give 55.56.
        const std::pair<const char*, std::pair<int, const char*>> rows[] = {
            {"SC", {3, "86.67"}}, // the nine-hole round is left out
            {"NE", {2, "76.00"}}, // round 4's net was never computed
            {"PT", {3, "32.00"}}, {"F", {3, "7.00"}}, {"G", {3, "5.00"}},
            {"O", {3, "15.00"}},  {"D3", {2, "4.00"}}, {"D4", {5, "4.40"}}, {"D5", {2, "6.00"}},
            {"U", {3, "55.00"}},  // nine-hole rounds count
            {"SS", {2, "25.00"}}, {"PN", {2, "1.50"}}, {"MH", {2, "2.00"}}, {"DL", {2, "225.00"}},
            {"P1", {3, "36.87"}}, // the row with a score of 0 gives no point
            {"HC", {2, "12.20"}}, {"D6", {9, "0.67"}}, {"D1", {3, "55.57"}},
            {"D2", {2, "50.00"}}, // a round without par 3s gives no point
            {"D9", {3, "22.22"}}, // pooled: 2 one-putt holes of 9, not the mean of 25.0, 0.0 and 33.3
            {"D8", {3, "44.44"}}, {"D7", {3, "22.22"}}, {"DA", {3, "50.00"}}, {"DB", {3, "44.43"}},
            {"DC", {3, "33.33"}}, {"DD", {6, "22.50"}},
        };
        for (const auto& [code, r] : rows)
            QTest::newRow(code) << QString(code) << r.first << QString(r.second);
    }
    void kindvalues()
    {
        QFETCH(QString, code);
        QFETCH(int, n);
        QFETCH(QString, average);
        // The graph's path: points picks the kind's values from the history and analyse sums them
        // up. The report run below must arrive at the same count and average from the tables.
        const series pts = points(code, m_history);
        const summary s = analyse(pts);
        QCOMPARE(s.n, n);
        QCOMPARE(s.avg.text(2), average);

        // Static, so the report over all kinds runs once for the whole table and not again for
        // each data row.
        static const auto rows = report(*m_set, trendfixture::golfer);
        QVERIFY(rows && rows->size() == size_t(count));
        // The position counts from 1 and the rows from 0: DD, at position 26, is row 25.
        const reportrow& r = (*rows)[size_t(find(code)->position - 1)];
        QCOMPARE(r.datatype, code);
        QCOMPARE(r.title, find(code)->text);
        QCOMPARE(r.count, n);
        QCOMPARE(r.avg.text(2), average);
        QCOMPARE(r.xscore, xcaption(code));
    }

    // Rounds from scorehdr come in posting order, statistics by date; course names are trimmed.
    void tooltips_data()
    {
        QTest::addColumn<QString>("code");
        // The place counts from 1, in the order in which the kind's points are drawn.
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("tip");
        // The round of May 10 was posted before that of May 3, so it is the first SC point. P1
        // below comes from the statistics, sorted by date, and has the same day in second place.
        QTest::newRow("SC") << "SC" << 1 << "90 Strokes, on 05/10/2024, at Oak Hills";
        QTest::newRow("NE") << "NE" << 2 << "74 Net, on 05/03/2024, at Oak Hills";
        QTest::newRow("O") << "O" << 1 << "18 Over Par, on 05/10/2024, at Oak Hills";
        QTest::newRow("HC") << "HC" << 1 << "12 handicap after round on 05/10/2024, at Oak Hills";
        QTest::newRow("PT") << "PT" << 1 << "32 out of 86 total strokes, date: 05/03/2024, at Oak Hills";
        QTest::newRow("P1") << "P1" << 2 << "34 out of 90 total strokes, date: 05/10/2024, at Oak Hills";
        QTest::newRow("F") << "F" << 1 << "8 Fairways hit, on 05/03/2024, at Oak Hills";
        QTest::newRow("G") << "G" << 1 << "6 Greens in regulation, on 05/03/2024, at Oak Hills";
        QTest::newRow("U") << "U" << 1 << "40.0%, 2 for 5, on 05/03/2024, at Oak Hills";
        // A percentage of zero still shows its counts, 0 for 1; a missing attempt would give no
        // point at all.
        QTest::newRow("SS") << "SS" << 2 << "0.0%, 0 for 1, on 05/17/2024, at Oak Hills";
        QTest::newRow("DL") << "DL" << 1 << "230, on 05/03/2024, at Oak Hills";
        QTest::newRow("D1") << "D1" << 3 << "66.7%, 2 pars or under out of 3 holes, on 05/17/2024";
        QTest::newRow("D4") << "D4" << 1 << "4 Strokes, on 05/03/2024";
        QTest::newRow("D6") << "D6" << 3 << "2 Over par, on 05/03/2024";
        QTest::newRow("D7") << "D7" << 2 << "50.0%, 1 three putts out of 2 holes, on 05/10/2024";
        QTest::newRow("D8") << "D8" << 1 << "50.0%, 2 two putts out of 4 holes, on 05/03/2024";
        QTest::newRow("D9") << "D9" << 1 << "25.0%, 1 one putts out of 4 holes, on 05/03/2024";
        QTest::newRow("DA") << "DA" << 1 << "50.0%, 1 three putts, 1 one putts, on 05/03/2024";
        QTest::newRow("DB") << "DB" << 3 << "33.3%, 1 bogie & over holes out of 3 holes played, on 05/17/2024";
        QTest::newRow("DC") << "DC" << 1
                            << "50.0%, 2 double bogie & over holes out of 4 holes played, on 05/03/2024";
        QTest::newRow("DD made") << "DD" << 2 << "8 feet on hole 2 at Oak Hills, on 05/03/2024, Made it!";
        QTest::newRow("DD missed") << "DD" << 1 << "20 feet on hole 1 at Oak Hills, on 05/03/2024, Miss 2 putts";
    }
    void tooltips()
    {
        QFETCH(QString, code);
        QFETCH(int, place);
        QFETCH(QString, tip);
        const series pts = points(code, m_history);
        // Checked before the index is used, so a kind with too few points fails the test instead
        // of reading past the end.
        QVERIFY(place <= int(pts.size()));
        QCOMPARE(tooltip(code, pts[size_t(place - 1)]), tip);
    }

    void regression_data()
    {
        QTest::addColumn<series>("pts");
        QTest::addColumn<double>("slope");
        QTest::addColumn<double>("intercept");
        QTest::addColumn<double>("r");
        // The intercept of 0 fixes x as 1 for the first point, 2 for the second and so on.
        // Counting from 0 would give 1.
        QTest::newRow("rising") << values({1, 2, 3}) << 1.0 << 0.0 << 1.0;
        QTest::newRow("falling") << values({3, 2, 1}) << -1.0 << 4.0 << -1.0;
        // Both means are 2.5. The products of the deviations add up to 3 and the squares of x to
        // 5, so the slope is 0.6 and the intercept 2.5 - 0.6 x 2.5 = 1. The squares of y are 5
        // too, which makes r 0.6 as well.
        QTest::newRow("scattered") << values({2, 1, 4, 3}) << 0.6 << 1.0 << 0.6;
        // With no spread in y the formula for r divides zero by zero; the result must be 0 and not
        // NaN. The single point and the empty series need the same care for x.
        QTest::newRow("flat") << values({5, 5, 5}) << 0.0 << 5.0 << 0.0;
        QTest::newRow("single") << values({7}) << 0.0 << 7.0 << 0.0;
        QTest::newRow("empty") << series{} << 0.0 << 0.0 << 0.0;
        // Points are stored in tenths, but slope and intercept come back in whole units: 0.2 a
        // step, starting from 0.3.
        QTest::newRow("tenths") << values({0.5, 0.7, 0.9}) << 0.2 << 0.3 << 1.0;
    }
    void regression()
    {
        QFETCH(series, pts);
        QFETCH(double, slope);
        QFETCH(double, intercept);
        QFETCH(double, r);
        const summary s = analyse(pts);
        QCOMPARE(s.slope + 1, slope + 1); // fuzzy compare near 0
        QCOMPARE(s.intercept + 1, intercept + 1);
        QCOMPARE(s.r + 1, r + 1);
    }

    // 90,000 points on one exact line: the sums pass 64 bits, and r must not leave -1..1.
    void regressionlong()
    {
        // The count times the sum of the squares of x is about 2.19e19, beyond the 9.22e18 a
        // signed 64-bit integer holds.
        series up;
        for (int i = 1; i <= 90000; ++i)
            up.push_back(point{tenths(i) * 10 + 5, {}, 0, 0, 0, {}, 0, 0});
        const summary s = analyse(up);
        // Rounding in the division may carry a perfect correlation slightly past 1, so the limit
        // is checked strictly and the nearness to 1 loosely.
        QVERIFY(s.r <= 1.0 && s.r > 0.999999);
        QCOMPARE(s.slope, 1.0);
        // Each y is its x plus 0.5. The mean of 1 to 90000 is 45000.5, so the average is exactly
        // 45001.0.
        QCOMPARE(s.avg.text(1), QString("45001.0"));
        // Mirrors the same line, to test the lower limit of r with sums just as large.
        for (point& p : up)
            p.y = -p.y;
        const summary down = analyse(up);
        QVERIFY(down.r >= -1.0 && down.r < -0.999999);
    }

    void wording_data()
    {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("report");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QColor>("line");
        QTest::addColumn<QString>("posneg");
        const QColor red(255, 0, 0), green(0, 255, 0), black(0, 0, 0);
        // The size of r picks the strength: 0.20 is weak, 0.21 and 0.25 slight, 0.3 and 0.35 mild,
        // 0.41 to 0.5 significant, 0.695 and above strong. The sign picks just the word Upward or
        // Downward.
        QTest::newRow("0.695 is strong") << 0.695 << 12 << "SC" << false << "Strong Upward Trend" << "Don't panic!"
                                         << red << "Negative";
        QTest::newRow("0.20 is weak") << 0.20 << 12 << "SC" << false << "Weak Upward Trend"
                                      << "Not much to be concerned with." << red << "Negative";
        QTest::newRow("0.21 is slight") << 0.21 << 12 << "SC" << false << "Slight Upward Trend"
                                        << "Not much to be concerned with." << red << "Negative";
        QTest::newRow("-0.45 falling score") << -0.45 << 12 << "SC" << false << "Significant Downward Trend"
                                             << "Way to go! Keep up the good work." << green << "Positive";
        // Zero falls on the downward side, and as a lower SC is better, the line is green and the
        // trend positive.
        QTest::newRow("0 is downward") << 0.0 << 12 << "SC" << false << "Weak Downward Trend"
                                       << "Your fairly consistent." << green << "Positive";
        QTest::newRow("mild improvement") << -0.3 << 12 << "SC" << false << "Mild Downward Trend"
                                          << "Your scores are steadly improving." << green << "Positive";
        // With nine points the graph keeps the caption but gives no judgement: a black line and no
        // positive or negative mark. The next row has the same r and count in report mode, where
        // the comment is given anyway.
        QTest::newRow("nine points") << 0.35 << 9 << "PT" << false << "Mild Upward Trend"
                                     << "Insufficient data to comment" << black << "";
        QTest::newRow("nine points, report")
            << 0.35 << 9 << "PT" << true << "Mild Upward Trend"
            << "There's room for improvement. Practice lagging and short putts. Avoid 3 putts!" << red << "Negative";
        // Ten points are enough for the graph to comment. The kind's own advice is added after the
        // general remark.
        QTest::newRow("ten points") << 0.25 << 10 << "PT" << false << "Slight Upward Trend"
                                    << "Not much to be concerned with. Practice lagging and short putts. Avoid 3 putts!"
                                    << red << "Negative";
        QTest::newRow("fairways falling") << -0.8 << 12 << "F" << false << "Strong Downward Trend"
                                          << "This is serious! Get on the driving range and practice." << red
                                          << "Negative";
        QTest::newRow("greens rising") << 0.75 << 12 << "G" << false << "Strong Upward Trend"
                                       << "Fantastic improvement! Unbelievable." << green << "Positive";
        // More two putts are good and more three putts are bad, so the same r of 0.5 is praised
        // for D8 and criticised for D7.
        QTest::newRow("two putts rising") << 0.5 << 20 << "D8" << false << "Significant Upward Trend"
                                          << "Way to go! Keep up the good work." << green << "Positive";
        QTest::newRow("three putts rising") << 0.5 << 20 << "D7" << false << "Significant Upward Trend"
                                            << "Your game needs work!" << red << "Negative";
        QTest::newRow("up and downs falling") << -0.41 << 20 << "U" << true << "Significant Downward Trend"
                                              << "Your game needs work! Practice your chipping and putts within 8 feet"
                                              << red << "Negative";
        // Even report mode has nothing to say without points, though the caption is still worded
        // from r.
        QTest::newRow("no points") << 0.0 << 0 << "MH" << true << "Weak Downward Trend" << "" << black << "";
        // An unknown code has no better direction, so the caption comes from r and the mark stays
        // empty.
        QTest::newRow("unknown code") << 0.5 << 12 << "ZZ" << false << "Significant Upward Trend" << "No comment"
                                      << red << "";
    }
    void wording()
    {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(QString, code);
        QFETCH(bool, report);
        const trends::wording w = settrend(r, n, code, report);
        QTEST(w.caption, "caption");
        QTEST(w.comment, "comment");
        QTEST(w.line, "line");
        QTEST(w.posneg, "posneg");
    }

    void scaleandpoints()
    {
        // The plot area as the numbers below use it: its origin is at x 62, y 148, and it is 228
        // pixels wide and 124 high. Screen y grows downwards, so heights are subtracted from 148.
        const frame f = lineargraph::axes;
        const series two = values({80, 100});
        const picture p = draw(two, analyse(two), "SC", "Strokes", f);
        // range 20, pad 1: the axis runs from 79 to 101, 124 / 22 pixels a stroke
        QCOMPARE(vscale(800, 1000, 124).pixel(80), 5);
        QCOMPARE(p.dotsize, 5);
        // Two points share the width, 228 / 2 = 114 each, so the first stands at 114 and not on
        // the axis. The heights are cut to whole pixels: 1 x 124 / 22 = 5.6 gives 5, and 21 x 124
        // / 22 = 118.4 gives 118.
        QCOMPARE(p.dots, (std::vector<QPoint>{QPoint(62 + 114, 148 - 5), QPoint(62 + 228, 148 - 118)}));
        QCOMPARE(p.ytick, (std::array<int, 6>{148, 148 - 25, 148 - 49, 148 - 74, 148 - 99, 148 - 124}));
        QCOMPARE(p.ylabel[0], QString("79.0"));
        // Five equal steps cover the 22 strokes of the axis, so each label is 4.4 above the one
        // before.
        QCOMPARE(p.ylabel[1], QString("83.4"));
        QCOMPARE(p.ylabel[5], QString("101.0"));
        QCOMPARE(p.xtick, (std::array<int, 6>{62, 62 + 45, 62 + 91, 62 + 136, 62 + 182, 62 + 227}));
        QCOMPARE(p.xlabel[0], QString("01/01\n2024"));
        QCOMPARE(p.xlabel[5], QString("01/02\n2024"));
        QVERIFY(p.hasline);
        // A fitted line through two points meets both exactly, so its ends must be the dots
        // themselves.
        QCOMPARE(p.from, p.dots[0]);
        QCOMPARE(p.to, p.dots[1]);
        QCOMPARE(p.summaryline, QString("Rounds - 2 Average 90.0"));

        // Equal values: the axis spans a tenth of a unit around them, the line runs level.
        const series flat = values({50, 50, 50});
        const picture q = draw(flat, analyse(flat), "SC", "Strokes", f);
        // The value lies in the middle of the axis, and half of 124 is 62.
        QCOMPARE(q.dots[0].y(), 148 - 62);
        QCOMPARE(q.from.y(), q.to.y());
        // Equal heights do not make dots coincide: the three points differ in x, so all three are
        // painted.
        QCOMPARE(q.unique.size(), size_t(3));

        // One point: the line runs level from the vertical axis to the point.
        const series one = values({7});
        const picture o = draw(one, analyse(one), "SC", "Strokes", f);
        // A single point takes the whole width and so stands at the right edge.
        QCOMPARE(o.dots[0].x(), 62 + 228);
        QCOMPARE(o.from, QPoint(62, o.dots[0].y()));
        QCOMPARE(o.to, o.dots[0]);
    }

    void pointsize_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("shared"); // more points than pixels: some share one
        QTest::newRow("200") << 200 << 5 << false;
        QTest::newRow("201") << 201 << 4 << false;
        QTest::newRow("1000") << 1000 << 4 << true;
    }
    void pointsize()
    {
        QFETCH(int, n);
        series s;
        // Values of 0, 1 and 2 tenths in turn leave few distinct heights, which makes 1000 points
        // meet on some pixels of a 228 pixel width.
        for (int i = 0; i < n; ++i)
            s.push_back(point{i % 3, QDate(2024, 1, 1), 0, 0, 0, {}, 0, 0});
        const picture p = draw(s, analyse(s), "D6", "ALL PARS", lineargraph::axes);
        QTEST(p.dotsize, "size");
        // Whole-number division: with 200 points the first stands 1 pixel from the axis, with 1000
        // points on it. The last must reach the right edge in either case.
        QCOMPARE(p.dots.front().x(), 62 + 228 / n);
        QCOMPARE(p.dots.back().x(), 62 + 228);
        QTEST(p.unique.size() < p.dots.size(), "shared"); // a shared pixel is painted once
        QCOMPARE(p.summaryline, QString("Holes - %1 Average 0.1").arg(n));
    }

    void nodata()
    {
        // An empty series must pass through analyse and draw without a division by its count, and
        // still give an average with the kind's percent sign.
        const picture p = draw({}, analyse({}), "D1", "Percent", lineargraph::axes);
        for (const QString& l : p.xlabel)
            QCOMPARE(l, QString("No\nData"));
        QVERIFY(p.dots.empty());
        QVERIFY(!p.hasline);
        QCOMPARE(p.summaryline, QString("Rounds - 0 Average 0.0%"));
        const series four = values({87, 87, 87, 88}); // 87.25 rounds half up
        QCOMPARE(draw(four, analyse(four), "SC", "Strokes", lineargraph::axes).summaryline,
                 QString("Rounds - 4 Average 87.3"));
    }

    // The widget on the fixture: nine points or fewer get no comment and a black line.
    void graph()
    {
        lineargraph g;
        QVERIFY(g.setup(*m_set, "SC", trendfixture::golfer, "Strokes"));
        auto* title = fixture::control<QLabel>(&g, "title");
        // The widget is never shown in this test, so isVisible would be false regardless; isHidden
        // tells whether the title itself was hidden.
        QVERIFY(title && !title->isHidden());
        QCOMPARE(title->toolTip(), QString("Insufficient data to comment"));
        QCOMPARE(g.linecolor(), QColor(0, 0, 0));
        QCOMPARE(g.posneg(), QString());
        QCOMPARE(fixture::control<QLabel>(&g, "xscore")->text(), QString("Rounds - 3 Average 86.7"));
        auto* ycap = fixture::control<yscore>(&g, "Yscore");
        // The caption stands upright with one label per letter: seven for "Strokes", each 13
        // pixels high, and the third holds the "r".
        QCOMPARE(ycap->findChildren<QLabel*>().size(), 7);
        QCOMPARE(fixture::control<QLabel>(ycap, "lab3")->text(), QString("r"));
        QCOMPARE(ycap->height(), 7 * 13);
        QVERIFY(std::abs(ycap->y() + ycap->height() / 2 - (148 - 124 / 2)) <= 1); // centred on the axis
        // The second dot is the second round posted, that of May 3. The offset of 2 pixels still
        // lies on a dot of size 5, while the corner at 5, 5 is near none.
        const QPoint second = g.picture().dots[1];
        QCOMPARE(g.tooltipat(second + QPoint(2, 2)), QString("86 Strokes, on 05/03/2024, at Oak Hills"));
        QCOMPARE(g.tooltipat(QPoint(5, 5)), QString());

        // The same widget is set up again for another kind, so title, caption and points of the
        // earlier kind must be replaced.
        QVERIFY(g.setup(*m_set, "DD", trendfixture::golfer, "Feet"));
        QCOMPARE(g.xscoretitle(), QString("First Putts"));
        QCOMPARE(fixture::control<yscore>(&g, "Yscore")->text(), QString("Feet"));

        // A golfer without rounds is not a failure: setup succeeds and the graph shows its empty
        // state.
        QVERIFY(g.setup(*m_set, "SC", "000009", "Strokes"));
        QVERIFY(title->isHidden());
        QCOMPARE(fixture::control<QLabel>(&g, "xlab1")->text(), QString("No\nData"));
    }

    void tenrounds_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QColor>("line");
        // Nine and ten rounds rising by one stroke each have the same perfect trend, so the count
        // alone decides whether the graph comments.
        QTest::newRow("nine rising") << QList<int>{80, 81, 82, 83, 84, 85, 86, 87, 88}
                                     << "Insufficient data to comment" << QColor(0, 0, 0);
        QTest::newRow("ten rising") << QList<int>{80, 81, 82, 83, 84, 85, 86, 87, 88, 89} << "Don't panic!"
                                    << QColor(255, 0, 0);
        QTest::newRow("ten falling") << QList<int>{89, 88, 87, 86, 85, 84, 83, 82, 81, 80}
                                     << "Fantastic improvement! Unbelievable." << QColor(0, 255, 0);
    }
    void tenrounds()
    {
        QFETCH(QList<int>, scores);
        // A database of its own for each row, so the added golfer does not touch the history the
        // other tests share.
        fixture::database db;
        store::tableset s(db.folder());
        trendfixture::scores(s, "000007", scores);
        lineargraph g;
        QVERIFY(g.setup(s, "SC", "000007", "Strokes"));
        QTEST(fixture::control<QLabel>(&g, "title")->toolTip(), "comment");
        QTEST(g.linecolor(), "line");
        // The report run comments on nine rounds too.
        const auto rows = report(s, "000007");
        QVERIFY(rows);
        QVERIFY(!rows->front().posneg.isEmpty());
        QVERIFY(rows->front().comment != "Insufficient data to comment");
        QCOMPARE(rows->at(2).datatype, QString("PT"));
        QCOMPARE(rows->at(2).count, int(scores.size()));
        // Kinds without points: no comment, and r and slope left at 0.
        const reportrow& none = rows->at(25);
        QCOMPARE(none.count, 0);
        QCOMPARE(none.comment, QString());
        QCOMPARE(none.posneg, QString());
        QCOMPARE(none.rvalue, 0.0);
    }
};

QTEST_MAIN(tst_trends)
#include "tst_trends.moc"
