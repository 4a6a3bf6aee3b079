// The strokes and putts card, which no menu opens, driven through its named controls, and what
// its two postings store.
#include "cardfixture.h"
#include "formtest.h"
#include "scripted.h"

#include "forms/posting/scorestats.h"
#include "widgets/holestat.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using cardfixture::golf;
using formtest::child;
using messages::answer;
using store::row;

namespace {

// The date given to the header, the card and the earlier rounds alike, so the window title and the
// stored hole dates can be compared with fixed values.
const QDate played(2026, 6, 14);

// Panels carry the number of the hole on the course, 1 to 18, whichever nine is played: on a back
// nine the first panel is "hole10", not "hole1".
holestat* panel(QWidget* c, int hole) { return child<holestat>(c, QStringLiteral("hole%1").arg(hole)); }
// QSpinBox emits its change signal from setValue only when the value differs, so setting a hole to
// the strokes it already shows would not drive the card.
void strokes(QWidget* c, int hole, int n) { panel(c, hole)->strokes->setValue(n); }
QString shown(QWidget* c, const char* name) { return child<QLineEdit>(c, QLatin1String(name))->text(); }
QString label(QWidget* c, const char* name) { return child<QLabel>(c, QLatin1String(name))->text(); }
// The search starts at the statistics page, so a field name cannot pick up a control elsewhere on
// the card. The same names serve as column names when the stored scorestat row is checked.
QSpinBox* stat(QWidget* c, const char* field) { return child<QSpinBox>(child<QWidget>(c, "statistics"), QLatin1String(field)); }
// Needs a statement that yields a value, because the result is dereferenced without a check. An
// aggregate such as count(*) returns a row even on an empty table.
int count(store::tableset& s, const QString& sql) { return s.scalar(sql)->toInt(); }

} // namespace

// Each test opens one card over a score header written beforehand, works it by object name and
// then compares both the screen and the tables. Posting has two stages, strokes first and
// statistics after, and tests that reach the second stage pass through the first. Message boxes
// are answered from a queue in the session, so an answer must be queued before the click that
// raises its box.
class tst_scorestats : public QObject {
    Q_OBJECT

    cardfixture::session m_session;
    // Turns null by itself when the card is destroyed, which is how closed() can tell a card that
    // is gone from one that stayed open.
    QPointer<scorestats> m_card;

    // Writes the round's header with the given gross score and opens the card on it. A gross equal
    // to the strokes on the card posts without a question; every hole starts at par, so 71 for 18
    // holes, 35 for the front nine and 36 for the back match an untouched card.
    scorestats* open(int gross, int sides = 0, const QString& esc = QStringLiteral("double bogey"))
    {
        golf& g = *m_session.g;
        // Must come before g.round is copied below, so that the opening describes a round whose
        // header is already stored.
        g.header(gross, played, sides);
        cardopening o;
        o.round = g.round;
        o.sides = store::sides(sides);
        o.date = played;
        o.gross = gross;
        o.esc = esc;
        o.hibefore = 20.0;
        m_card = scorestats::open(*g.set, o);
        return m_card;
    }
    // True once the card has been deleted, not merely hidden. Deletion through deleteLater waits
    // for the event loop, which does not run between two statements of a test, so the pending
    // deletions are delivered here first; without that the pointer would still be set just after
    // Exit.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_card.isNull();
    }

private slots:
    // Qt Test calls this before every test function and again before every data row, so no row
    // sees the rounds another one stored.
    void init()
    {
        m_session.start();
    }
    // Runs after a failed check too, since a failing QCOMPARE or QVERIFY just returns from the
    // test function.
    void cleanup() { m_session.finish(); }

    void wholecard();
    void nines_data();
    void nines();
    void puttsfollowstrokes();
    void statisticstyped();
    void buttonswhole();
    void strokesinonetransaction();
    void countsabovechances_data();
    void countsabovechances();
    void exitasks();
};

