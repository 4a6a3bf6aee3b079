// The hole-by-hole card, driven through its named controls, and what a posting stores.
#include "cardfixture.h"
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/posting/entercard.h"
#include "widgets/enter9.h"
#include "widgets/enterstrokesputts.h"
#include "widgets/fwy.h"
#include "widgets/fwydrivelength.h"
#include "widgets/gir.h"
#include "widgets/greensdistance.h"
#include "widgets/penaltymisshits.h"
#include "widgets/updownsaves.h"
#include "widgets/yesnonone.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <csignal>

using cardfixture::golf;
using messages::answer;

namespace {

// Path of this test program, set by main() before the tests run; killedposting() starts it again
// with --poster.
QString exe;

// One hole as the user enters it. fairway: "F" hit, "L"/"R" missed left/right, "FN" hit then
// N/A, "" nothing. green: a sequence of parts clicked: "G" centre, "S" short, "L" long (top),
// "l" left, "r" right.
struct hole {
    // The rows of round18() fill these members in order and may stop early, leaving the rest 0.
    // updown and sandsave are numbers of clicks, not flags: one click is stored as 1 and counts as
    // a success, two are stored as 2 and count as a chance without one.
    int strokes = 0, putts = 0;
    QString fairway, green;
    int p1dist = 0, drvlen = 0, updown = 0, sandsave = 0, pen = 0, mhit = 0;
};

// Points in the gir widget's own coordinates: the centre at (19, 19) and the four others 14 pixels
// from it. A letter that is not listed, 'r' among them, gives the right-hand part.
const QPoint greenpart(QChar c)
{
    switch (c.unicode()) {
    case 'G': return {19, 19};
    case 'S': return {19, 33};
    case 'L': return {19, 5};
    case 'l': return {5, 19};
    default: return {33, 19};
    }
}

void press(QWidget* w, Qt::MouseButton b = Qt::LeftButton) { QTest::mouseClick(w, b); }

// QTest::mouseClick delivers to the very widget it is given, so the child under the point is
// looked up and the point translated into that child's coordinates. The QVERIFY leaves this helper
// alone; the calling test runs on, already marked as failed.
void clickat(QWidget* on, QPoint p)
{
    QWidget* w = on->childAt(p);
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(on, p));
}

using formtest::child;

// Enters hole n (1 to 18) through the card's controls.
void enter(entercard* c, int n, const hole& h)
{
    // The controls are numbered 1 to 9 on both nines, so hole 12 is number 3 of "back".
    auto* nine = child<enter9>(c, n <= 9 ? "front" : "back");
    const QString k = QString::number(n <= 9 ? n : n - 9);
    // The row has to be found first: the penalty and mishit rows both name their boxes "spn" plus
    // the number, and a search from the nine could return the wrong one.
    auto box = [&](const char* row, const char* name) {
        return child<QSpinBox>(child<QWidget>(nine, row), QLatin1String(name) + k);
    };
    box("sp", "scr")->setValue(h.strokes);
    box("sp", "putt")->setValue(h.putts);
    box("fd", "dl")->setValue(h.drvlen);
    box("gd", "pd")->setValue(h.p1dist);
    box("pen", "spn")->setValue(h.pen);
    box("mh", "spn")->setValue(h.mhit);
    auto* f = child<fwy>(child<QWidget>(nine, "fd"), "Fwy" + k);
    // "FN" passes here too: the fairway is first marked as hit, then the right click further down
    // goes on its letter. The hole is still stored as a fairway hit, as row 13 of checkholes()
    // expects.
    if (h.fairway.startsWith('F'))
        press(child<QWidget>(f, "main"));
    if (h.fairway == "L" || h.fairway == "R")
        press(child<QWidget>(f, h.fairway == "L" ? "left" : "right"));
    if (h.fairway == "FN")
        press(child<QWidget>(f, "letter"), Qt::RightButton);
    auto* g = child<gir>(child<QWidget>(nine, "gd"), "Gir" + k);
    // The parts are clicked in the order written, and the order counts. "Sl" leaves both misses
    // standing, short and left, while "SlG" ends on the centre, which clears them and stores a
    // green hit (hole 11).
    for (QChar part : h.green)
        clickat(g, greenpart(part));
    // A click moves the shape on by one state, so the number of clicks is the code that is stored:
    // 0 nothing, 1 yes, 2 no.
    for (int i = 0; i < h.updown; ++i)
        press(child<QWidget>(child<yesnonone>(child<QWidget>(nine, "ud"), "yn" + k), "shape"));
    for (int i = 0; i < h.sandsave; ++i)
        press(child<QWidget>(child<yesnonone>(child<QWidget>(nine, "ss"), "yn" + k), "shape"));
}

void strokes(entercard* c, const std::vector<std::pair<int, int>>& holes)
{
    // Sets the strokes alone and leaves the other boxes as they are. Values go in one after the
    // other in the order given, so a hole listed twice keeps the last one.
    for (const auto& [n, s] : holes) {
        auto* nine = child<enter9>(c, n <= 9 ? "front" : "back");
        child<QSpinBox>(nine->sp(), QStringLiteral("scr%1").arg(n <= 9 ? n : n - 9))->setValue(s);
    }
}

// The round of the whole-card test. Pars: 4 3 5 4 4 3 5 3 4 / 4 5 3 4 4 4 3 5 4.
const std::vector<hole>& round18()
{
    // The strokes come to 41 on either nine, 82 in all, which is the gross score wholeround()
    // opens the card with; the putts are 17 and 17. Whoever changes a row must carry it into the
    // expected figures of checkholes(), checkstats() and checkstatspage().
    static const std::vector<hole> r = {
        {4, 2, "F", "G", 20, 250},
        {3, 2, "", "G", 15},
        {6, 2, "L", "Sl", 8, 230, 1, 0, 0, 1},
        {5, 1, "R", "L", 4, 0, 2, 0, 1, 0},
        {4, 2, "F", "G", 30, 265},
        {4, 2, "", "r", 12, 0, 0, 1},
        {5, 2, "F", "G", 25, 280},
        {2, 1, "", "G", 10},
        {8, 3, "L", "S", 40, 210, 1, 0, 2, 2},
        {4, 2, "F", "G", 18, 255},
        {7, 2, "R", "SlG", 22, 240},
        {3, 2, "", "G", 14},
        {5, 2, "FN", "Lr", 6, 270, 2},
        {4, 2, "", "G", 16, 245},
        {6, 2, "L", "S", 9, 220, 1, 2, 0, 1},
        {3, 1, "", "S", 3, 0, 2},
        {5, 2, "F", "G", 35, 290},
        {4, 2, "F", "G", 12, 260},
    };
    return r;
}

