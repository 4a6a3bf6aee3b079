// The statistics window, driven through its named controls: what each page shows, the chart's
// bars, a golfer picked in the list, two windows at once, and the buttons that open it.
#include "controls.h"
#include "fixture.h"
#include "scripted.h"
#include "seasonfixture.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/golfers/playerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/shell/printscreen.h"
#include "forms/stats/approach.h"
#include "forms/stats/statistics.h"
#include "widgets/lastfive.h"

#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableView>
#include <QtTest>

using store::tableset;

namespace {

// The shade of a banded row. The pages are checked with the first row, index 0, in white and the
// second, index 1, in this green.
const QColor green(206, 255, 206);
// Read once at program start, so the seeded dates and the expected texts use the same year.
// statistics::open takes no year, so the history has to be seeded around today's date for the
// "This Year" page to count any of it.
const int year = QDate::currentDate().year();

// Finds a control by its object name, with QWidget as the type when only the name matters. Callers
// use the result at once, so the names given here must match those in the forms.
template <class T = QWidget> T* child(QWidget* form, const char* name)
{
    return fixture::control<T>(form, QString::fromLatin1(name));
}

QString label(QWidget* form, const char* name) { return child<QLabel>(form, name)->text(); }

// A list's rows as texts, cells joined by "|".
QStringList rows(QWidget* form, const char* list)
{
    // The model is read, not the view, so rows scrolled out of sight and lists on a page that is
    // not in front are included.
    const QAbstractItemModel* m = child<QTableView>(form, list)->model();
    QStringList out;
    for (int r = 0; r < m->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < m->columnCount(); ++c)
            cells << m->index(r, c).data().toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

QStringList headers(QWidget* form, const char* list)
{
    const QAbstractItemModel* m = child<QTableView>(form, list)->model();
    QStringList out;
    for (int c = 0; c < m->columnCount(); ++c)
        out << m->headerData(c, Qt::Horizontal).toString();
    return out;
}

// The colour a cell's model gives for its background. A cell that gives none yields an invalid
// QColor, which differs from white, so a comparison with white passes only when the model really
// returns white.
QColor background(QWidget* form, const char* list, int row, int column)
{
    return child<QTableView>(form, list)->model()->index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

// The date as the lists show it, month first: mdy(4, 1) is "04/01/" followed by this year. Pass y
// for a round of another year.
QString mdy(int month, int day, int y = year) { return QDate(y, month, day).toString(QStringLiteral("MM/dd/yyyy")); }

lastfive* chart(statistics* w) { return child<lastfive>(w, "chart"); }

} // namespace

// Qt Test runs init() and cleanup() around each test function and around each row of a data-driven
// one, so every row starts from a freshly seeded database and may change it freely.
class tst_statistics : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void thisyearpage();
    void chartgroups();
    void barheight_data();
    void barheight();
    void tieonfifthdate();
    void toproundspage();
    void bestworstpage();
    void listsshowwhole_data();
    void listsshowwhole();
    void listskeys_data();
    void listskeys();
    void no18holeround();
    void pickanothergolfer();
    void pickgolfergone();
    void twowindows();
    void print();
    void opensfromthelookup();
    void opensfromthegolferform();
    void golfernotonfile();

private:
    // The table set works in the database's folder, so m_db has to outlive m_set. Members are
    // destroyed in reverse order of declaration, which keeps to this even without cleanup().
    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<tableset> m_set;
    // Stands in for the user at message boxes: a test queues its answer before the step that opens
    // the box, then reads back the texts shown.
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<fixture::errors> m_errors;
};

void tst_statistics::init()
{
    // The reset comes first because it would wipe the settings made below.
    globals::get().reset();
    globals::get().zs_runmiles = true;
    m_db = std::make_unique<fixture::database>();
    // Both folders point at the temporary database, so the windows under test read the same tables
    // that m_set seeds and changes.
    globals::get().z_data = m_db->folder();
    globals::get().zzlocal = m_db->folder();
    m_set = std::make_unique<tableset>(m_db->folder());
    season::seed(*m_set, year);
    m_boxes = std::make_unique<fixture::scripted>();
    m_errors = std::make_unique<fixture::errors>();
}

// No store error and no box left unanswered; every window goes before the database does.
void tst_statistics::cleanup()
{
    // Tests may leave their windows open, even when a check fails halfway. The loop walks a list
    // returned by value, so deleting widgets does not disturb it.
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
    // The message argument may be evaluated even when the check passes, and front() on an empty
    // container is undefined, hence the second test for empty.
    QVERIFY2(m_errors->seen.empty(), qPrintable(m_errors->seen.empty() ? QString() : m_errors->seen.front().message));
    QCOMPARE(m_boxes->left(), 0);
    // Reverse order of creation: the table set goes before the folder it works in.
    m_errors.reset();
    m_boxes.reset();
    m_set.reset();
    m_db.reset();
}

void tst_statistics::thisyearpage()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Statistics - Ann Archer"));
    QCOMPARE(child<QComboBox>(w, "Comboplayer")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(child<QTabWidget>(w, "pages")->tabText(0), QStringLiteral("This Year"));
    const QStringList shown{label(w, "lrounds"),  label(w, "lparavg"), label(w, "lscore"),   label(w, "lfairways"),
                            label(w, "lgreens"),  label(w, "lputts"),  label(w, "leagles"),  label(w, "lbirdies"),
                            label(w, "lpars"),    label(w, "lbogeys"), label(w, "ldoubles"), label(w, "lother"),
                            label(w, "lpar3"),    label(w, "lpar4"),   label(w, "lpar5")};
    // Four rounds of this year count for the score, but fairways, greens and putts come from the
    // two full rounds with statistics: (10 + 8) / 2 = 9.0, (9 + 6) / 2 = 7.5 and (30 + 32) / 2 =
    // 31.0. The hole classes also take in a nine: 4 + 4 + 4 bogeys over three rounds give 4.0.
    QCOMPARE(shown, (QStringList{"4", "71.3", "87.0", "9.0", "7.5", "31.0", "0.7", "0.7", "7.0", "4.0", "1.0", "1.3",
                                 "4.3", "4.4", "5.5"}));
    QCOMPARE(headers(w, "curstat"), (QStringList{"Date", "Course", "Score", "Greens", "Fairways", "Putts", "Eagles",
                                                 "Birdies", "Pars", "Bogeys", "Doubles", "Other"}));
    // Newest first and not limited to this year, so last year's round is the third row although
    // "lrounds" leaves it out. This list has no "Triples" column: the 3 under "Other" for Pine
    // Ridge are the 1 triple and 2 others of the "Worst" list. Its classes add up to 17, as a hole
    // may fall in no class.
    QCOMPARE(rows(w, "curstat"), (QStringList{mdy(4, 1) + "|Pine Ridge|81|9|10|30|1|0|9|4|0|3",
                                              mdy(3, 1) + "|Oak Creek|80|6|8|32|1|1|10|4|1|1",
                                              mdy(6, 1, year - 1) + "|Oak Creek|90|2|5|36|0|0|0|18|0|0"}));
    // The first row is current as soon as the window opens, without a click or key.
    QCOMPARE(child<QTableView>(w, "curstat")->currentIndex().row(), 0);
    QCOMPARE(background(w, "curstat", 0, 3), QColor(Qt::white));
    QCOMPARE(background(w, "curstat", 1, 3), green);
}

// Three rounds: groups 1 to 3 shown with their values, groups 4 and 5 hidden with captions "0";
// every bar stands on the base line.
void tst_statistics::chartgroups()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    lastfive* c = chart(w);
    const int base = c->baseline();
    for (int n = 0; n < lastfive::bars; ++n)
        for (int k = 0; k < lastfive::charts; ++k) {
            // The loop index becomes the chart kind that bar() and value() take; this is not the
            // helper chart(w) used above.
            const auto g = lastfive::chart(k);
            // isVisibleTo() tells whether the bar would show if the chart did, so the answer does
            // not depend on the window being on screen or its page being in front.
            QCOMPARE(c->bar(g, n)->isVisibleTo(c), n < 3);
            if (n < 3)
                QCOMPARE(c->bar(g, n)->geometry().bottom() + 1, base);
            else
                QCOMPARE(c->value(g, n)->text(), QStringLiteral("0"));
        }
    QCOMPARE(c->value(lastfive::score, 0)->text(), QStringLiteral("81"));
    QCOMPARE(c->value(lastfive::fairways, 1)->text(), QStringLiteral("8"));
    QCOMPARE(c->value(lastfive::greens, 2)->text(), QStringLiteral("2"));
    QCOMPARE(c->value(lastfive::putts, 0)->text(), QStringLiteral("30"));
    // A stroke over 60 is 1.5 pixels: 21 * 1.5 = 31.5, cut to 31.
    QCOMPARE(c->bar(lastfive::score, 0)->height(), 31);   // 81: 2.1 steps of 15
    // Putts reach 90 pixels at 54, so 36 * 90 / 54 = 60.
    QCOMPARE(c->bar(lastfive::putts, 2)->height(), 60);   // 36 putts
    QCOMPARE(c->bar(lastfive::fairways, 0)->height(), 50); // 10 fairways
    // Object names count from 1 while the indexes count from 0: "ls1" is the score label of group
    // 0 and "putt3" the putts bar of group 2.
    QCOMPARE(c->findChild<QLabel*>(QStringLiteral("ls1")), c->value(lastfive::score, 0));
    QCOMPARE(c->findChild<QFrame*>(QStringLiteral("putt3")), c->bar(lastfive::putts, 2));
}