// 18 holes entered, a forced score, the strokes posted, the statistics typed and posted.
void tst_scorestats::wholecard()
{
    golf& g = *m_session.g;
    // Four earlier rounds make this one the golfer's fifth, the number expected below in the hole
    // records and the statistics.
    g.earlier({80, 82, 84, 86}, played);
    // The header says 80 while the holes will add up to 72, so that posting has to ask about the
    // difference.
    scorestats* c = open(80);
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Ann Lee, round played on 06/14/2026"));
    QCOMPARE(label(c, "courseline"), QStringLiteral("Maple Hills, White tees"));
    QCOMPARE(label(c, "limit"), QStringLiteral("Maximum strokes per hole - double bogey"));
    QCOMPARE(shown(c, "totalpar"), QStringLiteral("71"));
    QCOMPARE(shown(c, "outyards"), QStringLiteral("3150")); // 310 .. 390
    QCOMPARE(shown(c, "topar"), QStringLiteral("Even"));     // every hole starts at its par
    QCOMPARE(shown(c, "posted"), QStringLiteral("80"));

    strokes(c, 1, 8);  // par 4: other, counts 6 for the adjusted score
    strokes(c, 2, 1);  // par 3: a hole in one only; its putts come down to 1
    strokes(c, 3, 3);  // par 5: an eagle
    strokes(c, 10, 5); // par 4: a bogey
    // From par 71: +4 on hole 1, -2 on hole 2, -2 on hole 3 and +1 on hole 10 give 72. For the
    // adjusted score the 8 on hole 1 counts as 6, two fewer, hence 70.
    QCOMPARE(shown(c, "gross"), QStringLiteral("72"));
    QCOMPARE(shown(c, "adjgross"), QStringLiteral("70"));
    QCOMPARE(shown(c, "out"), QStringLiteral("35"));
    QCOMPARE(shown(c, "in"), QStringLiteral("37"));
    QCOMPARE(shown(c, "topar"), QStringLiteral("+1"));
    // Two putts a hole make 36, less the one taken off on hole 2: 35, and 35 / 18 = 1.94.
    QCOMPARE(label(c, "puttsline"), QStringLiteral("Putts 35 (1.94)"));
    // The five counts add up to 18, so a hole falls into one category: the 1 on the par 3 is two
    // under, yet it does not raise the eagles.
    const std::pair<const char*, QString> counts[] = {{"pars", "Pars 14"}, {"bogies", "Bogies 1"}, {"eagles", "Eagles 1"},
                                                      {"holesinone", "Holes in one 1"}, {"other", "Other 1"}};
    for (const auto& [name, text] : counts)
        QCOMPARE(label(c, name), text);
    // Categories without a hole are hidden rather than shown with a 0.
    QVERIFY(child<QLabel>(c, "doubles")->isHidden());
    QVERIFY(child<QLabel>(c, "dbleagles")->isHidden());

    // No to the question changes nothing; Yes forces the score and posts.
    m_session.boxes->answer(answer::no);
    // The question is raised and answered inside this click, so its effect can be checked on the
    // next line.
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    QCOMPARE(count(*g.set, "SELECT count(*) FROM scoredet"), 0);
    m_session.boxes->answer(answer::yes);
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    QCOMPARE(m_session.boxes->shown.size(), 2);
    QCOMPARE(m_session.boxes->shown[1].title, QStringLiteral("Strokes - Score Miss Match"));
    QCOMPARE(m_session.boxes->shown[1].text, QStringLiteral("Total recorded strokes, 72, does not match\r\nthe round score of 80."
                                                    "\r\n\r\nForce the round score to 72?"));

    // Read again from the table by the header's own number, to see what was stored and not what
    // the card shows.
    const row h = *g.set->fetch("scorehdr", g.round.header);
    QCOMPARE(h.value("score").toInt(), 72);
    QCOMPARE(h.value("ags").toInt(), 70);
    // Strokes and statistics have separate flags; the second one stays 0 until the statistics are
    // posted further down.
    QCOMPARE(h.value("isstrokes").toInt(), 1);
    QCOMPARE(h.value("isstats").toInt(), 0);
    QCOMPARE(h.value("hiafter").toDouble(), 0.0); // five rounds, the lowest differential 0.0
    // The new index goes into the header's hiafter; the golfer's own record keeps its 20.0.
    QCOMPARE(g.set->scalar("SELECT handicap FROM player")->toDouble(), 20.0);
    const row pc = g.set->selectone("SELECT * FROM plrcourse").value();
    QCOMPARE(pc.value("rounds").toInt(), 1);
    QCOMPARE(pc.value("fees").toDouble(), 30.0);
    // The course history takes the forced 72, not the 80 the header held when the card opened.
    QCOMPARE(pc.value("totalscore").toInt(), 72);
    QCOMPARE(pc.value("lastscore").toInt(), 72);
    QCOMPARE(pc.value("tee").toString().trimmed(), QStringLiteral("WHITE"));
    const auto holes = g.set->select("SELECT * FROM scoredet ORDER BY hole").value();
    QCOMPARE(int(holes.size()), 18);
    // Hole numbers come from the record itself, and the fixture course gives hole n a length of
    // 300 + 10n yards and handicap n, so hole 7 must be stored with 370 and 7.
    for (const row& d : holes) {
        const int n = d.value("hole").toInt();
        QCOMPARE(d.value("par").toInt(), cardfixture::pars[n - 1]);
        QCOMPARE(d.value("yards").toInt(), 300 + 10 * n);
        QCOMPARE(d.value("handicap").toInt(), n);
        QCOMPARE(d.value("round").toInt(), 5);
        QCOMPARE(d.value("coursename").toString(), QString());
        QCOMPARE(d.value("date").toDate(), played);
    }
    QCOMPARE(holes[0].value("strokes").toInt(), 8);
    QCOMPARE(holes[1].value("strokes").toInt(), 1);
    QCOMPARE(holes[1].value("putts").toInt(), 1);

    // The page of statistics: prefilled, then typed.
    QVERIFY(!child<QLabel>(c, "viewonly")->isHidden());
    QVERIFY(!panel(c, 1)->isEnabled());
    QVERIFY(!child<QPushButton>(c, "poststrokes")->isEnabled());
    QCOMPARE(child<QTabWidget>(c, "pages")->currentIndex(), 1);
    // Putts and total driving holes are taken over from the strokes page, whereas the greens
    // available start at 0 until greens hit are entered.
    QCOMPARE(stat(c, "putts")->value(), 35);
    QCOMPARE(stat(c, "totdrvhole")->value(), 13);
    QCOMPARE(stat(c, "giravail")->value(), 0);
    stat(c, "gir")->setValue(10); // the holes played become available
    QCOMPARE(stat(c, "giravail")->value(), 18);
    // 10 of 18 greens: 55.6.
    QCOMPARE(shown(c, "girpct"), QStringLiteral("55.6"));
    stat(c, "fwyhit")->setValue(7); // the driving holes are filled in first
    QCOMPARE(stat(c, "fwyhithole")->value(), 13);
    // 7 of 13 driving holes: 53.8. Over all 18 holes it would be 38.9.
    QCOMPARE(shown(c, "fwypct"), QStringLiteral("53.8"));
    stat(c, "udchances")->setValue(4);
    stat(c, "updown")->setValue(2);
    stat(c, "sschances")->setValue(2);
    stat(c, "sandsave")->setValue(1);
    stat(c, "avgdrvlen")->setValue(250);
    stat(c, "misshit")->setValue(3);
    stat(c, "penalty")->setValue(2);
    QCOMPARE(shown(c, "puttspct"), QStringLiteral("48.6")); // 35 x 100 / 72
    QCOMPARE(shown(c, "puttsavg"), QStringLiteral("1.9"));
    QTest::mouseClick(child<QPushButton>(c, "poststats"), Qt::LeftButton);

    const row st = g.set->selectone("SELECT * FROM scorestat").value();
    // giravail and fwyhithole were never typed in this test; their 18 and 13 show that values the
    // card filled in are stored like typed ones.
    const std::pair<const char*, int> stored[] = {
        {"round", 5}, {"hlsplayed", 18}, {"score", 72}, {"giravail", 18}, {"gir", 10}, {"fwyhithole", 13},
        {"fwyhit", 7}, {"totdrvhole", 13}, {"avgdrvlen", 250}, {"udchances", 4}, {"updown", 2}, {"sschances", 2},
        {"sandsave", 1}, {"misshit", 3}, {"penalty", 2}, {"putts", 35}};
    for (const auto& [f, v] : stored)
        QVERIFY2(st.value(f).toInt() == v, f);
    QCOMPARE(st.value("coursename").toString(), QStringLiteral("Maple Hills"));
    QCOMPARE(g.set->fetch("scorehdr", g.round.header)->value("isstats").toInt(), 1);
    QVERIFY(!child<QPushButton>(c, "poststats")->isEnabled());
    QTest::mouseClick(child<QPushButton>(c, "exit"), Qt::LeftButton);
    QVERIFY(closed());
    // Still the two boxes from posting the strokes: with both parts posted, Exit asks nothing.
    QCOMPARE(m_session.boxes->shown.size(), 2);
}

