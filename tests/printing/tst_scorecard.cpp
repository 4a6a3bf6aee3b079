// The score card: the strokes received per hole, the form's choices in the common set, and both
// printed layouts read back from PDF.
#include "controls.h"
#include "printworld.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/posting/postscore.h"
#include "forms/stats/scorecard.h"
#include "forms/stats/scorecarddata.h"
#include "reports/scorecard.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

using store::row;
using store::tableset;

namespace {

QString strokes(const cards::strokegrid& g)
{
    QStringList out;
    for (int col = 0; col < 2; ++col)
        for (int n = 0; n < 9; ++n)
            out << QString::number(-g[size_t(n)][size_t(col)]);
    return out.join(' ');
}

// Holes 1 to 18 with stroke indexes 1 to 18 unless told otherwise.
QList<int> identity()
{
    QList<int> l;
    for (int i = 1; i <= 18; ++i)
        l << i;
    return l;
}

// One side of a tee: pars, yards from first by steps of 10, the stroke indexes given.
void side(tableset& s, const char* course, const char* cfig, const char* color, const char* sd, int par, int first,
          const QList<int>& caps)
{
    row r{{"course", course}, {"cfigname", cfig}, {"color", color}, {"side", sd}};
    for (int i = 0; i < 9; ++i) {
        r.insert(QStringLiteral("h%1par").arg(i + 1), par);
        r.insert(QStringLiteral("h%1yards").arg(i + 1), first + 10 * i);
        r.insert(QStringLiteral("h%1cap").arg(i + 1), caps.value(i));
    }
    fixture::put(s, "course", r);
}

// Golfers: Ann Smith (woman, home Pine Hills, prefers RED, limit printed), Bob Jones (home Oak
// Creek, prefers WHITE but last played BLUE there hole by hole, index 14.9, no limit), Cal (no
// tee, no home course), and a second Ann.
// Courses, in city order: Pine Hills (ALTON; EAST with GOLD and RED, WEST with GOLD), Short Nine
// (BERN; nine holes), Oak Creek (ZION; BLUE and WHITE, no configurations).
void seed(tableset& s)
{
    fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"lastname", "Smith"}, {"gender", 2},
                               {"tee", "RED"}, {"favname", "Pine Hills"}, {"startphi", 20.0}, {"useesc", 1}});
    fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bob"}, {"lastname", "Jones"}, {"gender", 1},
                               {"tee", "WHITE"}, {"favname", "Oak Creek"}, {"startphi", 14.9}, {"useesc", 0}});
    fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Cal"}, {"gender", 1}, {"startphi", 5.0},
                               {"useesc", 1}});
    fixture::put(s, "player", {{"player", "000004"}, {"firstname", "Ann"}, {"lastname", "Other"}, {"gender", 1},
                               {"startphi", 10.0}, {"useesc", 1}});
    fixture::put(s, "plrcourse", {{"player", "000002"}, {"course", "000101"}, {"tee", "BLUE"}});

    fixture::put(s, "courseinfo", {{"course", "000101"}, {"name", "Oak Creek"}, {"city", "ZION"}, {"config", 1},
                                   {"holes", 18}, {"par", 72}, {"wpar", 74}});
    fixture::put(s, "courseinfo", {{"course", "000102"}, {"name", "Pine Hills"}, {"city", "ALTON"}, {"config", 2},
                                   {"holes", 18}, {"par", 70}, {"wpar", 71}});
    fixture::put(s, "courseinfo", {{"course", "000103"}, {"name", "Short Nine"}, {"city", "BERN"}, {"config", 1},
                                   {"holes", 9}, {"par", 36}, {"wpar", 36}});
    fixture::put(s, "coursecfig", {{"course", "000102"}, {"cfigname", "WEST"}});
    fixture::put(s, "coursecfig", {{"course", "000102"}, {"cfigname", "EAST"}});

    fixture::put(s, "tees", {{"course", "000101"}, {"color", "WHITE"}, {"rating", 69.5}, {"slope", 121},
                             {"wrating", 71.0}, {"wslope", 124}});
    fixture::put(s, "tees", {{"course", "000101"}, {"color", "BLUE"}, {"rating", 71.2}, {"slope", 125},
                             {"wrating", 73.1}, {"wslope", 131}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "EAST"}, {"color", "RED"}, {"rating", 68.0},
                             {"slope", 117}, {"wrating", 70.2}, {"wslope", 119}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "EAST"}, {"color", "GOLD"}, {"rating", 70.4},
                             {"slope", 125}, {"wrating", 72.2}, {"wslope", 127}});
    fixture::put(s, "tees", {{"course", "000102"}, {"cfigname", "WEST"}, {"color", "GOLD"}, {"rating", 72.0},
                             {"slope", 133}, {"wrating", 74.0}, {"wslope", 135}});
    fixture::put(s, "tees", {{"course", "000103"}, {"color", "RED"}, {"rating", 34.0}, {"slope", 110},
                             {"wrating", 35.0}, {"wslope", 112}});

    const QList<int> caps = identity();
    side(s, "000101", "", "BLUE", "1", 4, 400, caps);      // 36 par, 3960 yards
    side(s, "000101", "", "BLUE", "2", 4, 410, caps.mid(9)); // 36 par, 4050 yards
    side(s, "000101", "", "WHITE", "1", 4, 300, caps);
    side(s, "000101", "", "WHITE", "2", 5, 300, caps.mid(9));
    // GOLD under both configurations: each tee has hole rows of its own.
    side(s, "000102", "EAST", "GOLD", "1", 3, 150, caps);
    side(s, "000102", "EAST", "GOLD", "2", 3, 160, caps.mid(9));
    side(s, "000102", "WEST", "GOLD", "1", 5, 500, caps);
    side(s, "000102", "WEST", "GOLD", "2", 5, 510, caps.mid(9));
    side(s, "000102", "EAST", "RED", "1", 4, 200, caps);
    side(s, "000102", "EAST", "RED", "2", 4, 210, caps.mid(9));
    // The nine-hole course keeps a second side all the same (played twice from other markers).
    side(s, "000103", "", "RED", "1", 4, 250, {1, 3, 5, 7, 9, 11, 13, 15, 17});
    side(s, "000103", "", "RED", "2", 4, 260, {2, 4, 6, 8, 10, 12, 14, 16, 18});
}

} // namespace