// Reads the first value of the answer as a number, so it also serves for plain fields such as
// rounds. The result is dereferenced unchecked, so the query has to be one that succeeds.
int count(store::tableset& s, const QString& sql, const QVariantList& binds = {})
{
    return s.scalar(sql, binds)->toInt();
}

// The whole-card round's hole records, in hole order: every field the card writes.
void checkholes(store::tableset& s)
{
    const auto holes = s.select("SELECT * FROM scoredet " + store::tableset::orderby("scoredet", "hole")).value();
    // A failed comparison returns from this helper but not from the test, which is why
    // wholeround() asks currentTestFailed() after the call. Here it also keeps the loop from
    // reading past the end of a short list.
    QCOMPARE(int(holes.size()), 18);
    // hole: par strokes putts fwy flr gir glr gsl p1dist drvlen updown sandsave pen mhit
    const int expected[18][14] = {
        {4, 4, 2, 1, 0, 1, 0, 0, 20, 250, 0, 0, 0, 0}, {3, 3, 2, 0, 0, 1, 0, 0, 15, 0, 0, 0, 0, 0},
        {5, 6, 2, 0, 1, 0, 1, 1, 8, 230, 1, 0, 0, 1},  {4, 5, 1, 0, 2, 0, 0, 2, 4, 0, 2, 0, 1, 0},
        {4, 4, 2, 1, 0, 1, 0, 0, 30, 265, 0, 0, 0, 0}, {3, 4, 2, 0, 0, 0, 2, 0, 12, 0, 0, 1, 0, 0},
        {5, 5, 2, 1, 0, 1, 0, 0, 25, 280, 0, 0, 0, 0}, {3, 2, 1, 0, 0, 1, 0, 0, 10, 0, 0, 0, 0, 0},
        {4, 8, 3, 0, 1, 0, 0, 1, 40, 210, 1, 0, 2, 2}, {4, 4, 2, 1, 0, 1, 0, 0, 18, 255, 0, 0, 0, 0},
        {5, 7, 2, 0, 2, 1, 0, 0, 22, 240, 0, 0, 0, 0}, {3, 3, 2, 0, 0, 1, 0, 0, 14, 0, 0, 0, 0, 0},
        {4, 5, 2, 1, 0, 0, 2, 2, 6, 270, 2, 0, 0, 0},  {4, 4, 2, 0, 0, 1, 0, 0, 16, 245, 0, 0, 0, 0},
        {4, 6, 2, 0, 1, 0, 0, 1, 9, 220, 1, 2, 0, 1},  {3, 3, 1, 0, 0, 0, 0, 1, 3, 0, 2, 0, 0, 0},
        {5, 5, 2, 1, 0, 1, 0, 0, 35, 290, 0, 0, 0, 0}, {4, 4, 2, 1, 0, 1, 0, 0, 12, 260, 0, 0, 0, 0},
    };
    // Same order as the columns of expected; the two are matched by position. In flr and glr 1 is
    // left and 2 right, in gsl 1 is short and 2 long.
    const char* fields[14] = {"par", "strokes", "putts", "fwy", "flr", "gir", "glr",
                              "gsl", "p1dist", "drvlen", "updown", "sandsave", "pen", "mhit"};
    for (int n = 0; n < 18; ++n) {
        const store::row& r = holes[n];
        QCOMPARE(r.value("hole").toInt(), n + 1);
        // Four rounds were written by earlier(), so the header of this one took number 5.
        QCOMPARE(r.value("round").toInt(), 5);
        QCOMPARE(r.value("player").toString(), QString("000001"));
        QCOMPARE(r.value("course").toString(), QString("000001"));
        QCOMPARE(r.value("date").toString(), QString("2026-06-14"));
        // Text fields come back padded with blanks to their full width, here 10 for the tee and 20
        // for the configuration.
        QCOMPARE(r.value("tee").toString(), QString("WHITE     "));
        QCOMPARE(r.value("coursename").toString(), QString("Maple Hills"));
        QCOMPARE(r.value("cfigname").toString(), QString(20, ' '));
        QCOMPARE(r.value("yards").toInt(), 300 + 10 * (n + 1));
        QCOMPARE(r.value("handicap").toInt(), n + 1);
        for (int f = 0; f < 14; ++f)
            QVERIFY2(r.value(fields[f]).toInt() == expected[n][f],
                     qPrintable(QStringLiteral("hole %1 %2: %3").arg(n + 1).arg(fields[f]).arg(r.value(fields[f]).toInt())));
    }
}

// Its one statistics record.
void checkstats(store::tableset& s)
{
    const store::row stat = s.selectone("SELECT * FROM scorestat").value();
    // Worked from round18(). The five par 3s leave 13 fairway holes, 7 of them hit. Twelve drives
    // have a length and add up to 3015, so the average is 251.25, stored as 251. Six holes have an
    // updown code, three of them a 1; two have a sandsave code, one of them a 1.
    const std::pair<const char*, int> counts[] = {
        {"round", 5},       {"hlsplayed", 18}, {"score", 82},   {"giravail", 18}, {"gir", 11},
        {"fwyhithole", 13}, {"fwyhit", 7},     {"totdrvhole", 12}, {"avgdrvlen", 251}, {"udchances", 6},
        {"updown", 3},      {"sschances", 2},  {"sandsave", 1}, {"penalty", 3},   {"misshit", 4},
        {"putts", 34}};
    for (const auto& [f, v] : counts)
        QVERIFY2(stat.value(f).toInt() == v, qPrintable(QStringLiteral("%1: %2").arg(f).arg(stat.value(f).toInt())));
    // Checked apart from the list above, which compares whole numbers.
    QCOMPARE(stat.value("date").toString(), QString("2026-06-14"));
    QCOMPARE(stat.value("coursename").toString(), QString("Maple Hills"));
    QCOMPARE(count(s, "SELECT count(*) FROM scorestat"), 1);
}

