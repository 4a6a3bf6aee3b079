// The older hole-by-hole entry form, which no menu opens, driven through its named controls, and
// what its "Post" stores.
#include "cardfixture.h"
#include "../posting/postfixture.h"
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "forms/posting/entercard.h"
#include "forms/posting/nextcard.h"
#include "handicap/tables.h"
#include "widgets/enter9.h"
#include "widgets/enterstrokesputts.h"
#include "widgets/phole.h"

#include <QCheckBox>
#include <QComboBox>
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

const QDate played(2026, 6, 14);

phole* panel(QWidget* c, int hole)
{
    return child<phole>(child<QWidget>(c, hole <= 9 ? "front" : "back"), QStringLiteral("hole%1").arg(hole <= 9 ? hole : hole - 9));
}
QString caption(QWidget* c, const char* name) { return child<QLabel>(c, QLatin1String(name))->text(); }
QString shown(QWidget* c, const char* name) { return child<QLineEdit>(c, QLatin1String(name))->text(); }
int scalar(store::tableset& s, const QString& sql) { return s.scalar(sql)->toInt(); }

} // namespace

class tst_nextcard : public QObject {
    Q_OBJECT

    cardfixture::session m_session;

    nextcard* open(int sides = 0)
    {
        return nextcard::open(*m_session.g->set, m_session.g->round, store::sides(sides), played);
    }

private slots:
    void init()
    {
        m_session.start();
        m_session.g->set->open("control");
    }
    void cleanup() { m_session.finish(); }

    void wholeround();
    void backnine();
    void roundnumber_data();
    void roundnumber();
    void headercarries_data();
    void headercarries();
    void storedcodes_data();
    void storedcodes();
    void postsonce();
    void zerobases();
    void notonfile_data();
    void notonfile();
    void sameadjusted_data();
    void sameadjusted();
};

