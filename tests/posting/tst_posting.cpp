/*
 * Tests posting on three levels: the choices behind the wizard without a window, the wizard driven
 * through its named controls, and the checks and header writer called directly. Each test gets a
 * newly seeded database and compares the stored records with figures worked out from the seeded
 * rounds. The wizard's path is next1, then next2 or, for a one-time round, next4, then post; the
 * back buttons return along it. Answers to message boxes are queued before the click that raises
 * them. A test asks closed() whether the wizard has gone before it relies on that.
 */
#include "fixture.h"
#include "postfixture.h"
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/posting/entercard.h"
#include "forms/posting/postchoices.h"
#include "forms/posting/postheader.h"
#include "forms/posting/postscore.h"
#include "forms/shell/dateselector.h"
#include "widgets/datebox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

#include <memory>

using store::row;
using store::tableset;

using postfixture::changedtables;
using postfixture::seed;
using postfixture::snapshot;

// The set in m_set is shared with the wizard through globals, so header and golfer read the same
// tables the wizard writes. The fixtures around it record reported errors and message boxes, and
// cleanup checks both for leftovers.
class tst_posting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void choices_data();
    void choices();
    void quickpost();
    void golferpassed_data();
    void golferpassed();
    void grosstyped();
    void datetyped();
    void onetime_data();
    void onetime();
    void onetimenamewhole();
    void checks_data();
    void checks();
    void emptydate();
    void backnine();
    void defaulttee_data();
    void defaulttee();
    void configurations();
    void adjustedfollowsgross();
    void holebyhole();
    void cancel();
    void failureleavesnotrace();
    void headerwriter();

private:
    // Ends the program on a missing control, since a function that returns a pointer cannot use
    // QVERIFY. The name alone is not enough: the control must also be of type W.
    template <class W>
    W* get(const char* name)
    {
        W* w = fixture::control<W>(m_wizard, QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    // An empty id leaves the choice to the default golfer in zs_defplyr or, if there is none, to
    // the first one stored.
    void open(const QString& player = QString());
    void walkquickpost();
    void pick(const char* box, const QString& text);
    void click(const char* button) { get<QAbstractButton>(button)->click(); }
    // The new set is built before the old one is destroyed, so the address changes: a pointer
    // taken from m_set earlier is dead afterwards.
    void reopen() { m_set = std::make_unique<tableset>(m_db->folder()); }
    row header(const QString& player, int round);
    row golfer(const QString& player);
    bool closed();

    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<fixture::errors> m_errors;
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<tableset> m_set;
    // Turns null by itself when the wizard is deleted, which is what closed() reads.
    QPointer<postscore> m_wizard;
};

void tst_posting::init()
{
    // Tests such as golferpassed set a default golfer in globals; without the reset it would carry
    // over into the next test.
    globals::get().reset();
    m_db = std::make_unique<fixture::database>();
    m_errors = std::make_unique<fixture::errors>();
    m_boxes = std::make_unique<fixture::scripted>();
    reopen();
    seed(*m_set);
    // The wizard opens its tables itself: start from a common set with none open.
    reopen();
    globals::get().z_data = m_db->folder();
    // Taken after the last reopen, which replaces the object; an address from before it would
    // point to a destroyed set.
    globals::get().common = m_set.get();
}

void tst_posting::cleanup()
{
    // The wizard goes first, while the set and the fixtures it works with still exist. If it has
    // closed already, the pointer is null and nothing happens.
    delete m_wizard;
    // A test that does not expect trouble fails here if an error was reported. The one exception
    // is named; headerwriter empties the list itself.
    QVERIFY(m_errors->seen.empty() || QTest::currentTestFunction() == QLatin1String("failureleavesnotrace"));
    QCOMPARE(m_boxes->left(), 0);
    // Cleared before the set is destroyed, so that globals do not keep a dead pointer.
    globals::get().common = nullptr;
    m_set.reset();
    m_boxes.reset();
    m_errors.reset();
    m_db.reset();
}

void tst_posting::open(const QString& player)
{
    m_wizard = postscore::open(player);
}

void tst_posting::pick(const char* box, const QString& text)
{
    if (!formtest::pick(m_wizard, box, text))
        qFatal("%s has no %s", box, qPrintable(text));
}

// Round numbers count per golfer, so a header is found by golfer and round together.
row tst_posting::header(const QString& player, int round)
{
    return m_set->selectone("SELECT * FROM scorehdr WHERE player = ? AND round = ?", {player, round}).value();
}

row tst_posting::golfer(const QString& player)
{
    return m_set->selectone("SELECT * FROM player WHERE player = ?", {player}).value();
}

// More than a query: it carries out pending deletions, so controls fetched from the wizard earlier
// must not be used after it has returned true.
bool tst_posting::closed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return m_wizard.isNull();
}