// The Statistics page the card turns to once posted.
void checkstatspage(entercard* c)
{
    auto* pages = child<QTabWidget>(c, "pages");
    // The pages are 0 Front, 1 Back and 2 Statistics; the caption of the page on show stands in
    // brackets.
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(pages->tabText(2), QString("( Statistics )"));
    // Once posted, the holes and the button are locked, so the same card cannot post its round
    // again.
    QVERIFY(!child<QWidget>(c, "front")->isEnabled());
    QVERIFY(!child<QWidget>(c, "back")->isEnabled());
    QVERIFY(!child<QPushButton>(c, "postbutton")->isEnabled());
    // The shares of strokes are taken from the 82: 4 mishits give 4.9, 3 penalties 3.7, 34 putts
    // 41.5. The others go by their chances: 11 greens of 18 give 61.1, 7 fairways of 13 give 53.8.
    // Putts per hole are 34 / 18 = 1.9.
    const std::pair<const char*, const char*> figures[] = {
        {"girpct", "61.1"},     {"fwypct", "53.8"},     {"udpct", "50.0"},   {"sspct", "50.0"},
        {"misshitpct", "4.9"},  {"penaltypct", "3.7"},  {"puttspct", "41.5"}, {"puttsavg", "1.9"}};
    for (const auto& [f, v] : figures)
        QCOMPARE(child<QLineEdit>(c, f)->text(), QString(v));
    QCOMPARE(child<QSpinBox>(c, "avgdrvlen")->value(), 251);
    QCOMPARE(child<QSpinBox>(c, "totdrvhole")->value(), 12);
}

} // namespace

// Each test builds its own golf, writes a header, opens the card on it through open() and works
// the card by the object names of its controls. It then compares three things: the boxes shown,
// the controls and the stored records. init() and cleanup() put fresh boxes and a fresh error list
// around every test function and data row.
class tst_card : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opening_data();
    void opening();
    void wholeround();
    void mismatch_data();
    void mismatch();
    void limits_data();
    void limits();
    void unknownpar_data();
    void unknownpar();
    void nines_data();
    void nines();
    void unavailablepages_data();
    void unavailablepages();
    void history();
    void nostrokes();
    void exit_data();
    void exit();
    void failedposting();
    void statspage();
    void killedposting();
    void fromwizard();

private:
    entercard* open(golf& g, int sides, int gross, const QString& esc = QStringLiteral("double bogey"));
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<fixture::errors> m_errors;
    // Turns null by itself when the card is deleted, whether by the test or by its own closing, so
    // cleanup() can tell whether a card is left.
    QPointer<entercard> m_card;
};

void tst_card::init()
{
    // In place before a card exists, so that the messages are recorded in shown and questions take
    // the answers a test has queued.
    m_boxes = std::make_unique<fixture::scripted>();
    m_errors = std::make_unique<fixture::errors>();
}

void tst_card::cleanup()
{
    if (m_card) {
        // Switched off first, so that a close on the way down cannot ask for a second deletion of
        // the card being deleted here.
        m_card->setAttribute(Qt::WA_DeleteOnClose, false);
        delete m_card;
    }
    // An answer left over means that a question the test expected was never asked.
    QCOMPARE(m_boxes->left(), 0);
    m_boxes.reset();
    m_errors.reset();
    // fromwizard() points this at the set of its own golf, which has ended with the test function.
    globals::get().common = nullptr;
}

// The header has to be written first, since the card's date is read from the record in
// g.round.header. gross is passed on as given and should agree with that header; sides is 0 for 18
// holes, 1 for the front nine and 2 for the back.
entercard* tst_card::open(golf& g, int sides, int gross, const QString& esc)
{
    globals::get().z_data = g.db.folder();
    cardopening o;
    o.round = g.round;
    o.sides = store::sides(sides);
    o.date = g.set->fetch("scorehdr", g.round.header)->value("date").toDate();
    o.gross = gross;
    o.esc = esc;
    // The same index the golf fixture gives the golfer and the header.
    o.hibefore = 20.0;
    m_card = entercard::open(*g.set, o);
    return m_card;
}

void tst_card::opening_data()
{
    QTest::addColumn<int>("useesc");
    QTest::addColumn<int>("config");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("limit");
    // The test opens the card with the limit "8", which the line quotes as it stands. Without
    // useesc there is no line, hence the empty text in the second row.
    QTest::newRow("plain course") << 1 << 1 << "Maple Hills, White tees" << "Maximum strokes per hole - 8";
    QTest::newRow("configuration, no esc") << 0 << 2 << "Maple Hills, White tees, North Lakes" << "";
}

void tst_card::opening()
{
    QFETCH(int, useesc);
    QFETCH(int, config);
    golf g(useesc, config);
    g.header(85, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 85, "8");
    // The names are stored with stray blanks, "Ann  " and " Lee"; the title shows them trimmed and
    // joined by one.
    QCOMPARE(c->windowTitle(), QString("Ann Lee, round played on 06/14/2026"));
    QTEST(child<QLabel>(c, "courseline")->text(), "line");
    auto* limitline = child<QLabel>(c, "limit");
    QFETCH(QString, limit);
    // The label exists in both cases and is merely hidden when no limit applies.
    QCOMPARE(limitline->isVisible(), !limit.isEmpty());
    if (!limit.isEmpty())
        QCOMPARE(limitline->text(), limit);
    QCOMPARE(child<QLineEdit>(c, "gross")->text(), QString("85"));
    // With nothing entered the totals are blank, not 0.
    QCOMPARE(child<QLineEdit>(c, "out")->text(), QString());
    QCOMPARE(child<QLineEdit>(c, "totalputts")->text(), QString());
    auto* pages = child<QTabWidget>(c, "pages");
    QCOMPARE(pages->tabText(0), QString("( Front )"));
    QCOMPARE(pages->tabBar()->tabTextColor(0), QColor(0, 0, 255));
    QCOMPARE(pages->tabText(1), QString("Back"));
    QVERIFY(!pages->isTabEnabled(2));
    // The tee's holes, and only this tee's.
    auto* back = child<enter9>(c, "back");
    // Number 3 of the back nine is hole 12: par 3, stroke index 12.
    QCOMPARE(child<QLabel>(back->sp(), "p3")->text(), QString("3"));
    QCOMPARE(child<QLabel>(back->sp(), "h3")->text(), QString("12"));
    QCOMPARE(child<QLabel>(child<enter9>(c, "front")->sp(), "p1")->text(), QString("4"));

    // The running total against the gross score.
    auto* out = child<QLineEdit>(c, "out");
    auto* post = child<QPushButton>(c, "postbutton");
    strokes(c, {{1, 40}});
    QCOMPARE(out->text(), QString("20")); // the box holds at most 20
    // 4 x 20 + 5 = 85, exactly the gross score: the total turns yellow and the button is marked as
    // ready.
    strokes(c, {{1, 20}, {2, 20}, {3, 20}, {10, 20}, {11, 5}});
    QCOMPARE(out->text(), QString("85"));
    QCOMPARE(out->palette().color(QPalette::Base), QColor(255, 255, 128));
    QCOMPARE(post->text(), QString("( Post )"));
    QCOMPARE(post->palette().color(QPalette::ButtonText), QColor(0, 0, 255));
    // One stroke fewer makes 84, and both marks must go again.
    strokes(c, {{11, 4}});
    QCOMPARE(out->palette().color(QPalette::Base), QColor(0, 255, 255));
    QCOMPARE(post->text(), QString("Post"));
    QCOMPARE(post->palette().color(QPalette::ButtonText), QColor(Qt::black));
    pages->setCurrentIndex(1);
    QCOMPARE(pages->tabText(0), QString("Front"));
    QCOMPARE(pages->tabText(1), QString("( Back )"));
    // Turning to a page puts the cursor into the strokes box of its first hole.
    QCOMPARE(c->focusWidget(), back->sp()->strokesbox(1));
}

