// Course maintenance and tee maintenance, driven through their named controls.
#include "formtest.h"
#include "scripted.h"
#include "store/fields.h"

#include "core/globals.h"
#include "forms/courses/courselookup.h"
#include "forms/courses/coursemaintenance.h"
#include "forms/courses/teemaintenance.h"
#include "forms/shell/qicprompt.h"
#include "widgets/coursehole.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using store::row;
using namespace formtest;

namespace {

// Answers the text prompt from a queue, recording each prompt.
struct prompts {
    // The texts shown to the user, in the order asked; the second argument of the script is
    // dropped. Comparing the whole list shows both what was asked and how often, so a prompt too
    // many is noticed.
    QStringList asked;
    // Used up from the front, one per prompt. When none is left the prompt gets a null string, so
    // a test has to queue an answer for each click that should add something.
    QStringList answers;
    prompts()
    {
        // The script captures this, so the object has to stay where it was made and outlive any
        // prompt raised during the test; it is kept as a local of the test for that reason.
        qicprompt::setscript([this](const QString& p, const QString&) {
            asked << p;
            return answers.isEmpty() ? QString() : answers.takeFirst();
        });
    }
    // An empty script takes the place of the one that points into this object, so that a prompt in
    // a later test can't reach a destroyed queue.
    ~prompts() { qicprompt::setscript({}); }
};

// The configuration key of a tee that belongs to none, as it is compared in the tables: 20 blanks.
// A tee put with an empty cfigname is opened under this key in teeform().
const QString nocfig(20, QLatin1Char(' '));

} // namespace

// Tests of the course form and the tee form. The helpers put records straight into the tables, a
// test then works the named controls, and the result is read back with SQL, so that what the form
// shows and what it stored are checked apart.
class tst_coursemaint : public QObject {
    Q_OBJECT

    formtest::data m_data;

    // Returns the record number, which is what the form is opened on. A config of 1 means a course
    // without configurations and 2 one with them; a plbase of "PL" makes a base course, which
    // viewonly() relies on.
    qint64 course(const QString& id, int config = 1, const QString& plbase = {})
    {
        return fixture::put(*m_data.set, "courseinfo",
                            {{"course", id}, {"name", "Cedar Ridge"}, {"config", config}, {"plbase", plbase}});
    }
    // A tee with its two hole rows; hole n gets par p, yards 100 + n, stroke index n.
    void tee(const QString& id, const QString& cfig, const QString& color, int par = 4)
    {
        // teelistmasks() types over parts of these values: 70.1 becomes 70.4 when its decimal is
        // replaced, and 120 becomes 130 from two digits. A change here changes the results
        // expected there.
        fixture::put(*m_data.set, "tees", {{"course", id}, {"cfigname", cfig}, {"color", color}, {"rating", 70.1}, {"slope", 120}});
        for (int side = 1; side <= 2; ++side) {
            // One record holds nine holes, so a tee needs two of them, told apart by side, which
            // is kept as the text "1" or "2".
            row r{{"course", id}, {"cfigname", cfig}, {"color", color}, {"side", QString::number(side)}};
            for (int k = 1; k <= 9; ++k) {
                // The fields count from h1 to h9 on both sides while n counts through. Side 2 with
                // k = 3 gives n = 12, so h3yards of the second record is 112, the yards teeform()
                // expects at hole 12.
                const int n = (side - 1) * 9 + k;
                // The same par at all 18 holes marks the tee: samecolour() tells two tees named
                // WHITE apart by their pars 4 and 3.
                r.insert(QStringLiteral("h%1par").arg(k), par);
                r.insert(QStringLiteral("h%1yards").arg(k), 100 + n);
                r.insert(QStringLiteral("h%1cap").arg(k), n);
            }
            fixture::put(*m_data.set, "course", r);
        }
    }
    // The result is dereferenced without a check, so the statement has to be valid and yield a
    // value: a count, or a field of a record known to be there.
    int count(const QString& sql, const QVariantList& binds = {}) { return m_data.set->scalar(sql, binds)->toInt(); }
    // The course form, shown, on a course with the tees BLUE and WHITE.
    coursemaintenance* twotees()
    {
        // The rows of the list follow from these tees: BLUE is row 0 and WHITE row 1, and the
        // tests that use the helper count on it.
        const qint64 rec = course("000101");
        tee("000101", "", "BLUE");
        tee("000101", "", "WHITE");
        auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
        // A failed open is handed on as null for the test to check. QVERIFY ends its function with
        // a bare return, which does not fit one that returns a pointer.
        if (form)
            show(form);
        return form;
    }
    // The colors in the order shown, read from column 0 of the grid's own model, so the result
    // depends on the configuration chosen in the form and not just on what is stored.
    QStringList teelist(coursemaintenance* form)
    {
        QStringList out;
        auto* grid = child<QTableView>(form, "teegrid");
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            out << grid->model()->index(r, 0).data().toString();
        return out;
    }

private slots:
    // Qt Test calls this before each test and again before each data row, so rows of one table
    // don't see what the row before them stored.
    void init() { m_data.start(); }
    // Called after a test that failed as well, so the next one starts on fresh data in any case.
    void cleanup()
    {
        m_data.finish();
    }