// What follows from the wizard's choices, without its window: the index before the round, the
// tee's rating and slope by gender, the par of the holes played, the course handicap and limit.
// Each row makes its choices in the wizard's order; "then" chooses another golfer at the end.
void tst_posting::choices_data()
{
    QTest::addColumn<QString>("golfer");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("config");
    QTest::addColumn<QString>("tee");
    QTest::addColumn<int>("holes");
    QTest::addColumn<bool>("back");
    QTest::addColumn<int>("oneslope"); // a one-time posting's slope; 0 for none
    QTest::addColumn<QString>("then");
    QTest::addColumn<double>("pcap");
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("slope");
    QTest::addColumn<int>("par");
    QTest::addColumn<int>("ccap");
    QTest::addColumn<QString>("esc");
    // 17.3 x 128 / 113 = 19.6
    QTest::newRow("men, 18 holes") << "Cal" << "Oak Creek" << "" << "BLUE" << 18 << false << 0 << ""
                                   << 17.3 << 71.2 << 128 << 72 << 20 << "8";
    // Too few rounds: the starting index. Women's rating, slope and par: 20 x 124 / 113 = 21.9
    QTest::newRow("women, 18 holes") << "Ann" << "Oak Creek" << "" << "WHITE" << 18 << false << 0 << ""
                                     << 20.0 << 71.0 << 124 << 74 << 22 << "8";
    // A nine keeps the tee's rating and slope and changes just the par. 17.3 x 121 / 113 = 18.5,
    // shown as 19; at 19 the limit is 7, at 20 it is 8.
    QTest::newRow("front nine") << "Cal" << "Oak Creek" << "" << "WHITE" << 9 << false << 0 << ""
                                << 17.3 << 69.5 << 121 << 35 << 19 << "7";
    QTest::newRow("back nine") << "Cal" << "Oak Creek" << "" << "WHITE" << 9 << true << 0 << ""
                               << 17.3 << 69.5 << 121 << 36 << 19 << "7";
    // Pine Hills has no hole rows, so there is nothing to add up and the par of a nine is 0. 17.3
    // x 117 / 113 = 17.9, shown as 18.
    QTest::newRow("nine without hole rows") << "Cal" << "Pine Hills" << "EAST" << "RED" << 9 << false << 0 << ""
                                            << 17.3 << 68.0 << 117 << 0 << 18 << "7";
    // 17.3 x 135 / 113 = 20.7, shown as 21. For 18 holes the par of 70 comes from the course
    // record, so the missing hole rows do not matter.
    QTest::newRow("configuration's tee") << "Cal" << "Pine Hills" << "WEST" << "BLACK" << 18 << false << 0 << ""
                                         << 17.3 << 73.0 << 135 << 70 << 21 << "8";
    // The one-time slope gives the course handicap; the tee's figures stay as they were.
    QTest::newRow("one-time slope") << "Cal" << "Oak Creek" << "" << "BLUE" << 18 << false << 140 << ""
                                    << 17.3 << 71.2 << 128 << 72 << 21 << "8";
    // Bob has no rounds, so his starting index of 15 counts: 15 x 121 / 113 = 16.1, shown as 16.
    QTest::newRow("low handicap") << "Bob" << "Oak Creek" << "" << "WHITE" << 18 << false << 0 << ""
                                  << 15.0 << 69.5 << 121 << 72 << 16 << "7";
    // Another golfer: the default tee again (Ann prefers BLUE), women's figures, the new index.
    QTest::newRow("golfer changed last") << "Cal" << "Oak Creek" << "" << "WHITE" << 9 << true << 0 << "Ann"
                                         << 20.0 << 73.1 << 131 << 37 << 23 << "8";
}

void tst_posting::choices()
{
    QFETCH(QString, golfer);
    QFETCH(QString, course);
    QFETCH(QString, config);
    QFETCH(QString, tee);
    QFETCH(int, holes);
    QFETCH(bool, back);
    QFETCH(int, oneslope);
    QFETCH(QString, then);
    // The choices read from tables of the set, and init leaves none open; the wizard does this
    // step by itself.
    QVERIFY(posting::postchoices::opentables(*m_set));
    posting::postchoices c(*m_set);
    c.load("city", QString(), QString());
    // Positions depend on how the list is sorted, so the golfer is looked up by name. An unknown
    // name gives -1.
    const auto golferat = [&c](const QString& name) {
        for (int i = 0; i < int(c.golfers().size()); ++i)
            if (c.golfers()[size_t(i)].firstname == name)
                return i;
        return -1;
    };
    c.choosegolfer(golferat(golfer));
    c.choosecourse(c.findcourse(course));
    if (!config.isEmpty()) {
        // Names may be filled up with blanks, so the pattern allows blanks at the end. Its anchors
        // keep a longer name that merely contains the text from matching.
        const int i = int(c.configs().indexOf(QRegularExpression("^" + config + " *$")));
        QVERIFY(i >= 0);
        c.chooseconfig(i);
    }
    // Searched after the configuration is chosen, because the tee list holds the tees of that
    // configuration. Colours are trimmed before the comparison since they may be padded.
    int t = -1;
    for (int i = 0; i < int(c.tees().size()); ++i)
        if (c.tees()[size_t(i)].color.trimmed() == tee)
            t = i;
    QVERIFY(t >= 0);
    c.choosetee(t);
    c.setholes(holes);
    c.setback(back);
    // For the row with slope 140 the course handicap becomes 17.3 x 140 / 113 = 21.4, shown as 21,
    // while slope() still gives the tee's 128.
    if (oneslope)
        c.setonepost(true, oneslope);
    // Comes last on purpose of the row's last column: Ann brings back her own BLUE, but nine holes
    // and the back side stay, so the par is 37 and the handicap 20 x 131 / 113 = 23.2, shown as
    // 23.
    if (!then.isEmpty())
        c.choosegolfer(golferat(then));

    QTEST(c.pcap(), "pcap");
    QTEST(c.rating(), "rating");
    QTEST(c.slope(), "slope");
    QTEST(c.par(), "par");
    QTEST(c.ccap(), "ccap");
    QTEST(c.esc(), "esc");
    // Not a column of its own, since it follows from the other two: with 18 holes the back flag
    // plays no part.
    QCOMPARE(c.sides(), holes == 18 ? store::sides::all : back ? store::sides::back : store::sides::front);
}