// A whole 18-hole round with every code; the answers are worked out by hand.
void tst_card::wholeround()
{
    // Four earlier rounds, then the whole card entered and posted.
    golf g;
    // Written before the header so that the new round is the fifth. With a slope of 113 the
    // differential is simply score less rating, which makes these four 20, 18, 22 and 25, all
    // above the 10.0 of the new round.
    g.earlier({90, 88, 92, 95}, QDate(2026, 6, 14));
    g.header(82, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 82);
    for (int n = 1; n <= 18; ++n)
        enter(c, n, round18()[n - 1]);
    QCOMPARE(child<QLineEdit>(c, "out")->text(), QString("82"));
    QCOMPARE(child<QLineEdit>(c, "totalputts")->text(), QString("34"));
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);

    // A clean posting shows this one box. No answer is queued for it, because a notice takes none.
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown[0].type, messages::kind::notice);
    QCOMPARE(m_boxes->shown[0].text, QString("Posted"));
    QCOMPARE(m_boxes->shown[0].ms, 500);
    QVERIFY(m_errors->seen.empty());
    store::tableset& s = *g.set;
    checkholes(s);
    // checkholes() returns early on a failure without ending this function; going on would only
    // bury the first error under later ones.
    if (QTest::currentTestFailed())
        return;
    checkstats(s);
    if (QTest::currentTestFailed())
        return;

    // Equitable stroke control: the 8 on the par-4 ninth counts 6. The fifth round's
    // differential, 80 - 70.0 = 10.0, is the lowest: 10.0 x 0.96.
    const store::row hdr = *s.fetch("scorehdr", g.round.header);
    QCOMPARE(hdr.value("ags").toInt(), 80);
    QCOMPARE(hdr.value("score").toInt(), 82);
    QCOMPARE(hdr.value("isstrokes").toInt(), 1);
    QCOMPARE(hdr.value("isstats").toInt(), 1);
    QCOMPARE(hdr.value("hiafter").toDouble(), 9.6);
    QCOMPARE(s.scalar("SELECT handicap FROM player")->toDouble(), 9.6);
    checkstatspage(c);
}

void tst_card::mismatch_data()
{
    QTest::addColumn<int>("reply");
    QTest::newRow("yes") << int(answer::yes);
    QTest::newRow("no") << int(answer::no);
    QTest::newRow("cancel") << int(answer::cancel);
}

void tst_card::mismatch()
{
    // "no" and "cancel" share one branch below: both must leave the round as the wizard wrote it.
    QFETCH(int, reply);
    golf g;
    g.header(85, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 85);
    for (int n = 1; n <= 18; ++n)
        strokes(c, {{n, 4}});
    // Queued before the click, because the question is asked and answered while the click is being
    // handled.
    m_boxes->answer(answer(reply));
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    // value(0) gives an empty box when none was shown, so the comparisons fail in the ordinary way
    // instead of indexing an empty list. The reference keeps the returned copy alive to the end of
    // the function.
    const messages::box& q = m_boxes->shown.value(0);
    QCOMPARE(q.type, messages::kind::choice);
    QCOMPARE(q.title, QString("Strokes - Score Miss Match"));
    QCOMPARE(q.text, QString("Total recorded strokes, 72, does not match\r\nthe round score of 85.\r\n\r\n"
                             "Force the round score to 72?"));
    store::tableset& s = *g.set;
    const store::row hdr = *s.fetch("scorehdr", g.round.header);
    if (answer(reply) == answer::yes) {
        // The question, then the "Posted" notice, which has no title.
        QCOMPARE(m_boxes->titles(), QStringList({"Strokes - Score Miss Match", ""}));
        QCOMPARE(hdr.value("score").toInt(), 72);
        // No hole is more than one over par, so the limit takes nothing off the forced 72.
        QCOMPARE(hdr.value("ags").toInt(), 72);
        QCOMPARE(child<QLineEdit>(c, "gross")->text(), QString("72"));
        QCOMPARE(c->score(), 72);
        QCOMPARE(s.scalar("SELECT score FROM scorestat")->toInt(), 72);
        QCOMPARE(count(s, "SELECT count(*) FROM scoredet"), 18);
    } else {
        QCOMPARE(m_boxes->shown.size(), 1);
        QCOMPARE(hdr.value("score").toInt(), 85);
        QCOMPARE(hdr.value("ags").toInt(), 85);
        QCOMPARE(hdr.value("isstrokes").toInt(), 0);
        QCOMPARE(child<QLineEdit>(c, "gross")->text(), QString("85"));
        // Counts cannot be negative, so a sum of 0 proves all three tables empty.
        QCOMPARE(count(s, "SELECT count(*) FROM scoredet") + count(s, "SELECT count(*) FROM scorestat") +
                     count(s, "SELECT count(*) FROM plrcourse"),
                 0);
        // The card stays open for work, so the user can correct the strokes and post again.
        QVERIFY(child<QPushButton>(c, "postbutton")->isEnabled());
        QVERIFY(child<QWidget>(c, "front")->isEnabled());
    }
}

void tst_card::limits_data()
{
    QTest::addColumn<int>("useesc");
    QTest::addColumn<QString>("esc");
    QTest::addColumn<int>("ags");
    // Holes 1 (par 4) and 3 (par 5) take 8 and 9 strokes, the other sixteen 4 each: 81.
    QTest::newRow("double bogey") << 1 << "double bogey" << 81 - 2 - 2;
    // A limit of 7 takes 1 off the 8 and 2 off the 9. Double bogey allows 6 on the par 4 and 7 on
    // the par 5, 2 off each; a limit of 10 is never reached.
    QTest::newRow("7") << 1 << "7" << 81 - 1 - 2;
    QTest::newRow("10") << 1 << "10" << 81;
    QTest::newRow("no esc") << 0 << "double bogey" << 81;
}