    // Qt Test runs the slots in the order declared here. A slot ending in _data is not a test
    // itself: it fills the table whose rows the slot of the same name is then run with.
    void newcourse();
    void fields_data();
    void fields();
    void configurations();
    void newtee_data();
    void newtee();
    void samecolour();
    void teeform();
    void teeexit();
    void teelistfollowsteeform();
    void teelistmasks_data();
    void teelistmasks();
    void teelisttab_data();
    void teelisttab();
    void viewonly_data();
    void viewonly();
    void emptyteelist();
};

// Follows a course from Add to Cancel, then shows that Cancel belongs to a new course alone and
// that a course can vanish between choosing it and opening it.
void tst_coursemaint::newcourse()
{
    // The counter holds the last number given out. Add raises 100 to 101 and pads it to six
    // digits, which makes the "000101" looked for below.
    m_data.set->exec("UPDATE main.control SET course = 100");
    fixture::scripted boxes;
    prompts p;
    auto* lookup = courselookup::open();
    show(lookup);
    click(lookup, "add");
    auto* form = opened<coursemaintenance>();
    QVERIFY(form);
    QVERIFY(form->openedas() == coursemaintenance::mode::added);
    QCOMPARE(child<QLineEdit>(form, "course")->text(), QStringLiteral("000101"));
    QCOMPARE(form->focusWidget(), child(form, "name"));
    QVERIFY(!child(form, "cancel")->isHidden());
    // The record is on file as soon as the form is open, with config 1, so a course starts without
    // configurations and Cancel has to take it away again.
    QCOMPARE(count("SELECT config FROM courseinfo WHERE course = '000101'"), 1);
    // The tee is stored while the course is still new. Without it there would be nothing to show
    // what Cancel leaves behind.
    p.answers << "white";
    click(form, "newtee");
    click(form, "cancel");
    // No event loop runs between these lines, so the pending deletion of the closed form is
    // carried out by hand; until then the form could still be found as open.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!opened<coursemaintenance>());
    // The course is gone; what was added to it stays, unseen, and no rebuild is asked for.
    QCOMPARE(count("SELECT count(*) FROM courseinfo WHERE course = '000101'"), 0);
    // The plain table name leaves out records marked deleted, which is why the count before this
    // is 0, while the table under main still holds the record with its mark.
    QCOMPARE(count("SELECT count(*) FROM main.courseinfo WHERE course = '000101' AND deleted = 1"), 1);
    QCOMPARE(count("SELECT count(*) FROM tees WHERE course = '000101'"), 1);
    QCOMPARE(count("SELECT rebuild FROM control"), 0);
    QVERIFY(boxes.shown.isEmpty());

    // Edit: no Cancel.
    const qint64 rec = course("000200");
    auto* edit = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    QVERIFY(child(edit, "cancel")->isHidden());

    // A course gone before its form opens: a message, no form.
    QVERIFY(m_data.set->open("courseinfo"));
    // The record is marked deleted while rec still holds its number, as when the course is deleted
    // elsewhere after the number was read.
    QVERIFY(m_data.set->mark("courseinfo", rec));
    // Queued before the call, because the box comes up inside open() and takes its answer there.
    boxes.answer(messages::answer::ok);
    QVERIFY(!coursemaintenance::open(rec, coursemaintenance::mode::edit));
    QCOMPARE(boxes.titles(), QStringList{"Course"});
    QCOMPARE(boxes.texts(), QStringList{"This course is no longer on file."});
}