// A quick post: every header field, the golfer's totals, the index before and after, and
// nothing written anywhere else.
void tst_posting::quickpost()
{
    // Choosing a golfer already rewrites the diff and pick of that golfer's older counted rounds,
    // as cancel shows. Both fields are left out so that the comparison sees the posting alone.
    const QStringList before = snapshot(*m_set, {"diff", "pick"});
    walkquickpost();
    // A failed check inside walkquickpost returns from that function only, so the test has to stop
    // here by itself.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(closed());
    QVERIFY(!globals::get().zlockmenu());
    // The wizard posts without any box, while the single form shows a "Score posted" notice.
    QVERIFY(m_boxes->shown.isEmpty());

    const row h = header("000003", 7);
    // For hiafter there are now six counted rounds, of which the lowest still decides: 12.2 x 0.96
    // = 11.7. Cal's uncounted round 6 with its -2.0 stays out. Blank padding is part of the stored
    // text, as in tee and cfigname.
    const QVariantMap want{{"posttype", "1"}, {"course", "000101"}, {"coursename", "Oak Creek"}, {"tee", "BLUE      "},
                           {"rating", 71.2}, {"slope", 128}, {"par", 72}, {"cfigname", QString(20, ' ')},
                           {"sides", 0}, {"date", "2024-05-02"}, {"notes", "windy"}, {"holes", 18}, {"score", 85},
                           {"ags", 85}, {"fee", 30.25}, {"hibefore", 17.3}, {"hiafter", 11.7}, {"wager", 0},
                           {"wagerwon", 0}, {"wagerlost", 0}, {"isstrokes", 0}, {"isstats", 0}};
    for (auto it = want.constBegin(); it != want.constEnd(); ++it)
        QCOMPARE(h.value(it.key()).toString(), it.value().toString());
    QCOMPARE(h.value("diff").toDouble(), 12.2); // (85 - 71.2) x 113 / 128
    QCOMPARE(h.value("pick").toString(), QStringLiteral("1"));

    const row g = golfer("000003");
    QCOMPARE(g.value("round").toInt(), 7);
    // The seeded 100 plus the fee of 30.25.
    QCOMPARE(g.value("fees").toDouble(), 130.25);
    // The new date is later than the stored range from April 1 to April 20, so just the last day
    // moves.
    QCOMPARE(g.value("lastplayed").toString(), QStringLiteral("2024-05-02"));
    QCOMPARE(g.value("firstplayed").toString(), QStringLiteral("2024-04-01"));
    // The wizard also stores the new index with the golfer, which the single form does not do.
    QCOMPARE(g.value("handicap").toDouble(), 11.7);
    QCOMPARE(g.value("wagercnt").toInt(), 2);

    // Nothing else: the other records are as they were, apart from this golfer's new header,
    // round, totals and index.
    const QStringList after = snapshot(*m_set, {"diff", "pick"});
    // One "player" for Cal's record and one "scorehdr" for the new header. A second changed golfer
    // or header would show up as a repeated name.
    QCOMPARE(changedtables(before, after), QStringList({"player", "scorehdr"}));
    // changedtables does not notice a record that disappeared; the size does.
    QCOMPARE(after.size(), before.size() + 1);
    QCOMPARE(m_set->scalar("SELECT count(*) FROM scoredet")->toInt(), 0);
    QCOMPARE(m_set->scalar("SELECT count(*) FROM scorestat")->toInt(), 0);
}

// The quick post's way through the wizard: Cal on Oak Creek's BLUE tee, a date from the
// calendar, 85 with a fee and a note; checking each step's boxes on the way.
void tst_posting::walkquickpost()
{
    open();
    QVERIFY(globals::get().zlockmenu());
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Post Score"));
    QCOMPARE(get<datebox>("dateplayed")->date(), QDate::currentDate());
    QVERIFY(get<QCheckBox>("usehandicap")->isChecked());
    QVERIFY(get<QRadioButton>("posttype1")->isChecked());

    // The script answers the date dialog in place of a user and is removed after the click, so
    // that later dialogs do not get the same date.
    dateselector::setscript([](QDate) { return QDate(2024, 5, 2); });
    click("calendar");
    dateselector::setscript({});
    QCOMPARE(get<datebox>("dateplayed")->text(), QStringLiteral("05/02/2024"));
    pick("golfer", "Cal");
    QCOMPARE(get<QLineEdit>("pcap")->text(), QStringLiteral("17.3")); // lowest of five: 18.0 x 0.96
    // Switches from the preset hole by hole posting to the quick one; otherwise the last button
    // would read "Next" and the adjusted box would be hidden.
    get<QRadioButton>("posttype2")->click();
    click("next1");
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Select Course and Tee"));
    QCOMPARE(get<QComboBox>("course")->itemText(0), QStringLiteral("Pine Hills")); // by city
    pick("course", "Oak Creek");
    // Oak Creek has no configurations, so there is nothing to choose from.
    QVERIFY(get<QComboBox>("cfig")->isHidden());
    QCOMPARE(get<QComboBox>("tee")->count(), 2);
    pick("tee", "BLUE");
    QCOMPARE(get<QLineEdit>("crating")->text(), QStringLiteral("71.2"));
    QCOMPARE(get<QLineEdit>("cslope")->text(), QStringLiteral("128"));
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("72"));
    QCOMPARE(get<QLineEdit>("ccap")->text(), QStringLiteral("20")); // 17.3 x 128 / 113 = 19.6
    QCOMPARE(get<QLineEdit>("esc")->text(), QStringLiteral("8"));
    click("next2");
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("Enter Score & Notes"));
    QCOMPARE(get<QPushButton>("post")->text(), QStringLiteral("Post"));
    QVERIFY(!get<QSpinBox>("adjusted")->isHidden());
    QCOMPARE(get<QDoubleSpinBox>("fees")->value(), 25.0);
    // The gross comes before the fee and the note, but just the gross is required: without it the
    // post is refused.
    get<QSpinBox>("gross")->setValue(85);
    get<QDoubleSpinBox>("fees")->setValue(30.25);
    get<QPlainTextEdit>("notes")->setPlainText("windy");
    click("post");
}