// The two rows differ in the first hole, which tells a card that numbers its holes 10 to 18 from
// one that restarts at 1.
void tst_scorestats::nines_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<int>("first"); // the first hole laid out
    QTest::addColumn<QString>("putts");
    QTest::newRow("front nine") << 1 << 1 << "Putts 18 (2.00)";
    QTest::newRow("back nine") << 2 << 10 << "Putts 18 (2.00)";
}

// One nine: its nine panels alone, its holes written with their own yards, the shares over nine.
void tst_scorestats::nines()
{
    QFETCH(int, sides);
    QFETCH(int, first);
    QFETCH(QString, putts);
    golf& g = *m_session.g;
    // Opening with the par of the nine makes the header agree with the untouched panels.
    const int par = first == 1 ? 35 : 36;
    scorestats* c = open(par, sides);
    QVERIFY(c);
    QCOMPARE(c->findChildren<holestat*>().size(), 9);
    QVERIFY(panel(c, first));
    QCOMPARE(label(c, "puttsline"), putts);
    // The total of the nine that is not played is hidden.
    QCOMPARE(child<QLineEdit>(c, first == 1 ? "in" : "out")->isHidden(), true);
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton); // the strokes match: no question
    QVERIFY(m_session.boxes->shown.isEmpty());
    const auto holes = g.set->select("SELECT hole, yards FROM scoredet ORDER BY hole").value();
    QCOMPARE(int(holes.size()), 9);
    QCOMPARE(holes.front().value("hole").toInt(), first);
    // 310 yards for hole 1 and 400 for hole 10; a back nine stored with the front's yards would
    // show 310 here.
    QCOMPARE(holes.front().value("yards").toInt(), 300 + 10 * first);
    stat(c, "gir")->setValue(3);
    // The holes played are filled in as 9, not 18, so 3 greens give 33.3.
    QCOMPARE(stat(c, "giravail")->value(), 9);
    QCOMPARE(shown(c, "girpct"), QStringLiteral("33.3"));
    QCOMPARE(shown(c, "puttsavg"), QStringLiteral("2.0"));
    QTest::mouseClick(child<QPushButton>(c, "poststats"), Qt::LeftButton);
    QCOMPARE(count(*g.set, "SELECT hlsplayed FROM scorestat"), 9);
}