class tst_scorecard : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void strokesreceived_data();
    void strokesreceived();
    void esc();

    void opening_data();
    void opening();
    void changes();
    void wizardkeepsitschoices();
    void statscorecard();
    void twogreencard();
    void holesofnineholecourse();
    void cfigrowinworkarea();
    void manystrokesonahole_data();
    void manystrokesonahole();

private:
    scorecard* open(const QString& player);
    template <class T> T* get(const char* name) { return fixture::control<T>(m_form, QString::fromLatin1(name)); }
    QString box(const char* name) { return get<QLineEdit>(name)->text(); }
    void pick(const char* list, const QString& text);
    std::unique_ptr<printworld> m_w;
    QPointer<scorecard> m_form;
};

void tst_scorecard::init()
{
    m_w = std::make_unique<printworld>(std::initializer_list<const char*>{"player", "courseinfo", "coursecfig", "tees", "course", "plrcourse"}, seed);
    // The form opens its tables itself in the common set: start from one with none open.
    m_w->set.closeall();
    globals::get().common = &m_w->set;
}

void tst_scorecard::cleanup()
{
    delete m_form;
    m_w->check();
    m_w.reset();
}

scorecard* tst_scorecard::open(const QString& player)
{
    delete m_form;
    m_form = scorecard::open(player);
    return m_form;
}

void tst_scorecard::pick(const char* list, const QString& text)
{
    auto* b = get<QComboBox>(list);
    const int i = b->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    b->setCurrentIndex(i);
}

void tst_scorecard::strokesreceived_data()
{
    QTest::addColumn<int>("coursehandicap");
    QTest::addColumn<int>("holes");
    QTest::addColumn<QList<int>>("caps");
    QTest::addColumn<QString>("expected"); // strokes on holes 1 to 18

    const QList<int> id = identity();
    QTest::newRow("-3") << -3 << 18 << id << "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("0") << 0 << 18 << id << "0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("5") << 5 << 18 << id << "1 1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0";
    QTest::newRow("18") << 18 << 18 << id << "1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    QTest::newRow("19") << 19 << 18 << id << "2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    QTest::newRow("20") << 20 << 18 << id << "2 2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
    QTest::newRow("40") << 40 << 18 << id << "3 3 3 3 2 2 2 2 2 2 2 2 2 2 2 2 2 2";
    QTest::newRow("nine-hole course") << 20 << 9 << id << "2 2 1 1 1 1 1 1 1 0 0 0 0 0 0 0 0 0";
    QList<int> reversed;
    for (int i = 18; i >= 1; --i)
        reversed << i;
    QTest::newRow("by stroke index, not hole") << 5 << 18 << reversed << "0 0 0 0 0 0 0 0 0 0 0 0 0 1 1 1 1 1";
    QList<int> odd = id;
    odd[0] = 0;  // never entered
    odd[1] = 25; // above 18
    QTest::newRow("stroke index 0 and 25") << 19 << 18 << odd << "0 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1";
}