// Each scale is 90 pixels high at its top label: 120 strokes (starting at 60), 18 fairways or
// greens, 54 putts. Heights are cut to whole pixels, never rounded up, as the rows for 61 strokes
// and 40 putts show.
void tst_statistics::barheight_data()
{
    // The chart kind travels as an int, which needs no metatype declaration for the data table;
    // barheight() converts it back.
    QTest::addColumn<int>("chart");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("height");
    // 65 strokes over 60 give 97.5 pixels, cut to 97: the bar is not capped at the scale's 90.
    QTest::newRow("score 125 rises above 120+") << int(lastfive::score) << 125 << 97;
    QTest::newRow("score 120") << int(lastfive::score) << 120 << 90;
    QTest::newRow("score 61 truncated") << int(lastfive::score) << 61 << 1;
    QTest::newRow("score 60") << int(lastfive::score) << 60 << 0;
    // The formula alone would give -7.5; a score below the scale's start has to end at 0.
    QTest::newRow("score 55 no negative bar") << int(lastfive::score) << 55 << 0;
    QTest::newRow("18 fairways") << int(lastfive::fairways) << 18 << 90;
    QTest::newRow("7 greens") << int(lastfive::greens) << 7 << 35;
    // 40 * 90 / 54 = 66.7, cut to 66.
    QTest::newRow("40 putts") << int(lastfive::putts) << 40 << 66;
    QTest::newRow("54 putts") << int(lastfive::putts) << 54 << 90;
}