void tst_card::limits()
{
    QFETCH(int, useesc);
    QFETCH(QString, esc);
    golf g(useesc);
    g.header(81, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 81, esc);
    for (int n = 1; n <= 18; ++n)
        strokes(c, {{n, n == 1 ? 8 : n == 3 ? 9 : 4}});
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    QTEST(g.set->fetch("scorehdr", g.round.header)->value("ags").toInt(), "ags");
    // The limit touches the adjusted score alone; the score itself stays at what was played.
    QCOMPARE(g.set->fetch("scorehdr", g.round.header)->value("score").toInt(), 81);
    QCOMPARE(child<QLabel>(c, "limit")->isVisible(), useesc == 1);
}

void tst_card::nines_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("config");
    QTest::newRow("front nine, with configurations") << 1 << 2;
    QTest::newRow("back nine") << 2 << 1;
}

void tst_card::nines()
{
    QFETCH(int, sides);
    QFETCH(int, config);
    golf g(1, config);
    g.header(40, QDate(2026, 6, 14), sides);
    entercard* c = open(g, sides, 40);
    auto* pages = child<QTabWidget>(c, "pages");
    // Page index of the nine that is played; 1 - played is then the other nine, which has to be
    // shut.
    const int played = sides == 1 ? 0 : 1;
    QCOMPARE(pages->currentIndex(), played);
    QCOMPARE(pages->tabText(played), sides == 1 ? QString("( Front )") : QString("( Back )"));
    QVERIFY(!pages->isTabEnabled(1 - played));
    const int first = sides == 1 ? 1 : 10;
    // 8 + 8 x 4 = 40, the gross score, so no mismatch question comes up. Holes 1 and 10 are both
    // par 4, which lets one expected adjusted score serve both rows.
    for (int n = first; n < first + 9; ++n)
        strokes(c, {{n, n == first ? 8 : 4}});
    child<QSpinBox>(child<enter9>(c, sides == 1 ? "front" : "back")->sp(), "putt1")->setValue(4);
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    store::tableset& s = *g.set;
    const auto holes = s.select("SELECT hole, yards, handicap, par, cfigname FROM scoredet " +
                                store::tableset::orderby("scoredet", "hole")).value();
    QCOMPARE(int(holes.size()), 9);
    for (int i = 0; i < 9; ++i) {
        // The back nine is stored under its real numbers, 10 to 18, although its controls count
        // from 1 to 9.
        QCOMPARE(holes[i].value("hole").toInt(), first + i);
        QCOMPARE(holes[i].value("yards").toInt(), 300 + 10 * (first + i));
        QCOMPARE(holes[i].value("handicap").toInt(), first + i);
        QCOMPARE(holes[i].value("par").toInt(), cardfixture::pars[first + i - 1]);
        // "NORTH LAKES" comes back filled up to 20 characters; without configurations the field is
        // 20 blanks.
        QCOMPARE(holes[i].value("cfigname").toString(), config == 2 ? g.round.cfigname.leftJustified(20) : QString(20, ' '));
    }
    const store::row stat = s.selectone("SELECT hlsplayed, giravail, putts, cfigname FROM scorestat").value();
    QCOMPARE(stat.value("cfigname").toString(), g.round.cfigname.leftJustified(20));
    QCOMPARE(stat.value("hlsplayed").toInt(), 9);
    QCOMPARE(stat.value("giravail").toInt(), 9);
    QCOMPARE(child<QLineEdit>(c, "puttsavg")->text(), QString("0.4")); // 4 putts over 9 holes
    QCOMPARE(s.fetch("scorehdr", g.round.header)->value("ags").toInt(), 38); // 8 on a par 4 counts 6

    // A green hit where none was available: the nine's holes were available, not eighteen.
    auto* avail = child<QSpinBox>(c, "giravail");
    avail->setValue(0);
    // 4 greens of the 9 that become available are 44.4 percent; with eighteen it would be 22.2.
    child<QSpinBox>(c, "gir")->setValue(4);
    QCOMPARE(avail->value(), 9);
    QCOMPARE(child<QLineEdit>(c, "girpct")->text(), QString("44.4"));
    // Greens already available stay as the user set them.
    avail->setValue(6);
    // 3 of the 6 the user entered, 50.0. The box is filled in when it holds 0, not whenever the
    // greens change.
    child<QSpinBox>(c, "gir")->setValue(3);
    QCOMPARE(avail->value(), 6);
    QCOMPARE(child<QLineEdit>(c, "girpct")->text(), QString("50.0"));
}

void tst_card::unavailablepages_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QList<bool>>("available"); // Front, Back, Statistics
    QTest::newRow("front nine") << 1 << QList<bool>{true, false, false};
    QTest::newRow("back nine") << 2 << QList<bool>{false, true, false};
    QTest::newRow("eighteen holes") << 0 << QList<bool>{true, true, false};
}

// A page that cannot be chosen looks unavailable: its caption is drawn in the disabled text
// colour, never in the black of a page that can be.
void tst_card::unavailablepages()
{
    QFETCH(int, sides);
    QFETCH(QList<bool>, available);
    golf g;
    g.header(sides == 0 ? 72 : 36, QDate(2026, 6, 14), sides);
    entercard* c = open(g, sides, sides == 0 ? 72 : 36);
    // The tabs are read from their pixels below, so the window has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(c));
    auto* pages = child<QTabWidget>(c, "pages");
    QTabBar* bar = pages->tabBar();
    const QImage shot = bar->grab().toImage();
    // tabRect() is in logical units while the image has device pixels. At a ratio of 2, a tab from
    // 10 to 30 covers the pixels 20 to 59.
    const qreal ratio = shot.devicePixelRatio();
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(pages->isTabEnabled(i), available[i]);
        if (i == pages->currentIndex())
            continue; // the page shown reads blue
        // The darkest pixel of the tab: the caption's.
        const QRect r = bar->tabRect(i);
        // Starts at the lightest value, so that any pixel can lower it.
        int darkest = 255;
        for (int y = int(r.top() * ratio); y < int(r.bottom() * ratio); ++y)
            for (int x = int(r.left() * ratio); x < int(r.right() * ratio); ++x)
                darkest = std::min(darkest, QColor(shot.pixel(x, y)).lightness());
        // Taken from the palette in use rather than fixed, so the check follows the style's own
        // disabled colour. The allowance of 30 below it leaves room for the way the text is drawn.
        const int disabled = bar->palette().color(QPalette::Disabled, QPalette::WindowText).lightness();
        if (available[i])
            QVERIFY2(darkest < 40, qPrintable(QString::number(darkest)));
        else
            QVERIFY2(darkest >= disabled - 30, qPrintable(QStringLiteral("%1 against %2").arg(darkest).arg(disabled)));
    }
}

