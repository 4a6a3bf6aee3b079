/*
 * Drives the golfer form and its data layer against a small seeded database, then reads both the
 * widgets and the stored tables back. Before each test, init builds a fresh database and points
 * the shared globals at its folder. The form helper opens a golfer through golferdata, and that
 * opening already recomputes and writes the index, course handicaps, nets and marks, so a test
 * must seed or alter its records before it calls form. What the form has stored is checked through
 * a second tableset on the same folder. After each test, cleanup fails it if an error was
 * collected, then takes the database and globals down again.
 */
#include "fixture.h"
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "forms/golfers/pmaintdata.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/shell/terminology.h"
#include "widgets/newgraph.h"
#include "widgets/playercourse.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

using store::row;
using store::tableset;

namespace {

// Background the spread list gives the rows whose differential made the index; its other rows are
// expected to be white.
const QColor yellow(255, 255, 202);

// One scorehdr row as the seeding writes it for Ann. An empty course number with a name beside it
// stands for a round at a course that has no number on file.
struct round {
    int number;
    QDate date;
    int holes;
    const char* posttype;
    int score, ags;
    double rating;
    int slope;
    const char* course;
    const char* name;
    bool strokes; // posted hole by hole: isstrokes and isstats
};

// Ann (000001): the worked example of the index, five counted 18-hole rounds whose lowest
// differential is 12.2, so the index is 11.7, and a newer round that does not count with the
// lowest differential of all (8.0), which this form's index computation counts but never picks;
// a nine and a deleted round beside them. Rounds 1 and 2 were posted hole by hole.
const round annrounds[] = {
    {1, QDate(2024, 5, 1), 18, "1", 86, 85, 71.2, 128, "000101", "Alpha Links", true},
    {2, QDate(2024, 5, 8), 18, "1", 93, 92, 70.5, 131, "000101", "Alpha Links", true},
    {3, QDate(2024, 5, 15), 18, "1", 90, 88, 69.8, 125, "000101", "Alpha Links", false},
    {4, QDate(2024, 5, 22), 18, "1", 97, 95, 72.0, 135, "000102", "Zephyr Hills", false},
    {5, QDate(2024, 5, 29), 18, "1", 91, 90, 70.1, 127, "000102", "Zephyr Hills", false},
    {6, QDate(2024, 6, 5), 9, "1", 44, 44, 35.5, 125, "000103", "Bravo Park", false},
    {7, QDate(2024, 6, 12), 18, "0", 80, 80, 72.0, 113, "", "Mystery Muni", false},
};

// Course handicaps of Ann's rounds from 11.7 (round 6 is the nine: 12.9 halved, 6.5, gives 7).
const int annchcap[] = {13, 14, 13, 14, 13, 7, 12};

// The hole records of Ann's rounds posted hole by hole: par 4 holes in 4 strokes and 2 putts,
// but for hole 1 (par 4, 4 strokes, 1 putt), hole 2 (par 4, 5 and 2) and hole 3 (par 3, 5 and 3).
void putholes(tableset& s, const QString& id, int number)
{
    // The front nine comes to 38 strokes (4 + 5 + 5 + 6 x 4), 18 putts (1 + 2 + 3 + 6 x 2) and par
    // 35, the back nine to 36 strokes on par 36. checkcard relies on these sums. They differ on
    // purpose from the header's score and par, so a card that copied the header would show other
    // numbers.
    for (int h = 1; h <= 18; ++h) {
        int par = 4, strokes = 4, putts = 2;
        if (h == 1)
            putts = 1;
        if (h == 2)
            strokes = 5;
        if (h == 3) {
            par = 3;
            strokes = 5;
            putts = 3;
        }
        fixture::put(s, "scoredet", {{"player", id}, {"round", number}, {"hole", h}, {"par", par}, {"strokes", strokes},
                                     {"putts", putts}, {"yards", 300 + h}, {"handicap", h}});
    }
}

// The database most tests start from, with the record numbers they need to open forms and fetch
// rows. Ann has rounds of every kind, Bob and Cal have none, and the golfer behind "other" owns a
// round that Ann's opening must leave alone. The expected numbers throughout the tests come from
// these values, so changing one here moves results in several tests.
struct seeded {
    fixture::database db;
    qint64 ann = 0, bob = 0, cal = 0;
    qint64 deleted = 0, other = 0;

    seeded()
    {
        // This tableset lives only as long as the constructor, so the seeding connection is gone
        // before a form opens its own on the same folder.
        tableset s(db.folder());
        // The totals here are independent of the rounds: their fees add up to 190, while the
        // golfer's own field says 1,234.50. The performance page is expected to show the field.
        // The starting index 20 is likewise far from the computed 11.7, so a form that failed to
        // compute would be noticed.
        ann = fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"lastname", "Archer"},
                                         {"gender", 2}, {"useesc", 1}, {"startphi", 20}, {"round", 7}, {"tee", "BLUE"},
                                         {"favname", "Oak Creek"}, {"fees", 1234.5}, {"firstplayed", QDate(2024, 5, 1)},
                                         {"lastplayed", QDate(2024, 6, 12)}, {"wagercnt", 3}, {"wagerwon", 10},
                                         {"wagerlost", 25.5}});
        bob = fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bob"}, {"lastname", "Brook"},
                                         {"gender", 1}, {"startphi", 9.4}});
        cal = fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Cal"}, {"gender", 1}, {"startphi", 15}});
        // Each round is seeded with the mark "3", which the opening has to clear on all but round
        // 1. The index before and after the round is filled in as well, since the performance page
        // averages hiafter (14.5 once and 15.0 five times gives 14.9) and the detail page shows
        // hibefore.
        for (const round& r : annrounds) {
            fixture::put(s, "scorehdr", {{"player", "000001"}, {"round", r.number}, {"date", r.date}, {"holes", r.holes},
                                         {"posttype", r.posttype}, {"score", r.score}, {"ags", r.ags},
                                         {"rating", r.rating}, {"slope", r.slope}, {"course", r.course},
                                         {"coursename", r.name}, {"par", r.holes == 9 ? 36 : 72},
                                         {"hiafter", r.number == 1 ? 14.5 : 15.0}, {"hibefore", 16.2},
                                         {"fee", r.number == 2 ? 40.0 : 25.0}, {"isstrokes", r.strokes},
                                         {"isstats", r.strokes}, {"notes", QStringLiteral("Round %1 notes").arg(r.number)},
                                         {"pick", "3"}});
            if (r.strokes)
                putholes(s, "000001", r.number);
        }
        // Round 2's statistics; round 1 has none although it says so.
        fixture::put(s, "scorestat", {{"player", "000001"}, {"round", 2}, {"gir", 7}, {"giravail", 18}, {"fwyhit", 9},
                                      {"fwyhithole", 14}, {"updown", 2}, {"udchances", 3}, {"sandsave", 0},
                                      {"sschances", 0}, {"avgdrvlen", 231}, {"putts", 33}, {"hlsplayed", 18},
                                      {"misshit", 4}, {"penalty", 2}, {"score", 93}});
        // Dated after Ann's live rounds and with a differential of 0.0 (70 less 70.0), this round
        // would become the lowest and the first in the lists if the deletion mark were ignored.
        // The 99s are sentinels: they stay only if the opening does not rewrite the row.
        deleted = fixture::put(s, "scorehdr", {{"player", "000001"}, {"round", 8}, {"date", QDate(2024, 7, 1)},
                                               {"holes", 18}, {"posttype", "1"}, {"ags", 70}, {"rating", 70.0},
                                               {"slope", 113}, {"chcap", 99}, {"net", 99}});
        s.mark("scorehdr", deleted);
        fixture::put(s, "player", {{"player", "000004"}, {"firstname", "Dee"}});
        // The same 99s on another golfer's round show whether the opening's updates are limited to
        // the golfer being opened.
        other = fixture::put(s, "scorehdr", {{"player", "000004"}, {"round", 1}, {"date", QDate(2024, 7, 1)}, {"holes", 18},
                                             {"posttype", "1"}, {"ags", 90}, {"rating", 70.0}, {"slope", 113},
                                             {"chcap", 99}, {"net", 99}});
        // Course 000101 is named Oak Creek here but Alpha Links in Ann's rounds. The playing
        // history is expected to say Alpha Links, so it must take the name kept with the round,
        // while the home course list on the edit page offers the names of these records.
        fixture::put(s, "courseinfo", {{"course", "000102"}, {"name", "Zephyr Hills"}});
        fixture::put(s, "courseinfo", {{"course", "000101"}, {"name", "Oak Creek"}});
        fixture::put(s, "courseinfo", {{"course", "000103"}, {"name", "Bravo Park"}});
    }
};