// Every kind of entry on three holes, the rest at par: the captions follow, and Post stores the
// header, the course history and one record per hole.
void tst_nextcard::wholeround()
{
    golf& g = *m_session.g;
    nextcard* c = open();
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Ann Lee, round played on 06/14/2026"));
    QCOMPARE(caption(c, "courseline"), QStringLiteral("Maple Hills, White tees"));
    QCOMPARE(child<QTabWidget>(c, "pages")->tabText(0), QStringLiteral("Front Side"));
    QCOMPARE(shown(c, "totalpar"), QStringLiteral("71"));
    QCOMPARE(shown(c, "topar"), QStringLiteral("Even"));
    QVERIFY(!panel(c, 2)->fairway->isEnabled()); // a par 3

    phole* h1 = panel(c, 1); // par 4
    h1->strokes->setValue(5);
    h1->drive->setValue(250);
    h1->fairway->setChecked(true);
    h1->updown->setCurrentIndex(1); // "Yes"
    h1->misshit->setValue(1);
    h1->water->setChecked(true);
    phole* h2 = panel(c, 2); // par 3: a hole in one, its putts come down by one
    h2->strokes->setValue(1);
    h2->greens->setChecked(true);
    h2->sand->setChecked(true);
    phole* h12 = panel(c, 12); // par 3, six over: counts 8 under the limit
    h12->strokes->setValue(9);
    h12->updown->setCurrentIndex(2); // "No"
    h12->ob->setChecked(true);
    h12->lostball->setChecked(true);
    QCOMPARE(h2->putts->value(), 1);

    const std::pair<const char*, QString> captions[] = {
        {"fairways", "Fairways 1 (7.69%)"},       {"greens", "Greens in reg 1 (5.56%)"},
        {"putts", "Putts 35 (1.94)"},             {"penalties", "Penalties 3"},
        {"updowns", "Up & downs 1 for 2 (50.00%)"}, {"drive", "Average drive, 250 yards"},
        {"misshits", "Miss hits 1 (1.32%)"},      {"pars", "Pars 15"},
        {"bogies", "Bogies 1"},                   {"holesinone", "Holes in one 1"},
        {"eagles", "Eagles 0"},                   {"triples", "Triples 0"},
        {"other", "Other 1"}};
    for (const auto& [name, text] : captions)
        QCOMPARE(caption(c, name), text);
    QCOMPARE(shown(c, "out"), QStringLiteral("34"));
    QCOMPARE(shown(c, "in"), QStringLiteral("42"));
    QCOMPARE(shown(c, "total"), QStringLiteral("76"));
    QCOMPARE(shown(c, "topar"), QStringLiteral("+5"));
    QCOMPARE(child<QLineEdit>(c, "topar")->palette().color(QPalette::Base), QColor(0, 255, 0));

    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    QCOMPARE(m_session.boxes->texts(), QStringList{"Posted"});
    QCOMPARE(m_session.boxes->shown[0].ms, 0);

    const row h = g.set->selectone("SELECT * FROM scorehdr").value();
    const QVariantMap want{{"round", 1}, {"player", "000001"}, {"course", "000001"}, {"coursename", "Maple Hills"},
                           {"sides", 0}, {"date", "2026-06-14"}, {"holes", 18}, {"tee", "WHITE     "}, {"par", 71},
                           {"score", 76}, {"ags", 75}, {"fee", 25}};
    for (auto it = want.constBegin(); it != want.constEnd(); ++it)
        QCOMPARE(h.value(it.key()).toString(), it.value().toString());
    const row pc = g.set->selectone("SELECT * FROM plrcourse").value();
    QCOMPARE(pc.value("rounds").toInt(), 1);
    QCOMPARE(pc.value("fees").toDouble(), 25.0);
    QCOMPARE(pc.value("totalscore").toInt(), 76);
    QCOMPARE(pc.value("lastplayed").toDate(), played);

    const auto holes = g.set->select("SELECT * FROM scoredet ORDER BY hole").value();
    QCOMPARE(int(holes.size()), 18);
    // hole: strokes putts drive fairway gir misshit water ob lostball
    const std::pair<int, std::array<int, 9>> expected[] = {{1, {5, 2, 250, 1, 0, 1, 1, 0, 0}},
                                                           {2, {1, 1, 0, 0, 1, 0, 0, 0, 0}},
                                                           {12, {9, 2, 0, 0, 0, 0, 0, 1, 1}},
                                                           {18, {4, 2, 0, 0, 0, 0, 0, 0, 0}}};
    const char* fields[9] = {"strokes", "putts", "drive", "fairway", "gir", "misshit", "water", "ob", "lostball"};
    for (const auto& [hole, values] : expected) {
        const row& d = holes[size_t(hole - 1)];
        QCOMPARE(d.value("hole").toInt(), hole);
        QCOMPARE(d.value("round").toInt(), 1);
        QCOMPARE(d.value("par").toInt(), cardfixture::pars[hole - 1]);
        QCOMPARE(d.value("yards").toInt(), 300 + 10 * hole);
        for (int f = 0; f < 9; ++f)
            QVERIFY2(d.value(fields[f]).toInt() == values[size_t(f)], qPrintable(QStringLiteral("hole %1 %2").arg(hole).arg(fields[f])));
    }
}

// Only the back nine: the front page is disabled and holds no panels; holes 10 to 18 are written,
// the shares taken over nine holes.
void tst_nextcard::backnine()
{
    golf& g = *m_session.g;
    nextcard* c = open(2);
    QVERIFY(c);
    auto* pages = child<QTabWidget>(c, "pages");
    QVERIFY(!pages->isTabEnabled(0));
    QCOMPARE(pages->currentIndex(), 1);
    QVERIFY(child<QWidget>(c, "front")->findChildren<phole*>().isEmpty());
    QCOMPARE(c->findChildren<phole*>().size(), 9);
    QCOMPARE(panel(c, 10)->holenum->text(), QStringLiteral("10"));
    panel(c, 10)->greens->setChecked(true);
    QCOMPARE(caption(c, "greens"), QStringLiteral("Greens in reg 1 (11.11%)"));
    QCOMPARE(caption(c, "putts"), QStringLiteral("Putts 18 (2.00)"));
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    QCOMPARE(m_session.boxes->texts(), QStringList{"Posted"});
    QCOMPARE(scalar(*g.set, "SELECT holes FROM scorehdr"), 9);
    QCOMPARE(scalar(*g.set, "SELECT sides FROM scorehdr"), 2);
    QCOMPARE(scalar(*g.set, "SELECT par FROM scorehdr"), 36);
    QCOMPARE(scalar(*g.set, "SELECT min(hole) FROM scoredet"), 10);
    QCOMPARE(scalar(*g.set, "SELECT max(hole) FROM scoredet"), 18);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM scoredet"), 9);
}