void tst_posting::golferpassed_data()
{
    // The columns give the default golfer, the id passed to open, the name the box must show and
    // the id the round must be stored under. An id passed in wins over the default, and one that
    // is not on file is ignored.
    QTest::addColumn<QString>("defplyr");
    QTest::addColumn<QString>("passed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("posted");
    QTest::newRow("first stored") << "" << "" << "Ann" << "000001";
    QTest::newRow("default golfer") << "000002" << "" << "Bob" << "000002";
    QTest::newRow("passed over default") << "000002" << "000003" << "Cal" << "000003";
    QTest::newRow("passed, none by default") << "" << "000004" << "Dee" << "000004";
    QTest::newRow("unknown id keeps default") << "000002" << "000099" << "Bob" << "000002";
}

void tst_posting::golferpassed()
{
    QFETCH(QString, defplyr);
    QFETCH(QString, passed);
    QFETCH(QString, shown);
    QFETCH(QString, posted);
    globals::get().zs_defplyr = defplyr;
    // Read before posting because the golfers stand at different counts: Cal has 6, while Bob and
    // Dee have no count stored, which reads as 0 and makes their first round number 1.
    const int round = golfer(posted).value("round").toInt();
    open(passed);
    QCOMPARE(get<QComboBox>("golfer")->currentText(), shown);
    get<QRadioButton>("posttype2")->click();
    // Course and tee are left as the wizard proposes them; this test is about the golfer.
    click("next1");
    click("next2");
    get<QSpinBox>("gross")->setValue(88);
    click("post");
    QVERIFY(closed());
    QCOMPARE(golfer(posted).value("round").toInt(), round + 1);
    QCOMPARE(header(posted, round + 1).value("score").toInt(), 88);
}

// The score step gives the gross score box the focus: what the golfer types there replaces the
// score it holds, also after going back and on again.
void tst_posting::grosstyped()
{
    const int round = golfer("000001").value("round").toInt();
    open("000001");
    m_wizard->activateWindow();
    // Keyboard focus belongs to the active window. Without the wait, focusWidget() could still be
    // null when the score step is reached.
    QVERIFY(QTest::qWaitForWindowActive(m_wizard));
    get<QRadioButton>("posttype2")->click();
    click("next1");
    click("next2");
    QCOMPARE(QApplication::focusWidget(), get<QSpinBox>("gross"));
    // Sent to whatever has the focus and not to the box by name, so the typing proves the focus as
    // well.
    QTest::keyClicks(QApplication::focusWidget(), "95");
    QCOMPARE(get<QSpinBox>("gross")->value(), 95);
    click("back3");
    click("next2");
    // The box still holds 95. Unless its content is selected again on the way in, the digits would
    // be added to it instead of replacing it.
    QTest::keyClicks(QApplication::focusWidget(), "87");
    QCOMPARE(get<QSpinBox>("gross")->value(), 87);
    click("post");
    QVERIFY(closed());
    QCOMPARE(header("000001", round + 1).value("score").toInt(), 87);
}

// The date box clicked into at its start and typed over takes the date typed, and the round is
// posted on it.
void tst_posting::datetyped()
{
    const int round = golfer("000001").value("round").toInt();
    open("000001");
    m_wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_wizard));
    auto* date = get<datebox>("dateplayed");
    // A date whose month, day and year all differ from the one typed, so that a part left
    // unchanged would show.
    date->setdate(QDate(2027, 1, 2));
    formtest::clickat(date, 0);
    // Just digits are typed; the box puts them around its slashes, eight digits for month, day and
    // year.
    QTest::keyClicks(date, "12152026");
    QCOMPARE(date->text(), QStringLiteral("12/15/2026"));
    get<QRadioButton>("posttype2")->click();
    // A mouse click with its press and release, since click() would press the button without
    // moving the focus out of the date box. The date has to hold after the box loses the focus.
    QTest::mouseClick(get<QPushButton>("next1"), Qt::LeftButton);
    QCOMPARE(date->date(), QDate(2026, 12, 15));
    click("next2");
    QTest::keyClicks(QApplication::focusWidget(), "87");
    click("post");
    QVERIFY(closed());
    const row h = header("000001", round + 1);
    QCOMPARE(h.value("date").toDate(), QDate(2026, 12, 15));
    QCOMPARE(h.value("score").toInt(), 87);
    QVERIFY(m_boxes->shown.isEmpty());
}

void tst_posting::onetime_data()
{
    QTest::addColumn<bool>("counted");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("slope");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("hiafter");
    // The adjusted score of 86 gives (86 - 70.5) x 113 / 126 = 13.9, and 13.9 x 0.96 = 13.3, below
    // the 17.3 from before.
    QTest::newRow("counted") << true << "70.5" << "126" << "" << 13.3;
    QTest::newRow("counted, no slope")
        << true << "70.5" << "" << "For handicapping, you must enter the course name, par, tee, rating, and slope!"
        << 13.3;
    // An uncounted round may go without rating and slope, and the index stays at 17.3.
    QTest::newRow("not counted, no rating or slope") << false << "" << "" << "" << 17.3;
}

// A one-time round on a course not on file: the typed course, tee, par, rating and slope, the
// lowered adjusted score, the wager; the "Next" check of the one-time form.
void tst_posting::onetime()
{
    QFETCH(bool, counted);
    QFETCH(QString, rating);
    QFETCH(QString, slope);
    QFETCH(QString, message);
    QFETCH(double, hiafter);
    open("000003");
    get<QCheckBox>("usehandicap")->setChecked(counted);
    get<QRadioButton>("posttype3")->click();
    // Moves the golfer's first day back to March 15 while the last one stays at April 20; both are
    // checked at the end.
    get<datebox>("dateplayed")->setdate(QDate(2024, 3, 15)); // before every stored round
    click("next1");
    QCOMPARE(m_wizard->windowTitle(), QStringLiteral("One Time Posting"));
    QCOMPARE(get<QLineEdit>("onepar")->text(), QStringLiteral("72"));

    // Course and tee are needed either way.
    m_boxes->answer(messages::answer::ok);
    click("next4");
    QCOMPARE(m_boxes->texts(), QStringList{counted ? "For handicapping, you must enter the course name, par, tee, "
                                                     "rating, and slope!"
                                                   : "You must enter the course name, par, and tee!"});
    // A refused step must not move on.
    QCOMPARE(m_wizard->current(), postscore::onetimestep);
    // Empties the record of boxes, so that the next comparison sees just what comes after it.
    m_boxes->shown.clear();
    QTest::keyClicks(get<QLineEdit>("onecourse"), "Far Away Links");
    QTest::keyClicks(get<QLineEdit>("onetee"), "green");
    QCOMPARE(get<QLineEdit>("onetee")->text(), QStringLiteral("GREEN"));
    for (auto [name, text] : {std::pair{"onerating", rating}, {"oneslope", slope}}) {
        // Whatever the box holds is removed first, since the keys would otherwise be added to it.
        // An empty text types nothing and leaves the box empty.
        get<QLineEdit>(name)->clear();
        QTest::keyClicks(get<QLineEdit>(name), text);
    }
    if (!message.isEmpty()) {
        m_boxes->answer(messages::answer::ok);
        click("next4");
        QCOMPARE(m_boxes->texts(), QStringList{message});
        QCOMPARE(m_boxes->titles(), QStringList{"One time posting"});
        QCOMPARE(m_wizard->current(), postscore::onetimestep);
        // Supplies the slope that was missing, so this row ends with the same figures and the same
        // index as the complete one.
        QTest::keyClicks(get<QLineEdit>("oneslope"), "126");
        m_boxes->shown.clear();
    }
    click("next4");
    QCOMPARE(m_wizard->current(), postscore::scorestep);
    get<QSpinBox>("gross")->setValue(90);
    // Set after the gross, because a change of the gross overwrites the adjusted score.
    get<QSpinBox>("adjusted")->setValue(86);
    get<QCheckBox>("wager")->setChecked(true);
    get<QDoubleSpinBox>("won")->setValue(5);
    click("post");
    QVERIFY(closed());

    const row h = header("000003", 7);
    // The tick for handicapping is stored as posttype, "1" for counted and "0" for not.
    QCOMPARE(h.value("posttype").toString(), counted ? QStringLiteral("1") : QStringLiteral("0"));
    QCOMPARE(h.value("course").toString().trimmed(), QString());
    QCOMPARE(h.value("cfigname").toString().trimmed(), QString());
    QCOMPARE(h.value("coursename").toString(), QStringLiteral("Far Away Links"));
    QCOMPARE(h.value("tee").toString().trimmed(), QStringLiteral("GREEN"));
    QCOMPARE(h.value("par").toInt(), 72);
    QCOMPARE(h.value("rating").toDouble(), counted ? 70.5 : 0.0);
    QCOMPARE(h.value("slope").toInt(), counted ? 126 : 0);
    QCOMPARE(h.value("score").toInt(), 90);
    QCOMPARE(h.value("ags").toInt(), 86);
    QCOMPARE(h.value("hibefore").toDouble(), 17.3);
    QCOMPARE(h.value("hiafter").toDouble(), hiafter); // the lowest now: (86 - 70.5) x 113 / 126 = 13.9
    QCOMPARE(h.value("wager").toInt(), 1);
    QCOMPARE(h.value("wagerwon").toDouble(), 5.0);
    const row g = golfer("000003");
    QCOMPARE(g.value("handicap").toDouble(), hiafter);
    // The seeded 2 wagers become 3 and the 4 won becomes 9. Nothing was lost this time, so 1.5
    // stays.
    QCOMPARE(g.value("wagercnt").toInt(), 3);
    QCOMPARE(g.value("wagerwon").toDouble(), 9.0);
    QCOMPARE(g.value("wagerlost").toDouble(), 1.5);
    QCOMPARE(g.value("lastplayed").toString(), QStringLiteral("2024-04-20"));
    QCOMPARE(g.value("firstplayed").toString(), QStringLiteral("2024-03-15"));
}