void tst_coursemaint::fields_data()
{
    // The columns are the control, the keys typed, the text the box then shows, and the value
    // found in the record. The control and the table field share one name, so the first serves for
    // both.
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariant>("stored");
    // The punctuation is for display: the box puts the first ten characters into the phone pattern
    // and lets the rest follow, and the record gets the bare text.
    QTest::newRow("phone") << "phone" << "5550104653pro" << "(555) 010-4653pro" << QVariant("5550104653pro");
    // A number that is cut short is filled in as far as it goes: 555 goes into the brackets and 01
    // starts the next group.
    QTest::newRow("short phone") << "phone2" << "55501" << "(555) 01" << QVariant("55501");
    QTest::newRow("state") << "state" << "il" << "IL" << QVariant("IL");
    // The expected value is a variant of the type the field gives back, here a number and not the
    // text "45.5".
    QTest::newRow("fees") << "fees" << "45.5" << "45.5" << QVariant(45.5);
    QTest::newRow("par") << "wpar" << "73" << "73" << QVariant(73);
    QTest::newRow("name") << "name" << "Heron Pond" << "Heron Pond" << QVariant("Heron Pond");
}

void tst_coursemaint::fields()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QVariant, stored);
    const qint64 rec = course("000101");
    fixture::scripted boxes;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    auto* box = child<QLineEdit>(form, field);
    box->setFocus();
    // What the box already holds is selected so that the keys replace it; the name, for one, is
    // not empty at this point.
    box->selectAll();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    // Stored as soon as the box is left.
    QTest::keyClick(box, Qt::Key_Tab);
    // Read from the table by record number while the form is still open, so the value got there
    // without Done being clicked.
    QCOMPARE(m_data.set->fetch("courseinfo", rec)->value(field), stored);
}

// Switches a course from no configurations to some and back, and checks which tees the list holds
// at each stage.
void tst_coursemaint::configurations()
{
    const qint64 rec = course("000101");
    tee("000101", "", "RED");
    tee("000101", "OLD", "GOLD"); // left from an earlier "Yes"
    fixture::scripted boxes;
    prompts p;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    // Without configurations the list shows every tee of the course.
    QCOMPARE(teelist(form), (QStringList{"RED", "GOLD"}));
    QVERIFY(!child(form, "cfiglist")->isEnabled());

    // click() acts as the user's click does, and the choice is stored at once: config is 2 before
    // anything else is done in the form.
    child<QRadioButton>(form, "configyes")->click();
    QCOMPARE(count("SELECT config FROM courseinfo WHERE recno = ?", {rec}), 2);
    QVERIFY(child(form, "cfiglist")->isEnabled() && child(form, "addcfig")->isEnabled());
    // One answer for each click below. The first adds FRONT/BACK in capitals, the second is the
    // same name and brings the notice, the blank third adds nothing and says nothing, and the
    // fourth adds BACK/FRONT. That makes four prompts, one box and two records.
    p.answers << "front/back" << "FRONT/BACK" << "" << "back/front";
    click(form, "addcfig");
    click(form, "addcfig");
    click(form, "addcfig");
    click(form, "addcfig");
    QCOMPARE(p.asked, QStringList(4, "Configuration Name"));
    QCOMPARE(boxes.texts(), QStringList{"Configuration already exists"});
    QCOMPARE(boxes.shown[0].type, messages::kind::notice);
    QCOMPARE(count("SELECT count(*) FROM coursecfig WHERE course = '000101'"), 2);
    auto* list = child<QComboBox>(form, "cfiglist");
    // The list moves to the configuration just added. It has no tees yet, so the grid is empty
    // although RED and GOLD are still on file.
    QCOMPARE(list->currentText(), QStringLiteral("BACK/FRONT"));
    QVERIFY(teelist(form).isEmpty());

    // After this click the list is held to the tees without a configuration, so GOLD, which
    // belongs to OLD, stays out. At opening, with the same config of 1, it was shown.
    child<QRadioButton>(form, "configno")->click();
    QCOMPARE(count("SELECT config FROM courseinfo WHERE recno = ?", {rec}), 1);
    QCOMPARE(teelist(form), QStringList{"RED"});
}