using formtest::child;

// Text of a named line edit. A box that is not found gives a marker text instead of a null access,
// so the comparison fails and shows the reason.
QString boxtext(QWidget* page, const char* name)
{
    auto* b = child<QLineEdit>(page, name);
    return b ? b->text() : QStringLiteral("<missing>");
}

// The page constants double as tab positions, which the currentIndex checks in the tests rely on
// too. A page can be fetched this way without being the one on display.
QWidget* page(pmaintenance& f, pmaintenance::page p) { return child<QTabWidget>(&f, "pages")->widget(p); }

// The card of Ann's second round: scores and putts coloured against par and two putts, the sums
// of each nine.
void checkcard(playercourse* card)
{
    // The three holes cover the three colours: hole 1 is played in par with one putt, hole 2 one
    // over with two putts, hole 3 two over with three putts. Score and putts share the colours but
    // are judged separately, the score against the hole's par and the putts against two.
    playerhole* h1 = card->hole(1);
    QCOMPARE(h1->score->text(), QStringLiteral("4"));
    QCOMPARE(h1->yards->text(), QStringLiteral("301"));
    QCOMPARE(h1->cap->text(), QStringLiteral("1"));
    QCOMPARE(h1->score->palette().color(QPalette::Base), QColor(32, 255, 32));
    QCOMPARE(h1->putts->palette().color(QPalette::Base), QColor(32, 255, 32));
    QCOMPARE(card->hole(2)->score->palette().color(QPalette::Base), QColor(64, 255, 255));
    QCOMPARE(card->hole(2)->putts->palette().color(QPalette::Base), QColor(64, 255, 255));
    QCOMPARE(card->hole(3)->score->palette().color(QPalette::Base), QColor(255, 98, 98));
    QCOMPARE(card->hole(3)->putts->palette().color(QPalette::Base), QColor(255, 98, 98));
    QCOMPARE(card->front->score->text(), QStringLiteral("38"));
    QCOMPARE(card->front->putts->text(), QStringLiteral("18"));
    QCOMPARE(card->front->par->text(), QStringLiteral("35"));
    QCOMPARE(card->back->score->text(), QStringLiteral("36"));
    QCOMPARE(card->total->score->text(), QStringLiteral("74"));
    // The yards are 300 plus the hole number, so eighteen holes give 5,400 + 171 = 5,571. The par
    // of 71 checked below is the sum of the hole records, while the round's own header says 72;
    // rating and slope do come from the header.
    QCOMPARE(card->total->yards->text(), QString::number(18 * 300 + 171));
    QCOMPARE(card->Par->text(), QStringLiteral("71"));
    QCOMPARE(card->rating->text(), QStringLiteral("70.5"));
    QCOMPARE(card->slope->text(), QStringLiteral("131"));
    QVERIFY(!card->total->cap->isVisibleTo(card));
}