void tst_statistics::barheight()
{
    QFETCH(int, chart);
    QFETCH(int, value);
    QFETCH(int, height);
    QCOMPARE(lastfive::barheight(lastfive::chart(chart), value), height);
}

// Two rounds on the date of the fifth newest: six rows in the list, five groups in the chart, and
// a bar above the top label.
void tst_statistics::tieonfifthdate()
{
    const QString dee = QStringLiteral("000004");
    season::golfer(*m_set, dee, "Dee", "Dunn", 2);
    // Rounds 1 and 2 share 2 July. Counting back from the newest, the dates are 6, 5, 4, 3 and 2,
    // so the fifth place falls on the shared date and takes both rounds.
    const int days[] = {2, 2, 3, 4, 5, 6};
    // Only the last and newest round has 7 strokes a hole, 18 * 7 = 126. The 80 stored as its
    // adjusted score must not show in the chart, which takes the strokes actually played.
    for (int i = 0; i < 6; ++i)
        season::post(*m_set, dee, {i + 1, QDate(year, 7, days[i]), 18, 72, 80, QStringLiteral("000101"),
                                   QStringLiteral("Oak Creek"), season::fours(i == 5 ? 7 : 4), 7, 18, 40});
    statistics* w = statistics::open(dee);
    QVERIFY(w);
    const QStringList r = rows(w, "curstat");
    QCOMPARE(r.size(), 6);
    QVERIFY(r[4].startsWith(mdy(7, 2)) && r[5].startsWith(mdy(7, 2)));
    lastfive* c = chart(w);
    for (int n = 0; n < lastfive::bars; ++n)
        QVERIFY(c->bar(lastfive::score, n)->isVisibleTo(c));
    // The newest round: 126 strokes, 18 fairways, 40 putts.
    QCOMPARE(c->value(lastfive::score, 0)->text(), QStringLiteral("126"));
    // 66 strokes over 60 at 1.5 pixels each make 99, nine pixels above the 120 mark.
    QCOMPARE(c->bar(lastfive::score, 0)->height(), 99);
    QCOMPARE(c->bar(lastfive::fairways, 0)->height(), 90);
    QCOMPARE(c->bar(lastfive::putts, 0)->height(), 66);
    // Even a bar taller than the scale grows upwards from the base line; its top moves, not its
    // foot.
    QCOMPARE(c->bar(lastfive::score, 0)->y(), c->baseline() - 99);
}