void tst_scorecard::strokesreceived()
{
    QFETCH(int, coursehandicap);
    QFETCH(int, holes);
    QFETCH(QList<int>, caps);
    QFETCH(QString, expected);
    std::array<int, 18> indexes{};
    for (int i = 0; i < 18; ++i)
        indexes[size_t(i)] = caps[i];
    QCOMPARE(strokes(cards::sp_na(indexes, coursehandicap, holes)), expected);
}

void tst_scorecard::esc()
{
    golferrow g;
    g.useesc = 1;
    QCOMPARE(cards::sp_esc(g, "7  "), QStringLiteral("Equitable Stroke Control Max: 7"));
    g.useesc = 0;
    QCOMPARE(cards::sp_esc(g, "7"), QString());
}

void tst_scorecard::opening_data()
{
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("defplyr");
    QTest::addColumn<QString>("golfer");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("cfig"); // "" hidden
    QTest::addColumn<QString>("tee");
    // rating / slope / par / yards / index / course handicap / limit
    QTest::addColumn<QString>("figures");

    // Home course; the tee of the last round there over the preferred one; 14.9 on slope 125.
    QTest::newRow("last played tee") << "000002" << "" << "Bob" << "Oak Creek" << "" << "BLUE"
                                     << "71.2 125 72 8010 14.9 16 7";
    // Home course with configurations: its first by name, the preferred tee, women's figures.
    QTest::newRow("preferred tee") << "000001" << "" << "Ann" << "Pine Hills" << "EAST" << "RED"
                                   << "70.2 119 72 4410 20.0 21 8";
    // No home course, no tee: the first course, configuration and tee.
    QTest::newRow("first tee") << "000003" << "" << "Cal" << "Pine Hills" << "EAST" << "GOLD"
                               << "70.4 125 54 3510 5.0 6 double bogey";
    // No golfer given: the default golfer, and the course list's first course.
    QTest::newRow("default golfer") << "" << "000002" << "Bob" << "Pine Hills" << "EAST" << "GOLD"
                                    << "70.4 125 54 3510 14.9 16 7";
    QTest::newRow("neither") << "" << "" << "Ann" << "Pine Hills" << "EAST" << "RED"
                             << "70.2 119 72 4410 20.0 21 8";
}

void tst_scorecard::opening()
{
    QFETCH(QString, player);
    QFETCH(QString, defplyr);
    QFETCH(QString, golfer);
    QFETCH(QString, course);
    QFETCH(QString, cfig);
    QFETCH(QString, tee);
    QFETCH(QString, figures);
    globals::get().zs_defplyr = defplyr;
    QVERIFY(open(player));
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Print Score Card"));
    QCOMPARE(get<QComboBox>("Comboplayer")->currentText(), golfer);
    QCOMPARE(get<QComboBox>("Combocourse")->currentText(), course);
    QCOMPARE(get<QComboBox>("Combocfig")->isVisibleTo(m_form), !cfig.isEmpty());
    if (!cfig.isEmpty())
        QCOMPARE(get<QComboBox>("Combocfig")->currentText(), cfig);
    QCOMPARE(get<QComboBox>("Combotee")->currentText(), tee);
    const QString shown = QStringList{box("rating"), box("slope"), box("par"), box("yards"), box("pcap"),
                                      box("ccap"), box("esc")}
                              .join(' ');
    QCOMPARE(shown, figures);
}