void tst_nextcard::roundnumber_data()
{
    QTest::addColumn<int>("counter");  // control.round
    QTest::addColumn<int>("golfers");  // the golfer's round
    QTest::addColumn<bool>("fails");   // a hole record cannot be written
    QTest::newRow("the shared counter is behind") << 4 << 7 << false;
    QTest::newRow("the shared counter is ahead") << 40 << 7 << false;
    QTest::newRow("a posting that fails") << 4 << 7 << true;
}

// The round takes the golfer's own next number, raised with the round; the shared counter is
// left alone, and a posting that fails raises nothing.
void tst_nextcard::roundnumber()
{
    QFETCH(int, counter);
    QFETCH(int, golfers);
    QFETCH(bool, fails);
    golf& g = *m_session.g;
    g.set->exec("UPDATE main.control SET round = ?", {counter});
    g.set->exec("UPDATE main.player SET round = ?", {golfers});
    for (int n = 1; n <= golfers; ++n)
        fixture::put(*g.set, "scorehdr", {{"player", "000001"}, {"round", n}, {"date", played.addDays(-n)}});
    if (fails)
        QVERIFY(g.set->exec("CREATE TRIGGER main.nohole BEFORE INSERT ON scoredet WHEN NEW.hole = 18 "
                            "BEGIN SELECT RAISE(ABORT, 'no hole 18'); END"));
    nextcard* c = open();
    QVERIFY(c);
    std::unique_ptr<fixture::errors> declined = fails ? std::make_unique<fixture::errors>() : nullptr;
    if (fails)
        m_session.boxes->answer(answer::ok);
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);

    QCOMPARE(scalar(*g.set, "SELECT round FROM control"), counter);
    QCOMPARE(scalar(*g.set, "SELECT round FROM player"), fails ? golfers : golfers + 1);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM main.scorehdr"), fails ? golfers : golfers + 1);
    QCOMPARE(scalar(*g.set, "SELECT count(DISTINCT round) FROM scorehdr"), fails ? golfers : golfers + 1);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM main.scoredet"), fails ? 0 : 18);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM main.plrcourse"), fails ? 0 : 1);
    if (!fails)
        QCOMPARE(scalar(*g.set, "SELECT min(round) FROM scoredet"), golfers + 1);
    QCOMPARE(child<QPushButton>(c, "post")->isEnabled(), fails);
}

void tst_nextcard::headercarries_data()
{
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("useesc");
    QTest::addColumn<double>("index"); // the starting index: the golfer has no rounds yet
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("ags"); // of 10 strokes on hole 1 (par 4), the rest at par: 77
    QTest::newRow("a man, limit 8") << 1 << 1 << 20.0 << 70.0 << 113 << 75;
    QTest::newRow("a woman, limit 7 on her slope") << 2 << 1 << 15.0 << 72.0 << 120 << 74;
    QTest::newRow("double bogey") << 1 << 1 << 5.0 << 70.0 << 113 << 73;
    QTest::newRow("no equitable stroke control") << 1 << 0 << 20.0 << 70.0 << 113 << 77;
}

// The header carries the adjusted score under the limit of the golfer's index, the course name,
// the rating and slope by gender and a posting type that counts.
void tst_nextcard::headercarries()
{
    QFETCH(int, gender);
    QFETCH(int, useesc);
    QFETCH(double, index);
    QFETCH(double, rating);
    QFETCH(int, slope);
    QFETCH(int, ags);
    golf& g = *m_session.g;
    g.set->exec("UPDATE main.player SET gender = ?, useesc = ?, startphi = ?", {gender, useesc, index});
    nextcard* c = open();
    QVERIFY(c);
    panel(c, 1)->strokes->setValue(10);
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    const row h = g.set->selectone("SELECT * FROM scorehdr").value();
    QCOMPARE(h.value("score").toInt(), 77);
    QCOMPARE(h.value("ags").toInt(), ags);
    QCOMPARE(h.value("rating").toDouble(), rating);
    QCOMPARE(h.value("slope").toInt(), slope);
    QCOMPARE(h.value("posttype").toString(), QStringLiteral("1"));
    QCOMPARE(h.value("coursename").toString(), QStringLiteral("Maple Hills"));
    QCOMPARE(g.set->scalar("SELECT handicap FROM player")->toDouble(), 20.0); // the form stores no index
}