// Both top lists rank by adjusted score over par and also take rounds without statistics, so they
// hold more rounds than "curstat" does.
void tst_statistics::toproundspage()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    QCOMPARE(child<QTabWidget>(w, "pages")->tabText(1), QStringLiteral("Top Rounds"));
    QCOMPARE(headers(w, "curstat2"), (QStringList{"Date", "Course", "Par", "Score", "Greens", "Fairways", "Putts",
                                                  "Eagles", "Birdies", "Pars", "Bogeys", "Doubles", "Other"}));
    const QStringList top = rows(w, "curstat2");
    QCOMPARE(top.size(), 5);
    // The same round reads 81 in "curstat": that list shows the gross score, this one the adjusted
    // score, 80, which is 10 over the stored par of 70.
    QCOMPARE(top[0], mdy(4, 1) + "|Pine Ridge|70|80|9|10|30|1|0|9|4|0|3");
    // A round posted without statistics shows 0 in every count. At 88 - 71 = 17 over par it stands
    // ahead of the 95 on par 72, which is 23 over.
    QCOMPARE(top[2], mdy(5, 15) + "|Mystery Muni|71|88|0|0|0|0|0|0|0|0|0");
    QCOMPARE(top[4], mdy(5, 10) + "|Oak Creek|72|95|0|0|0|0|0|0|0|0|0");
    QCOMPARE(rows(w, "curstat3").size(), 3);
    QVERIFY(!rows(w, "curstat3").join(' ').contains(mdy(6, 1, year - 1)));
    QCOMPARE(background(w, "curstat3", 1, 0), green);
}

