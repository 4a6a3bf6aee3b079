// The single-form post score, which no menu opens, driven through its named controls.
#include "fixture.h"
#include "formtest.h"
#include "postfixture.h"
#include "scripted.h"

#include "core/globals.h"
#include "forms/posting/entercard.h"
#include "forms/posting/pickcourse.h"
#include "forms/shell/dateselector.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

using store::row;
using store::tableset;
using messages::answer;
using messages::kind;

// Qt Test runs init and cleanup around each test function and around each row of its data. The
// form works on m_set through globals, and m_boxes both answers its message boxes and records them
// for the checks.
class tst_pickcourse : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void post_data();
    void post();
    void onetimeround();
    void adjustednotabovegross();
    void emptylists_data();
    void emptylists();

private:
    // Finds a control by object name and type. A missing one ends the program, because the QVERIFY
    // macros return without a value and cannot be used in a function that returns a pointer.
    template <class W = QWidget>
    W* get(const char* name)
    {
        W* w = fixture::control<W>(m_form, QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QString text(const char* box) { return get<QLineEdit>(box)->text(); }
    void pick(const char* box, const QString& item)
    {
        if (!formtest::pick(m_form, box, item))
            qFatal("%s has no %s", box, qPrintable(item));
    }
    void click(const char* button) { get<QAbstractButton>(button)->click(); }
    bool closed()
    {
        // No event loop turns inside a test, so a form that is waiting for its deferred deletion
        // is deleted here. The QPointer then reads null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return m_form.isNull();
    }
    int headers() { return m_set->scalar("SELECT count(*) FROM scorehdr")->toInt(); }

    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<tableset> m_set;
    QPointer<pickcourse> m_form;
};

void tst_pickcourse::init()
{
    // Comes first so that no setting of the previous test reaches this one.
    globals::get().reset();
    m_db = std::make_unique<fixture::database>();
    m_boxes = std::make_unique<fixture::scripted>();
    m_set = std::make_unique<tableset>(m_db->folder());
    postfixture::seed(*m_set);
    globals::get().z_data = m_db->folder();
    // A plain pointer to the set that m_set owns; cleanup has to clear it before the set goes.
    globals::get().common = m_set.get();
}

void tst_pickcourse::cleanup()
{
    // Null, and so without effect, when the form has already closed and been deleted.
    delete m_form;
    // Removes the card that "Post & Enter Stats" opens. Left alive, it could be found by the next
    // test that checks for an open card.
    for (QWidget* w : QApplication::topLevelWidgets())
        delete w;
    // An answer still waiting means that a message box the test expected did not come up.
    QCOMPARE(m_boxes->left(), 0);
    globals::get().common = nullptr;
    m_set.reset();
    m_boxes.reset();
    m_db.reset();
}

void tst_pickcourse::post_data()
{
    // The first column holds the control name of the button to press, the second whether a card
    // must open afterwards.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("card");
    QTest::newRow("Quick Post") << "quickpost" << false;
    QTest::newRow("Post & Enter Stats") << "poststats" << true;
}

// The form starts on the first golfer and course as stored, computes the index by variant A
// (every 18-hole round, counted or not) and posts the header with the index after as the
// round's own, the golfer's handicap untouched.
void tst_pickcourse::post()
{
    QFETCH(QString, button);
    QFETCH(bool, card);
    m_form = pickcourse::open();
    QVERIFY(m_form);
    // The flag is set while the form is open and has to be false again once it has closed.
    QVERIFY(globals::get().zlockmenu());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Post Score"));
    QCOMPARE(get<QComboBox>("player")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(get<QComboBox>("course")->currentText(), QStringLiteral("Oak Creek"));
    QVERIFY(get<QComboBox>("cfig")->isHidden());
    // Ann, a woman, on her preferred BLUE: women's par, rating and slope; startphi 20 with one round.
    QCOMPARE(get<QComboBox>("tee")->currentText(), QStringLiteral("BLUE"));
    QCOMPARE(text("cpar"), QStringLiteral("74"));
    QCOMPARE(text("crating"), QStringLiteral("73.1"));
    QCOMPARE(text("cslope"), QStringLiteral("131"));
    QCOMPARE(text("pcap"), QStringLiteral("20.0"));
    // 20.0 x 131 / 113 = 23.2, shown as 23.
    QCOMPARE(text("ccap"), QStringLiteral("23"));
    QCOMPARE(text("esc"), QStringLiteral("8"));
    QCOMPARE(get<QDoubleSpinBox>("fees")->value(), 25.0);
    QVERIFY(get<QCheckBox>("usehandicap")->isChecked());

    // Cal's newest round (70 on 72.0/113) does not count, but variant A takes it: -2.0 x 0.96.
    pick("player", "Cal");
    QCOMPARE(text("pcap"), QStringLiteral("-1.9"));
    QCOMPARE(text("crating"), QStringLiteral("71.2"));
    QCOMPARE(text("cpar"), QStringLiteral("72"));
    // -1.9 x 128 / 113 = -2.2, shown as -2. For this handicap the limit is given in words, so the
    // box is compared as text and not as a number.
    QCOMPARE(text("ccap"), QStringLiteral("-2"));
    QCOMPARE(text("esc"), QStringLiteral("double bogey"));
    // The script stands in for the user's pick in the date dialog. It is set on the class and not
    // on one dialog, so it is taken out again right after the click.
    dateselector::setscript([](QDate) { return QDate(2024, 5, 2); });
    click("calendar");
    dateselector::setscript({});
    get<QSpinBox>("gross")->setValue(85);
    get<QDoubleSpinBox>("fees")->setValue(30.25);
    get<QPlainTextEdit>("notes")->setPlainText("windy");
    click(qPrintable(button));

    // The notice needs no prepared answer, unlike the refusals in emptylists.
    QCOMPARE(m_boxes->texts(), QStringList{"Score posted"});
    QCOMPARE(m_boxes->shown[0].type, kind::notice);
    QCOMPARE(m_boxes->shown[0].ms, 500);
    QVERIFY(closed());
    QVERIFY(!globals::get().zlockmenu());
    const row h = m_set->selectone("SELECT * FROM scorehdr WHERE player = '000003' AND round = 7").value();
    // Values are compared as text, so the type a column comes back with does not matter, but
    // padding does: the tee is stored filled up to ten characters.
    const QVariantMap want{{"posttype", "1"}, {"course", "000101"}, {"coursename", "Oak Creek"}, {"tee", "BLUE      "},
                           {"rating", 71.2}, {"slope", 128}, {"par", 72}, {"sides", 0}, {"holes", 18},
                           {"date", "2024-05-02"}, {"notes", "windy"}, {"score", 85}, {"ags", 85}, {"fee", 30.25},
                           {"hibefore", -1.9}, {"wager", 0}};
    for (auto it = want.constBegin(); it != want.constEnd(); ++it)
        QCOMPARE(h.value(it.key()).toString(), it.value().toString());
    // Seven rounds: the two lowest, -2.0 and 12.2, x 0.96.
    QCOMPARE(h.value("hiafter").toDouble(), 4.9);
    const row g = m_set->selectone("SELECT * FROM player WHERE player = '000003'").value();
    QCOMPARE(g.value("round").toInt(), 7);
    // The seeded 100 plus the 30.25 typed over the proposed fee.
    QCOMPARE(g.value("fees").toDouble(), 130.25);
    QCOMPARE(g.value("handicap").toDouble(), 0.0);
    QCOMPARE(g.value("wagercnt").toInt(), 2);

    entercard* c = formtest::opened<entercard>();
    QCOMPARE(c != nullptr, card);
    if (c) {
        // The card has to receive the round as posted, with the index from before the round and
        // not the new 4.9.
        QVERIFY(c->sides() == store::sides::all);
        QCOMPARE(c->date(), QDate(2024, 5, 2));
        QCOMPARE(c->score(), 85);
        QCOMPARE(c->esc(), QStringLiteral("double bogey"));
        QCOMPARE(c->hibefore(), -1.9);
    }
}

// A one-time round takes the holes and side chosen before the box was ticked, and the slope
// typed for its course handicap.
void tst_pickcourse::onetimeround()
{
    m_form = pickcourse::open();
    QVERIFY(m_form);
    // Holes and side must be chosen before "onepost" is ticked, which disables both. The header is
    // still expected to carry 9 holes and side 2.
    get<QRadioButton>("holes9")->click();
    pick("side", "Back");
    QCOMPARE(text("cpar"), QStringLiteral("37")); // BLUE's back nine
    QVERIFY(!get("onecourse")->isEnabled());
    get<QCheckBox>("onepost")->click();
    for (const char* off : {"course", "tee", "holes18", "holes9", "side", "poststats"})
        QVERIFY2(!get(off)->isEnabled(), off);
    for (const char* on : {"onecourse", "onetee", "onepar", "onerating", "oneslope"})
        QVERIFY2(get(on)->isEnabled(), on);
    // The one-time par starts at 72 and does not take over the 37 shown for the back nine.
    QCOMPARE(text("onepar"), QStringLiteral("72"));
    // Typed in lower case; the stored tee is expected in capitals.
    QTest::keyClicks(get("onecourse"), "Far Links");
    QTest::keyClicks(get("onetee"), "green");
    get<QLineEdit>("onepar")->setText("36");
    get<QLineEdit>("onerating")->setText("35.5");
    get<QLineEdit>("oneslope")->setText("60");
    QCOMPARE(text("ccap"), QStringLiteral("11")); // 20.0 x 60 / 113
    QCOMPARE(text("esc"), QStringLiteral("7"));
    get<QSpinBox>("gross")->setValue(44);
    click("quickpost");

    QCOMPARE(m_boxes->texts(), QStringList{"Score posted"});
    const row h = m_set->selectone("SELECT * FROM scorehdr WHERE player = '000001' AND round = 2").value();
    // The course is not on file, so its number is stored as six blanks and the typed name alone
    // identifies it.
    const QVariantMap want{{"course", "      "}, {"coursename", "Far Links"}, {"tee", "GREEN     "}, {"par", 36},
                           {"rating", 35.5}, {"slope", 60}, {"sides", 2}, {"holes", 9}, {"cfigname", QString(20, ' ')},
                           {"score", 44}, {"ags", 44}, {"hibefore", 20.0}};
    for (auto it = want.constBegin(); it != want.constEnd(); ++it)
        QCOMPARE(h.value(it.key()).toString(), it.value().toString());
}

// The adjusted score follows the gross score both ways and never stands above it.
void tst_pickcourse::adjustednotabovegross()
{
    m_form = pickcourse::open();
    QVERIFY(m_form);
    auto* gross = get<QSpinBox>("gross");
    auto* adjusted = get<QSpinBox>("adjusted");
    QVERIFY(!adjusted->isHidden());
    gross->setValue(90);
    QCOMPARE(adjusted->value(), 90);
    adjusted->setValue(84);
    gross->setValue(88); // raised to the new gross
    QCOMPARE(adjusted->value(), 88);
    gross->setValue(80); // lowered below the adjusted score: it comes down too
    QCOMPARE(adjusted->value(), 80);
    // The maximum moves with the gross score, so the spin box itself cuts the 95 set next down to
    // 80.
    QCOMPARE(adjusted->maximum(), 80);
    adjusted->setValue(95);
    QCOMPARE(adjusted->value(), 80);
    click("quickpost");
    QCOMPARE(m_boxes->texts(), QStringList{"Score posted"});
    const row h = m_set->selectone("SELECT score, ags FROM scorehdr WHERE player = '000001' AND round = 2").value();
    QCOMPARE(h.value("score").toInt(), 80);
    QCOMPARE(h.value("ags").toInt(), 80);
}

void tst_pickcourse::emptylists_data()
{
    QTest::addColumn<QString>("gone"); // the table whose records are all deleted
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::newRow("no golfer") << "player" << "You must choose the golfer who played!" << "Choose a Golfer";
    QTest::newRow("no course") << "courseinfo" << "You must choose the course played!" << "Choose a Course";
    QTest::newRow("no tee") << "tees" << "You must choose the tee played!" << "Choose a Tee";
}

// An empty golfer, course or tee list leaves nothing to post the round on: the form says so,
// posts nothing and stays.
void tst_pickcourse::emptylists()
{
    QFETCH(QString, gone);
    // Hides the helper text() for the rest of this function.
    QFETCH(QString, text);
    QFETCH(QString, title);
    // The records stay in the table and are just marked as deleted, so the lists come out empty
    // only if the form heeds the mark.
    QVERIFY(m_set->exec(QStringLiteral("UPDATE main.%1 SET deleted = 1").arg(gone)));
    const int before = headers();
    m_form = pickcourse::open();
    QVERIFY(m_form);
    get<QSpinBox>("gross")->setValue(80);
    // One answer for each of the two buttons, queued before the clicks because the boxes come up
    // during them.
    m_boxes->answer(answer::ok).answer(answer::ok);
    click("quickpost");
    click("poststats");
    QCOMPARE(m_boxes->texts(), (QStringList{text, text}));
    QCOMPARE(m_boxes->titles(), (QStringList{title, title}));
    QCOMPARE(headers(), before);
    // Carries out pending deletions first, so a form that had merely been scheduled to go would be
    // noticed.
    QVERIFY(!closed());
    QVERIFY(!formtest::opened<entercard>());
}

// The class is declared in this source file, so its moc file has to be included after it for
// Q_OBJECT to link.
QTEST_MAIN(tst_pickcourse)
#include "tst_pickcourse.moc"