// Clicks a named button after making sure it is enabled, since a disabled button would ignore the
// click and the test would go on with the wrong round on display. A failed check leaves this
// helper but not the test that called it; the test goes on with its next line.
void click(QWidget* w, const char* name)
{
    auto* b = child<QPushButton>(w, name);
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// State of the four buttons as one string in the order first, prior, next, last. At the newest
// round, for example, "0011" means that only the moves towards older rounds are open.
QString enabledbuttons(pmaintenance& f)
{
    QString out;
    for (const char* n : {"first", "prior", "next", "last"})
        out += child<QPushButton>(page(f, pmaintenance::detailpage), n)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Content of the settings file that the form writes into the local folder. The file name is
// appended straight to zzlocal with no separator added, and a file that cannot be opened gives an
// empty string.
QString settingsfile()
{
    QFile f(globals::get().zzlocal + QStringLiteral("ploom.mem"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

using mode = pmaintenance::mode;

// Each test gets its own database, scripted message boxes and error collector, so tests can delete
// golfers or change settings without affecting one another. The slots ending in _data supply the
// rows for the test of the same name.
class tst_golfer : public QObject {
    Q_OBJECT
    std::unique_ptr<seeded> m_db;
    // Answers message boxes in place of a user and keeps their titles. An answer has to be given
    // before the call that brings the box up, as cancelnew does.
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<fixture::errors> m_errors;

    // The form of the golfer at recno, opened as the golfer lookup opens it but kept by the test.
    std::unique_ptr<pmaintenance> form(qint64 recno, pmaintenance::mode m)
    {
        // The form receives a tableset of its own, separate from those the tests open, so a value
        // the tests read back has been written to the database and is not just held by the form. A
        // failed opening ends the whole run, as there is no form to return.
        auto data = pmaint::golferdata::open(std::make_unique<tableset>(m_db->db.folder()), m_db->db.folder(), recno);
        if (!data)
            qFatal("the golfer form's opening failed");
        auto f = std::make_unique<pmaintenance>(std::move(*data), m);
        // The returned pointer owns the form. With the attribute left on, closing the window, as
        // "Cancel" does, would delete the form and the pointer would delete it a second time.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    }

private slots:
    void init()
    {
        // The globals are shared by the whole process, so they are reset first and then pointed at
        // the new folder. Both folders must be set before a form opens, because the settings file
        // is looked for under zzlocal.
        globals::get().reset();
        m_db = std::make_unique<seeded>();
        globals::get().z_data = m_db->db.folder();
        globals::get().zzlocal = m_db->db.folder();
        m_boxes = std::make_unique<fixture::scripted>();
        m_errors = std::make_unique<fixture::errors>();
    }
    void cleanup()
    {
        // Looks at the collected errors before the collector is released. A test whose own checks
        // passed still fails here if something was reported meanwhile, and the first message is
        // shown. The objects then go in the reverse order of their creation, the database last.
        QVERIFY2(m_errors->seen.empty(), m_errors->seen.empty() ? "" : qPrintable(m_errors->seen.front().message));
        m_errors.reset();
        m_boxes.reset();
        m_db.reset();
        globals::get().reset();
    }

    void coursehandicap_data();
    void coursehandicap();
    void opening();
    void performance();
    void performancedates_data();
    void performancedates();
    void money_data();
    void money();
    void bigmoney_data();
    void bigmoney();
    void spreadlist();
    void chartinputs();
    void chartlayout_data();
    void chartlayout();
    void chartwidget();
    void rounddetail();
    void navigation();
    void norounds();
    void unratedround();
    void editstorage_data();
    void editstorage();
    void editclosing();
    void editchoices();
    void defaultgolfer();
    void cancelnew();
    void secondform();
};

// The course handicap is index x slope / 113, rounded to a whole number; for a nine that whole
// number is halved and rounded again. So 14.9 on 125 gives 16.48, 16 and, for nine holes, 8.
void tst_golfer::coursehandicap_data()
{
    QTest::addColumn<double>("index");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("holes");
    QTest::addColumn<int>("expected");
    QTest::newRow("14.9 on 125") << 14.9 << 125 << 18 << 16;
    QTest::newRow("14.9 on 125, nine") << 14.9 << 125 << 9 << 8;
    // Separates the two orders of rounding: halving 16.99 before any rounding would give 8.496 and
    // so 8, not 9.
    QTest::newRow("17 halved rounds away") << 15.0 << 128 << 9 << 9; // 16.99 -> 17 -> 8.5 -> 9
    QTest::newRow("negative") << -2.3 << 120 << 18 << -2;
    // Here -2.3 x 120 / 113 is -2.44, which rounds to -2 and halves to -1, so negative indexes go
    // through the same steps.
    QTest::newRow("negative nine") << -2.3 << 120 << 9 << -1;
    QTest::newRow("exact half") << 11.3 << 125 << 18 << 13; // 12.5 -> 13
    QTest::newRow("slope 0") << 12.0 << 0 << 18 << 0;
}

void tst_golfer::coursehandicap()
{
    QFETCH(double, index);
    QFETCH(int, slope);
    QFETCH(int, holes);
    QFETCH(int, expected);
    QCOMPARE(pmaint::coursehandicap(index, slope, holes), expected);
}

// Opening for the performance writes what every opening writes: the index, every round's course handicap
// and net score (the nine halved), the marks; rounds of other golfers and deleted rounds stay.
void tst_golfer::opening()
{
    // The index is the lowest counting differential x 0.96. Round 1 gives (85 - 71.2) x 113 / 128
    // = 12.2, and 12.2 x 0.96 = 11.71, shown as 11.7. Had round 7 with its 8.0 been picked, the
    // result would be 7.7.
    auto f = form(m_db->ann, mode::performance);
    QCOMPARE(f->handicap(), 11.7);
    QCOMPARE(f->windowTitle(), QStringLiteral("Ann Archer"));
    QCOMPARE(child<QLabel>(f.get(), "heading")->text(), QStringLiteral("Current Handicap 11.7"));
    QCOMPARE(child<QTabWidget>(f.get(), "pages")->currentIndex(), int(pmaintenance::performancepage));

    tableset s(m_db->db.folder());
    QCOMPARE(s.fetch("player", m_db->ann)->value("handicap").toDouble(), 11.7);
    // Under its plain name the table lists live rows, so the deleted eighth round is not among the
    // seven. The order by round makes the position in the result match annchcap, which is kept in
    // round order.
    const auto rows = s.select("SELECT round, chcap, net, ags, pick FROM scorehdr WHERE player = '000001' ORDER BY round");
    QVERIFY(rows && rows->size() == 7);
    for (size_t i = 0; i < rows->size(); ++i) {
        const row& r = (*rows)[i];
        QCOMPARE(r.value("chcap").toInt(), annchcap[i]);
        // The net is taken from the adjusted score, not the gross one: round 1 gives 85 - 13 = 72.
        QCOMPARE(r.value("net").toInt(), r.value("ags").toInt() - annchcap[i]);
        // Only the lowest counting differential is used; the old marks are gone.
        QCOMPARE(r.value("pick").toString().trimmed(), i == 0 ? QStringLiteral("1") : QString());
    }
    // Naming the main schema reaches the row that is marked deleted, which the plain table name
    // leaves out.
    const row gone = s.selectone("SELECT chcap, net FROM main.scorehdr WHERE recno = ?", {m_db->deleted}).value();
    QCOMPARE(gone.value("chcap").toInt(), 99);
    QCOMPARE(s.fetch("scorehdr", m_db->other)->value("chcap").toInt(), 99);

    // The round copy: every field of the golfer's live rounds, newest first.
    const QString copy = m_db->db.path("P000001.dbf");
    QVERIFY(QFile::exists(copy));
    QVERIFY(s.attach(copy, "c"));
    // Reading by rowid gives the rows in the order they were written, so this checks how the copy
    // itself is sorted and not a sort made by the query. Round 7 already has course handicap 12 in
    // it, which shows that the copy is made after the handicaps are computed.
    const auto copied = s.select("SELECT * FROM c.P000001 ORDER BY rowid");
    QVERIFY(copied && copied->size() == 7);
    QCOMPARE(copied->front().value("round").toInt(), 7);
    QCOMPARE(copied->back().value("round").toInt(), 1);
    QCOMPARE(copied->front().value("chcap").toInt(), 12);
    QCOMPARE(copied->front().value("notes").toString(), QStringLiteral("Round 7 notes"));
    QCOMPARE(copied->front().keys().size(), int(store::table(u"scorehdr")->fields.size()));
    // Lets go of the copy before the next opening of the same golfer makes one again.
    s.detach("c");

    // A later opening from another index gives every round the new course handicap.
    f.reset();
    // Round 1 now has 95, a differential of 21.0, so round 3 with (88 - 69.8) x 113 / 125 = 16.5
    // takes over as the lowest. The new index 15.8 on slope 128 gives 17.9 and so 18 for round 1,
    // whose stored 13 must be replaced.
    QVERIFY(s.exec("UPDATE main.scorehdr SET ags = ags + 10 WHERE player = '000001' AND round = 1"));
    f = form(m_db->ann, mode::performance);
    QCOMPARE(f->handicap(), 15.8); // 16.5 x 0.96: round 3's differential is now the lowest
    QCOMPARE(s.selectone("SELECT chcap FROM scorehdr WHERE player = '000001' AND round = 1")->value("chcap").toInt(), 18);
}

void tst_golfer::performance()
{
    auto f = form(m_db->ann, mode::performance);
    QWidget* p = page(*f, pmaintenance::performancepage);
    // Six 18-hole rounds: scores 537, adjusted 530, nets 451, course handicaps 79, indexes 89.5,
    // fees 165.
    QCOMPARE(boxtext(p, "gross"), QStringLiteral("89.5"));
    QCOMPARE(boxtext(p, "adjusted"), QStringLiteral("88.3"));
    QCOMPARE(boxtext(p, "net"), QStringLiteral("75.2"));
    QCOMPARE(boxtext(p, "coursehcp"), QStringLiteral("13.2"));
    QCOMPARE(boxtext(p, "hcp"), QStringLiteral("14.9"));
    QCOMPARE(boxtext(p, "fee"), QStringLiteral("27.50"));
    QCOMPARE(boxtext(p, "total"), QStringLiteral("7"));
    QCOMPARE(boxtext(p, "holebyhole"), QStringLiteral("2"));
    QCOMPARE(boxtext(p, "nines"), QStringLiteral("1"));
    // What is neither hole by hole nor a nine counts as quick: 7 - 2 - 1 = 4, namely rounds 3, 4,
    // 5 and 7.
    QCOMPARE(boxtext(p, "quick"), QStringLiteral("4"));
    QCOMPARE(boxtext(p, "fees"), QStringLiteral("$1,234.50"));
    QCOMPARE(boxtext(p, "wagercnt"), QStringLiteral("3"));
    QCOMPARE(boxtext(p, "wagerwon"), QStringLiteral("$10.00"));
    QCOMPARE(boxtext(p, "wagerlost"), QStringLiteral("$25.50"));
    QCOMPARE(boxtext(p, "gainloss"), QStringLiteral("-$15.50"));
    QCOMPARE(child<QLineEdit>(p, "gainloss")->palette().color(QPalette::Text), QColor(255, 0, 0));

    // One row per course, most played first, then by name; the one-time round makes a row.
    auto* h = child<QTableWidget>(p, "history");
    // Joining name and count into one text checks order and numbers together. Bravo Park and
    // Mystery Muni tie at one round, so their names decide.
    QStringList rows;
    for (int i = 0; i < h->rowCount(); ++i)
        rows << h->item(i, 0)->text() + QLatin1Char('=') + h->item(i, 1)->text();
    QCOMPARE(rows, QStringList({"Alpha Links=3", "Zephyr Hills=2", "Bravo Park=1", "Mystery Muni=1"}));

    // A golfer without rounds: nothing divides by zero.
    auto b = form(m_db->bob, mode::performance);
    QWidget* q = page(*b, pmaintenance::performancepage);
    for (const char* n : {"gross", "adjusted", "net", "coursehcp", "hcp"})
        QCOMPARE(boxtext(q, n), QStringLiteral("0.0"));
    QCOMPARE(boxtext(q, "fee"), QStringLiteral("0.00"));
    QCOMPARE(boxtext(q, "total"), QStringLiteral("0"));
    QCOMPARE(boxtext(q, "lastplayed"), QStringLiteral("No rounds on file"));
    QCOMPARE(boxtext(q, "firstplayed"), QStringLiteral("No rounds on file"));
    QCOMPARE(boxtext(q, "gainloss"), QStringLiteral("$0.00"));
    QVERIFY(child<QLineEdit>(q, "gainloss")->palette().color(QPalette::Text) != QColor(255, 0, 0));
    // The index is padded to the width of "11.7", which is why 9.4 has two blanks before it.
    // Without rounds, Bob's starting index is his handicap.
    QCOMPARE(child<QLabel>(b.get(), "heading")->text(), QStringLiteral("Current Handicap  9.4"));
    QCOMPARE(child<QTableWidget>(q, "history")->rowCount(), 0);
    // The form is not shown in this test, so isVisible would be false for every bar whatever its
    // state. Asking for visibility relative to the page tells whether the bar itself was hidden.
    for (int i = 0; i < newgraph::bars; ++i)
        QVERIFY(!child<newgraph>(q, "graph")->barat(i)->isVisibleTo(q));
}

void tst_golfer::performancedates_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("Saturday") << QDate(2008, 1, 5) << "Saturday, Jan 5, 2008";
    QTest::newRow("two digits") << QDate(2024, 6, 12) << "Wednesday, Jun 12, 2024";
}

void tst_golfer::performancedates()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    tableset s(m_db->db.folder());
    s.open("player");
    // Both dates are set to the same day so one expected text serves both boxes. Winnings of 25.5
    // match the losses Ann was seeded with, which brings the balance to exactly zero.
    QVERIFY(s.update("player", m_db->ann, {{"lastplayed", date}, {"firstplayed", date}, {"wagerwon", 25.5}}));
    auto f = form(m_db->ann, mode::performance);
    QWidget* p = page(*f, pmaintenance::performancepage);
    QCOMPARE(boxtext(p, "lastplayed"), text);
    QCOMPARE(boxtext(p, "firstplayed"), text);
    // Equal winnings and losses keep the normal colour.
    QCOMPARE(boxtext(p, "gainloss"), QStringLiteral("$0.00"));
    QVERIFY(child<QLineEdit>(p, "gainloss")->palette().color(QPalette::Text) != QColor(255, 0, 0));
}

void tst_golfer::money_data()
{
    // Amounts are given in whole cents, so no binary fraction can disturb the last digit. The
    // minus sign goes before the "$": -1200 becomes "-$12.00".
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << "$0.00";
    QTest::newRow("cents") << qint64(5) << "$0.05";
    QTest::newRow("thousands") << qint64(123450) << "$1,234.50";
    QTest::newRow("largest of five places") << qint64(9999999) << "$99,999.99";
    QTest::newRow("5,000 rounds at $25") << qint64(12500000) << "$125,000.00";
    QTest::newRow("largest the field holds") << qint64(99999999) << "$999,999.99";
    QTest::newRow("loss") << qint64(-1200) << "-$12.00";
    QTest::newRow("large loss") << qint64(-12500000) << "-$125,000.00";
    QTest::newRow("largest loss") << qint64(-99999999) << "-$999,999.99";
}

// Money with a floating "$", thousands separators and two decimals, every amount whole.
void tst_golfer::money()
{
    QFETCH(qint64, cents);
    QTEST(pmaint::money(cents), "text");
}

void tst_golfer::bigmoney_data()
{
    QTest::addColumn<double>("fees");
    QTest::addColumn<double>("won");
    QTest::addColumn<double>("lost");
    QTest::addColumn<QString>("feestext");
    QTest::addColumn<QString>("gaintext");
    QTest::newRow("5,000 rounds at $25") << 125000.0 << 0.0 << 0.0 << "$125,000.00" << "$0.00";
    QTest::newRow("largest totals") << 999999.99 << 999999.99 << 0.0 << "$999,999.99" << "$999,999.99";
    QTest::newRow("largest loss") << 999999.99 << 0.0 << 999999.99 << "$999,999.99" << "-$999,999.99";
}

// The money boxes of the performance page show every total the fields hold whole: "$" and sign,
// separators and decimals inside the box.
void tst_golfer::bigmoney()
{
    QFETCH(double, fees);
    QFETCH(double, won);
    QFETCH(double, lost);
    QFETCH(QString, feestext);
    QFETCH(QString, gaintext);
    // The widest text a money box may have to hold is the largest loss, twelve characters with
    // sign, "$", separator and point. The rows of this test reach that width in the balance box.
    QCOMPARE(pmaint::widestmoney(QStringLiteral("fees")), QStringLiteral("-$999,999.99"));
    tableset s(m_db->db.folder());
    s.open("player");
    QVERIFY(s.update("player", m_db->ann, {{"fees", fees}, {"wagerwon", won}, {"wagerlost", lost}}));
    auto f = form(m_db->ann, mode::performance);
    // Fitting can be judged only on a window that is laid out, so the form is shown and waited for
    // before the boxes are measured.
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.get()));
    QWidget* p = page(*f, pmaintenance::performancepage);
    QCOMPARE(boxtext(p, "fees"), feestext);
    QCOMPARE(boxtext(p, "gainloss"), gaintext);
    for (const char* n : {"fees", "wagerwon", "wagerlost", "gainloss"}) {
        auto* b = child<QLineEdit>(p, n);
        // The text fits the box's room for it, inside its frame and the margins a line edit keeps.
        QStyleOptionFrame opt;
        opt.initFrom(b);
        opt.lineWidth = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, b);
        const QRect room = b->style()->subElementRect(QStyle::SE_LineEditContents, &opt, b).marginsRemoved(b->textMargins());
        QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) + 2 * 2 < room.width(), n);
        // Drawn, the box shows its first character at its left edge and its last at its right.
        b->grab();
        const int y = b->height() / 2;
        QCOMPARE(b->cursorPositionAt(QPoint(0, y)), 0);
        QCOMPARE(b->cursorPositionAt(QPoint(b->width() - 1, y)), int(b->text().size()));
    }
    // The column keeps within the page, beside the chart.
    auto* fe = child<QLineEdit>(p, "fees");
    QVERIFY(!fe->geometry().intersects(child<QWidget>(p, "graph")->geometry()));
}