// Lowering the strokes to the putts or below takes one putt off; the putts box may not go above
// the strokes once it has had the focus.
void tst_scorestats::puttsfollowstrokes()
{
    scorestats* c = open(71);
    QVERIFY(c);
    holestat* p = panel(c, 1); // par 4
    // The hole starts at its par of 4 strokes, so 3 putts are still below them.
    p->putts->setValue(3);
    p->strokes->setValue(3);
    // Strokes went from 4 to 3 and met the 3 putts, so one putt came off.
    QCOMPARE(p->putts->value(), 2);
    p->putts->setValue(1);
    p->strokes->setValue(2);
    // 2 strokes are still above 1 putt, so nothing is taken off this time.
    QCOMPARE(p->putts->value(), 1);
    c->show();
    // The limit on the putts is set when the box receives the focus, which a widget in a window
    // not yet shown does not get.
    QVERIFY(QTest::qWaitForWindowExposed(c));
    p->putts->setFocus();
    // The limit is the hole's current number of strokes, 2.
    QCOMPARE(p->putts->maximum(), 2);
    // Colours follow the first change: under par green, par or one over cyan.
    QCOMPARE(p->strokes->palette().color(QPalette::Base), QColor(32, 255, 32));
    p->strokes->setValue(5);
    QCOMPARE(p->strokes->palette().color(QPalette::Base), QColor(64, 255, 255));
    p->strokes->setValue(6);
    // 6 on the par 4 is two over, past the range that is shown in cyan.
    QCOMPARE(p->strokes->palette().color(QPalette::Base), QColor(255, 98, 98));
}