void tst_coursemaint::newtee_data()
{
    // Whether the course works with configurations at all, which is not the same as having one:
    // the last row has named set and no configuration on file.
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("cfig"); // an existing configuration, "" for none
    QTest::newRow("no configurations") << false << "";
    QTest::newRow("in a configuration") << true << "FRONT/BACK";
    QTest::newRow("configurations, none yet") << true << "";
}

void tst_coursemaint::newtee()
{
    QFETCH(bool, named);
    QFETCH(QString, cfig);
    const qint64 rec = course("000101", named ? 2 : 1);
    if (!cfig.isEmpty())
        fixture::put(*m_data.set, "coursecfig", {{"course", "000101"}, {"cfigname", cfig}});
    fixture::scripted boxes;
    prompts p;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    if (named && cfig.isEmpty()) {
        // A tee of such a course needs its configuration: nothing is asked or stored.
        boxes.answer(messages::answer::ok);
        click(form, "newtee");
        QVERIFY(p.asked.isEmpty());
        QCOMPARE(boxes.titles(), QStringList{"New Tee"});
        QCOMPARE(count("SELECT count(*) FROM tees"), 0);
        return;
    }
    // The first answer stores WHITE, the second meets it again once "white" has been put in
    // capitals, and the third is all blanks and adds nothing. Three prompts therefore end in one
    // box and one tee.
    p.answers << "white" << "WHITE" << "  ";
    click(form, "newtee");
    click(form, "newtee");
    click(form, "newtee");
    QCOMPARE(p.asked, QStringList(3, "New Tee Color"));
    QCOMPARE(boxes.texts(), QStringList{"Tee already exists"});
    // The key parts in their stored form and in the order of the placeholders; both statements
    // below bind the same list, so their conditions have to keep the order course, configuration,
    // color.
    const QVariantList key{"000101", cfig.isEmpty() ? nocfig : key::cfigname(cfig), key::color("WHITE")};
    // The ratings have to be stored as zeros and not left out: in SQL a comparison of NULL with 0
    // is not true, and the record would not be counted.
    QCOMPARE(count("SELECT count(*) FROM tees WHERE course = ? AND cfigname = ? AND color = ? AND rating = 0 AND slope = 0 "
                   "AND wrating = 0 AND wslope = 0", key),
             1);
    // Counted without a key, so a tee stored under some other color or configuration by the
    // refused answers would show up here.
    QCOMPARE(count("SELECT count(*) FROM tees"), 1);
    // Two hole rows, sides "1" and "2", all zeros.
    QCOMPARE(m_data.set->scalar("SELECT group_concat(side, '') FROM (SELECT side FROM course WHERE course = ? AND cfigname = ? "
                           "AND color = ? AND h1par + h9par + h5yards + h9cap = 0 ORDER BY side)", key)->toString(),
             QStringLiteral("12"));
    QCOMPARE(count("SELECT count(*) FROM course"), 2);
    QCOMPARE(teelist(form), QStringList{"WHITE"});
    // The new tee is the current one straight away, ready for Edit Tee. The color comes back
    // filled up with blanks, hence the trimming.
    QCOMPARE(form->currenttee().value("color").toString().trimmed(), QStringLiteral("WHITE"));
}