void tst_golfer::spreadlist()
{
    auto f = form(m_db->ann, mode::performance);
    f->showpage(pmaintenance::spreadpage);
    auto* view = child<QTableView>(page(*f, pmaintenance::spreadpage), "spread");
    QAbstractItemModel* m = view->model();
    // The list runs from the newest round down, so row 0 is round 7 and row 6 is round 1. The
    // deleted round 8 would make an eighth row.
    QCOMPARE(m->rowCount(), 7);
    QCOMPARE(m->columnCount(), 11);
    QCOMPARE(m->data(m->index(0, 1)).toString(), QStringLiteral("Wed, Jun 12, 2024"));
    QCOMPARE(m->data(m->index(0, 0)).toString(), QStringLiteral("7"));
    QCOMPARE(m->data(m->index(6, 0)).toString(), QStringLiteral("1"));
    // Only round 1's differential made the index: its row alone is yellow.
    for (int r = 0; r < 7; ++r)
        QCOMPARE(m->data(m->index(r, 3), Qt::BackgroundRole).value<QColor>(), r == 6 ? yellow : QColor(Qt::white));
    QCOMPARE(m->data(m->index(6, 10)).toString(), QStringLiteral("1"));
    QCOMPARE(m->data(m->index(6, 8)).toString(), QStringLiteral("12.2"));
    QCOMPARE(m->data(m->index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignLeft));
    QCOMPARE(m->data(m->index(0, 3), Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask, int(Qt::AlignHCenter));
    QCOMPARE(view->currentIndex(), m->index(0, 0));

    // A click on the explanation below the list opens the terminology browser.
    auto* explain = child<QLabel>(page(*f, pmaintenance::spreadpage), "explain");
    QTest::mouseClick(explain, Qt::LeftButton);
    terminology* terms = nullptr;
    // The browser opens as a window of its own and is not reachable through the form, so it is
    // looked for among the application's top-level windows. The test deletes it so that it does
    // not stay open for the tests after this one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<terminology*>(w); t && t->isVisible())
            terms = t;
    QVERIFY(terms);
    delete terms;

    // Marks "1" to "10" are yellow, a blank mark is not.
    pmaint::spreadrow r;
    // A mark is read as a number after its blanks are dropped, so " 7" counts, while "0" and "11"
    // fall just outside the range on either side.
    for (const char* pick : {"1", "10", " 7"}) {
        r.pick = QString::fromLatin1(pick);
        QVERIFY(r.marked());
    }
    for (const char* pick : {"", "  ", "11", "0"}) {
        r.pick = QString::fromLatin1(pick);
        QVERIFY(!r.marked());
    }
}

// The chart's inputs over a golfer's hole records and statistics rows.
void tst_golfer::chartinputs()
{
    {
        tableset s(m_db->db.folder());
        const QString id = QStringLiteral("000003");
        // The hole without a par is left out of the averages by par but still counts in the
        // totals: 4 holes, 18 strokes, 8 putts, and a par sum of 10 from the other three.
        const int holes[][3] = {{3, 4, 2}, {3, 3, 1}, {4, 6, 3}, {0, 5, 2}}; // par, strokes, putts
        int n = 0;
        for (const auto& h : holes)
            fixture::put(s, "scoredet", {{"player", id}, {"round", 1}, {"hole", ++n}, {"par", h[0]}, {"strokes", h[1]},
                                         {"putts", h[2]}});
        fixture::put(s, "scorestat", {{"player", id}, {"round", 1}, {"gir", 3}, {"giravail", 9}, {"fwyhit", 2},
                                      {"fwyhithole", 7}, {"sandsave", 1}, {"sschances", 3}, {"misshit", 2}, {"penalty", 1}});
        // The second row leaves out sand saves and penalties, which must add nothing to the sums.
        // Greens become (3 + 6) of (9 + 9), which is half.
        fixture::put(s, "scorestat", {{"player", id}, {"round", 2}, {"gir", 6}, {"giravail", 9}, {"fwyhit", 5},
                                      {"fwyhithole", 7}, {"misshit", 1}});
    }
    auto d = pmaint::golferdata::open(std::make_unique<tableset>(m_db->db.folder()), m_db->db.folder(), m_db->cal);
    QVERIFY(d.found());
    const auto in = (*d)->chart();
    QVERIFY(in);
    // Averages by par come first: par 3s 3.5, par 4s 6, no par 5s. Then follow 2 putts a hole and
    // the four totals. Shares are in tenths, so half the greens is 5 and one sand save of three is
    // 3.33. Miss hits and penalties are per round: 3 / 2 = 1.5 and 1 / 2 = 0.5.
    const pmaint::chartinputs expected{3.5, 6, 0, 2, 4, 18, 10, 8, 5, 5, 3.33, 0, 1.5, 0.5};
    for (size_t i = 0; i < expected.size(); ++i)
        QVERIFY2(qFuzzyCompare(1 + (*in)[i], 1 + expected[i]), qPrintable(QStringLiteral("input %1: %2").arg(i + 1).arg((*in)[i])));
}

void tst_golfer::chartlayout_data()
{
    // Fourteen inputs feed twelve bars. The first four map one to one, inputs 5 to 8 are totals
    // that bars 5 and 6 are computed from, and from there each bar takes the input two places
    // further on, such as bar 7 from input 9.
    QTest::addColumn<int>("bar");    // 1 to 12
    QTest::addColumn<int>("input");  // 1 to 14, the one set
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("above"); // 0: inside the top of the bar
    // A unit is 15 pixels and fractions are cut off: 8.2 gives 123, while 1.19 gives 17.85 and so
    // 17. A one-line label fits inside from height 18, a two-line percentage from height 30; a
    // lower bar has its label above it.
    QTest::newRow("8.2 units") << 1 << 1 << 8.2 << 123 << "8.20" << 0;
    QTest::newRow("putts per hole") << 4 << 4 << 1.87 << 28 << "1.87" << 0;
    QTest::newRow("miss hits low") << 11 << 13 << 1.19 << 17 << "1.19" << 30;
    QTest::newRow("miss hits 1.2") << 11 << 13 << 1.2 << 18 << "1.20" << 0;
    QTest::newRow("GIR low") << 7 << 9 << 1.99 << 29 << "19.9\n%" << 60;
    QTest::newRow("fairways 20%") << 8 << 10 << 2.0 << 30 << "20.0\n%" << 0;
    QTest::newRow("sand saves 10%") << 9 << 11 << 1.0 << 15 << "10.0\n%" << 45;
    QTest::newRow("sand saves 15%") << 9 << 11 << 1.5 << 22 << "15.0\n%" << 60;
    QTest::newRow("all up and downs") << 10 << 12 << 10.0 << 150 << "100.0\n%" << 0;
    QTest::newRow("penalty 0.44") << 12 << 14 << 0.44 << 6 << "0.44" << 30;
}

void tst_golfer::chartlayout()
{
    QFETCH(int, bar);
    QFETCH(int, input);
    QFETCH(double, value);
    QFETCH(int, height);
    QFETCH(QString, label);
    QFETCH(int, above);
    // All inputs but the tested one are zero, so just one bar may be visible. The loop at the end
    // catches a value that lands in a neighbouring bar as well.
    newgraph::inputs in{};
    in[size_t(input - 1)] = value;
    const auto bars = newgraph::layout(in);
    const newgraph::bar& b = bars[size_t(bar - 1)];
    QCOMPARE(b.height, height);
    QCOMPARE(b.label, label);
    QCOMPARE(b.inside, above == 0);
    QCOMPARE(b.above, above);
    QVERIFY(b.visible());
    for (int i = 0; i < newgraph::bars; ++i)
        if (i != bar - 1)
            QVERIFY2(!bars[size_t(i)].visible(), qPrintable(QString::number(i + 1)));
}

// The bars drawn from the totals: putts per round and the distance from par, and the widget.
void tst_golfer::chartwidget()
{
    // The putts are scaled to eighteen holes, so 17 putts on nine holes make 34. No holes at all
    // gives 0.0 instead of a division by zero.
    QCOMPARE(newgraph::puttsperround(33, 90, 18), 33.0);
    QCOMPARE(newgraph::puttsperround(17, 40, 9), 34.0);
    QCOMPARE(newgraph::puttsperround(0, 0, 0), 0.0);
    QCOMPARE(newgraph::overpar(70, 72, 18), 0.11); // below par gives a positive distance
    QCOMPARE(newgraph::overpar(0, 0, 0), 0.0);

    newgraph g;
    newgraph::inputs in{};
    // The array counts from 0, so index 1 is the second input. Its 4.5 units come to 67.5 pixels,
    // cut to 67 below.
    in[1] = 4.5;                             // par 4s
    in[4] = 18, in[5] = 90, in[6] = 72, in[7] = 36; // one round: 36 putts, 18 over par
    g.setup(in);
    g.show();
    QVERIFY(!g.barat(0)->isVisible()); // no par 3s
    QVERIFY(g.barat(1)->isVisible());
    QCOMPARE(g.barat(1)->height(), 67);
    // QRect::bottom is the last row inside the rectangle, hence the 1 added to compare it with the
    // baseline the bars stand on.
    QCOMPARE(g.barat(1)->geometry().bottom() + 1, g.baseline());
    QCOMPARE(g.barat(4)->height(), 54); // 36.0 putts a round: 3.6 units
    QCOMPARE(g.valueat(4)->text(), QStringLiteral("36.0"));
    QCOMPARE(g.barat(5)->height(), 15); // 1.00 over par a hole
    // This is what a label offset of 30 means: the label's top edge lies that far above the
    // baseline, not above the bar. Labels outside their bar are blue, while the value inside bar 1
    // is not.
    QCOMPARE(g.valueat(5)->geometry().top(), g.baseline() - 30);
    QCOMPARE(g.valueat(5)->palette().color(QPalette::WindowText), newgraph::labelblue());
    QVERIFY(g.valueat(1)->palette().color(QPalette::WindowText) != newgraph::labelblue());
    QCOMPARE(g.barat(4)->toolTip(), QStringLiteral("Average putts per round"));
    // Captions are named from 1 while barat and valueat count from 0, so caption4 belongs to the
    // bar before barat(4).
    QCOMPARE(g.findChild<QLabel*>("caption4")->toolTip(), QStringLiteral("Average putts per hole"));
    QVERIFY(g.findChild<QLabel*>("caption1")->isVisible()); // captions stay under hidden bars
    QVERIFY(!g.valueat(0)->isVisible());
}

void tst_golfer::rounddetail()
{
    auto f = form(m_db->ann, mode::performance);
    // The form is shown because the checks below use isVisible, which is false for any widget in a
    // hidden window.
    f->show();
    f->showpage(pmaintenance::detailpage);
    QWidget* p = page(*f, pmaintenance::detailpage);
    auto* card = child<playercourse>(p, "card");
    QCOMPARE(f->roundplace(), 1);
    // The newest round: a quick post, no card.
    QCOMPARE(boxtext(p, "round"), QStringLiteral("7"));
    QCOMPARE(boxtext(p, "date"), QStringLiteral("Wednesday, June 12, 2024"));
    QCOMPARE(boxtext(p, "coursename"), QStringLiteral("Mystery Muni"));
    QCOMPARE(boxtext(p, "hibefore"), QStringLiteral("16.2"));
    QCOMPARE(boxtext(p, "chcap"), QStringLiteral("12"));
    QCOMPARE(boxtext(p, "net"), QStringLiteral("68"));
    QCOMPARE(boxtext(p, "gir"), QString());
    QVERIFY(!card->isVisible());
    QVERIFY(child<QLabel>(p, "nostrokes")->isVisible());
    auto* notes = child<QPlainTextEdit>(p, "notes");
    QCOMPARE(notes->toPlainText(), QStringLiteral("Round 7 notes"));
    QVERIFY(notes->isReadOnly());

    // The rounds run from newest to oldest, so "last" leads to round 1. Its header promises
    // statistics that are not on file; the boxes must stay empty, and no error may be reported or
    // cleanup fails the test.
    click(p, "last"); // round 1: hole by hole, its statistics row missing
    QCOMPARE(boxtext(p, "round"), QStringLiteral("1"));
    QVERIFY(card->isVisible());
    QVERIFY(!child<QLabel>(p, "nostrokes")->isVisible());
    for (const char* n : {"gir", "fairways", "updowns", "sandsaves", "avgdrive", "puttsperhole", "misshits", "penalty"})
        QCOMPARE(boxtext(p, n), QString());
    click(p, "prior"); // round 2, with statistics
    QCOMPARE(boxtext(p, "round"), QStringLiteral("2"));
    // Shares come from the statistics row: 7 of 18 greens is 38.9%, while miss hits and penalties
    // are set against the score, 4 / 93 = 4.3% and 2 / 93 = 2.2%. Sand saves without a chance show
    // 0.0%.
    QCOMPARE(boxtext(p, "gir"), QStringLiteral("38.9%"));
    QCOMPARE(boxtext(p, "fairways"), QStringLiteral("64.3%"));
    QCOMPARE(boxtext(p, "updowns"), QStringLiteral("66.7%"));
    QCOMPARE(boxtext(p, "sandsaves"), QStringLiteral("0.0%"));
    QCOMPARE(boxtext(p, "avgdrive"), QStringLiteral("231"));
    QCOMPARE(boxtext(p, "puttsperhole"), QStringLiteral("1.8"));
    QCOMPARE(boxtext(p, "misshits"), QStringLiteral("4.3%"));
    QCOMPARE(boxtext(p, "penalty"), QStringLiteral("2.2%"));

    checkcard(card);
    // A failed check inside checkcard returns only from checkcard, so the failure is asked for
    // here to end this test too.
    if (QTest::currentTestFailed())
        return;

    // A nine shows no card; the next card starts from clear panels.
    tableset s(m_db->db.folder());
    s.open("scoredet");
    // Round 1 was already shown with eighteen holes, so its card must be read anew when the round
    // comes up again. Round 2 is on display at this moment, and its hole 10 would remain visible
    // if the panels were not cleared: the expected score is empty, without colour, and the back
    // nine adds up to 0.
    QVERIFY(s.markwhere("scoredet", "player = '000001' AND round = 1 AND hole > 9", {}));
    click(p, "next");
    QCOMPARE(boxtext(p, "round"), QStringLiteral("1"));
    QCOMPARE(card->hole(10)->score->text(), QString());
    QCOMPARE(card->hole(10)->score->palette().color(QPalette::Base), card->hole(10)->yards->palette().color(QPalette::Base));
    QCOMPARE(card->back->score->text(), QStringLiteral("0"));
    QCOMPARE(card->front->score->text(), QStringLiteral("38"));
}

// The four buttons at the newest and oldest rounds.
void tst_golfer::navigation()
{
    auto f = form(m_db->ann, mode::performance);
    QWidget* p = page(*f, pmaintenance::detailpage);
    // Before the detail page is first shown the buttons are disabled; the first showing enables
    // all four, although the newest round is already at the end of the list.
    QCOMPARE(enabledbuttons(*f), QStringLiteral("0000"));
    f->showpage(pmaintenance::detailpage);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1111"));
    // Arriving at an end by single steps does not close the buttons; the attempt to go beyond it
    // does. "First" and "last" close them at once.
    click(p, "prior"); // already the newest: stays
    QCOMPARE(f->roundplace(), 1);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("0011"));
    click(p, "next");
    QCOMPARE(f->roundplace(), 2);
    QCOMPARE(boxtext(p, "round"), QStringLiteral("6"));
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1111"));
    click(p, "last");
    QCOMPARE(f->roundplace(), 7);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1100"));
    click(p, "prior");
    QCOMPARE(f->roundplace(), 6);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1111"));
    // This step reaches place 7 and must leave "next" enabled, because the click after it insists
    // on an enabled button. That second click finds no older round and closes the direction.
    click(p, "next");
    click(p, "next"); // the oldest: stays
    QCOMPARE(f->roundplace(), 7);
    QCOMPARE(boxtext(p, "round"), QStringLiteral("1"));
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1100"));
    // The place is kept between pages.
    f->showpage(pmaintenance::editpage);
    f->showpage(pmaintenance::detailpage);
    QCOMPARE(f->roundplace(), 7);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("1100"));
    click(p, "first");
    QCOMPARE(f->roundplace(), 1);
    QCOMPARE(enabledbuttons(*f), QStringLiteral("0011"));
}