// Once the strokes are posted, the first box of the statistics page has the focus: what the
// golfer types there replaces the 0 it shows.
void tst_scorestats::statisticstyped()
{
    golf& g = *m_session.g;
    // 71 matches the untouched holes, so no question comes between the posting and the focus
    // check.
    scorestats* c = open(71);
    QVERIFY(c);
    c->show();
    c->activateWindow();
    // QApplication::focusWidget() is null while no window of the application is active, so being
    // visible is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(c));
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), stat(c, "giravail"));
    // The keys go to whatever holds the focus instead of to a box looked up by name, as they would
    // for a golfer at the keyboard.
    QTest::keyClicks(QApplication::focusWidget(), "18");
    QCOMPARE(stat(c, "giravail")->value(), 18);
    QTest::mouseClick(child<QPushButton>(c, "poststats"), Qt::LeftButton);
    QCOMPARE(count(*g.set, "SELECT giravail FROM scorestat"), 18);
}

// Every button of the card stands at its full height, "Post Strokes" in its row under the holes
// too.
void tst_scorestats::buttonswhole()
{
    scorestats* c = open(71);
    QVERIFY(c);
    // Rendering the card makes Qt carry out the pending layout without showing a window; before
    // that the heights would not be the ones the layout assigns.
    c->grab();
    const auto buttons = c->findChildren<QPushButton*>();
    // Keeps the loop from passing on an empty list: the two posting buttons and Exit must be
    // found.
    QVERIFY(buttons.size() >= 3);
    for (const QPushButton* b : buttons)
        QVERIFY2(b->height() >= b->sizeHint().height(), qPrintable(b->objectName()));
}