// A color is unique just within a configuration. Two tees called WHITE check that editing and
// deleting go by the whole key.
void tst_coursemaint::samecolour()
{
    const qint64 rec = course("000101", 2);
    for (const char* c : {"NORTH", "SOUTH"})
        fixture::put(*m_data.set, "coursecfig", {{"course", "000101"}, {"cfigname", c}});
    tee("000101", "NORTH", "WHITE", 4);
    tee("000101", "SOUTH", "WHITE", 3);
    tee("000101", "SOUTH", "BLUE", 5);
    fixture::scripted boxes;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    auto* list = child<QComboBox>(form, "cfiglist");
    QCOMPARE(list->currentText(), QStringLiteral("NORTH"));
    // Setting the index from code does not emit activated(), which QComboBox keeps for a choice
    // made by the user, so the signal the form waits for is sent by hand.
    list->setCurrentIndex(1);
    emit list->activated(1);
    // BLUE comes first although it was put after WHITE, so WHITE is row 1, the one chosen below.
    QCOMPARE(teelist(form), (QStringList{"BLUE", "WHITE"}));
    QVERIFY(child(form, "teegrid")->hasFocus());

    // The tee form gets exactly the tee of the list: SOUTH's WHITE, par 3.
    auto* grid = child<QTableView>(form, "teegrid");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(form, "edittee");
    auto* teeform = opened<teemaintenance>();
    QVERIFY(teeform);
    QCOMPARE(child<coursehole>(teeform, "hole1")->par->value(), 3);
    QCOMPARE(child<QLineEdit>(teeform, "cfigname")->text(), QStringLiteral("SOUTH"));
    teeform->close();

    // One answer for one question. The deletion must not ask a second time for the hole records.
    boxes.answer(messages::answer::yes);
    click(form, "deletetee");
    QCOMPARE(boxes.titles(), QStringList{"Tee color: WHITE"});
    QCOMPARE(boxes.texts(), QStringList{"Delete this tee now?"});
    QCOMPARE(boxes.shown[0].type, messages::kind::confirm);
    // NORTH's WHITE keeps both its hole records, so the deletion was limited by configuration as
    // well as by color.
    QCOMPARE(count("SELECT count(*) FROM course WHERE cfigname = ? AND trim(color) = 'WHITE'", {key::cfigname("NORTH")}), 2);
    QCOMPARE(count("SELECT count(*) FROM course WHERE cfigname = ? AND trim(color) = 'WHITE'", {key::cfigname("SOUTH")}), 0);
    // What is left of SOUTH is BLUE.
    QCOMPARE(count("SELECT count(*) FROM tees WHERE cfigname = ?", {key::cfigname("SOUTH")}), 1);
    // Deleting a tee asks for no rebuild, whereas deleting a whole course in the lookup sets the
    // field to 1.
    QCOMPARE(count("SELECT rebuild FROM control"), 0);
    // From the last tee of the list on to the first.
    QCOMPARE(teelist(form), QStringList{"BLUE"});
    QCOMPARE(form->currenttee().value("color").toString().trimmed(), QStringLiteral("BLUE"));
}