void tst_golfer::norounds()
{
    auto f = form(m_db->bob, mode::performance);
    f->show();
    f->showpage(pmaintenance::detailpage);
    QWidget* p = page(*f, pmaintenance::detailpage);
    // With no round to move to, showing the page leaves the buttons disabled, unlike for a golfer
    // with rounds.
    QCOMPARE(enabledbuttons(*f), QStringLiteral("0000"));
    QCOMPARE(boxtext(p, "date"), QStringLiteral("No rounds on file"));
    QCOMPARE(boxtext(p, "round"), QString());
    QCOMPARE(boxtext(p, "coursename"), QString());
    QVERIFY(!child<playercourse>(p, "card")->isVisible());
    QCOMPARE(f->handicap(), 9.4);
    // The round copy is made even when there is nothing to put in it, so the pages can read it in
    // the same way.
    QVERIFY(QFile::exists(m_db->db.path("P000002.dbf")));
    f->showpage(pmaintenance::spreadpage);
    QCOMPARE(child<QTableView>(page(*f, pmaintenance::spreadpage), "spread")->model()->rowCount(), 0);
}

// Four rated rounds and a one-time round saved without rating and slope: the form counts it, so one
// differential is used (18.0 x 0.96) where four alone keep the starting index; its own stays 0.0.
void tst_golfer::unratedround()
{
    qint64 unrated = 0;
    {
        tableset s(m_db->db.folder());
        // On slope 113 the differential is simply the adjusted score less 70: 20, 18, 21 and 25.
        // The lowest is round 2, and 18.0 x 0.96 = 17.28 gives 17.3. Cal's starting index is 15,
        // so keeping it by mistake would show.
        const int ags[] = {90, 88, 91, 95};
        for (int n = 1; n <= 4; ++n)
            fixture::put(s, "scorehdr", {{"player", "000003"}, {"round", n}, {"date", QDate(2024, 5, n)}, {"holes", 18},
                                         {"posttype", "1"}, {"ags", ags[n - 1]}, {"rating", 70.0}, {"slope", 113}});
        unrated = fixture::put(s, "scorehdr", {{"player", "000003"}, {"round", 5}, {"date", QDate(2024, 5, 9)},
                                               {"holes", 18}, {"posttype", "0"}, {"ags", 80}, {"coursename", "Far Away"}});
    }
    auto f = form(m_db->cal, mode::performance);
    QCOMPARE(f->handicap(), 17.3);
    tableset s(m_db->db.folder());
    QCOMPARE(s.fetch("player", m_db->cal)->value("handicap").toDouble(), 17.3);
    const row r = *s.fetch("scorehdr", unrated);
    // Taken as lowest, the 0.0 of the round without a rating would bring the index to zero. It
    // adds to the number of rounds but must not be marked.
    QCOMPARE(r.value("diff").toDouble(), 0.0);
    QCOMPARE(r.value("pick").toString().trimmed(), QString());
    QCOMPARE(s.scalar("SELECT round FROM scorehdr WHERE player = '000003' AND trim(pick) = '1'")->toInt(), 2);
}

