// The report card: grades at their thresholds, the grade point average, the card's comments, and
// "Print" driven on a small history with the printed card read back from PDF.
#include "controls.h"
#include "fixture.h"
#include "pdftext.h"
#include "scripted.h"
#include "trendfixture.h"

#include "core/globals.h"
#include "forms/stats/reportcard.h"
#include "reports/reportcard.h"

#include <QComboBox>
#include <QPushButton>
#include <QtTest>

namespace {

// A report row of a code with an exact average written as a decimal ("80.99").
trends::reportrow kindrow(const QString& code, const QString& average, int count = 10)
{
    trends::reportrow r;
    // The code must be one that trends::find knows, since the result is used without a check for
    // null.
    const trends::kind* k = trends::find(code);
    r.title = k->text;
    r.datatype = code;
    r.yscore = k->ycaption;
    // Builds the average as a fraction so that thresholds are tested without floating-point error:
    // "80.99" has its dot at 2 and size 5, so two places, giving 8099 over 100. "81" has no dot
    // and becomes 81 over 1.
    const int dot = int(average.indexOf('.'));
    const int places = dot < 0 ? 0 : int(average.size()) - dot - 1;
    r.avg.num = QString(average).remove('.').toLongLong();
    r.avg.den = 1;
    for (int i = 0; i < places; ++i)
        r.avg.den *= 10;
    r.count = count;
    return r;
}

} // namespace

class tst_reportcard : public QObject {
    Q_OBJECT
    std::unique_ptr<trendfixture::folder> m_folder;
    // Points into m_folder, and the global common set points to the same object; cleanup has to
    // clear both uses before the folder's tables are gone.
    store::tableset* m_set = nullptr;

private slots:
    void init()
    {
        m_folder = std::make_unique<trendfixture::folder>();
        m_set = m_folder->set.get();
        globals::get().common = m_set;
        QVERIFY(reportcard::opentables(*m_set));
    }
    void cleanup()
    {
        // The hook set by the print test captures that test's locals by reference, so it must not
        // outlive the test. Cleanup runs even when a check has ended the test early.
        reports::setpreviewhook({});
        globals::get().common = nullptr;
        m_folder.reset();
    }