// A tee whose holes were never entered has par 0 everywhere: "double bogey" has no par to cap
// at, so the strokes stand; a numeric limit still caps them.
void tst_card::unknownpar_data()
{
    QTest::addColumn<QString>("esc");
    QTest::addColumn<int>("ags");
    QTest::newRow("double bogey") << "double bogey" << 9 + 5 + 4;
    QTest::newRow("7") << "7" << 7 + 5 + 4;
}

void tst_card::unknownpar()
{
    QFETCH(QString, esc);
    // Goes straight to summarise(), without card or database. The first two holes keep their par
    // of 0.
    std::vector<holevalues> holes(3);
    holes[0].strokes = 9;
    holes[1].strokes = 5;
    holes[2].strokes = 4;
    holes[2].par = 2; // a known par still caps: at 4
    const carddata::cardsums sums = carddata::summarise(holes, true, esc);
    // The plain sum, 9 + 5 + 4, is the same under any limit.
    QCOMPARE(sums.strokes, 18);
    QTEST(sums.ags, "ags");
}

// The golfer's history at the course: added by the first round, updated by the next.
void tst_card::history()
{
    golf g;
    g.header(72, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 72);
    for (int n = 1; n <= 18; ++n)
        strokes(c, {{n, 4}});
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    store::tableset& s = *g.set;
    store::row h = s.selectone("SELECT * FROM plrcourse").value();
    QCOMPARE(h.value("rounds").toInt(), 1);
    QCOMPARE(h.value("fees").toDouble(), 30.0);
    QCOMPARE(h.value("totalscore").toInt(), 72);
    QCOMPARE(h.value("lastscore").toInt(), 72);
    QCOMPARE(h.value("lastplayed").toString(), QString("2026-06-14"));
    // Ends the first card before the second opens; m_card turns null with it, so cleanup() does
    // not delete it again.
    delete c;

    // The second round, on another tee and dated before the first, still sets its own date.
    g.round.tee = QStringLiteral("BLUE");
    g.header(75, QDate(2026, 5, 1));
    // A fee unlike the first one, so that the sum, 30.0 + 42.5 = 72.5, shows that the header's own
    // fee was added.
    s.exec("UPDATE main.scorehdr SET fee = 42.5 WHERE recno = ?", {g.round.header});
    c = open(g, 0, 75);
    // The box cuts 75 to 20, and the loop then replaces it with 5. What counts in the end is 15 x
    // 5 = 75, the gross score.
    strokes(c, {{1, 75}});
    for (int n = 1; n <= 15; ++n)
        strokes(c, {{n, 5}});
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    // Still one record: golfer and course decide which one is updated, and the other tee does not
    // start a new one.
    QCOMPARE(count(s, "SELECT count(*) FROM plrcourse"), 1);
    h = s.selectone("SELECT * FROM plrcourse").value();
    QCOMPARE(h.value("rounds").toInt(), 2);
    QCOMPARE(h.value("fees").toDouble(), 72.5);
    // 72 from the first round and 75 from this one.
    QCOMPARE(h.value("totalscore").toInt(), 147);
    QCOMPARE(h.value("lastscore").toInt(), 75);
    QCOMPARE(h.value("lastplayed").toString(), QString("2026-05-01"));
    QCOMPARE(h.value("tee").toString(), QString("BLUE      "));
    // Holes 16 to 18 had no strokes entered and still get their records.
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet WHERE round = 2"), 18);
}

// Nothing recorded: the card says why and stores nothing; there is nothing to force.
void tst_card::nostrokes()
{
    golf g;
    g.header(85, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 85);
    m_boxes->answer(answer::ok);
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    QCOMPARE(m_boxes->shown.size(), 1);
    // An information box, not the mismatch question, although 0 differs from 85 as well.
    QCOMPARE(m_boxes->shown[0].type, messages::kind::information);
    QCOMPARE(m_boxes->shown[0].title, QString("No Strokes Recorded"));
    store::tableset& s = *g.set;
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet") + count(s, "SELECT count(*) FROM scorestat") +
                 count(s, "SELECT count(*) FROM plrcourse"),
             0);
    QCOMPARE(s.fetch("scorehdr", g.round.header)->value("isstrokes").toInt(), 0);
    QCOMPARE(s.fetch("scorehdr", g.round.header)->value("score").toInt(), 85);
    QVERIFY(!c->posted());
    // The logic refuses it as well.
    carddata::cardpost p;
    // Eighteen holes with nothing in them, handed over without a card, so the refusal is seen to
    // come from newpost() itself.
    p.round = g.round;
    p.front.resize(9);
    p.back.resize(9);
    QVERIFY(!carddata::newpost(s, p).ok);
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet"), 0);
}

void tst_card::exit_data()
{
    QTest::addColumn<bool>("closebox"); // the sub-window's close box, else "Exit"
    QTest::addColumn<bool>("post");
    QTest::newRow("exit") << false << false;
    QTest::newRow("close box") << true << false;
    QTest::newRow("exit after posting") << false << true;
    QTest::newRow("close box after posting") << true << true;
}