void tst_golfer::editstorage_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("at"); // -1: typed into the emptied box; else clicked before this character
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // as typed
    QTest::addColumn<QString>("left");  // once left, the stored value in the mask's form
    QTest::addColumn<QVariant>("stored");
    // A name gets its first letter raised and the rest left as typed, and it ends at 15
    // characters, so the sixteenth of the next row is dropped. The state is raised throughout.
    QTest::newRow("first name") << "firstname" << -1 << "jo ann" << "Jo ann" << "Jo ann" << QVariant("Jo ann");
    QTest::newRow("last name") << "lastname" << -1 << "mcbride-smithson" << "Mcbride-smithso" << "Mcbride-smithso"
                               << QVariant("Mcbride-smithso");
    QTest::newRow("city") << "city" << -1 << "alton" << "Alton" << "Alton" << QVariant("Alton");
    QTest::newRow("state") << "state" << -1 << "il" << "IL" << "IL" << QVariant("IL");
    // The brackets, blank and dash belong to the mask and are not stored; the field receives the
    // ten digits alone.
    QTest::newRow("phone") << "addr2" << -1 << "5550104653" << "(555) 010-4653" << "(555) 010-4653"
                           << QVariant("5550104653");
    QTest::newRow("part of a phone") << "addr2" << -1 << "555" << "(555" << "(555) " << QVariant("555");
    QTest::newRow("starting index") << "startphi" << -1 << "12.5" << "12.5" << "12.5" << QVariant(12.5);
    // There is room for two digits before the point, so the 3 is dropped and the typed point leads
    // on to the decimal.
    QTest::newRow("starting index, too many digits")
        << "startphi" << -1 << "123.4" << "12.4" << "12.4" << QVariant(12.4);
    QTest::newRow("whole starting index") << "startphi" << -1 << "5" << "5" << "5.0" << QVariant(5.0);
    QTest::newRow("lone point") << "startphi" << -1 << "." << "." << "0.0" << QVariant(0.0);
    QTest::newRow("emptied") << "startphi" << -1 << "5\b" << "" << "0.0" << QVariant(0.0);
    // Clicked into and typed over, as an input mask takes it: what is typed takes the place of
    // what the box showed there.
    QTest::newRow("starting index from its start") << "startphi" << 0 << "153" << "15.3" << "15.3" << QVariant(15.3);
    // The point typed after a single digit closes the whole part, so the old second digit goes
    // away and the result is 9.4.
    QTest::newRow("starting index below ten") << "startphi" << 0 << "9.4" << "9.4" << "9.4" << QVariant(9.4);
    QTest::newRow("starting index, its decimal") << "startphi" << 3 << "5" << "20.5" << "20.5" << QVariant(20.5);
    QTest::newRow("starting index, no room") << "startphi" << 3 << "56" << "20.5" << "20.5" << QVariant(20.5);
    // "Archer" clicked before its second letter: three typed letters replace "rch", and the rest
    // stays where it was.
    QTest::newRow("last name, inside") << "lastname" << 1 << "ush" << "Ausher" << "Ausher" << QVariant("Ausher");
    QTest::newRow("last name, from its start")
        << "lastname" << 0 << "baker" << "Bakerr" << "Bakerr" << QVariant("Bakerr");
}