// Each change refreshes what follows from it, from the tee's own hole rows.
void tst_scorecard::changes()
{
    QVERIFY(open("000001"));
    pick("Combocfig", "WEST");
    QCOMPARE(get<QComboBox>("Combotee")->currentText(), QStringLiteral("GOLD"));
    // WEST's GOLD, not EAST's: 18 par-5 holes of 500 to 590 yards.
    QCOMPARE(box("par") + " " + box("yards"), QStringLiteral("90 9810"));
    QCOMPARE(box("rating") + " " + box("slope"), QStringLiteral("74.0 135"));

    // Another golfer: that golfer's tee at the course, men's figures, the golfer's index.
    pick("Combocourse", "Oak Creek");
    QVERIFY(!get<QComboBox>("Combocfig")->isVisibleTo(m_form));
    QCOMPARE(get<QComboBox>("Combotee")->currentText(), QStringLiteral("BLUE")); // first of BLUE, WHITE
    get<QComboBox>("Comboplayer")->setCurrentIndex(3);                           // the second Ann
    QCOMPARE(box("pcap"), QStringLiteral("10.0"));
    get<QComboBox>("Comboplayer")->setCurrentIndex(1); // Bob
    QCOMPARE(get<QComboBox>("Combotee")->currentText(), QStringLiteral("BLUE"));
    pick("Combotee", "WHITE");
    QCOMPARE(box("rating") + " " + box("slope") + " " + box("par") + " " + box("yards"),
             QStringLiteral("69.5 121 81 6120"));
    QCOMPARE(box("ccap") + " " + box("esc"), QStringLiteral("16 7"));

    // A course without tees: zeros, and no stroke for anyone.
    QVERIFY(m_w->set.open("tees"));
    QVERIFY(m_w->set.markwhere("tees", "course = ?", {"000103"}));
    pick("Combocourse", "Pine Hills");
    pick("Combocourse", "Short Nine");
    QCOMPARE(get<QComboBox>("Combotee")->count(), 0);
    QCOMPARE(QStringList({box("rating"), box("slope"), box("par"), box("yards"), box("ccap"), box("esc")}).join(' '),
             QStringLiteral("0.0 0 0 0 0 double bogey"));
}