void tst_card::exit()
{
    QFETCH(bool, closebox);
    QFETCH(bool, post);
    golf g;
    g.header(72, QDate(2026, 6, 14));
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    // With an area set, the card opens inside a sub-window, which is then its parent widget.
    workspace::setarea(&area);
    open(g, 0, 72);
    auto* sub = qobject_cast<QMdiSubWindow*>(m_card->parentWidget());
    QVERIFY(sub);
    QPointer<QMdiSubWindow> window(sub);
    // Leaves by the way under test. Closing deletes the card through a deferred event, and no
    // event loop runs here to deliver it, so it is sent by hand before the test looks at the
    // pointers.
    const auto leave = [&] {
        if (closebox)
            sub->close();
        else
            QTest::mouseClick(child<QPushButton>(m_card, "exitbutton"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    if (post) {
        for (int n = 1; n <= 18; ++n)
            strokes(m_card, {{n, 4}});
        QTest::mouseClick(child<QPushButton>(m_card, "postbutton"), Qt::LeftButton);
        leave();
        // Nothing is unposted any more, so leaving asks no question.
        QCOMPARE(m_boxes->titles(), QStringList({""})); // the notice alone
    } else {
        // The same card is left twice: "no" has to keep both card and window, "yes" has to take
        // them away.
        m_boxes->answer(answer::no);
        leave();
        QVERIFY(m_card);
        QVERIFY(window && window->isVisible());
        m_boxes->answer(answer::yes);
        leave();
        QCOMPARE(m_boxes->shown.size(), 2);
        for (const auto& b : m_boxes->shown) {
            QCOMPARE(b.type, messages::kind::confirm);
            QCOMPARE(b.title, QString("Unposted Data"));
            QCOMPARE(b.text, QString("Strokes have not been posted. Exit anyway?"));
        }
        QCOMPARE(g.set->fetch("scorehdr", g.round.header)->value("isstrokes").toInt(), 0);
    }
    QVERIFY(!m_card);
    // The sub-window may be deleted or just hidden; either will do, as long as no empty frame
    // stays behind.
    QVERIFY(!window || !window->isVisible());
    // The area is local to this function, and the workspace must not keep a pointer to it.
    workspace::setarea(nullptr);
}

// A posting that fails part-way stores nothing, says so, and never says "Posted".
void tst_card::failedposting()
{
    golf g;
    g.header(72, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 72);
    for (int n = 1; n <= 18; ++n)
        strokes(c, {{n, 4}});
    store::tableset& s = *g.set;
    // Kept for comparison after the failure, since the posting works out the index before it comes
    // to the record that fails.
    const QVariant diff = s.fetch("scorehdr", g.round.header)->value("diff");
    // The last record of the posting cannot be written.
    QVERIFY(s.exec("CREATE TEMP TRIGGER nostat BEFORE INSERT ON main.scorestat BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    // The trigger is temporary: it belongs to this connection and is not written into the
    // database.
    m_boxes->answer(answer::ok);
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown[0].type, messages::kind::exclamation);
    QVERIFY(m_boxes->shown[0].text.contains("nothing was stored"));
    QVERIFY(!m_errors->seen.empty());
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet") + count(s, "SELECT count(*) FROM scorestat") +
                 count(s, "SELECT count(*) FROM plrcourse"),
             0);
    const store::row hdr = *s.fetch("scorehdr", g.round.header);
    QCOMPARE(hdr.value("isstrokes").toInt(), 0);
    QCOMPARE(hdr.value("ags").toInt(), 72);
    QCOMPARE(hdr.value("diff"), diff); // the index computation was undone too
    // The golfer's index is back at the fixture's 20.0 too, so the undoing reaches beyond the
    // header.
    QCOMPARE(s.scalar("SELECT handicap FROM player")->toDouble(), 20.0);
    QVERIFY(!c->posted());
    QVERIFY(child<QPushButton>(c, "postbutton")->isEnabled());

    // Once the trouble is gone the same card posts.
    QVERIFY(s.exec("DROP TRIGGER temp.nostat"));
    // The entered strokes are still in the controls; nothing is typed again for the second try.
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    QVERIFY(c->posted());
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet"), 18);
    QCOMPARE(m_boxes->shown.last().text, QString("Posted"));
    // A round's holes are posted once.
    QVERIFY(!carddata::newpost(s, cardfixture::fours(s, g.round, QDate(2026, 6, 14))).ok);
    // Still 18 and not 36, and the history below still counts one round: the refused call left
    // both alone.
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet"), 18);
    QCOMPARE(count(s, "SELECT rounds FROM plrcourse"), 1);
}

// The page after posting: its figures follow its boxes, and nothing of it is stored; the round's
// counts are stored as counted, whatever a box may hold.
void tst_card::statspage()
{
    golf g;
    g.header(90, QDate(2026, 6, 14));
    entercard* c = open(g, 0, 90);
    for (int n = 1; n <= 18; ++n) {
        // 18 x 5 = 90 is the gross score, so the posting raises no question.
        strokes(c, {{n, 5}});
        auto* nine = child<enter9>(c, n <= 9 ? "front" : "back");
        child<QSpinBox>(nine->mh(), QStringLiteral("spn%1").arg(n <= 9 ? n : n - 9))->setValue(2);
        // One penalty on each odd hole, 9 in all.
        child<QSpinBox>(nine->pen(), QStringLiteral("spn%1").arg(n <= 9 ? n : n - 9))->setValue(n % 2);
    }
    QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
    store::tableset& s = *g.set;
    QCOMPARE(s.scalar("SELECT misshit FROM scorestat")->toInt(), 36);
    QCOMPARE(child<QSpinBox>(c, "misshit")->value(), 36);
    // 36 mishits in 90 strokes are 40.0 percent; the 9 penalties below are 10.0.
    QCOMPARE(child<QLineEdit>(c, "misshitpct")->text(), QString("40.0"));
    QCOMPARE(child<QLineEdit>(c, "penaltypct")->text(), QString("10.0"));
    QCOMPARE(child<QLineEdit>(c, "girpct")->text(), QString("0.0"));

    auto* avail = child<QSpinBox>(c, "giravail");
    auto* hit = child<QSpinBox>(c, "gir");
    avail->setValue(0);
    hit->setValue(6); // with none available, the round's holes become available
    QCOMPARE(avail->value(), 18);
    // 6 of 18.
    QCOMPARE(child<QLineEdit>(c, "girpct")->text(), QString("33.3"));
    child<QSpinBox>(c, "fwyhit")->setValue(5);
    // 5 / 13 = 38.5 percent; the five par 3s do not count as driving holes.
    QCOMPARE(child<QLineEdit>(c, "fwypct")->text(), QString("38.5")); // of 13 driving holes
    child<QSpinBox>(c, "putts")->setValue(31);
    // 31 putts over 18 holes make 1.7 a hole, and 34.4 percent of the 90 strokes.
    QCOMPARE(child<QLineEdit>(c, "puttsavg")->text(), QString("1.7"));
    QCOMPARE(child<QLineEdit>(c, "puttspct")->text(), QString("34.4"));
    child<QSpinBox>(c, "misshit")->setValue(0);
    QCOMPARE(child<QLineEdit>(c, "misshitpct")->text(), QString("0.0"));
    // Read back after all the changes on the page: the record still holds what the posting
    // counted, so no box wrote through to it.
    const store::row stat = s.selectone("SELECT gir, giravail, fwyhit, putts, misshit FROM scorestat").value();
    QCOMPARE(stat.value("gir").toInt(), 0);
    QCOMPARE(stat.value("giravail").toInt(), 18);
    QCOMPARE(stat.value("fwyhit").toInt(), 0);
    QCOMPARE(stat.value("putts").toInt(), 0);
    QCOMPARE(stat.value("misshit").toInt(), 36);
}

// A program posting rounds in a loop, killed at any moment, again and again: every round is whole
// or absent.
void tst_card::killedposting()
{
    golf g;
    // Closes this program's own set, so that the child process works on the files alone. Every
    // pass opens a fresh set after the kill and closes it before the next child starts.
    g.set.reset();
    for (int kill = 0; kill < 6; ++kill) {
        QProcess child;
        child.start(exe, {"--poster", g.db.folder()});
        // Waits for the child's "ready", so that the delay below measures posting time and not the
        // start of the program.
        QVERIFY(child.waitForReadyRead(10000));
        // Waits 150, 247, 344 and so on up to 635 ms, so that the kills fall at different points
        // of the posting.
        QTest::qWait(150 + 97 * kill);
        ::kill(child.processId(), SIGKILL);
        // SIGKILL cannot be caught, so the child gets no chance to finish or tidy up. It must be
        // gone before the files are opened here.
        QVERIFY(child.waitForFinished(10000));

        store::tableset s(g.db.folder());
        QCOMPARE(s.scalar("PRAGMA integrity_check")->toString(), QString("ok"));
        const int headers = count(s, "SELECT count(*) FROM scorehdr");
        const int posted = count(s, "SELECT count(*) FROM scorehdr WHERE isstrokes = 1");
        // The database is carried from pass to pass, so the number of posted rounds has to outgrow
        // the number of kills; otherwise the checks below would have too little to judge.
        QVERIFY2(posted > kill, qPrintable(QString::number(posted)));
        // A header is written apart from its posting, so a kill may leave one header waiting.
        // Three kills can therefore leave three at most.
        QVERIFY(headers - posted <= kill + 1); // at most the rounds the wizard had just written
        QCOMPARE(count(s, "SELECT count(*) FROM scorehdr WHERE isstrokes <> isstats"), 0);
        // isstrokes is 0 or 1, so a posted round must have exactly 18 holes and a waiting one
        // none; a count in between would be half a posting.
        QCOMPARE(count(s, "SELECT count(*) FROM scorehdr h WHERE (SELECT count(*) FROM scoredet d WHERE d.round = h.round)"
                          " <> 18 * h.isstrokes"),
                 0);
        // The same for the statistics: one record for a posted round, none for a waiting one.
        QCOMPARE(count(s, "SELECT count(*) FROM scorehdr h WHERE (SELECT count(*) FROM scorestat t WHERE t.round = h.round)"
                          " <> h.isstats"),
                 0);
        QCOMPARE(count(s, "SELECT count(*) FROM scorehdr WHERE isstrokes = 1 AND ags <> 72"), 0);
        // All rounds belong to one golfer and one course, so the single history record must agree
        // with the headers: as many rounds as were posted, at 72 strokes each.
        QCOMPARE(count(s, "SELECT rounds FROM plrcourse"), posted);
        QCOMPARE(count(s, "SELECT totalscore FROM plrcourse"), 72 * posted);
    }
}

// The road of one round: the wizard writes the header and hands over, the card posts the holes.
void tst_card::fromwizard()
{
    golf g;
    g.set = std::make_unique<store::tableset>(g.db.folder()); // the wizard opens its tables itself
    globals::get().common = g.set.get();
    globals::get().z_data = g.db.folder();
    // Kept in the member, so that cleanup() removes the card whatever happens below. Null means
    // that the wizard did not close or no card opened.
    m_card = cardfixture::throughwizard(75);
    QVERIFY(m_card);
    QCOMPARE(child<QLabel>(m_card, "courseline")->text(), QString("Maple Hills, White tees"));
    // 3 x 5 + 15 x 4 = 75, the gross score given to the wizard.
    for (int n = 1; n <= 18; ++n)
        strokes(m_card, {{n, n <= 3 ? 5 : 4}});
    QTest::mouseClick(child<QPushButton>(m_card, "postbutton"), Qt::LeftButton);
    QVERIFY(m_card->posted());
    store::tableset& s = *g.set;
    // The fixture wrote no header of its own in this test, so the one record is the wizard's.
    const store::row hdr = s.selectone("SELECT * FROM scorehdr").value();
    QCOMPARE(hdr.value("isstrokes").toInt(), 1);
    QCOMPARE(hdr.value("score").toInt(), 75);
    QCOMPARE(count(s, "SELECT count(*) FROM scoredet WHERE round = ? AND player = '000001'", {hdr.value("round")}), 18);
    QCOMPARE(count(s, "SELECT sum(strokes) FROM scoredet"), 75);
    QCOMPARE(count(s, "SELECT count(*) FROM scorestat WHERE round = ?", {hdr.value("round")}), 1);
    QCOMPARE(s.scalar("SELECT tee FROM plrcourse")->toString(), QString("WHITE     "));
}

namespace {

// --poster: the wizard writes a header, then the card posts it; again and again until killed.
int poster(const QString& folder)
{
    store::tableset s(folder);
    if (!carddata::opentables(s))
        return 1;
    cardround round{"000001", "000001", QString(20, QLatin1Char(' ')), "WHITE"};
    std::puts("ready");
    // Output to a pipe is buffered; without the flush "ready" would stay in the child and
    // killedposting() would wait in vain.
    std::fflush(stdout);
    for (int r = 1;; ++r) {
        // One day later for each round, starting with 2 January; a new child begins with the same
        // dates again, under new round numbers.
        const QDate date = QDate(2026, 1, 1).addDays(r);
        // Also puts the new record number into round, which fours() then copies into the posting.
        cardfixture::header(s, round, 72, date);
        const carddata::cardpost p = cardfixture::fours(s, round, date);
        if (!carddata::newpost(s, p).ok)
            return 2;
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // Needs the application object above, and has to be set before the tests run.
    exe = app.applicationFilePath();
    const QStringList args = app.arguments();
    // Handled before QTest sees the arguments, since --poster is not an option it knows. Without a
    // folder behind it the ordinary test run starts.
    if (args.size() > 2 && args[1] == QLatin1String("--poster"))
        return poster(args[2]);
    tst_card t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_card.moc"