void tst_golfer::editstorage()
{
    QFETCH(QString, field);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    QFETCH(QVariant, stored);
    auto f = form(m_db->ann, mode::edit);
    QCOMPARE(child<QTabWidget>(f.get(), "pages")->currentIndex(), int(pmaintenance::editpage));
    auto* box = child<QLineEdit>(page(*f, pmaintenance::editpage), qPrintable(field));
    QVERIFY(box);
    if (at < 0) {
        box->clear();
    } else {
        // Clicking before a given character needs a form that is laid out on screen; clearing a
        // box does not.
        formtest::show(f.get());
        formtest::clickat(box, at);
    }
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    QTest::keyClick(box, Qt::Key_Return); // leaving the box stores it
    QCOMPARE(box->text(), left);
    tableset s(m_db->db.folder());
    // Numbers are compared as numbers. Text is trimmed first, so blanks that may fill up a
    // fixed-width field do not matter.
    const QVariant v = s.fetch("player", m_db->ann)->value(field);
    if (stored.typeId() == QMetaType::Double)
        QCOMPARE(v.toDouble(), stored.toDouble());
    else
        QCOMPARE(v.toString().trimmed(), stored.toString());
}

// What is typed into the box that has the focus when the form closes is stored too.
void tst_golfer::editclosing()
{
    auto f = form(m_db->ann, mode::edit);
    f->show();
    f->activateWindow();
    // A widget receives the focus only in an active window, and this test depends on the city box
    // having it at the moment the form goes away.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    auto* city = child<QLineEdit>(page(*f, pmaintenance::editpage), "city");
    city->setFocus();
    QVERIFY(city->hasFocus());
    QTest::keyClicks(city, "zion");
    // No key has left the box, so destroying the form is the only occasion for storing the text.
    // The golfer is read afterwards for that reason.
    f.reset();
    tableset s(m_db->db.folder());
    QCOMPARE(s.fetch("player", m_db->ann)->value("city").toString(), QStringLiteral("Zion"));
}