// Reads a tee into the form, changes it and saves it. Both sides of the card are checked, as are
// values the boxes would not accept from the user.
void tst_coursemaint::teeform()
{
    course("000101");
    tee("000101", "", "BLUE");
    // Stored values outside the ranges of the boxes.
    m_data.set->open("course");
    // Written past the form so that hole 1 has par 0 and hole 2 stroke index 0, which the boxes
    // can't be spun to from within their ranges.
    m_data.set->exec("UPDATE main.course SET h1par = 0, h2cap = 0 WHERE side = '1'");
    fixture::scripted boxes;
    // The key is course, configuration and color, in that order; the name is passed along since
    // the key does not contain it.
    auto* form = teemaintenance::open({"000101", nocfig, "BLUE"}, "Cedar Ridge");
    show(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Tee Maintenance"));
    // The box for the configuration does not exist for a tee that has none, so it is searched for
    // without the helper and expected to be missing.
    QVERIFY(!form->findChild<QWidget*>("cfigname"));
    auto* h1 = child<coursehole>(form, "hole1");
    // The stored 0 is shown as it is and not raised to the lowest par the box can be spun to,
    // which is 3.
    QCOMPARE(h1->par->value(), 0);
    QCOMPARE(child<coursehole>(form, "hole2")->hand->value(), 0);
    QCOMPARE(child<coursehole>(form, "hole12")->yards->value(), 112);
    QCOMPARE(child<coursehole>(form, "hole12")->holenum->text(), QStringLiteral("12"));
    // Out: yards 101..109, par 0 + 8 x 4; In: yards 110..118, par 36.
    QCOMPARE(child<QLineEdit>(form, "outyards")->text(), QStringLiteral("945"));
    QCOMPARE(child<QLineEdit>(form, "outpar")->text(), QStringLiteral("32"));
    QCOMPARE(child<QLineEdit>(form, "inyards")->text(), QStringLiteral("1026"));
    // The sum of both sides, 32 + 36. The 0 at hole 1 is counted as 0.
    QCOMPARE(child<QLineEdit>(form, "totalpar")->text(), QStringLiteral("68"));

    // Spinning a stored 0 enters the range; typing binds to it too.
    h1->par->stepUp();
    QCOMPARE(h1->par->value(), 3);
    // Hole 10 is the first hole of side 2, so its values are looked for in h1par, h1yards and
    // h1cap of the second record, and those of hole 18 in h9cap.
    auto* h10 = child<coursehole>(form, "hole10");
    h10->par->setValue(5);
    h10->yards->setValue(455);
    h10->hand->setValue(17);
    child<coursehole>(form, "hole18")->hand->setValue(2);
    // Nine holes of par 4. With hole 10 now at 5 a running sum would read 37.
    QCOMPARE(child<QLineEdit>(form, "inpar")->text(), QStringLiteral("36")); // the sums stay as read
    auto* rating = child<QLineEdit>(form, "wrating");
    rating->setFocus();
    rating->selectAll();
    QTest::keyClicks(rating, "72.4");
    click(form, "save");

    QCOMPARE(boxes.texts(), QStringList{"Save Complete"});
    QCOMPARE(boxes.shown[0].ms, 500);
    // Saving closes the form as well; its deletion is still pending and has to be carried out
    // before the search for an open form.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!opened<teemaintenance>());
    // The side alone picks the record because a single tee is on file.
    const auto side1 = m_data.set->selectone("SELECT * FROM course WHERE side = '1'").value();
    const auto side2 = m_data.set->selectone("SELECT * FROM course WHERE side = '2'").value();
    QCOMPARE(side1.value("h1par").toInt(), 3);
    // Saving leaves a stored value outside the range as it was when the user did not touch it, and
    // does not lift it to the lowest allowed one.
    QCOMPARE(side1.value("h2cap").toInt(), 0);
    QCOMPARE(side2.value("h1par").toInt(), 5);
    QCOMPARE(side2.value("h1yards").toInt(), 455);
    QCOMPARE(side2.value("h1cap").toInt(), 17);
    QCOMPARE(side2.value("h9cap").toInt(), 2);
    // Hole 1 has the same field name as hole 10. Its 101 shows that the 455 went to side 2 alone.
    QCOMPARE(side1.value("h1yards").toInt(), 101);
    QCOMPARE(m_data.set->selectone("SELECT wrating, rating FROM tees").value().value("wrating").toDouble(), 72.4);
}

void tst_coursemaint::teeexit()
{
    course("000101");
    tee("000101", "", "BLUE");
    fixture::scripted boxes;
    auto* form = teemaintenance::open({"000101", nocfig, "BLUE"}, "Cedar Ridge");
    show(form);
    // The value on file is 103, 100 plus the hole number. Exit drops the 400 and doesn't ask,
    // which the empty list of boxes confirms.
    child<coursehole>(form, "hole3")->yards->setValue(400);
    click(form, "exit");
    QCOMPARE(count("SELECT h3yards FROM course WHERE side = '1'"), 103);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_coursemaint::teelistfollowsteeform()
{
    fixture::scripted boxes;
    auto* form = twotees();
    QVERIFY(form);
    auto* grid = child<QTableView>(form, "teegrid");
    grid->setCurrentIndex(grid->model()->index(1, 0));
    click(form, "edittee");
    auto* teeform = opened<teemaintenance>();
    QVERIFY(teeform);
    // Both boxes start with stored values, 70.1 and 120, so they are selected and replaced and not
    // added to.
    for (const auto& [name, text] : {std::pair{"rating", "72.5"}, std::pair{"slope", "135"}}) {
        auto* box = child<QLineEdit>(teeform, name);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    click(teeform, "save");
    QCOMPARE(boxes.texts(), QStringList{"Save Complete"});
    // The list shows what was saved, without reopening, and stays on the tee that was edited.
    const auto cell = [&](int r, int c) { return grid->model()->index(r, c).data().toString(); };
    QCOMPARE(cell(1, 0), QStringLiteral("WHITE"));
    QCOMPARE(cell(1, 1), QStringLiteral("72.5"));
    QCOMPARE(cell(1, 2), QStringLiteral("135"));
    // BLUE's rating is unchanged, so the new numbers went into the row of the edited tee alone.
    QCOMPARE(cell(0, 1), QStringLiteral("70.1"));
    QCOMPARE(grid->currentIndex().row(), 1);
    QCOMPARE(form->currenttee().value("color").toString().trimmed(), QStringLiteral("WHITE"));
}

void tst_coursemaint::teelistmasks_data()
{
    // Counted as in the grid: 0 color, 1 rating, 2 slope, 3 wrating, 4 wslope.
    QTest::addColumn<int>("column");
    // -1: the list's first key opens the cell; else a double click does, then a click before this character
    QTest::addColumn<int>("at");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("stored");
    // The mask has two digits, a point and one decimal. 1 and 2 fill the front, 3 is refused, the
    // point is taken, 4 fills the decimal and 5 is refused, which leaves 12.4.
    QTest::newRow("rating, extra digits refused") << 1 << -1 << "123.45" << "12.4" << 12.4;
    QTest::newRow("whole rating") << 3 << -1 << "5" << "5.0" << 5.0;
    QTest::newRow("lone point") << 1 << -1 << "." << "0.0" << 0.0;
    QTest::newRow("slope, extra digit refused") << 4 << -1 << "1319" << "131" << 131.0;
    // Typed over, the digits take the places of those shown, the point stepped over.
    QTest::newRow("rating typed over from its start") << 1 << 0 << "725" << "72.5" << 72.5;
    // The cell shows 70.1 and position 3 is just before its last digit, so the 4 replaces the 1.
    QTest::newRow("rating, its decimal typed over") << 1 << 3 << "4" << "70.4" << 70.4;
    // Starts from 120: the 1 goes over the 1 and the 3 over the 2, while the 0 not reached stays,
    // giving 130.
    QTest::newRow("slope typed over from its start") << 2 << 0 << "13" << "130" << 130.0;
    // From position 1 of 120 the 3 and the first 5 replace 2 and 0. The second 5 has no place left
    // and is refused.
    QTest::newRow("slope typed over, no fourth digit") << 2 << 1 << "355" << "135" << 135.0;
}

// Typed into a cell of the tee list as into any box with the same mask: the list's first key
// opens the cell, or a double click does and a click in its box places the cursor; what the mask
// has no room for is refused, Enter stores it.
void tst_coursemaint::teelistmasks()
{
    QFETCH(int, column);
    QFETCH(int, at);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, stored);
    const qint64 rec = course("000101");
    tee("000101", "", "BLUE");
    fixture::scripted boxes;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    auto* grid = child<QTableView>(form, "teegrid");
    const QModelIndex cell = grid->model()->index(0, column);
    if (at < 0) {
        grid->setFocus();
        grid->setCurrentIndex(cell);
        // The receiver is looked up anew for each character: the first key goes to the grid and
        // opens an editor, and the ones after it have to go to that editor.
        for (QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    } else {
        const QPoint centre = grid->visualRect(cell).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, centre);
        // An item view makes its editors children of the viewport, so this finds the box of the
        // opened cell without knowing its name.
        auto* editor = grid->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTRY_VERIFY(editor->isVisible());
        formtest::clickat(editor, at);
        QTest::keyClicks(editor, typed);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Polled, since the value typed may reach the model after Enter has been handled and the event
    // loop has run.
    QTRY_COMPARE(cell.data().toString(), shown);
    // Indexed by the grid column, so the order has to match that of the columns.
    const char* field[] = {"color", "rating", "slope", "wrating", "wslope"};
    QCOMPARE(m_data.set->scalar(QStringLiteral("SELECT %1 FROM tees").arg(field[column]))->toDouble(), stored);
}

void tst_coursemaint::teelisttab_data()
{
    QTest::addColumn<bool>("editing"); // a cell of the last row open with a value typed
    QTest::newRow("from cell to cell") << false;
    QTest::newRow("out of the last cell's editor") << true;
}

// Tab walks the tee list's cells; after the last one it goes on to "New Tee", keeping what was
// typed there; Shift+Tab walks back and leaves the list before its first cell.
void tst_coursemaint::teelisttab()
{
    QFETCH(bool, editing);
    fixture::scripted boxes;
    auto* form = twotees();
    QVERIFY(form);
    auto* grid = child<QTableView>(form, "teegrid");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 0));
    QVERIFY(grid->hasFocus());
    // Two tees with five columns each. The cell number i used below gives row i / 5 and column i %
    // 5, so the fifth Tab leads from the end of row 0 to row 1, column 0.
    const int cells = grid->model()->rowCount() * grid->model()->columnCount();
    QCOMPARE(cells, 10);
    for (int i = 1; i < cells; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(grid->currentIndex(), grid->model()->index(i / 5, i % 5));
    }
    if (editing) {
        // The current cell is the last one, wslope of WHITE. The digit opens its editor, so the
        // next Tab starts from the editor and not from the grid.
        QTest::keyClick(QApplication::focusWidget(), '1');
        QVERIFY(QApplication::focusWidget() != grid); // the cell's editor
    }
    QVERIFY(grid->isAncestorOf(QApplication::focusWidget()) || grid->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child(form, "newtee"));
    if (editing)
        QCOMPARE(m_data.set->scalar("SELECT wslope FROM tees WHERE color LIKE 'WHITE%'")->toInt(), 1);
    // Going back enters the list at the cell it was left from, the last one, and not at its first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 4));
    // The last cell, number 9, is already current, so the first step back leads to 8, which is row
    // 1, column 3.
    for (int i = cells - 2; i >= 0; --i) {
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(grid->currentIndex(), grid->model()->index(i / 5, i % 5));
    }
    // One step more from the first cell. Which control gets the focus is left open as long as it
    // lies in the form, and the list keeps its current cell.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!grid->hasFocus());
    QVERIFY(form->isAncestorOf(QApplication::focusWidget()));
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 0));
}