    void grades_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("average");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<int>("points");
        QTest::addColumn<QString>("shown");
        // For SC a lower average is better and the border belongs to the worse grade: 80.99 is
        // still an A, exactly 81 is a B.
        QTest::newRow("SC 80.99") << "SC" << "80.99" << 5 << "A" << 4 << "80.99";
        QTest::newRow("SC 81") << "SC" << "81" << 5 << "B" << 3 << "81.00";
        QTest::newRow("SC 108") << "SC" << "108" << 5 << "F" << 0 << "108.00";
        QTest::newRow("O 14") << "O" << "14" << 5 << "B" << 3 << "14.00";
        QTest::newRow("O 24") << "O" << "24" << 5 << "D" << 1 << "24.00";
        QTest::newRow("HC 6") << "HC" << "6" << 5 << "A" << 4 << "6.00";
        QTest::newRow("HC 36") << "HC" << "36" << 5 << "F" << 0 << "36.00";
        QTest::newRow("PT 31") << "PT" << "31" << 5 << "A" << 4 << "31.00";
        // Fairways are graded as a share: 10 of 14 is 71.4 percent, which earns a B, while the
        // card still shows the plain average 10.00.
        QTest::newRow("F 10 is 71.4") << "F" << "10" << 5 << "B" << 3 << "10.00";
        QTest::newRow("G 13") << "G" << "13" << 5 << "A" << 4 << "13.00";
        QTest::newRow("U 75%") << "U" << "75.0" << 5 << "A" << 4 << "75.0%";
        // The par kinds are graded on hundredths of a stroke over par: 4.5 on par 4 is 50 and
        // still an A, 4.8 is 80 and a B. D6 is already a figure over par, so 1.2 is simply 120.
        QTest::newRow("D4 4.5 is 50") << "D4" << "4.5" << 5 << "A" << 4 << "4.50";
        QTest::newRow("D4 4.8 is 80") << "D4" << "4.8" << 5 << "B" << 3 << "4.80";
        QTest::newRow("D3 3.85 is 85") << "D3" << "3.85" << 5 << "B" << 3 << "3.85";
        QTest::newRow("D6 1.2 is 120") << "D6" << "1.2" << 5 << "D" << 1 << "1.20";
        QTest::newRow("D6 1.1 is 110") << "D6" << "1.1" << 5 << "C" << 2 << "1.10";
        // DL is shown as a whole number, so 240.6 is rounded up to 241; the grade is a B.
        QTest::newRow("DL 240.6") << "DL" << "240.6" << 5 << "B" << 3 << "241";
        // Without rounds there is no grade, even though an average of 0 could be compared with the
        // thresholds. NE and DD below have rounds but are kinds that get no grade.
        QTest::newRow("U without rounds") << "U" << "0" << 0 << "N/A" << 0 << "0.0%";
        QTest::newRow("NE") << "NE" << "70" << 5 << "N/A" << 0 << "70.00";
        QTest::newRow("DD") << "DD" << "20" << 5 << "N/A" << 0 << "20.00";
    }
    void grades()
    {
        QFETCH(QString, code);
        QFETCH(QString, average);
        QFETCH(int, count);
        // QTEST compares a value with the column of that name in the current data row, so the
        // names here must match those in grades_data.
        const trends::reportrow r = kindrow(code, average, count);
        const grading::grade g = grading::calcgrade(r);
        QTEST(g.letter, "letter");
        QTEST(g.points, "points");
        QTEST(grading::dispavg(r), "shown");
    }

    void gpa_data()
    {
        QTest::addColumn<QStringList>("letters");
        QTest::addColumn<QString>("average");
        QTest::addColumn<QString>("letter");
        // The points are summed and divided by the number of graded kinds: 4 + 3 + 2 + 2 is 11,
        // over 4 gives 2.75.
        QTest::newRow("A B C C") << QStringList{"A", "B", "C", "C"} << "2.75" << "C+";
        QTest::newRow("all B") << QStringList{"B", "B", "B"} << "3.00" << "B";
        QTest::newRow("A A B B") << QStringList{"A", "A", "B", "B"} << "3.50" << "B+";
        QTest::newRow("N/A does not count") << QStringList{"A", "N/A", "N/A"} << "4.00" << "A";
        // 5 points over 3 kinds is 1.666..., shown rounded as 1.67. Where plus and minus fall is
        // not the same for every letter: this is a C-, while 2.75 is a C+.
        QTest::newRow("two thirds") << QStringList{"C", "C", "D"} << "1.67" << "C-";
        // An F counts with 0 points: F and D give 1 over 2, or 0.50. Were it skipped like N/A, the
        // result would be 1.00.
        QTest::newRow("F") << QStringList{"F", "D"} << "0.50" << "D-";
        QTest::newRow("nothing graded") << QStringList{"N/A", "N/A"} << "0.00" << "N/A";
        QTest::newRow("no kinds") << QStringList{} << "0.00" << "N/A";
    }
    void gpa()
    {
        QFETCH(QStringList, letters);
        std::vector<grading::grade> g;
        // F and N/A both get 0 points here, so calcgpa has to tell them apart by the letter.
        for (const QString& l : letters)
            g.push_back({l, l == "A" ? 4 : l == "B" ? 3 : l == "C" ? 2 : l == "D" ? 1 : 0});
        const grading::gpa a = grading::calcgpa(g);
        QTEST(a.text(), "average");
        QTEST(a.letter, "letter");
    }

    // The trend's wording as the graph gives it, rewritten for the card.
    void comments_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("printed");
        // The sign of r means improvement or decline depending on the kind: a falling SC is good,
        // and so is a rising G further down.
        QTest::newRow("strong improvement") << "SC" << -0.8 << "Remarkable improvement!";
        QTest::newRow("significant improvement") << "SC" << -0.5 << "Showing good improvement";
        QTest::newRow("mild improvement") << "G" << 0.35 << "There is some improvement";
        QTest::newRow("steady") << "SC" << -0.1 << "Your fairly consistent.";
        // The report wording for this case opens with "There's room for improvement." and the card
        // prints just the advice that follows it.
        QTest::newRow("mild worse, advice") << "PT" << 0.35 << "Practice lagging and short putts. Avoid 3 putts!";
        QTest::newRow("strong worse") << "F" << -0.75 << "This is serious! Get on the driving range and practice.";
        // SC has no advice of its own, so once the general remark is dropped nothing is left to
        // print.
        QTest::newRow("worse, no advice") << "SC" << 0.5 << "";
        QTest::newRow("strong worse, no advice") << "SC" << 0.9 << "Don't panic!";
    }
    void comments()
    {
        QFETCH(QString, code);
        QFETCH(double, r);
        trends::reportrow row = kindrow(code, "1");
        // The last argument asks for report wording, which is what the card's rows carry;
        // kindrow's default count of 10 is passed along as the number of points.
        const trends::wording w = trends::settrend(r, row.count, code, true);
        row.caption = w.caption;
        row.comment = w.comment;
        row.posneg = w.posneg;
        QTEST(grading::comments(row), "printed");
    }

    // The printed card: each category and trend on one line, whole; a kind without rounds tells
    // no trend.
    void printedcard()
    {
        // A long title together with a long trend caption, so a column too narrow for either would
        // break the line that is searched for below.
        trends::reportrow longest = kindrow("DC", "42.4");
        longest.caption = "Significant Downward Trend";
        trends::reportrow none = kindrow("U", "0", 0);
        // A row without points still carries this caption, because an r of 0 is worded as a weak
        // downward trend. The card must leave it out.
        none.caption = "Weak Downward Trend";
        const grading::card c = grading::make({longest, none}, 19.4, "Ann Lee", QDate(2024, 6, 1));
        const QStringList pages = fixture::printed(reports::reportcard(grading::printable(c)));
        QCOMPARE(pages.size(), 1);
        const QString t = pages.front();
        // Both kinds are ungraded, so the average reads 0.00 with the letter N/A.
        for (const char* s : {"Ann Lee", "Printed 06/01/2024", "Handicap Index 19.4", "Grade Point Average 0.00 N/A",
                              "Double Bogey & Over Percentage 42.4% N/A Significant Downward Trend",
                              "Up & Downs 0.0% N/A"})
            QVERIFY2(t.contains(QString::fromLatin1(s)), qPrintable(t));
        QVERIFY(!t.contains("Weak Downward Trend"));
    }

    // Best grades first, F before N/A, kinds of one grade in list order.
    void order()
    {
        // The input is deliberately mixed: two A, two F and two ungraded kinds, with an ungraded
        // one first. Within a grade the kinds must stay in the order given, so PT precedes G and
        // SC precedes O.
        const grading::card c = grading::make({kindrow("NE", "70"), kindrow("SC", "120"), kindrow("PT", "30"),
                                               kindrow("U", "0", 0), kindrow("G", "14"), kindrow("O", "40")},
                                              12.3, "Ann Lee", QDate(2024, 6, 1));
        QStringList codes;
        for (const grading::line& l : c.lines)
            codes << l.datatype + "=" + l.mark.letter;
        QCOMPARE(codes.join(' '), QString("PT=A G=A SC=F O=F NE=N/A U=N/A"));
        // Two A and two F make 8 points over 4 graded kinds. NE and U do not enter the divisor.
        QCOMPARE(c.average.text(), QString("2.00"));
    }

    // "Print" on the fixture golfer: notices, the card handed to the preview, printed to PDF.
    void print()
    {
        fixture::scripted boxes;
        // Makes another golfer the default, so the form's first selection and the later choose are
        // two separate checks.
        globals::get().zs_defplyr = "000002";
        auto golfers = golferlist::load(*m_set);
        QVERIFY(golfers);
        reportcard form(*m_set, std::move(*golfers));
        auto* list = fixture::control<QComboBox>(&form, "Comboplayer");
        QCOMPARE(list->currentText(), QString("Bob")); // the default golfer
        QVERIFY(form.golfers()->choose(trendfixture::golfer));

        // Stays empty unless the hook receives a report card, which the check after the click
        // relies on.
        std::optional<reports::reportcardinfo> previewed;
        QStringList pages;
        // Starts as true so that a hook that never runs also fails the check that the lock is off.
        bool lockedthen = true;
        // The layout is seen by reference during the call, so the card is copied out and the pages
        // are printed here. The lock is read at the same moment, which shows that the run has let
        // go of the menu before the preview opens.
        reports::setpreviewhook([&](const reports::layout& l) {
            if (auto* card = dynamic_cast<const reports::reportcard*>(&l)) {
                previewed = card->card();
                pages = fixture::printed(l);
            }
            lockedthen = globals::get().zlockmenu();
            return false;
        });
        fixture::control<QPushButton>(&form, "print")->click();
        QCOMPARE(boxes.texts(), (QStringList{"Preparing Report...Please Wait", "Printing Report"}));
        // The first shows while the run works and adds no wait of its own; the second shows half a second.
        QVERIFY(boxes.shown[0].nowait);
        QCOMPARE(boxes.shown[1].ms, 500);
        QVERIFY(!boxes.shown[1].nowait);
        QVERIFY(previewed);
        QVERIFY(!lockedthen);
        QCOMPARE(globals::get().pub_work, QString("Y"));
        QCOMPARE(previewed->golfer, QString("Ann Lee"));
        QCOMPARE(previewed->lines.size(), size_t(26));
        QCOMPARE(previewed->gpa, QString("2.67")); // 48 points over 18 graded kinds
        QCOMPARE(previewed->gpaletter, QString("C+"));
        // Par 4s average 4.40, which is 40 hundredths over par and within the A range that reaches
        // 50.
        QCOMPARE(previewed->lines.front().category, QString("Par 4 Average Strokes")); // the one A
        QCOMPARE(previewed->lines.back().grade, QString("N/A"));

        QCOMPARE(pages.size(), 1);
        const QString text = pages.front();
        for (const char* s : {"Player Report Card", "Ann Lee", "Grade Point Average 2.67", "C+", "Gross Score",
                              "86.67", "Par 4 Average Strokes", "4.40", "55.0%", "Net Score"})
            QVERIFY2(text.contains(QString::fromLatin1(s)), s);
        // An A line stands above a B line, and the ungraded kinds come last.
        QVERIFY(text.indexOf("Par 4 Average Strokes") < text.indexOf("Gross Score"));
        // G is graded and NE is not, so G stands higher on the card whatever its letter.
        QVERIFY(text.indexOf("Greens in Regulation") < text.indexOf("Net Score"));
    }

    // The index by variant E: every 18-hole round taken, old marks cleared first.
    void index()
    {
        const qint64 recno = trendfixture::scores(*m_set, "000007", {80, 81, 82, 83, 84, 85});
        Q_UNUSED(recno);
        // A mark from an earlier run on the last round; it must be gone afterwards, or the picks
        // read back below would end in 3.
        m_set->exec("UPDATE main.scorehdr SET pick = '3' WHERE player = '000007' AND round = 6");
        // Round 1 is marked as not counted and has the lowest score. Its differential must be used
        // all the same: 10.0 x 0.96 is 9.6.
        m_set->exec("UPDATE main.scorehdr SET posttype = '0' WHERE player = '000007' AND round = 1");
        fixture::scripted boxes;
        const auto card = reportcard::prepare(*m_set, "000007", QDate(2024, 6, 1));
        QVERIFY(card);
        QCOMPARE(card->ncap, 9.6); // the lowest differential, 10.0, x 0.96, from a round not counted
        // The inner query fixes the order by round. One mark and five separators mean that round 1
        // alone was picked out of six, and since group_concat skips NULL, the cleared marks are
        // empty text.
        QCOMPARE(m_set->scalar("SELECT group_concat(pick, '|') FROM (SELECT pick FROM scorehdr "
                               "WHERE player = '000007' ORDER BY round)")
                     ->toString(),
                 QString("1|||||"));
        QCOMPARE(card->lines.size(), size_t(26));
        // Queued just before the unknown golfer, whose box is the one message of this test;
        // preparing the known golfer shows none.
        boxes.answer(messages::answer::ok);
        QVERIFY(!reportcard::prepare(*m_set, "000999", QDate(2024, 6, 1)));
        QCOMPARE(boxes.texts(), QStringList{"This golfer is no longer on file."});
    }
};

QTEST_MAIN(tst_reportcard)
#include "tst_reportcard.moc"