void tst_nextcard::storedcodes_data()
{
    QTest::addColumn<int>("item"); // "None", "Yes", "No"
    QTest::addColumn<bool>("sand");
    QTest::addColumn<int>("updown");
    QTest::addColumn<int>("sandsave");
    QTest::newRow("no chance") << 0 << false << 0 << 0;
    QTest::newRow("up and down made, sand save") << 1 << true << 2 << 2;
    QTest::newRow("up and down missed") << 2 << false << 1 << 0;
}

// Up-and-downs and sand saves are stored in the codes every other form uses: 0 no chance,
// 1 missed, 2 made.
void tst_nextcard::storedcodes()
{
    QFETCH(int, item);
    QFETCH(bool, sand);
    QFETCH(int, updown);
    QFETCH(int, sandsave);
    golf& g = *m_session.g;
    nextcard* c = open(1);
    QVERIFY(c);
    panel(c, 4)->updown->setCurrentIndex(item);
    panel(c, 4)->sand->setChecked(sand);
    const QString before = caption(c, "updowns") + caption(c, "putts");
    panel(c, 5)->sand->setChecked(true);
    QCOMPARE(caption(c, "updowns") + caption(c, "putts"), before); // sand changes no caption
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    const row d = g.set->selectone("SELECT updown, sandsave FROM scoredet WHERE hole = 4").value();
    QCOMPARE(d.value("updown").toInt(), updown);
    QCOMPARE(d.value("sandsave").toInt(), sandsave);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM scoredet WHERE sandsave NOT IN (0, 2)"), 0);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM scoredet WHERE hole NOT IN (4, 5) AND (updown <> 0 OR sandsave <> 0)"), 0);
}

// Post stores the card once: after it the card is view only.
void tst_nextcard::postsonce()
{
    golf& g = *m_session.g;
    nextcard* c = open();
    QVERIFY(c);
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    c->post();
    QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
    QVERIFY(c->posted());
    QVERIFY(!child<QPushButton>(c, "post")->isEnabled());
    QVERIFY(!panel(c, 1)->isEnabled());
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM scorehdr"), 1);
    QCOMPARE(scalar(*g.set, "SELECT count(*) FROM scoredet"), 18);
    QCOMPARE(scalar(*g.set, "SELECT rounds FROM plrcourse"), 1);
    QCOMPARE(m_session.boxes->texts(), QStringList{"Posted"});
    // setup lays the panels out once.
    QTest::mouseClick(child<QPushButton>(c, "setup"), Qt::LeftButton);
    QCOMPARE(c->findChildren<phole*>().size(), 18);
}

// A share whose base is 0 shows 0: no hole but par 3s, no up-and-down answered, no drive.
void tst_nextcard::zerobases()
{
    golf& g = *m_session.g;
    QString threes;
    for (int k = 1; k <= 9; ++k)
        threes += QStringLiteral("%1h%2par = 3").arg(k > 1 ? ", " : "").arg(k);
    QVERIFY(g.set->exec("UPDATE main.course SET " + threes + " WHERE side = '1' AND color = 'WHITE'"));
    nextcard* c = open(1);
    QVERIFY(c);
    QCOMPARE(caption(c, "fairways"), QStringLiteral("Fairways 0 (0.00%)"));
    QCOMPARE(caption(c, "updowns"), QStringLiteral("Up & downs 0 for 0 (0.00%)"));
    QCOMPARE(caption(c, "drive"), QStringLiteral("Average drive, 0 yards"));
    QCOMPARE(caption(c, "misshits"), QStringLiteral("Miss hits 0 (0.00%)"));
}