// 39 letters and a character outside the Basic Multilingual Plane fill the 40 places of the
// course name: stored whole, as valid UTF-8.
void tst_posting::onetimenamewhole()
{
    // One character, but two UTF-16 units in a QString. The full name is therefore 40 characters
    // long while its size() is 41, and a limit that counted units would cut the pair in half.
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    open("000003");
    get<QCheckBox>("usehandicap")->setChecked(false);
    get<QRadioButton>("posttype3")->click();
    click("next1");
    auto* name = get<QLineEdit>("onecourse");
    QTest::keyClicks(name, QString(39, 'a'));
    // Built by hand to deliver the character and a "b" in a single key event. The "b" would be the
    // 41st character and has to be dropped, while the character before it stays whole.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, smile + "b");
    QApplication::sendEvent(name, &typed);
    QCOMPARE(name->text(), QString(39, 'a') + smile);
    QTest::keyClicks(get<QLineEdit>("onetee"), "red");
    click("next4");
    get<QSpinBox>("gross")->setValue(90);
    click("post");
    QVERIFY(closed());
    // SQLite's length() counts characters in a text, which gives 40. The cast to BLOB brings out
    // the stored bytes: 39 for the letters and 4 for the last character.
    const row h = m_set->selectone("SELECT coursename, length(coursename) AS n, CAST(coursename AS BLOB) AS b FROM scorehdr "
                                   "WHERE player = ? AND round = ?",
                                   {"000003", 7})
                      .value();
    QCOMPARE(h.value("coursename").toString(), QString(39, 'a') + smile);
    QCOMPARE(h.value("n").toInt(), 40);
    QCOMPARE(h.value("b").toByteArray(), (QString(39, 'a') + smile).toUtf8());
}

void tst_posting::checks_data()
{
    QTest::addColumn<bool>("counted");
    QTest::addColumn<int>("gross");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("tee");
    QTest::addColumn<int>("par");
    QTest::addColumn<double>("rating");
    QTest::addColumn<int>("slope");
    // What the check at the one-time step says and what the check at posting says; empty means the
    // round is accepted.
    QTest::addColumn<QString>("atnext");
    QTest::addColumn<QString>("atpost");
    const QString full = "You must enter the course name, par, tee, rating, and slope!";
    // Same sentence with an opening put before it, so its first letter is made small: "For
    // handicapping, you must enter ...".
    const QString handicapping = "For handicapping, " + full.mid(0, 1).toLower() + full.mid(1);
    const QString named = "You must enter the course name, par, and tee!";
    QTest::newRow("complete") << true << 80 << "X" << "RED" << 70 << 69.0 << 120 << "" << "";
    // A missing score is no matter for the one-time step, because it is typed on the step after
    // it; the refusal comes at posting.
    QTest::newRow("no score") << true << 0 << "X" << "RED" << 70 << 69.0 << 120 << ""
                              << "You must record a score before posting!";
    // A blank counts as no name.
    QTest::newRow("counted, no course") << true << 80 << " " << "RED" << 70 << 69.0 << 120 << handicapping << full;
    QTest::newRow("counted, no par") << true << 80 << "X" << "RED" << 0 << 69.0 << 120 << handicapping << full;
    QTest::newRow("counted, no rating") << true << 80 << "X" << "RED" << 70 << 0.0 << 120 << handicapping << full;
    // Zero and negative figures are refused alike, so a check for zero alone would not do.
    QTest::newRow("counted, negative slope") << true << 80 << "X" << "RED" << 70 << 69.0 << -120 << handicapping << full;
    QTest::newRow("not counted, negative par") << false << 80 << "X" << "RED" << -7 << 0.0 << 0 << named << named;
    // The counterpart to the counted rows: without handicapping, rating and slope may be 0, but
    // name, tee and a positive par are still needed.
    QTest::newRow("not counted, no slope") << false << 80 << "X" << "RED" << 70 << 0.0 << 0 << "" << "";
    QTest::newRow("not counted, no tee") << false << 80 << "X" << "" << 70 << 69.0 << 120 << named << named;
}