// A hole record that cannot be written leaves the round as the wizard wrote it: no holes, no
// course history, the header's score and flags untouched. The header is found by its number,
// also when another golfer's round was written after the card opened.
void tst_scorestats::strokesinonetransaction()
{
    golf& g = *m_session.g;
    scorestats* c = open(71);
    QVERIFY(c);
    // This header is newer than the card's own, so a posting that went for the latest header would
    // write to player 000009.
    fixture::put(*g.set, "scorehdr", {{"player", "000009"}, {"round", 1}, {"score", 99}});
    // The trigger refuses hole 12 alone, so the failure comes from one record in the middle of the
    // card, and any holes written before it have to be rolled back.
    QVERIFY(g.set->exec("CREATE TRIGGER main.nohole BEFORE INSERT ON scoredet WHEN NEW.hole = 12 "
                        "BEGIN SELECT RAISE(ABORT, 'no hole 12'); END"));
    {
        // Lives only for this block, around the one posting that is meant to fail; the retry below
        // runs without it.
        fixture::errors declined;
        m_session.boxes->answer(answer::ok);
        QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
        QVERIFY(!declined.seen.empty());
    }
    QCOMPARE(m_session.boxes->shown.size(), 1);
    QVERIFY(m_session.boxes->shown[0].text.startsWith(QStringLiteral("The strokes were not posted; nothing was stored.")));
    // SQLite looks up an unqualified name among temporary tables first; main. makes sure the count
    // is of the stored table.
    QCOMPARE(count(*g.set, "SELECT count(*) FROM main.scoredet"), 0);
    QCOMPARE(count(*g.set, "SELECT count(*) FROM main.plrcourse"), 0);
    QCOMPARE(count(*g.set, "SELECT isstrokes FROM scorehdr WHERE player = '000001'"), 0);
    QVERIFY(child<QPushButton>(c, "poststrokes")->isEnabled());

    QVERIFY(g.set->exec("DROP TRIGGER main.nohole"));
    // The same card posts again once the obstacle is gone. Exactly 18 records follow, so the
    // failed try left none behind.
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    QCOMPARE(count(*g.set, "SELECT count(*) FROM scoredet"), 18);
    QCOMPARE(count(*g.set, "SELECT isstrokes FROM scorehdr WHERE player = '000001'"), 1);
    // One sum checks two columns: flag 0 plus score 99. A flag set on the wrong header would give
    // 100, and an overwritten score would change it as well.
    QCOMPARE(count(*g.set, "SELECT isstrokes + score FROM scorehdr WHERE player = '000009'"), 99);
}

// Entries are typed from left to right, and the order matters: greens hit or fairways hit entered
// while their base is 0 fill that base in. Rows that need a small base therefore type it first, as
// in giravail=5 before gir=10.
void tst_scorestats::countsabovechances_data()
{
    QTest::addColumn<int>("sides");
    QTest::addColumn<QString>("typed");   // "field=value ...", typed in this order
    QTest::addColumn<QString>("refused"); // the box, "" when posted
    QTest::newRow("as many made as chances") << 0 << "udchances=3 updown=3 sschances=2 sandsave=2" << "";
    // The limits are inclusive, and driving holes are held against the 18 holes played, not
    // against the 13 the card fills in by itself.
    QTest::newRow("every count at its most") << 0
        << "giravail=18 gir=18 fwyhithole=18 fwyhit=18 udchances=18 updown=18 sschances=18 sandsave=18 totdrvhole=18"
        << "";
    QTest::newRow("up and downs above chances")
        << 0 << "udchances=2 updown=3" << "Up & Downs Made (3) cannot be more than Up & Down Chances (2).";
    // Unlike the greens and fairways, sand saves do not fill in their chances, so 1 made is
    // compared with 0.
    QTest::newRow("sand saves without a chance")
        << 0 << "sandsave=1" << "Sand Saves Made (1) cannot be more than Sand Save Chances (0).";
    QTest::newRow("greens hit above greens available")
        << 0 << "giravail=5 gir=10" << "Greens Hit (10) cannot be more than Greens Available (5).";
    QTest::newRow("fairways hit above driving holes")
        << 0 << "fwyhithole=3 fwyhit=9" << "Fairways Hit (9) cannot be more than Driving Holes (3).";
    QTest::newRow("greens available above the holes played")
        << 1 << "giravail=12" << "Greens Available (12) cannot be more than the holes played (9).";
    // 2 hit is within 10, so the base itself is what gets refused, being above the nine holes of
    // this row.
    QTest::newRow("driving holes above the holes played")
        << 1 << "fwyhithole=10 fwyhit=2" << "Driving Holes (10) cannot be more than the holes played (9).";
    QTest::newRow("up and down chances above the holes played")
        << 1 << "udchances=11" << "Up & Down Chances (11) cannot be more than the holes played (9).";
    QTest::newRow("sand save chances above the holes played")
        << 1 << "sschances=10 sandsave=1" << "Sand Save Chances (10) cannot be more than the holes played (9).";
    QTest::newRow("total driving holes above the holes played")
        << 1 << "totdrvhole=14" << "Total Driving Holes (14) cannot be more than the holes played (9).";
}