void tst_nextcard::notonfile_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("tee");
    QTest::addColumn<QString>("text");
    QTest::newRow("course not on file") << "000099" << "WHITE"
                                        << "There is no course 000099 on file; no round can be posted on it.";
    QTest::newRow("tee not on file") << "000001" << "RED"
                                     << "Course 000001 has no RED tee on file; no round can be posted on it.";
}

// A course or tee that is not on file opens no form: one box says why, and nothing is stored or
// changed, the golfer's round number and the marks of the rounds included.
void tst_nextcard::notonfile()
{
    QFETCH(QString, course);
    QFETCH(QString, tee);
    QFETCH(QString, text);
    golf& g = *m_session.g;
    g.earlier({80, 82, 84, 86, 88}, played);
    const QStringList before = postfixture::snapshot(*g.set);
    cardround r = g.round;
    r.course = course;
    r.tee = tee;
    m_session.boxes->answer(answer::ok);
    QVERIFY(!nextcard::open(*g.set, r, store::sides::all, played));
    QCOMPARE(m_session.boxes->texts(), QStringList{text});
    QCOMPARE(m_session.boxes->shown[0].type, messages::kind::information);
    QVERIFY(!formtest::opened<nextcard>());
    QCOMPARE(postfixture::snapshot(*g.set), before);
}

void tst_nextcard::sameadjusted_data()
{
    QTest::addColumn<bool>("wizard"); // posted through the wizard and the live card, else through this form
    QTest::newRow("the hole-by-hole entry form") << false;
    QTest::newRow("the wizard and the live card") << true;
}

// A golfer whose stored handicap (5.0, limit double bogey) lags the index of the rounds (13.5,
// limit 7 on slope 113) gets the same adjusted score from every form: 79 strokes with a 9 on the
// par-4 first count 77.
void tst_nextcard::sameadjusted()
{
    QFETCH(bool, wizard);
    golf& g = *m_session.g;
    // Five rounds on a tee rated 69.9: the lowest differential, 14.1, times 0.96.
    for (int n = 1; n <= 5; ++n)
        fixture::put(*g.set, "scorehdr", {{"round", n}, {"player", "000001"}, {"posttype", "1"}, {"course", "000001"},
                                          {"tee", "WHITE"}, {"rating", 69.9}, {"slope", 113}, {"par", 71},
                                          {"date", played.addDays(-7 * n)}, {"holes", 18}, {"score", 82 + 2 * n},
                                          {"ags", 82 + 2 * n}, {"fee", 30.0}});
    g.set->exec("UPDATE main.player SET round = 5, handicap = 5.0");
    QCOMPARE(handicap::calcphi(*g.set, "000001", handicap::variant::B).value(), 13.5);
    const std::pair<int, int> over[] = {{1, 9}, {4, 5}, {5, 5}, {9, 5}}; // the rest at par: 79

    if (wizard) {
        globals::get().common = g.set.get();
        entercard* c = cardfixture::throughwizard(79);
        QVERIFY(c);
        // The card's holes start empty: every hole is entered.
        for (int n = 1; n <= 18; ++n) {
            int strokes = cardfixture::pars[n - 1];
            for (const auto& [hole, s] : over)
                if (hole == n)
                    strokes = s;
            auto* nine = child<enter9>(c, n <= 9 ? "front" : "back");
            child<QSpinBox>(nine->sp(), QStringLiteral("scr%1").arg(n <= 9 ? n : n - 9))->setValue(strokes);
        }
        QTest::mouseClick(child<QPushButton>(c, "postbutton"), Qt::LeftButton);
        QVERIFY(c->posted());
        globals::get().common = nullptr;
    } else {
        nextcard* c = open();
        QVERIFY(c);
        for (const auto& [hole, strokes] : over)
            panel(c, hole)->strokes->setValue(strokes);
        QTest::mouseClick(child<QPushButton>(c, "post"), Qt::LeftButton);
        QVERIFY(c->posted());
    }
    const row h = g.set->selectone("SELECT score, ags FROM scorehdr WHERE round = 6").value();
    QCOMPARE(h.value("score").toInt(), 79);
    QCOMPARE(h.value("ags").toInt(), 77);
}

QTEST_MAIN(tst_nextcard)
#include "tst_nextcard.moc"