void tst_posting::checks()
{
    QFETCH(bool, counted);
    QFETCH(int, gross);
    QFETCH(QString, course);
    QFETCH(QString, tee);
    QFETCH(int, par);
    QFETCH(double, rating);
    QFETCH(int, slope);
    QFETCH(QString, atnext);
    QFETCH(QString, atpost);
    posting::roundpost r;
    r.player = "000001";
    r.date = QDate(2024, 1, 1);
    // Makes checkpost look at the typed course data as well as at the score.
    r.onepost = true;
    r.counted = counted;
    r.score = gross;
    r.coursename = course;
    r.tee = tee;
    r.par = par;
    r.rating = rating;
    r.slope = slope;
    const auto next = posting::checkonetime(r, true);
    const auto post = posting::checkpost(r);
    // No result means no objection, and it is turned into an empty text to match the table.
    QCOMPARE(next ? next->text : QString(), atnext);
    QCOMPARE(post ? post->text : QString(), atpost);
    // Tells the two kinds of refusal apart by the one row without a score.
    if (post)
        QCOMPARE(post->title, gross == 0 ? QStringLiteral("Enter a Score") : QStringLiteral("One time posting"));
}

// A round needs a score and a date; without them nothing is posted and the wizard stays.
void tst_posting::emptydate()
{
    const QStringList before = snapshot(*m_set, {"diff", "pick"});
    open("000003");
    get<datebox>("dateplayed")->setdate(QDate());
    get<QRadioButton>("posttype2")->click();
    click("next1");
    click("next2");
    // Two answers for two refused posts. On the first try both score and date are missing and the
    // score is reported; with the score filled in, the date is.
    m_boxes->answer(messages::answer::ok).answer(messages::answer::ok);
    click("post");
    get<QSpinBox>("gross")->setValue(80);
    click("post");
    QCOMPARE(m_boxes->titles(), QStringList({"Enter a Score", "Enter a Date"}));
    QCOMPARE(m_boxes->texts().value(0), QStringLiteral("You must record a score before posting!"));
    QVERIFY(!closed());
    QCOMPARE(m_wizard->current(), postscore::scorestep);
    // Leaves out diff and pick, which the opening of the wizard on Cal has already rewritten.
    QCOMPARE(snapshot(*m_set, {"diff", "pick"}), before);
}

// Nine holes, back side: the par of that side's hole row; another golfer keeps the nine, with
// that golfer's default tee.
void tst_posting::backnine()
{
    open("000002");
    get<QRadioButton>("posttype2")->click();
    click("next1");
    pick("course", "Oak Creek");
    // Bob prefers BLUE, but his record of play at Oak Creek names WHITE, and that comes first.
    QCOMPARE(get<QComboBox>("tee")->currentText(), QStringLiteral("WHITE"));
    QVERIFY(get<QComboBox>("side")->isHidden());
    // The side box appears with the nine and starts on the front, hence 35 before "Back" gives 36.
    get<QRadioButton>("holes9")->click();
    QVERIFY(!get<QComboBox>("side")->isHidden());
    QCOMPARE(get<QComboBox>("side")->currentText(), QStringLiteral("Front"));
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("35"));
    pick("side", "Back");
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("36"));

    click("back2");
    // Choosing a golfer updates the course step's figures at once, though another step is showing.
    // Ann's home course is brought in by next1 and not by the choice itself, so Oak Creek is still
    // the course here.
    pick("golfer", "Ann"); // prefers BLUE, whose back nine is 37, for women too
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("37"));
    QCOMPARE(get<QLineEdit>("crating")->text(), QStringLiteral("73.1"));
    pick("golfer", "Bob");
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("36"));
    // Bob has no home course stored, so passing the first step again leaves Oak Creek, the nine
    // and the back side as chosen.
    click("next1");
    click("next2");
    get<QSpinBox>("gross")->setValue(42);
    click("post");
    QVERIFY(closed());
    const row h = header("000002", 1);
    QCOMPARE(h.value("sides").toInt(), 2);
    QCOMPARE(h.value("holes").toInt(), 9);
    QCOMPARE(h.value("par").toInt(), 36);
    QCOMPARE(h.value("tee").toString().trimmed(), QStringLiteral("WHITE"));
    QCOMPARE(h.value("rating").toDouble(), 69.5);
    QCOMPARE(h.value("hiafter").toDouble(), 15.0); // a nine never counts: the starting index
}

void tst_posting::defaulttee_data()
{
    // The rows cover the order of preference: the tee last played at this course, then the
    // golfer's preferred tee, then the first in the list. A tee that is not listed is passed over.
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("tee");
    QTest::addColumn<QString>("rating");
    QTest::addColumn<QString>("slope");
    // The first tee of the list in course + configuration + colour order is BLUE at Oak Creek.
    QTest::newRow("played here hole by hole") << "000002" << "Oak Creek" << "WHITE" << "69.5" << "121";
    QTest::newRow("preferred tee, by gender") << "000001" << "Oak Creek" << "BLUE" << "73.1" << "131";
    QTest::newRow("no preference") << "000003" << "Oak Creek" << "BLUE" << "71.2" << "128";
    QTest::newRow("preferred tee not here") << "000004" << "Oak Creek" << "BLUE" << "71.2" << "128";
    // Bob's record of play is for Oak Creek and does not count here, and Pine Hills has no BLUE.
    // Its first configuration is EAST, where GOLD stands before RED.
    QTest::newRow("preferred tee not here either") << "000002" << "Pine Hills" << "GOLD" << "70.4" << "125";
    // Dee's BLACK belongs to WEST, while the list shows the tees of EAST.
    QTest::newRow("played here, tee not listed") << "000004" << "Pine Hills" << "GOLD" << "70.4" << "125";
}

void tst_posting::defaulttee()
{
    QFETCH(QString, player);
    QFETCH(QString, course);
    QFETCH(QString, tee);
    QFETCH(QString, rating);
    QFETCH(QString, slope);
    open(player);
    get<QRadioButton>("posttype2")->click();
    click("next1");
    pick("course", course);
    QCOMPARE(get<QComboBox>("tee")->currentText(), tee);
    QCOMPARE(get<QLineEdit>("crating")->text(), rating);
    QCOMPARE(get<QLineEdit>("cslope")->text(), slope);
    click("next2");
    get<QSpinBox>("gross")->setValue(90);
    click("post");
    QVERIFY(closed());
    // Descending order puts the round just posted first, so its number need not be known for each
    // golfer.
    const row h = m_set->selectone("SELECT * FROM scorehdr WHERE player = ? ORDER BY round DESC", {player}).value();
    QCOMPARE(h.value("tee").toString().trimmed(), tee);
    // The stored figures are compared with the same texts the form showed, so the header must
    // carry what the golfer saw.
    QCOMPARE(h.value("rating").toString(), rating);
    QCOMPARE(h.value("slope").toString(), slope);
}