// A made count above its chances, or a count of holes above the holes played, is refused with a
// box that names both, and nothing is stored; the button stays for another try.
void tst_scorestats::countsabovechances()
{
    QFETCH(int, sides);
    QFETCH(QString, typed);
    QFETCH(QString, refused);
    golf& g = *m_session.g;
    // The rows use sides 0 and 1 only, so 35, the par of the front nine, is enough for the second
    // case.
    scorestats* c = open(sides ? 35 : 71, sides); // the strokes match: no question
    QVERIFY(c);
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    for (const QString& entry : typed.split(' ', Qt::SkipEmptyParts)) {
        const QStringList fv = entry.split('=');
        QSpinBox* b = stat(c, qPrintable(fv[0]));
        b->setValue(fv[1].toInt());
        // setValue silently clamps to the range of the box. This check shows that the box accepts
        // even an impossible count, so the refusal must come from the posting.
        QCOMPARE(b->value(), fv[1].toInt());
    }
    if (!refused.isEmpty())
        m_session.boxes->answer(answer::ok);
    QTest::mouseClick(child<QPushButton>(c, "poststats"), Qt::LeftButton);
    // An accepted row must raise no box at all, so the expected list is empty rather than holding
    // an empty text.
    QCOMPARE(m_session.boxes->texts(), refused.isEmpty() ? QStringList() : QStringList{refused});
    QCOMPARE(m_session.boxes->titles(), refused.isEmpty() ? QStringList() : QStringList{"Post Statistics"});
    QCOMPARE(count(*g.set, "SELECT count(*) FROM scorestat"), refused.isEmpty() ? 1 : 0);
    QCOMPARE(count(*g.set, "SELECT isstats FROM scorehdr"), refused.isEmpty() ? 1 : 0);
    // Enabled exactly when the posting was refused; an accepted one cannot be repeated.
    QCOMPARE(child<QPushButton>(c, "poststats")->isEnabled(), !refused.isEmpty());
}

// Exit asks about what is not posted yet, strokes first; No keeps the card.
void tst_scorestats::exitasks()
{
    // 71 matches the holes, so posting the strokes between two exits takes none of the three
    // queued answers.
    scorestats* c = open(71);
    QVERIFY(c);
    // Used in this order: No to the strokes question, No to the statistics question, then Yes to
    // the statistics question, which closes the card.
    m_session.boxes->answer(answer::no).answer(answer::no).answer(answer::yes);
    QTest::mouseClick(child<QPushButton>(c, "exit"), Qt::LeftButton);
    QVERIFY(!closed());
    QTest::mouseClick(child<QPushButton>(c, "poststrokes"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(c, "exit"), Qt::LeftButton);
    QVERIFY(!closed());
    QTest::mouseClick(child<QPushButton>(c, "exit"), Qt::LeftButton);
    QVERIFY(closed());
    // With neither part posted the first Exit asks about the strokes alone; after its No the
    // statistics question does not follow.
    QCOMPARE(m_session.boxes->texts(), (QStringList{"Strokes have not been posted. Exit anyway?",
                                            "Statistics have not been posted. Exit anyway?",
                                            "Statistics have not been posted. Exit anyway?"}));
    QCOMPARE(m_session.boxes->titles(), (QStringList{"Unposted Data", "Unposted Data", "Unposted Data"}));
    QCOMPARE(m_session.boxes->shown[0].type, messages::kind::confirm);
}

QTEST_MAIN(tst_scorestats)
#include "tst_scorestats.moc"