// The wizard and the score card each keep their own choices in the common set.
void tst_scorecard::wizardkeepsitschoices()
{
    auto* wizard = postscore::open("000001");
    QVERIFY(wizard);
    QPointer<postscore> guard(wizard);
    auto* wcourse = fixture::control<QComboBox>(wizard, "course");
    const int oak = wcourse->findText("Oak Creek");
    wcourse->setCurrentIndex(oak);
    const QString tee = fixture::control<QComboBox>(wizard, "tee")->currentText();
    QVERIFY(open("000002"));
    pick("Combocourse", "Pine Hills");
    pick("Combocfig", "WEST");
    QCOMPARE(fixture::control<QComboBox>(wizard, "golfer")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(wcourse->currentText(), QStringLiteral("Oak Creek"));
    QCOMPARE(fixture::control<QComboBox>(wizard, "tee")->currentText(), tee);
    delete guard;
}

// "Print": the golfer's card, read back from PDF; the form stays open.
void tst_scorecard::statscorecard()
{
    QVERIFY(open("000002"));
    get<QPushButton>("print")->click();
    QCOMPARE(m_w->print.layout, QStringLiteral("statscorecard"));
    QVERIFY(m_form);
    QCOMPARE(m_w->print.pages.size(), 1);
    const QString t = m_w->print.pages[0];
    for (const char* want : {"Bob Jones", "Oak Creek", "BLUE Tees", "Rating 71.2", "Slope 125", "Par 72",
                             "8,010 Yards", "Handicap Index 14.9", "Course Handicap 16", "Limit 7", "Putts"})
        QVERIFY2(t.contains(want), want);
    // Bob does not play by the limit.
    QVERIFY(!t.contains("Equitable Stroke Control"));
    // Course handicap 16: a mark on the holes of stroke index 1 to 16, none on 17 and 18; 8 + 8 in the row.
    QCOMPARE(t.count(QChar(0x25CF)), 16 + 1); // and one in the key below the card
    QVERIFY2(t.contains("Out") && t.contains("In") && t.contains("Total"), qPrintable(t));
    QVERIFY2(t.contains("3960") && t.contains("4050") && t.contains("8010"), qPrintable(t));

    // Ann plays by the limit; her card says so.
    get<QComboBox>("Comboplayer")->setCurrentIndex(0);
    get<QPushButton>("print")->click();
    QVERIFY(m_w->print.pages.value(0).contains("Equitable Stroke Control Max: 8"));
    QVERIFY(m_w->print.pages.value(0).contains("Ann Smith"));
}

// A right click on "Print": the card in two greens, then the form closes.
void tst_scorecard::twogreencard()
{
    QVERIFY(open("000001"));
    auto* print = get<QPushButton>("print");
    QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(4, 4), print->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(print, &e);
    QCOMPARE(m_w->print.layout, QStringLiteral("genericstatcard2green"));
    QTRY_VERIFY(!m_form);
    const QString t = m_w->print.pages.value(0);
    for (const char* want : {"Ann Smith", "Pine Hills - EAST", "RED Tees", "4,410 Yards", "Handicap Index 20.0",
                             "Course Handicap 21", "Equitable Stroke Control Max: 8"})
        QVERIFY2(t.contains(want), want);
    // 21 strokes: two on stroke indexes 1 to 3, one on the rest; 21 marks and the key's.
    QCOMPARE(t.count(QChar(0x25CF)), 21 + 1);
}

// A nine-hole course gives no stroke on its second side, whatever the side holds.
void tst_scorecard::holesofnineholecourse()
{
    QVERIFY(open("000003"));
    pick("Combocourse", "Short Nine");
    const auto card = cards::card(m_w->set, m_form->choices());
    QVERIFY(card);
    QCOMPARE(card->coursehandicap, 5); // 5.0 on slope 110
    QString front, back;
    for (int h = 0; h < 9; ++h) {
        front += QString::number(card->holes[size_t(h)].strokes);
        back += QString::number(card->holes[size_t(h + 9)].strokes);
    }
    QCOMPARE(front, QStringLiteral("111000000")); // stroke indexes 1, 3, 5 on holes 1 to 3
    QCOMPARE(back, QStringLiteral("000000000"));
    QCOMPARE(card->holes[9].cap, 2); // the side is read and printed all the same
    QCOMPARE(card->yards, 9 * 250 + 360 + 9 * 260 + 360);
}

// Opened in the work area on a course without configurations, the form keeps room for "Cfig": a
// course with configurations shows it without squeezing the other rows.
void tst_scorecard::cfigrowinworkarea()
{
    QMdiArea area;
    area.resize(800, 560);
    area.show();
    workspace::setarea(&area);
    m_form = scorecard::open("000002");
    workspace::setarea(nullptr);
    QVERIFY(m_form);
    QCOMPARE(get<QComboBox>("Combocourse")->currentText(), QStringLiteral("Oak Creek"));
    QVERIFY(!get<QComboBox>("Combocfig")->isVisibleTo(m_form));
    pick("Combocourse", "Pine Hills");
    QVERIFY(get<QComboBox>("Combocfig")->isVisibleTo(m_form));
    QApplication::processEvents();
    for (const char* name : {"Comboplayer", "Combocourse", "Combocfig", "Combotee"}) {
        const auto* b = get<QComboBox>(name);
        QVERIFY2(b->height() >= b->sizeHint().height(), name);
    }
    QVERIFY(!get<QComboBox>("Combocfig")->geometry().intersects(get<QComboBox>("Combotee")->geometry()));
}

void tst_scorecard::manystrokesonahole_data()
{
    QTest::addColumn<int>("coursehandicap");
    QTest::newRow("54: three a hole") << 54;
    QTest::newRow("55: four on stroke index 1") << 55;
    QTest::newRow("90: five a hole") << 90;
}

// However many strokes a golfer receives on a hole, the card marks every one of them.
void tst_scorecard::manystrokesonahole()
{
    QFETCH(int, coursehandicap);
    reports::scorecardinfo card;
    card.golfer = QStringLiteral("Cal Berg");
    card.coursehandicap = coursehandicap;
    const std::array<int, 18> counters = cards::strokecounters(coursehandicap);
    for (size_t i = 0; i < 18; ++i)
        card.holes[i] = {4, 350, int(i) + 1, -counters[i]};
    for (const bool generic : {false, true}) {
        const QStringList pages = generic ? fixture::printed(reports::genericstatcard2green(card))
                                          : fixture::printed(reports::statscorecard(card));
        QCOMPARE(pages.size(), 1);
        QVERIFY2(pages[0].count(QChar(0x25CF)) == coursehandicap + 1, qPrintable(pages[0])); // and the key's
        QVERIFY(!pages[0].contains(QChar(0x2026)));
    }
}

QTEST_MAIN(tst_scorecard)
#include "tst_scorecard.moc"