// A course with named configurations lists them, starts on the first, and lists only its tees;
// "Next" of the first form brings the golfer's home course; a home course not on file leaves
// the course as it was.
void tst_posting::configurations()
{
    open("000004");
    get<QRadioButton>("posttype2")->click();
    click("next1");
    pick("course", "Oak Creek");
    // The home course is looked up on each pass through next1, so the step is left and entered
    // again to try it with Oak Creek already chosen.
    click("back2");
    click("next1"); // Dee's home course is not on file
    QCOMPARE(get<QComboBox>("course")->currentText(), QStringLiteral("Oak Creek"));
    click("back2");
    pick("golfer", "Ann");
    click("next1");
    QCOMPARE(get<QComboBox>("course")->currentText(), QStringLiteral("Pine Hills"));
    auto* cfig = get<QComboBox>("cfig");
    QVERIFY(!cfig->isHidden());
    QVERIFY(cfig->isEnabled());
    QCOMPARE(cfig->count(), 2);
    QCOMPARE(cfig->currentText(), QStringLiteral("EAST"));
    // Can be kept across the change of configuration: the same box is filled again.
    auto* tee = get<QComboBox>("tee");
    QCOMPARE(tee->count(), 2);
    QCOMPARE(tee->itemText(0), QStringLiteral("GOLD"));
    QCOMPARE(tee->itemText(1), QStringLiteral("RED"));
    QCOMPARE(get<QLineEdit>("cpar")->text(), QStringLiteral("71")); // women's par
    pick("cfig", "WEST");
    QCOMPARE(tee->count(), 1);
    QCOMPARE(tee->currentText(), QStringLiteral("BLACK"));
    QCOMPARE(get<QLineEdit>("cslope")->text(), QStringLiteral("137"));
    click("next2");
    get<QSpinBox>("gross")->setValue(99);
    click("post");
    QVERIFY(closed());
    const row h = header("000001", 2);
    QCOMPARE(h.value("cfigname").toString().trimmed(), QStringLiteral("WEST"));
    QCOMPARE(h.value("course").toString(), QStringLiteral("000102"));
    QCOMPARE(h.value("tee").toString().trimmed(), QStringLiteral("BLACK"));
    // The seeded 10.5 plus the proposed fee of 25.0, which was left as it stood.
    QCOMPARE(golfer("000001").value("fees").toDouble(), 35.5);
}

// A change of the gross sets the adjusted score to the same value and makes it the upper limit; a
// lower value typed before is lost.
void tst_posting::adjustedfollowsgross()
{
    open();
    get<QRadioButton>("posttype2")->click();
    click("next1");
    click("next2");
    auto* gross = get<QSpinBox>("gross");
    auto* adjusted = get<QSpinBox>("adjusted");
    gross->setValue(90);
    QCOMPARE(adjusted->value(), 90);
    adjusted->setValue(86);
    adjusted->setValue(95); // never above the gross
    QCOMPARE(adjusted->value(), 90);
    // Lowered once more, so that the step to 92 starts from a value that differs from the gross.
    adjusted->setValue(86);
    gross->setValue(92);
    QCOMPARE(adjusted->value(), 92);
    QCOMPARE(adjusted->maximum(), 92);
    gross->setValue(80);
    QCOMPARE(adjusted->value(), 80);

    // Wager: won and lost only while ticked.
    QVERIFY(!get<QDoubleSpinBox>("won")->isEnabled());
    get<QCheckBox>("wager")->setChecked(true);
    QVERIFY(get<QDoubleSpinBox>("won")->isEnabled());
    QVERIFY(get<QDoubleSpinBox>("lost")->isEnabled());
}

// Hole by hole: the adjusted box is hidden, the header carries the gross as its adjusted score
// even when it was lowered under another posting type, and the wizard closes, handing over to
// the card.
void tst_posting::holebyhole()
{
    open("000003");
    get<QRadioButton>("posttype2")->click();
    click("next1");
    click("next2");
    get<QSpinBox>("gross")->setValue(90);
    // Stays behind in a box that is hidden under the other posting type; the header must take the
    // 90 and not this 84.
    get<QSpinBox>("adjusted")->setValue(84);
    click("back3");
    click("back2");
    get<QRadioButton>("posttype1")->click();
    click("next1");
    click("next2");
    QVERIFY(get<QSpinBox>("adjusted")->isHidden());
    QCOMPARE(get<QPushButton>("post")->text(), QStringLiteral("Next"));
    // Labelled "Next" here, yet the header is already written by this click and the card opens on
    // a posted round.
    click("post");
    QVERIFY(closed());
    QVERIFY(!globals::get().zlockmenu());
    const row h = header("000003", 7);
    QCOMPARE(h.value("score").toInt(), 90);
    QCOMPARE(h.value("ags").toInt(), 90);
    // The strokes are still to be entered on the card, so the header does not claim to have them.
    QCOMPARE(h.value("isstrokes").toInt(), 0);
    // The card takes over with the round's values.
    entercard* card = formtest::opened<entercard>();
    QVERIFY(card);
    QVERIFY(card->sides() == store::sides::all);
    QCOMPARE(card->date(), QDate::currentDate());
    QCOMPARE(card->score(), 90);
    // No course was picked and Cal has no home course, so this is Pine Hills, first by city, with
    // EAST and GOLD: 17.3 x 125 / 113 = 19.1.
    QCOMPARE(card->esc(), QStringLiteral("7")); // 17.3 on GOLD's slope 125: 19
    QCOMPARE(card->hibefore(), 17.3);
    // The card is a window of its own that outlives the wizard, and cleanup deletes just the
    // wizard.
    delete card;
}