// The two lists are read side by side: row n of "worst" belongs to the stat named in row n of
// "best", which is why only "best" has the "Stat" column.
void tst_statistics::bestworstpage()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    QCOMPARE(headers(w, "best"), (QStringList{"Stat", "Date", "Course", "Par", "Total"}));
    QCOMPARE(headers(w, "worst"), (QStringList{"Date", "Course", "Par", "Total"}));
    const QStringList best = rows(w, "best"), worst = rows(w, "worst");
    QCOMPARE(best.size(), 11);
    QCOMPARE(worst.size(), 11);
    QStringList stats;
    for (const QString& r : best)
        stats << r.section('|', 0, 0);
    QCOMPARE(stats, (QStringList{"Score", "Fairways", "Greens", "Putts", "Eagles", "Birdies", "Pars", "Bogeys",
                                 "Doubles", "Triples", "Other"}));
    // The "Score" rows keep the par stored with the round, here 70, whereas the other rows show
    // the course's current par for the golfer.
    QCOMPARE(best[0], "Score|" + mdy(4, 1) + "|Pine Ridge|70|80");
    QCOMPARE(worst[0], mdy(5, 10) + "|Oak Creek|72|95");
    // Fewest triples is best, and among rounds with 0 the newest wins. Oak Creek's par reads 74
    // here, the women's par, against 72 in the "Score" row of the worst list.
    QCOMPARE(best[9], "Triples|" + mdy(5, 1) + "|Oak Creek|74|0");
    // "Stat" in dark green with white bold text; the rest banded.
    const QModelIndex head = child<QTableView>(w, "best")->model()->index(1, 0);
    // Row 1 is a banded row, so the dark green also shows that the "Stat" column overrides the
    // band; the next column of the same row is still light green.
    QCOMPARE(head.data(Qt::BackgroundRole).value<QColor>(), QColor(0, 128, 0));
    QCOMPARE(head.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(head.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(background(w, "best", 1, 1), green);
    QCOMPARE(background(w, "worst", 0, 0), QColor(Qt::white));
}

// The ties are there to force a vertical scroll bar, which takes width from the columns; 14 tied
// rounds outgrow both the list of ten and the list of three.
void tst_statistics::listsshowwhole_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("course"); // the course column
    QTest::addColumn<int>("ties");   // further rounds tied with it, outgrowing the top lists
    QTest::newRow("last 5 rounds") << 0 << "curstat" << 1 << 0;
    QTest::newRow("top 10") << 1 << "curstat2" << 1 << 0;
    QTest::newRow("top 10 with its scroll bar") << 1 << "curstat2" << 1 << 14;
    QTest::newRow("top 3 this year") << 1 << "curstat3" << 1 << 0;
    QTest::newRow("top 3 with its scroll bar") << 1 << "curstat3" << 1 << 14;
    QTest::newRow("best") << 2 << "best" << 2 << 0;
    QTest::newRow("worst") << 2 << "worst" << 1 << 0;
}

// A course name of 34 characters shows whole in every list, as does every title, and no list is
// wider than it shows; in the work area, with the scroll bar that ties bring too.
void tst_statistics::listsshowwhole()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, course);
    QFETCH(int, ties);
    const QString name = QStringLiteral("Kestrel Park Municipal Golf Course");
    // The name goes both into the course table and into the posted rounds, because the top lists
    // show the name stored with the round while "best" and "worst" look up the course's current
    // name.
    fixture::put(*m_set, "courseinfo", {{"course", "000103"}, {"name", name}, {"par", 72}, {"wpar", 72}});
    // Chosen to appear in every list: 16 over par beats the 17 of Mystery Muni for a place in the
    // top three, 4 fairways undercut the worst so far, 5, and a newer round without a triple takes
    // the best "Triples" row.
    season::post(*m_set, season::ann, {7, QDate(year, 6, 20), 18, 72, 88, QStringLiteral("000103"), name,
                                       season::fours(5), 3, 4, 33});
    // All of these are 70 on a par of 72, and a tie at the cut keeps every tied round in the list.
    // The dates run to 4 July, so they count for this year's list as well.
    for (int r = 1; r <= ties; ++r) // tied for the first place
        season::post(*m_set, season::ann, {7 + r, QDate(year, 6, 20).addDays(r), 18, 72, 70, QStringLiteral("000103"), name,
                                           season::fours(4), 9, 9, 30});
    QMdiArea area; // the main window's
    area.resize(800, 560);
    area.show();
    // Set before the window opens, so that it opens inside the area and gets its size there.
    workspace::setarea(&area);
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    // Column widths and scroll bars are only meaningful once the window has been laid out on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(w));
    child<QTabWidget>(w, "pages")->setCurrentIndex(page);
    auto* v = child<QTableView>(w, qPrintable(list));
    QTRY_VERIFY(v->isVisible());
    QVERIFY(rows(w, qPrintable(list)).join(' ').contains(name));
    // sizeHintForColumn() is protected in QTableView but public in its base class; being virtual,
    // the call through the base still runs the table's version.
    QVERIFY2(v->columnWidth(course) >= static_cast<QAbstractItemView*>(v)->sizeHintForColumn(course),
             qPrintable(QString::number(v->columnWidth(course))));
    QHeaderView* h = v->horizontalHeader();
    for (int c = 0; c < h->count(); ++c)
        QVERIFY2(h->sectionSize(c) >= h->sectionSizeHint(c), qPrintable(v->model()->headerData(c, Qt::Horizontal).toString()));
    // The columns together must fit the viewport, which has already lost the width of a visible
    // vertical scroll bar, so no sideways scrolling is needed in either case.
    QVERIFY(h->length() <= v->viewport()->width());
    QCOMPARE(v->verticalScrollBar()->isVisible(), ties > 0);
    // The window is closed and the area deregistered before "area" goes out of scope; otherwise
    // the workspace would keep a pointer to a dead object and later tests would open windows in
    // it.
    workspace::close(w);
    workspace::setarea(nullptr);
}