void tst_golfer::editchoices()
{
    auto f = form(m_db->ann, mode::added);
    f->show();
    QWidget* p = page(*f, pmaintenance::editpage);
    QCOMPARE(f->focusWidget(), child<QLineEdit>(p, "firstname"));
    QVERIFY(!child<QPushButton>(f.get(), "cancel")->isHidden());
    QCOMPARE(child<QLineEdit>(p, "firstname")->text(), QStringLiteral("Ann"));
    auto* male = child<QRadioButton>(p, "male");
    auto* female = child<QRadioButton>(p, "female");
    QVERIFY(female->isChecked() && female->font().bold() && !male->font().bold());
    QTest::mouseClick(male, Qt::LeftButton);
    QVERIFY(male->font().bold() && !female->font().bold());

    auto* esc = child<QCheckBox>(p, "useesc");
    QTest::mouseClick(esc, Qt::LeftButton);

    auto* tee = child<QComboBox>(p, "tee");
    QStringList tees;
    for (int i = 0; i < tee->count(); ++i)
        tees << tee->itemText(i);
    QCOMPARE(tees, QStringList({"WHITE", "BLUE", "RED", "MENS", "BLACK", "LADIES", "NAVY", "SAND", "TEAL", "GOLD"}));
    QCOMPARE(tee->currentText(), QStringLiteral("BLUE"));
    // One step down from BLUE is RED, and the choice is expected in the table without leaving the
    // box or the page. The same holds for the home course, where the step leads from Oak Creek to
    // Zephyr Hills.
    QTest::keyClick(tee, Qt::Key_Down);

    auto* home = child<QComboBox>(p, "favname");
    QCOMPARE(home->count(), 3);
    QCOMPARE(home->itemText(0), QStringLiteral("Bravo Park"));
    QCOMPARE(home->currentText(), QStringLiteral("Oak Creek"));
    QTest::keyClick(home, Qt::Key_Down);

    tableset s(m_db->db.folder());
    const row g = *s.fetch("player", m_db->ann);
    QCOMPARE(g.value("gender").toInt(), 1);
    QCOMPARE(g.value("useesc").toInt(), 0);
    QCOMPARE(g.value("tee").toString().trimmed(), QStringLiteral("RED"));
    QCOMPARE(g.value("favname").toString().trimmed(), QStringLiteral("Zephyr Hills"));

    // Showing the page again shows the golfer's tee.
    tee->setCurrentIndex(0);
    f->showpage(pmaintenance::performancepage);
    f->showpage(pmaintenance::editpage);
    QCOMPARE(tee->currentText(), QStringLiteral("RED"));
}

void tst_golfer::defaultgolfer()
{
    auto ann = form(m_db->ann, mode::edit);
    ann->show();
    auto* check = child<QCheckBox>(page(*ann, pmaintenance::editpage), "defplyr");
    QVERIFY(!check->isChecked());
    QTest::mouseClick(check, Qt::LeftButton);
    // The default golfer lives both in the globals and in the settings file, and a single click
    // has to update both at once.
    QCOMPARE(globals::get().zs_defplyr, QStringLiteral("000001"));
    QVERIFY(settingsfile().contains(QStringLiteral("zs_defplyr text 000001")));

    // Another golfer's form shows it clear; checking there moves the default.
    auto bob = form(m_db->bob, mode::edit);
    bob->show();
    auto* other = child<QCheckBox>(page(*bob, pmaintenance::editpage), "defplyr");
    QVERIFY(!other->isChecked());
    // This short-lived form is opened for the one check and destroyed at the end of the statement.
    // It shows that a new form takes the box's state from the current default.
    QVERIFY(child<QCheckBox>(page(*form(m_db->ann, mode::performance), pmaintenance::editpage), "defplyr")->isChecked());
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(globals::get().zs_defplyr, QStringLiteral("000002"));
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(globals::get().zs_defplyr, QString());
    // Clearing the default keeps the entry in the file with a blank value; it does not remove the
    // line.
    QVERIFY(settingsfile().contains(QRegularExpression(QStringLiteral("zs_defplyr text *\n"))));
}

// "Cancel" of a golfer just added removes the golfer, and with it the default it was made.
void tst_golfer::cancelnew()
{
    // The form is not shown here, so the test asks whether the button itself was hidden, not
    // whether it is visible on screen.
    QVERIFY(child<QPushButton>(form(m_db->cal, mode::edit).get(), "cancel")->isHidden());
    auto f = form(m_db->cal, mode::added);
    f->show();
    QTest::mouseClick(child<QCheckBox>(page(*f, pmaintenance::editpage), "defplyr"), Qt::LeftButton);
    QCOMPARE(globals::get().zs_defplyr, QStringLiteral("000003"));
    click(f.get(), "cancel");
    QVERIFY(!f->isVisible());
    tableset s(m_db->db.folder());
    // Fetching the removed golfer succeeds but yields a row without fields, so an empty row is the
    // sign that the golfer is gone.
    QVERIFY(s.fetch("player", m_db->cal)->isEmpty());
    QCOMPARE(globals::get().zs_defplyr, QString());
    QVERIFY(!settingsfile().contains(QStringLiteral("000003")));

    // A golfer gone before the form opens: a message, no form.
    m_boxes->answer(messages::answer::ok);
    QVERIFY(!pmaintenance::open(m_db->cal, mode::edit));
    QCOMPARE(m_boxes->titles(), QStringList{QStringLiteral("Golfer")});
}

// Two forms of one golfer: each reads the copy it made.
void tst_golfer::secondform()
{
    auto one = form(m_db->ann, mode::performance);
    auto two = form(m_db->ann, mode::performance);
    one->showpage(pmaintenance::detailpage);
    QCOMPARE(boxtext(page(*one, pmaintenance::detailpage), "round"), QStringLiteral("7"));
    // Closing the second form must leave the first with its rounds. Moving to the oldest round
    // afterwards makes the first form read again, which would fail if its data had gone with the
    // other one.
    two.reset();
    click(page(*one, pmaintenance::detailpage), "last");
    QCOMPARE(boxtext(page(*one, pmaintenance::detailpage), "round"), QStringLiteral("1"));
}

QTEST_MAIN(tst_golfer)
#include "tst_golfer.moc"