// Cancel writes nothing but the differentials and marks of the golfer's newest counted rounds.
void tst_posting::cancel()
{
    const QStringList before = snapshot(*m_set, {"diff", "pick"});
    // Taken before the wizard opens, one text per header, in record order. The second reading uses
    // the same order and no header is added, so position i means the same record in both.
    const QStringList marks = [&] {
        QStringList out;
        const auto rows = m_set->select("SELECT player, round, diff, pick FROM scorehdr ORDER BY recno").value();
        for (const row& r : rows)
            out << r.value("player").toString() + r.value("round").toString() + r.value("diff").toString() +
                       r.value("pick").toString();
        return out;
    }();
    open("000003");
    QVERIFY(globals::get().zlockmenu());
    get<QRadioButton>("posttype2")->click();
    click("next1");
    pick("course", "Pine Hills");
    click("next2");
    get<QSpinBox>("gross")->setValue(80);
    click("cancel3");
    QVERIFY(closed());
    QVERIFY(!globals::get().zlockmenu());
    QCOMPARE(snapshot(*m_set, {"diff", "pick"}), before);
    const auto rows = m_set->select("SELECT player, round, diff, pick FROM scorehdr ORDER BY recno").value();
    for (size_t i = 0; i < rows.size(); ++i) {
        const row& r = rows[i];
        // Cal's five counted rounds are the ones whose marks may change. His uncounted round 6 and
        // Ann's stale 99.9 must stay as they were.
        const bool taken = r.value("player").toString() == "000003" && r.value("round").toInt() <= 5;
        const QString now = r.value("player").toString() + r.value("round").toString() +
                            r.value("diff").toString() + r.value("pick").toString();
        if (!taken)
            QCOMPARE(now, marks[int(i)]);
    }
    QCOMPARE(header("000003", 5).value("pick").toString(), QStringLiteral("1"));
    // (90 - 72.0) x 113 / 113; the seeded header had no differential, so it was computed while the
    // wizard was open.
    QCOMPARE(header("000003", 5).value("diff").toDouble(), 18.0);

    // Closing the window itself does the same.
    open();
    QVERIFY(globals::get().zlockmenu());
    m_wizard->close();
    QVERIFY(closed());
    QVERIFY(!globals::get().zlockmenu());

    // In the work area, Cancel takes its sub-window with it.
    QMdiArea area;
    // The area is a local object, so it is registered just for the time the wizard opens and
    // withdrawn before it can go out of scope.
    workspace::setarea(&area);
    m_wizard = postscore::open("000002");
    workspace::setarea(nullptr);
    QCOMPARE(area.subWindowList().size(), 1);
    QCOMPARE(area.subWindowList().constFirst()->windowTitle(), QStringLiteral("Post Score"));
    click("next1");
    // The sub-window's title has to follow the wizard's steps.
    QCOMPARE(area.subWindowList().constFirst()->windowTitle(), QStringLiteral("Select Course and Tee"));
    click("back2");
    click("cancel1");
    // Also carries out the pending deletions, so it has to come before the check that the area is
    // empty.
    QVERIFY(closed());
    QVERIFY(area.subWindowList().isEmpty());
    QVERIFY(!globals::get().zlockmenu());
}

// A failure after the header was appended leaves no trace: no header, the golfer's round,
// totals and index as they were; the wizard stays open with what was typed, and the next try
// takes the round number that was not used up.
void tst_posting::failureleavesnotrace()
{
    open("000003");
    get<QRadioButton>("posttype2")->click();
    click("next1");
    pick("course", "Oak Creek");
    click("next2");
    get<QSpinBox>("gross")->setValue(85);
    // Adds the wager count to the things that a failed post must undo.
    get<QCheckBox>("wager")->setChecked(true);
    // Taken after the golfer was chosen and with no field left out: diff and pick are already
    // rewritten by now, so even they must come back exactly.
    const QStringList before = snapshot(*m_set);
    // Stops the update that stores the new index in the header. In SQLite, RAISE(ABORT) undoes the
    // failing statement alone, so the header appended before it disappears only if the posting
    // rolls back its own transaction.
    QVERIFY(m_set->exec("CREATE TRIGGER main.nohiafter BEFORE UPDATE OF hiafter ON scorehdr "
                        "BEGIN SELECT RAISE(ABORT, 'disk trouble'); END"));
    m_boxes->answer(messages::answer::ok);
    click("post");
    QCOMPARE(m_boxes->titles(), QStringList{"Post Score"});
    QCOMPARE(m_errors->seen.size(), size_t(1));
    QVERIFY(m_errors->seen[0].message.contains("disk trouble"));
    QVERIFY(!closed());
    QCOMPARE(m_wizard->current(), postscore::scorestep);
    QCOMPARE(get<QSpinBox>("gross")->value(), 85);
    // The wizard is still open, so the menu lock must still be held.
    QVERIFY(globals::get().zlockmenu());
    QCOMPARE(snapshot(*m_set), before);

    QVERIFY(m_set->exec("DROP TRIGGER main.nohiafter"));
    // Same wizard, nothing typed again. Cal has no preferred tee, so Oak Creek gave BLUE and the
    // index is the same 11.7 as in quickpost.
    click("post");
    QVERIFY(closed());
    QCOMPARE(header("000003", 7).value("hiafter").toDouble(), 11.7);
    QCOMPARE(golfer("000003").value("round").toInt(), 7);
    QCOMPARE(golfer("000003").value("wagercnt").toInt(), 3);
}

// The header writer on its own: a round without notes posts; a golfer who is not on file gets
// nothing written and a reported failure.
void tst_posting::headerwriter()
{
    // No wizard runs here to open the tables, so the two that the header writer works on are
    // opened by hand.
    for (const char* t : {"player", "scorehdr"})
        m_set->open(t);
    // The notes are left unset on purpose of the check below: they have to read back as empty
    // text.
    posting::roundpost r;
    r.player = "000002";
    r.date = QDate(2024, 6, 1);
    r.course = "000101";
    r.coursename = "Oak Creek";
    r.tee = "BLUE";
    r.rating = 71.2;
    r.slope = 128;
    r.par = 72;
    r.score = r.ags = 88;
    const posting::posted done = posting::postheader(*m_set, r);
    QVERIFY(done.ok);
    // Bob has no rounds yet, so his first one gets number 1.
    QCOMPARE(done.round, 1);
    QCOMPARE(m_set->fetch("scorehdr", done.header)->value("notes").toString(), QString(""));

    // Taken after the successful post, so that the comparison covers the failed one alone.
    const QStringList before = snapshot(*m_set);
    r.player = "000077";
    QVERIFY(!posting::postheader(*m_set, r).ok);
    QCOMPARE(snapshot(*m_set), before);
    QCOMPARE(m_errors->seen.size(), size_t(1));
    // The error was expected. Left in the list, it would make cleanup fail, which excuses just
    // failureleavesnotrace.
    m_errors->seen.clear();
}

QTEST_MAIN(tst_posting)
#include "tst_posting.moc"