void tst_statistics::listskeys_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("list");
    QTest::newRow("last 5 rounds") << "statistics" << "curstat";
    QTest::newRow("top 10") << "statistics" << "curstat2";
    QTest::newRow("top 3 this year") << "statistics" << "curstat3";
    QTest::newRow("best") << "statistics" << "best";
    QTest::newRow("worst") << "statistics" << "worst";
    QTest::newRow("hole analysis") << "approach" << "holestats";
    QTest::newRow("courses played history") << "pmaintenance" << "history";
    QTest::newRow("handicap spread") << "pmaintenance" << "spread";
}

// Every read-only list lets Tab go on to the next control and Shift+Tab come back, as desktop
// lists do; the arrow keys move its current row.
void tst_statistics::listskeys()
{
    // The lists live on three different forms, so the form's name picks how to open it; everything
    // after that is the same for all rows.
    QFETCH(QString, form);
    QFETCH(QString, list);
    QWidget* w = nullptr;
    if (form == QLatin1String("statistics"))
        w = statistics::open(season::ann);
    else if (form == QLatin1String("approach")) {
        w = approach::open(season::ann, QStringLiteral("Ann Archer"));
        QVERIFY(w);
        auto* courses = child<QComboBox>(w, "Combocourse");
        courses->setCurrentIndex(courses->findText(QStringLiteral("Oak Creek"))); // three rounds there
    } else
        w = pmaintenance::open(m_set->selectone("SELECT recno FROM player WHERE player = ?", {season::ann})->value("recno").toLongLong(),
                               pmaintenance::mode::performance);
    QVERIFY(w);
    // Key focus is only given in an active window, so the test waits for activation before it sets
    // the focus.
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // QTabWidget keeps its pages in an inner stack, so the loop below looks for the tab widget two
    // parents above each candidate page. It climbs up to the window, so nested tabs are all
    // switched.
    auto* v = child<QTableView>(w, qPrintable(list));
    // The page that holds the list comes to the front.
    for (QWidget* p = v; p && p != w; p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(p);
    QTRY_VERIFY(v->isVisible());
    QVERIFY(v->model()->rowCount() >= 2);
    v->setFocus();
    // A known starting row: Down must then land on row 1, which is why at least two rows are
    // required.
    v->setCurrentIndex(v->model()->index(0, 0));
    QTRY_VERIFY(v->hasFocus());
    QTest::keyClick(v, Qt::Key_Down);
    QCOMPARE(v->currentIndex().row(), 1);
    QTest::keyClick(v, Qt::Key_Tab);
    QWidget* next = QApplication::focusWidget();
    QVERIFY2(next != v && w->isAncestorOf(next), qPrintable(next ? next->objectName() : QString()));
    // By default a QTableView uses Tab to move to the next cell. An unchanged current index shows
    // that the key left the list instead of moving inside it.
    QCOMPARE(v->currentIndex(), v->model()->index(1, 0));
    // Sent to the control that now has the focus, since Shift+Tab has to work from there.
    QTest::keyClick(next, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(v->hasFocus());
}

// A golfer without an 18-hole round: the top lists are empty and both lists start at "Fairways";
// every figure over no 18-hole round reads 0.
void tst_statistics::no18holeround()
{
    statistics* w = statistics::open(season::cal);
    QVERIFY(w);
    QVERIFY(rows(w, "curstat2").isEmpty());
    QVERIFY(rows(w, "curstat3").isEmpty());
    QVERIFY(rows(w, "curstat").isEmpty());
    // Without a full round there is no "Score" row at all, so "Fairways" moves up to index 0.
    QCOMPARE(rows(w, "best").value(0), QStringLiteral("Fairways|||0|0"));
    QCOMPARE(rows(w, "worst").value(0), QStringLiteral("||0|0"));
    QCOMPARE(label(w, "lrounds"), QStringLiteral("0"));
    QCOMPARE(label(w, "lscore"), QStringLiteral("0.0"));
    // The golfer's nine still counts for the hole classes, though not as a round: 9 pars over one
    // nine.
    QCOMPARE(label(w, "lpars"), QStringLiteral("9.0"));
    for (int n = 0; n < lastfive::bars; ++n)
        QVERIFY(!chart(w)->bar(lastfive::score, n)->isVisibleTo(chart(w)));
}

// A pick refills every page and the caption from the golfer picked; rounds posted meanwhile show.
void tst_statistics::pickanothergolfer()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    // Posted after the window has read its figures, so the 3 rounds expected below prove that a
    // pick reads the tables again.
    season::quick(*m_set, season::bob, 3, QDate(year, 3, 3), 72, 90);
    auto* box = child<QComboBox>(w, "Comboplayer");
    QCOMPARE(box->count(), 3);
    box->setCurrentIndex(1);
    QCOMPARE(w->windowTitle(), QStringLiteral("Statistics - Bob Brook"));
    QCOMPARE(label(w, "lrounds"), QStringLiteral("3"));
    // (99 + 91 + 90) / 3 = 93.33, with the new round's 90 included.
    QCOMPARE(label(w, "lscore"), QStringLiteral("93.3"));
    // Bob has only quick posts: they rank in the top lists but carry no statistics, so the last
    // rounds and the chart stay empty.
    QVERIFY(rows(w, "curstat").isEmpty());
    QCOMPARE(rows(w, "curstat2").size(), 3);
    QCOMPARE(rows(w, "best").value(1), QStringLiteral("Fairways|||0|0"));
    for (int n = 0; n < lastfive::bars; ++n)
        QVERIFY(!chart(w)->bar(lastfive::putts, n)->isVisibleTo(chart(w)));
    // Going back to Ann must restore her figures in full, with nothing left over from Bob's empty
    // lists.
    box->setCurrentIndex(0);
    QCOMPARE(label(w, "lrounds"), QStringLiteral("4"));
    QCOMPARE(rows(w, "curstat").size(), 3);
}

// A golfer deleted while the window is open: said so, and the window stays on the golfer shown.
void tst_statistics::pickgolfergone()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    // Deleted only after the window has filled its list, so Bob can still be picked there.
    m_set->markwhere("player", "player = ?", {season::bob});
    // The box opens inside setCurrentIndex(), so its answer has to be waiting beforehand.
    m_boxes->answer(messages::answer::ok);
    child<QComboBox>(w, "Comboplayer")->setCurrentIndex(1);
    QCOMPARE(m_boxes->texts(), QStringList{"This golfer is no longer on file."});
    QCOMPARE(child<QComboBox>(w, "Comboplayer")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Statistics - Ann Archer"));
    QCOMPARE(label(w, "lrounds"), QStringLiteral("4"));
}

// Two windows at once, for two golfers: each keeps its own figures, through a pick in the other.
void tst_statistics::twowindows()
{
    // A QPointer because the window may be deleted once "exit" closes it; the last check accepts
    // either a deleted or a hidden window.
    QPointer<statistics> a = statistics::open(season::ann);
    statistics* b = statistics::open(season::bob);
    QVERIFY(a && b);
    QCOMPARE(rows(b, "curstat2").size(), 2);
    QCOMPARE(label(b, "lrounds"), QStringLiteral("2"));
    child<QComboBox>(b, "Comboplayer")->setCurrentIndex(2); // Cal
    QCOMPARE(b->windowTitle(), QStringLiteral("Statistics - Cal Carter"));
    QCOMPARE(a->windowTitle(), QStringLiteral("Statistics - Ann Archer"));
    QCOMPARE(label(a, "lrounds"), QStringLiteral("4"));
    QCOMPARE(rows(a, "curstat").size(), 3);
    QCOMPARE(rows(a, "curstat2").size(), 5);
    QCOMPARE(rows(a, "best").size(), 11);
    // One row fewer than Ann's list: Cal has no 18-hole round and therefore no "Score" row.
    QCOMPARE(rows(b, "best").size(), 10);
    child<QPushButton>(a, "exit")->click();
    QTRY_VERIFY(a.isNull() || !a->isVisible());
}

// "Print" prints a picture of the window through the screen print; without a printer it says how
// to print it by hand.
void tst_statistics::print()
{
    statistics* w = statistics::open(season::ann);
    QVERIFY(w);
    // Makes the outcome the same on machines with and without a printer.
    printscreen::setprinterfinder([] { return false; });
    m_boxes->answer(messages::answer::ok);
    child<QPushButton>(w, "print")->click();
    // The finder is shared by the whole program, so it is put back before the checks, as a failing
    // check leaves the function at once.
    printscreen::setprinterfinder({});
    QCOMPARE(m_boxes->shown.size(), 1);
    QVERIFY(m_boxes->texts().value(0).startsWith(QStringLiteral("No printer is available.")));
}

void tst_statistics::opensfromthelookup()
{
    auto* lookup = playerlookup::open();
    lookup->show();
    // The lookup lists by first name: Ann is current.
    child<QPushButton>(lookup, "stats")->click();
    // The click hands back no pointer, so the window is looked up among the top-level widgets.
    // This works because no work area is set here, which leaves the window without a parent.
    statistics* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<statistics*>(t))
            w = s;
    QVERIFY(w);
    // The golfer's code is compared, not a caption, so this shows that the lookup passed on its
    // current row.
    QCOMPARE(w->figures().who.player, season::ann);
    QVERIFY(w->isVisible());
}

void tst_statistics::opensfromthegolferform()
{
    // The golfer form is opened by record number, not by golfer code, so the number is looked up
    // first.
    const qint64 recno = m_set->selectone("SELECT recno FROM player WHERE player = ?", {season::bob})->value("recno").toLongLong();
    pmaintenance* form = pmaintenance::open(recno, pmaintenance::mode::performance);
    QVERIFY(form);
    child<QPushButton>(form, "statistics")->click();
    statistics* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<statistics*>(t))
            w = s;
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), QStringLiteral("Statistics - Bob Brook"));
}

// An unknown golfer gives a message and a null pointer instead of an empty window, so callers have
// to check what open() returns.
void tst_statistics::golfernotonfile()
{
    m_boxes->answer(messages::answer::ok);
    QVERIFY(!statistics::open(QStringLiteral("000099")));
    QCOMPARE(m_boxes->texts(), QStringList{"This golfer is no longer on file."});
}

// Widgets need a QApplication, which QTEST_MAIN creates; the guiless variant would not do here.
QTEST_MAIN(tst_statistics)
#include "tst_statistics.moc"