void tst_coursemaint::viewonly_data()
{
    QTest::addColumn<bool>("special");
    QTest::newRow("base course") << false;
    QTest::newRow("maintenance mode") << true;
}

void tst_coursemaint::viewonly()
{
    QFETCH(bool, special);
    // Set before the form is opened, and thus in force both for it and for the tee form opened
    // from it.
    globals::get().mz_special = special;
    const qint64 rec = course("000001", 2, "PL");
    fixture::put(*m_data.set, "coursecfig", {{"course", "000001"}, {"cfigname", "NORTH"}});
    tee("000001", "NORTH", "WHITE");
    fixture::scripted boxes;
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    QCOMPARE(form->viewonly(), !special);
    for (const char* c : {"name", "phone", "fees", "config", "newtee", "deletetee", "addcfig", "removecfig"})
        QCOMPARE(child(form, c)->isEnabled(), special);
    // The configuration can still be chosen on a base course, since this changes what is looked at
    // and not the course.
    QVERIFY(child(form, "cfiglist")->isEnabled());
    QCOMPARE(child<QPushButton>(form, "edittee")->text(), special ? QStringLiteral("Edit Tee") : QStringLiteral("View Tee"));
    auto* grid = child<QTableView>(form, "teegrid");
    // The list takes its editing from the model, so a cell that can't be changed lacks the
    // editable flag and no editor opens on it.
    QCOMPARE(bool(grid->model()->flags(grid->model()->index(0, 1)) & Qt::ItemIsEditable), special);

    click(form, "edittee");
    auto* teeform = opened<teemaintenance>();
    QVERIFY(teeform);
    QCOMPARE(teeform->windowTitle(), special ? QStringLiteral("Tee Maintenance") : QStringLiteral("Tee Maintenance (View only)"));
    // The first and the last hole stand for all 18; Exit is checked apart, as it has to work in
    // both cases.
    for (const char* c : {"save", "rating", "wslope", "hole1", "hole18"})
        QCOMPARE(child(teeform, c)->isEnabled(), special);
    QVERIFY(child(teeform, "exit")->isEnabled());
    if (!special)
        return;
    // The list's numbers are stored when their cell is left, also by closing the form.
    show(form);
    grid->setCurrentIndex(grid->model()->index(0, 2));
    // Opens the editor directly, without a key or a click, on the slope of the one tee.
    grid->edit(grid->currentIndex());
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "1319");
    QCOMPARE(editor->text(), QStringLiteral("131"));
    // Done is clicked while the editor still holds the 131, without Tab or Enter before it.
    click(form, "done");
    QCOMPARE(count("SELECT slope FROM tees"), 131);
}

// A course without tees has no current tee, so Edit Tee opens no form and Delete Tee asks nothing.
void tst_coursemaint::emptyteelist()
{
    const qint64 rec = course("000101");
    fixture::scripted boxes; // any box fails the test
    auto* form = coursemaintenance::open(rec, coursemaintenance::mode::edit);
    show(form);
    click(form, "edittee");
    click(form, "deletetee");
    QVERIFY(!opened<teemaintenance>());
    QVERIFY(boxes.shown.isEmpty());
}

// Provides main() with a QApplication, which the widgets need. The include after it is needed
// because a class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_coursemaint)
#include "tst_coursemaint.moc"
