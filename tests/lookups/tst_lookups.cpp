// The golfer and course lookups, driven through their named controls.
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/install.h"
#include "core/settings.h"
#include "core/workspace.h"
#include "forms/courses/courselookup.h"
#include "forms/golfers/playerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/lookup/lookupdata.h"
#include "platform/internetstate.h"
#include "platform/web.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using store::row;
using namespace formtest;

namespace {

// Picks a sort order as the user would. The signal is emitted by hand because setting the index
// from code does not send activated().
void chooseorder(QWidget* form, const QString& name)
{
    auto* seq = child<QComboBox>(form, "sequence");
    const int i = seq->findText(name);
    // findText() gives -1 for an unknown name. A failure here marks the test as failed but leaves
    // just this helper, so the calling test still goes on to its next line.
    QVERIFY(i >= 0);
    seq->setCurrentIndex(i);
    emit seq->activated(i);
}

// Goto: the search box, the text, Enter.
void search(QWidget* form, const QString& text)
{
    click(form, "goto");
    auto* box = child<QLineEdit>(form, "searchbox");
    QVERIFY(box->hasFocus());
    // The box may still hold the last search, as the golfer lookup keeps it; selected text is
    // replaced by what is typed.
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// A statement that fails or finds nothing gives an empty string, so a comparison fails with a
// readable message and nothing is dereferenced.
QString field(store::tableset& s, const QString& sql, const QVariantList& binds = {})
{
    return s.scalar(sql, binds).value_or(QVariant()).toString();
}

// A work area of the main window's size, shown and active.
void showarea(QMdiArea& area)
{
    area.resize(800, 600);
    // The area is a local of the test that uses it, and cleanup() takes it out of the workspace
    // again.
    workspace::setarea(&area);
    area.show();
    // Sub-windows are activated and given the focus properly once the area's own window is active,
    // which the window system may do with a delay.
    QVERIFY(QTest::qWaitForWindowActive(&area));
}

// Another window of the work area, which takes the activation.
QWidget* another()
{
    // The area shows it in a sub-window of its own, so the lookup loses the activation. A test
    // needs that before it can give the activation back and see the list read again.
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    workspace::show(other);
    return other;
}

} // namespace

// Tests of both lookups. The small tables below are laid out so that each sort order gives another
// sequence, and a test finds out by the current record whether the right order and the right
// search were used.
class tst_lookups : public QObject {
    Q_OBJECT

    formtest::data m_data;

    // By first name the golfers come as 2, 4, 1, 3, by last name as 3, 2, 4, 1 and by city as 3,
    // 2, 4, 1. "SM" begins Smiley among the first names but Small and Smith among the last names,
    // so the same text leads to different golfers.
    void golfers()
    {
        for (const row& r : std::vector<row>{
                 {{"player", "000001"}, {"firstname", "John"}, {"lastname", "Smith"}, {"city", "Denver"}, {"addr2", "5550104653"}},
                 {{"player", "000002"}, {"firstname", "Anna"}, {"lastname", "Jones"}, {"city", "Boston"}},
                 {{"player", "000003"}, {"firstname", "Smiley"}, {"lastname", "Adams"}, {"city", "Austin"}},
                 {{"player", "000004"}, {"firstname", "Bob"}, {"lastname", "Small"}, {"city", "Chicago"}},
             })
            fixture::put(*m_data.set, QStringLiteral("player"), r);
    }

    // By name the courses come as 102, 103, 101, 104 and by miles as 104, 102, 101, 103. Course
    // 103 is a base course, and its web site is no web address; 102 and 104 have no site. The
    // tests depend on these differences, so a new course has to fit into the expected sequences.
    void courses()
    {
        for (const row& r : std::vector<row>{
                 {{"course", "000101"}, {"name", "Cedar Ridge"}, {"addr1", "12 Oak Lane & Main"}, {"city", "Lake Forest"},
                  {"state", "IL"}, {"zip", "60045"}, {"miles", 12.5}, {"phone", "8475550100"},
                  {"website", "www.cedarridge.example.com"}, {"config", 1}},
                 {{"course", "000102"}, {"name", "Alder Links"}, {"city", "Springfield"}, {"miles", 3}, {"phone", "9995550000"}},
                 {{"course", "000103"}, {"name", "Birch Hollow"}, {"city", "Aurora"}, {"miles", 25}, {"plbase", "PL"},
                  {"website", "javascript:alert(1)"}},
                 {{"course", "000104"}, {"name", "Dogwood"}, {"city", "Zion"}, {"miles", 0.5}, {"zip", "60099"},
                  {"phone", "2175550000"}},
             })
            fixture::put(*m_data.set, QStringLiteral("courseinfo"), r);
    }

private slots:
    void init() { m_data.start(); }
    // Takes back what a test set for the whole process: the work area and the two hooks. Some
    // hooks capture locals of their test by reference and must not be called once it has ended.
    void cleanup()
    {
        workspace::setarea(nullptr);
        platform::setwebhook({});
        setinternetstate({});
        m_data.finish();
    }

    void golferorders_data();
    void golferorders();
    void banding();
    void addgolfer_data();
    void addgolfer();
    void deletegolfer_data();
    void deletegolfer();
    void keys();
    void tabchain_data();
    void tabchain();
    void emptylist();
    void idcolumn_data();
    void idcolumn();
    void reactivation();
    void postscore_data();
    void postscore();
    void golferform_data();
    void golferform();
    void courseopening_data();
    void courseopening();
    void courseorders();
    void deletecourse_data();
    void deletecourse();
    void weblinks();
    void nobrowser_data();
    void nobrowser();
    void websiteedited();
    void emptycourses();
};

void tst_lookups::golferorders_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("first begins with") << "FIRST" << "sm" << "000003";
    // No first name begins with C. The search goes on to the next one, and after Anna and Bob that
    // is John.
    QTest::newRow("first nearest") << "FIRST" << "C" << "000001";
    // A text beyond all keys ends on the last golfer in the order, Smiley.
    QTest::newRow("first after every key") << "FIRST" << "ZZ" << "000003";
    // Small and Smith both begin with SM, and the first of them in the order is taken.
    QTest::newRow("last") << "LAST" << "SM" << "000004";
    QTest::newRow("city") << "CITY" << "BOS" << "000002";
    QTest::newRow("id") << "PLAYER" << "000003" << "000003";
    // Compared as text, "0000025" lies after "000002" and before "000003", so the nearest golfer
    // after it is 3.
    QTest::newRow("id nearest") << "PLAYER" << "0000025" << "000003";
}

void tst_lookups::golferorders()
{
    QFETCH(QString, order);
    QFETCH(QString, text);
    QFETCH(QString, found);
    golfers();
    fixture::scripted boxes;
    auto* form = playerlookup::open();
    show(form);
    auto* seq = child<QComboBox>(form, "sequence");
    QStringList names;
    for (int i = 0; i < seq->count(); ++i)
        names << seq->itemText(i);
    QCOMPARE(names, (QStringList{"PLAYER", "FIRST", "LAST", "CITY"}));
    QCOMPARE(seq->currentText(), QStringLiteral("FIRST"));
    // The list opens by first name on its first row.
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000002")); // Anna

    chooseorder(form, order);
    QCOMPARE(form->order(), order.toLower());
    search(form, text);
    QCOMPARE(form->currentrow().value("player").toString(), found);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
    // The search area goes away with Enter, the list has the focus again, and Esc is free to close
    // the window once more.
    QVERIFY(!child(form, "searcharea")->isVisible());
    QVERIFY(form->allowescape);
    // The golfer lookup keeps the last search text for the next Goto.
    click(form, "goto");
    // The text is kept in capitals, whatever was typed: "sm" comes back as "SM".
    QCOMPARE(child<QLineEdit>(form, "searchbox")->text(), text.toUpper());
    QCOMPARE(child<QLabel>(form, "searchlabel")->text(), order);
}

// Changing the order numbers the golfers anew in sortrec. This checks the numbers, the colors of
// the rows and a phone number shown in the list.
void tst_lookups::banding()
{
    golfers();
    // Aaron would be first by first name. The 77 can't come from numbering four golfers, so it
    // shows whether the deleted record was touched.
    const qint64 gone = fixture::put(*m_data.set, "player", {{"player", "000005"}, {"firstname", "Aaron"}, {"sortrec", 77}});
    m_data.set->mark("player", gone);
    fixture::scripted boxes;
    auto* form = playerlookup::open();
    show(form);
    auto numbers = [&] {
        QStringList out;
        // Read from the table under main to include the deleted golfer, and by player, so that the
        // position in the result tells the golfer: the first number is John's, the last Aaron's.
        const auto rows = m_data.set->select("SELECT player, sortrec FROM main.player ORDER BY player");
        for (const row& r : rows.value())
            out << r.value("sortrec").toString();
        return out;
    };
    // First-name order: Anna, Bob, John, Smiley; the deleted golfer keeps its number.
    QCOMPARE(numbers(), (QStringList{"3", "1", "4", "2", "77"}));
    chooseorder(form, "LAST"); // Adams, Jones, Small, Smith
    // Read by golfer: John Smith is 4, Anna Jones 2, Smiley Adams 1 and Bob Small 3, and the
    // deleted one still has 77.
    QCOMPARE(numbers(), (QStringList{"4", "2", "1", "3", "77"}));
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    const QColor green(206, 255, 206);
    // The first row, number 1, is white and the second, number 2, is green.
    QCOMPARE(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), green);
    // By last name row 3 is John Smith, the golfer with a number in addr2; it is stored as bare
    // digits and shown in the phone pattern.
    QCOMPARE(grid->model()->index(3, 7).data().toString(), QStringLiteral("(555) 010-4653"));
}

void tst_lookups::addgolfer_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("made");
    // The counter holds the last number used, so 12 leads to "000013".
    QTest::newRow("next id") << 12 << "" << "000013";
    QTest::newRow("id in use") << 12 << "000013" << "";
    // Raising the counter gives 1000000, seven digits. The id has room for six, and the last six
    // are kept, "000000", while the counter itself stays at 1000000.
    QTest::newRow("counter at 999999") << 999999 << "" << "000000";
}

void tst_lookups::addgolfer()
{
    QFETCH(int, counter);
    QFETCH(QString, taken);
    QFETCH(QString, made);
    golfers();
    if (!taken.isEmpty())
        fixture::put(*m_data.set, "player", {{"player", taken}, {"firstname", "Zed"}});
    m_data.set->exec("UPDATE main.control SET player = ?", {counter});
    fixture::scripted boxes;
    // Just the refused id brings a box that wants an answer; in the other rows a box would be an
    // error.
    if (made.isEmpty())
        boxes.answer(messages::answer::ok);
    auto* form = playerlookup::open();
    show(form);
    // An order other than the one at opening and a golfer other than the first, so that it shows
    // whether Add leaves both as they were.
    chooseorder(form, "LAST");
    search(form, "JONES");
    const int before = m_data.set->scalar("SELECT count(*) FROM player")->toInt();

    // The letter A, pressed in the list, does the same as the Add button.
    QTest::keyClick(child(form, "EMPLOOKGRID"), Qt::Key_A);

    // The counter is raised before the id is tried, so this holds for the refused id as well.
    QCOMPARE(m_data.set->scalar("SELECT player FROM control")->toInt(), counter + 1);
    QCOMPARE(form->order(), QStringLiteral("last"));
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000002"));
    if (made.isEmpty()) {
        QCOMPARE(boxes.titles(), QStringList{"Invalid Vendor Id"});
        QCOMPARE(boxes.texts(), QStringList{"player Id already in use"});
        QCOMPARE(m_data.set->scalar("SELECT count(*) FROM player")->toInt(), before);
        // The counter stayed raised: the next Add takes the next number.
        click(form, "add");
        // The number 13 is taken and was skipped for good: the second Add gets 14.
        QCOMPARE(field(*m_data.set, "SELECT max(player) FROM player"), QStringLiteral("000014"));
        return;
    }
    QVERIFY(boxes.shown.isEmpty());
    // Read back by the expected id, which shows both that the record exists and which number it
    // was given.
    const row r = m_data.set->selectone("SELECT * FROM player WHERE player = ?", {made}).value();
    // The golfer form opens on the new golfer, as a new one.
    auto* golferform = opened<pmaintenance>();
    QVERIFY(golferform);
    QVERIFY(golferform->openedas() == pmaintenance::mode::added);
    delete golferform;
    // Values a new golfer starts with, without anything having been entered in the form.
    QCOMPARE(r.value("gender").toInt(), 1);
    QCOMPARE(r.value("startphi").toDouble(), 20.0);
    QCOMPARE(r.value("useesc").toInt(), 1);
    // Not renumbered until the next order change: a light green row.
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    // The row is looked up by record number, as the new golfer need not be the current one; a
    // negative result means that it is not in the list.
    const int at = form->model()->rowof(r.value("recno").toLongLong());
    QVERIFY(at >= 0);
    QCOMPARE(grid->model()->index(at, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(206, 255, 206));
}

void tst_lookups::deletegolfer_data()
{
    QTest::addColumn<QString>("golfer"); // searched in order FIRST
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("then"); // current golfer afterwards
    // By first name the order is Anna, Bob, John, Smiley, so the golfer after John is Smiley.
    QTest::newRow("middle, default golfer") << "JOHN" << "000001" << true << "000003";
    // Nobody follows Smiley, and the list goes round to Anna.
    QTest::newRow("last in order goes to first") << "SMILEY" << "000003" << true << "000002";
    QTest::newRow("answered No") << "JOHN" << "000001" << false << "000001";
}

void tst_lookups::deletegolfer()
{
    QFETCH(QString, golfer);
    QFETCH(QString, id);
    QFETCH(bool, yes);
    QFETCH(QString, then);
    golfers();
    // Both golfers used in the rows get the same records, so the one not deleted shows that the
    // deletion goes by player.
    for (const char* p : {"000001", "000003"}) {
        for (int round = 1; round <= 2; ++round) {
            fixture::put(*m_data.set, "scorehdr", {{"player", p}, {"round", round}, {"score", 90}});
            fixture::put(*m_data.set, "scorestat", {{"player", p}, {"round", round}});
            for (int hole = 1; hole <= 18; ++hole)
                fixture::put(*m_data.set, "scoredet", {{"player", p}, {"round", round}, {"hole", hole}});
        }
        fixture::put(*m_data.set, "plrcourse", {{"player", p}, {"course", "000101"}});
    }
    // John is the default golfer. Deleting him clears this setting, while deleting Smiley must
    // leave it.
    globals::get().zs_defplyr = QStringLiteral("000001");
    // No settings file has been written at this point, so its mere existence later on tells that
    // the settings were saved.
    const QString settings = m_data.db->path("ploom.mem");
    fixture::scripted boxes;
    boxes.answer(yes ? messages::answer::yes : messages::answer::no);
    auto* form = playerlookup::open();
    show(form);
    search(form, golfer);
    click(form, "delete");

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].type, messages::kind::confirm);
    QCOMPARE(boxes.shown[0].title, id == "000001" ? QStringLiteral("Name: John Smith") : QStringLiteral("Name: Smiley Adams"));
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Deleting a golfer also removes all recorded scores\n"
                                                 "and statistics for the golfer from the database.\n\n"
                                                 "Are you sure you want to remove this golfer?"));
    const QString other = id == "000001" ? "000003" : "000001";
    for (const char* t : {"scorehdr", "scoredet", "scorestat", "plrcourse", "player"}) {
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE player = ?").arg(QLatin1String(t));
        // Compares whether the table is empty for this golfer with the answer given: after Yes
        // nothing may be left, after No something has to be.
        QCOMPARE(m_data.set->scalar(sql, {id})->toInt() == 0, yes);
        QVERIFY(m_data.set->scalar(sql, {other})->toInt() > 0);
    }
    // A rebuild is asked for when records were removed, and not when the question was answered No.
    QCOMPARE(m_data.set->scalar("SELECT rebuild FROM control")->toInt(), yes ? 1 : 0);
    // Deleting the default golfer clears it and saves the settings; any other leaves the file alone.
    const bool cleared = yes && id == "000001";
    QCOMPARE(globals::get().zs_defplyr, cleared ? QString() : QStringLiteral("000001"));
    QCOMPARE(QFile::exists(settings), cleared);
    if (cleared) {
        // A value that is neither the old nor the cleared one. If loading brings back an empty
        // string, it was read from the file and not just left in memory.
        globals::get().zs_defplyr = QStringLiteral("000009");
        QVERIFY(loadsettings());
        QCOMPARE(globals::get().zs_defplyr, QString());
    }
    QCOMPARE(form->currentrow().value("player").toString(), then);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
}

void tst_lookups::keys()
{
    golfers();
    fixture::scripted boxes;
    // A QPointer turns null when the form is destroyed, which is how the lines below tell a closed
    // window from an open one.
    QPointer<playerlookup> form = playerlookup::open();
    show(form);
    QWidget* grid = child(form, "EMPLOOKGRID");
    QVERIFY(grid->hasFocus());
    // G stands for Goto. While its box is open allowescape is off, so that Esc leaves the box and
    // does not close the window.
    QTest::keyClick(grid, Qt::Key_G);
    QWidget* box = child(form, "searchbox");
    QVERIFY(box->hasFocus());
    QVERIFY(!form->allowescape);
    // Esc in the search box goes back to the list; the window stays.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(grid->hasFocus());
    QVERIFY(form->allowescape);
    QVERIFY(!child(form, "searcharea")->isVisible());
    // Carries out any pending deletion, so a form that Esc had closed by mistake would be gone at
    // the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form);
    // With Shift the letter is no command.
    QTest::keyClick(grid, Qt::Key_G, Qt::ShiftModifier);
    QVERIFY(grid->hasFocus());
    // With the focus in the list, the same key closes the window.
    QTest::keyClick(grid, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);

    form = playerlookup::open();
    show(form);
    // X closes the form from the list, as Esc does.
    QTest::keyClick(child(form, "EMPLOOKGRID"), Qt::Key_X);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);
}

void tst_lookups::tabchain_data()
{
    QTest::addColumn<bool>("courses");
    QTest::addColumn<QStringList>("chain"); // from the list on, the buttons row by row as they stand
    QTest::newRow("golfer lookup") << false
                                   << QStringList{"add",   "edit",    "delete",  "goto",      "top",   "performance",
                                                  "trends", "stats",  "post",    "bottom",    "putting", "holes",
                                                  "scorecard", "exit", "sequence", "EMPLOOKGRID"};
    QTest::newRow("course lookup") << true
                                   << QStringList{"add",     "edit",       "delete", "goto", "top",      "website",
                                                  "directions", "bottom",  "exit",   "sequence", "EMPLOOKGRID"};
}

// The list is read-only: Tab goes on from it to every button and "Current Sequence", and back to
// the list; Shift+Tab goes back; the arrow keys move the current row within it.
void tst_lookups::tabchain()
{
    QFETCH(bool, courses);
    QFETCH(QStringList, chain);
    // The fetched flag hides the member function of the same name, which is why that one is called
    // through this.
    if (courses)
        this->courses();
    else
        golfers();
    fixture::scripted boxes;
    // The two forms have different types, and the conditional needs a common one, so one side is
    // turned into a QWidget pointer and the other follows.
    QWidget* form = courses ? static_cast<QWidget*>(courselookup::open()) : playerlookup::open();
    show(form);
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    QVERIFY(grid->hasFocus());
    const QModelIndex at = grid->currentIndex();
    // The Down key needs a row below the current one; without it the next check would fail for the
    // wrong reason.
    QVERIFY(at.row() >= 0 && at.row() + 1 < grid->model()->rowCount());
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), at.row() + 1);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->currentIndex(), at);
    // A button that is not available takes no focus: the web-site button of a course without one.
    chain.removeIf([&](const QString& name) { return !child(form, qPrintable(name))->isEnabled(); });
    QStringList walked;
    // One Tab for each name that is left. The list itself is the last of them, so a full round
    // ends where it began.
    for (int i = 0; i < chain.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, chain);
    QCOMPARE(grid->currentIndex(), at); // Tab moved to no other cell
    // Going back from the list leads to the control just before it in the round, the order box.
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("sequence"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(grid->hasFocus());
}

// Buttons that need a current golfer do nothing when there is none, and a search in an empty list
// ends quietly.
void tst_lookups::emptylist()
{
    fixture::scripted boxes; // any box fails the test
    auto* form = playerlookup::open();
    show(form);
    for (const char* b : {"edit", "delete", "performance", "trends", "stats", "post", "putting", "holes", "scorecard",
                          "top", "bottom"})
        click(form, b);
    search(form, "ANY");
    // A current record number of 0 stands for no current golfer.
    QCOMPARE(form->current(), qint64(0));
    // Past the last golfer the list rests on the last row, and Delete acts on it alone.
    golfers();
    search(form, "ZZZ");
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000003"));
    QVERIFY(boxes.shown.isEmpty());
}

// With later set, the list is opened empty and its columns are fitted before there is an id to
// measure.
void tst_lookups::idcolumn_data()
{
    QTest::addColumn<bool>("courses");
    QTest::addColumn<bool>("later"); // the one record added while the list is open
    QTest::newRow("golfer lookup on one golfer") << false << false;
    QTest::newRow("golfer lookup, the first golfer added") << false << true;
    QTest::newRow("course lookup, the first course added") << true << true;
}

// The Id column shows a whole id, also when the list was fitted before its first row came.
void tst_lookups::idcolumn()
{
    QFETCH(bool, courses);
    QFETCH(bool, later);
    const QString table = courses ? QStringLiteral("courseinfo") : QStringLiteral("player");
    const row one = courses ? row{{"course", "000001"}, {"name", "Alder Links"}} : row{{"player", "000001"}, {"firstname", "Ann"}};
    if (!later)
        fixture::put(*m_data.set, table, one);
    fixture::scripted boxes;
    QWidget* form = courses ? static_cast<QWidget*>(courselookup::open()) : playerlookup::open();
    show(form);
    if (later) {
        fixture::put(*m_data.set, table, one);
        // Both lookups derive from this form, so the cast holds in either case. The record was put
        // behind the list's back, and without the refresh the list would stay empty.
        static_cast<lookupform*>(form)->refresh(); // as when the window is active again
    }
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    QCOMPARE(grid->model()->rowCount(), 1);
    QCOMPARE(grid->model()->index(0, 0).data().toString(), QStringLiteral("000001"));
    // Compared with the width the view itself asks for. The cast is needed because
    // sizeHintForColumn() is public in QAbstractItemView but protected in QTableView.
    QVERIFY2(grid->columnWidth(0) >= static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(0),
             qPrintable(QString::number(grid->columnWidth(0))));
}

// The lookup reads its list again when its window becomes the active one, which is how it takes in
// what other forms stored meanwhile.
void tst_lookups::reactivation()
{
    golfers();
    fixture::scripted boxes;
    QMdiArea area;
    showarea(area);
    auto* form = playerlookup::open();
    QMdiSubWindow* mine = workspace::show(form);
    QVERIFY(mine);
    QWidget* other = another();
    QCOMPARE(area.activeSubWindow()->widget(), other);
    fixture::put(*m_data.set, "player", {{"player", "000009"}, {"firstname", "Carl"}});
    // Five golfers are on file, but the inactive lookup still shows the four it read before.
    QCOMPARE(form->model()->rowCount(), 4);
    area.setActiveSubWindow(mine);
    QCOMPARE(form->model()->rowCount(), 5);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
    // Closing the form closes its sub-window too.
    click(form, "exit");
    // The window of the other widget remains. Polled, as the closed sub-window may still be
    // waiting for its deletion.
    QTRY_COMPARE(area.subWindowList().size(), 1);
}

void tst_lookups::postscore_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("form");
    // The name of the golfer box, which is not the same in the two forms.
    QTest::addColumn<QString>("list");
    QTest::newRow("Post Score") << "post" << "postscore" << "golfer";
    QTest::newRow("Print Scorecard") << "scorecard" << "scorecard" << "Comboplayer";
}

void tst_lookups::postscore()
{
    QFETCH(QString, button);
    QFETCH(QString, form);
    QFETCH(QString, list);
    golfers();
    // Anna is the default and John the one searched for, so a form that started on the default
    // golfer would be found out.
    globals::get().zs_defplyr = QStringLiteral("000002");
    globals::get().common = m_data.set.get();
    fixture::scripted boxes;
    auto* lookup = playerlookup::open();
    show(lookup);
    search(lookup, "JOHN");
    click(lookup, qPrintable(button));
    QWidget* opened = nullptr;
    // The classes of these forms are not included here, so the window is found by its object name;
    // a hidden one doesn't count.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == form && w->isVisible())
            opened = w;
    QVERIFY(opened);
    // The form starts on the lookup's golfer, not on the default one.
    QCOMPARE(child<QComboBox>(opened, list)->currentText(), QStringLiteral("John"));
    opened->close();
}

void tst_lookups::golferform_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("mode");
    QTest::newRow("Edit Golfer") << "edit" << int(pmaintenance::mode::edit);
    QTest::newRow("letter E") << "E" << int(pmaintenance::mode::edit);
    QTest::newRow("View Performance") << "performance" << int(pmaintenance::mode::performance);
}

// The button and the letter open the same form on the current golfer. They differ in the mode it
// reports, and the title shows which golfer it took.
void tst_lookups::golferform()
{
    QFETCH(QString, how);
    QFETCH(int, mode);
    golfers();
    fixture::scripted boxes;
    auto* form = playerlookup::open();
    show(form);
    search(form, "BOB");
    if (how == QLatin1String("E"))
        QTest::keyClick(child(form, "EMPLOOKGRID"), Qt::Key_E);
    else
        click(form, qPrintable(how));
    auto* golfer = opened<pmaintenance>();
    QVERIFY(golfer);
    QCOMPARE(int(golfer->openedas()), mode);
    QCOMPARE(golfer->windowTitle(), QStringLiteral("Bob Small"));
}

// The settings choose the sort order at opening and, for some orders, the place to start from.
void tst_lookups::courseopening_data()
{
    QTest::addColumn<QString>("look");
    QTest::addColumn<QString>("city");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("runmiles"); // distances read once
    QTest::addColumn<bool>("online");
    // The city is set in small letters and is found all the same.
    QTest::newRow("city") << "CITY" << "springfield" << "000102" << true << true;
    // No city comes after ZZTOP, so the list rests on the last one, Zion.
    QTest::newRow("city after every key") << "CITY" << "ZZTOP" << "000104" << true << true;
    // Dogwood, at 0.5 miles, is first in this order but is passed over. The start is the first
    // course from one mile on, Alder with 3.
    QTest::newRow("miles from one") << "MILES" << "" << "000102" << true << true;
    // The zip code of the settings, set to 60099 below, is Dogwood's. The distances have not been
    // read here, but without a connection there is no reminder.
    QTest::newRow("zip, offline") << "ZIP" << "" << "000104" << false << false;
    QTest::newRow("name, reminder") << "NAME" << "" << "000102" << false << true;
    // Alder's number begins with 999 and is the highest, so it is not the first row by phone. It
    // is current because the form starts by name and the change of order keeps the course.
    QTest::newRow("phone stays on the first by name") << "PHONE" << "" << "000102" << true << true;
}

void tst_lookups::courseopening()
{
    QFETCH(QString, look);
    QFETCH(QString, city);
    QFETCH(QString, current);
    QFETCH(bool, runmiles);
    QFETCH(bool, online);
    courses();
    globals& g = globals::get();
    g.zs_crslook = look;
    g.zs_city = city;
    g.zs_zip = QStringLiteral("60099");
    g.zs_runmiles = runmiles;
    // Takes the place of the real check of the connection, so the result does not depend on the
    // machine the test runs on.
    setinternetstate([online] { return online ? 1 : 0; });
    fixture::scripted boxes;
    auto* form = courselookup::open();
    show(form);
    QCOMPARE(child<QComboBox>(form, "sequence")->currentText(), look);
    QCOMPARE(form->currentrow().value("course").toString(), current);
    // Both conditions are needed: the distances are still missing, and there is a connection to
    // get them with.
    const bool reminder = !runmiles && online;
    // Polled, so that a reminder coming up after the form is shown is still seen.
    QTRY_COMPARE(boxes.shown.size(), reminder ? 1 : 0);
    if (reminder) {
        QCOMPARE(boxes.shown[0].text, QStringLiteral("Reminder: Start 'Setup' and run the 'Set driving Distance' option."));
        QVERIFY(boxes.shown[0].nowait); // the lookup stays usable under it
    }
}

void tst_lookups::courseorders()
{
    courses();
    globals::get().zs_crslook = QStringLiteral("NAME");
    fixture::scripted boxes;
    auto* form = courselookup::open();
    show(form);
    auto* seq = child<QComboBox>(form, "sequence");
    QCOMPARE(seq->count(), 8);
    QCOMPARE(seq->itemText(0), QStringLiteral("COURSE"));
    // A click on the Miles header sets that order and keeps the current course.
    search(form, "CEDAR");
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    QHeaderView* header = grid->horizontalHeader();
    // Section 3 is the Miles column. The point lies a few pixels inside it on the viewport, which
    // is where the header takes its clicks.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(3) + 5, header->height() / 2));
    QCOMPARE(form->order(), QStringLiteral("miles"));
    QCOMPARE(seq->currentText(), QStringLiteral("MILES"));
    QCOMPARE(form->currentrow().value("course").toString(), QStringLiteral("000101"));
    // Dogwood is the nearest course and so the first row, although Cedar is the current one.
    QCOMPARE(form->model()->recnoat(0), m_data.set->scalar("SELECT recno FROM courseinfo WHERE course = '000104'")->toLongLong());
    // Goto in miles takes the text as a number; the course lookup empties the box first.
    search(form, "4");
    // The first distance from 4 on is Cedar's 12.5, after 0.5 and 3. As text "12.5" would come
    // before "4", and the search would miss it.
    QCOMPARE(form->currentrow().value("course").toString(), QStringLiteral("000101"));
    click(form, "goto");
    QVERIFY(child<QLineEdit>(form, "searchbox")->text().isEmpty());
}

// A base course can be deleted in maintenance mode and not otherwise, which the button shows by
// being unavailable.
void tst_lookups::deletecourse_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("own course") << "CEDAR" << false << true;
    QTest::newRow("base course") << "BIRCH" << false << false;
    QTest::newRow("base course in maintenance mode") << "BIRCH" << true << true;
}

void tst_lookups::deletecourse()
{
    QFETCH(QString, name);
    QFETCH(bool, special);
    QFETCH(bool, enabled);
    courses();
    // Cedar and Birch get the same records. Whichever of them is deleted, the other shows that the
    // deletion goes by course.
    for (const char* c : {"000101", "000103"}) {
        fixture::put(*m_data.set, "tees", {{"course", c}, {"color", "WHITE"}});
        for (const char* side : {"1", "2"})
            fixture::put(*m_data.set, "course", {{"course", c}, {"color", "WHITE"}, {"side", side}});
        fixture::put(*m_data.set, "plrcourse", {{"player", "000001"}, {"course", c}});
        fixture::put(*m_data.set, "coursecfig", {{"course", c}, {"cfigname", "FRONT/BACK"}});
        fixture::put(*m_data.set, "scorehdr", {{"player", "000001"}, {"round", 1}, {"course", c}});
    }
    globals::get().zs_crslook = QStringLiteral("NAME");
    globals::get().mz_special = special;
    fixture::scripted boxes;
    if (enabled)
        boxes.answer(messages::answer::yes);
    auto* form = courselookup::open();
    show(form);
    search(form, name);
    // Taken from the list and not from the data row, so that the checks below follow the course
    // that is really current.
    const QString id = form->currentrow().value("course").toString();
    auto* del = child<QPushButton>(form, "delete");
    QCOMPARE(del->isEnabled(), enabled);
    if (!enabled)
        return;
    del->click();
    QCOMPARE(boxes.titles(), QStringList{name == "CEDAR" ? "Course Name: Cedar Ridge" : "Course Name: Birch Hollow"});
    QCOMPARE(boxes.texts(), QStringList{"Delete this course now?"});
    QCOMPARE(boxes.shown[0].type, messages::kind::confirm);
    const QString other = id == "000101" ? "000103" : "000101";
    // The tables cleared along with the course. As the deletion asks just once, a single Yes
    // covers all of them.
    for (const char* t : {"plrcourse", "course", "tees", "courseinfo"}) {
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE course = ?").arg(QLatin1String(t));
        QCOMPARE(m_data.set->scalar(sql, {id})->toInt(), 0);
        QVERIFY(m_data.set->scalar(sql, {other})->toInt() > 0);
    }
    // Its configurations and the rounds played there stay.
    QCOMPARE(m_data.set->scalar("SELECT count(*) FROM coursecfig WHERE course = ?", {id})->toInt(), 1);
    QCOMPARE(m_data.set->scalar("SELECT count(*) FROM scorehdr WHERE course = ?", {id})->toInt(), 1);
    // Unlike the deletion of a tee, that of a course asks for a rebuild.
    QCOMPARE(m_data.set->scalar("SELECT rebuild FROM control")->toInt(), 1);
    // On to the next course by name: Birch is followed by Cedar, Cedar by Dogwood.
    QCOMPARE(form->currentrow().value("course").toString(), id == "000101" ? QStringLiteral("000104") : QStringLiteral("000101"));
}

void tst_lookups::weblinks()
{
    courses();
    globals& g = globals::get();
    g.zs_crslook = QStringLiteral("NAME");
    // The blank at the end is meant: the address expected below has "Oak%20Park%2C", so it has to
    // be trimmed before the encoding.
    g.zs_city = QStringLiteral("Oak Park ");
    g.zs_state = QStringLiteral("IL");
    g.zs_zip = QStringLiteral("60302");
    QList<QUrl> opened;
    // Receives the address in place of a browser, and true tells that the page was taken. The list
    // is captured by reference, so the hook must not outlive this test; cleanup() removes it.
    platform::setwebhook([&](const QUrl& u) {
        opened << u;
        return true;
    });
    fixture::scripted boxes;
    auto* form = courselookup::open();
    show(form);
    // Host and default place come from macros of the build. The expected addresses are put
    // together from them, so the test still holds for other settings.
    const QString host = QStringLiteral(PLOOM_MAP_HOST);

    search(form, "CEDAR");
    auto* web = child<QPushButton>(form, "website");
    QVERIFY(web->isEnabled());
    web->click();
    click(form, "directions");
    // A right click on the web-site button gives directions from the default place. The signal is
    // emitted directly, and the position does not matter here.
    emit web->customContextMenuRequested({});
    QCOMPARE(opened.size(), 3);
    QCOMPARE(opened[0].toString(), QStringLiteral("http://www.cedarridge.example.com"));
    // Every value percent-encoded; the address line keeps "+" between its words.
    QCOMPARE(QString::fromLatin1(opened[1].toEncoded()),
             host + "/dd_result.php?q1=Oak%20Park%2C+IL+60302&q2=12+Oak+Lane+%26+Main%2C+Lake%20Forest+IL+60045&q3=&q4=&q5=");
    QVERIFY(opened[2].toEncoded().contains(QUrl::toPercentEncoding(QStringLiteral(PLOOM_DEFAULT_CITY)) + "%2C+" +
                                           QByteArray(PLOOM_DEFAULT_STATE) + '+' + QByteArray(PLOOM_DEFAULT_ZIP) + "&q2="));
    QVERIFY(boxes.shown.isEmpty());

    // A site that is no http or https address is not opened.
    search(form, "BIRCH");
    boxes.answer(messages::answer::ok);
    web->click();
    // Still the three from before: Birch's address with the javascript scheme did not reach the
    // hook.
    QCOMPARE(opened.size(), 3);
    QCOMPARE(boxes.titles(), QStringList{"Visit Course Website"});
    // Without a web site the button is unavailable.
    search(form, "ALDER");
    QVERIFY(!web->isEnabled());
}

// With no browser to take a page, the web site and both kinds of directions say so in one box
// naming the whole address; the lookup stays on the course.
void tst_lookups::nobrowser_data()
{
    QTest::addColumn<QString>("link");
    QTest::newRow("web site") << "website";
    QTest::newRow("directions") << "directions";
    // Not the name of a control: it stands for the right click on the web-site button.
    QTest::newRow("directions from the default place") << "defaultdirections";
}

void tst_lookups::nobrowser()
{
    QFETCH(QString, link);
    courses();
    globals::get().zs_crslook = QStringLiteral("NAME");
    QList<QUrl> opened;
    platform::setwebhook([&](const QUrl& u) {
        opened << u;
        // Tells the caller that no browser took the page, while the address is still recorded for
        // the comparison below.
        return false;
    });
    fixture::scripted boxes;
    auto* form = courselookup::open();
    show(form);
    search(form, "CEDAR");
    auto* web = child<QPushButton>(form, "website");
    boxes.answer(messages::answer::ok);
    if (link == QLatin1String("website"))
        web->click();
    else if (link == QLatin1String("directions"))
        click(form, "directions");
    else
        emit web->customContextMenuRequested({});
    // One try per click: the failure leads to a message and not to a second attempt.
    QCOMPARE(opened.size(), 1);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].type, messages::kind::exclamation);
    QCOMPARE(boxes.titles(), QStringList{"Open Web Page"});
    // The address stands on a line of its own at the end of the text, complete and encoded, so
    // that it can be copied from there. The actual text is printed when this fails.
    QVERIFY2(boxes.texts()[0].endsWith(QLatin1Char('\n') + QString::fromLatin1(opened[0].toEncoded())),
             qPrintable(boxes.texts()[0]));
    QVERIFY(form->isVisible());
    QCOMPARE(form->currentrow().value("name").toString().trimmed(), QStringLiteral("Cedar Ridge"));
}

// The web-site button follows the current course's site as another form leaves it.
void tst_lookups::websiteedited()
{
    courses();
    globals::get().zs_crslook = QStringLiteral("NAME");
    fixture::scripted boxes;
    QMdiArea area;
    showarea(area);
    auto* form = courselookup::open();
    QMdiSubWindow* mine = workspace::show(form);
    QVERIFY(mine);
    // Alder, first by name, starts without a site, so the button has to go from unavailable to
    // available and back.
    QCOMPARE(form->currentrow().value("course").toString(), QStringLiteral("000102"));
    auto* web = child<QPushButton>(form, "website");
    QVERIFY(!web->isEnabled());
    another();
    // The record number is needed because update() works on records and not on course ids.
    const qint64 alder = m_data.set->scalar("SELECT recno FROM courseinfo WHERE course = '000102'")->toLongLong();
    QVERIFY(m_data.set->update("courseinfo", alder, {{"website", "www.alder.example.com"}}));
    // Makes the lookup active again, and that is when it reads the course anew; the current course
    // stays the same, just its button changes.
    area.setActiveSubWindow(mine);
    QCOMPARE(form->currentrow().value("course").toString(), QStringLiteral("000102"));
    QVERIFY(web->isEnabled());
    QVERIFY(m_data.set->update("courseinfo", alder, {{"website", ""}}));
    // The site was cleared while the lookup was active, so it has to lose the activation first, or
    // getting it back would not be a change.
    another();
    area.setActiveSubWindow(mine);
    QVERIFY(!web->isEnabled());
}

void tst_lookups::emptycourses()
{
    fixture::scripted boxes; // any box fails the test
    // By miles the text typed below is taken as a number, so a search by number is tried on an
    // empty list too.
    globals::get().zs_crslook = QStringLiteral("MILES");
    QList<QUrl> opened;
    platform::setwebhook([&](const QUrl& u) {
        opened << u;
        return true;
    });
    auto* form = courselookup::open();
    show(form);
    for (const char* b : {"edit", "delete", "website", "directions", "top", "bottom"})
        click(form, b);
    search(form, "12");
    QCOMPARE(form->current(), qint64(0));
    // Website and directions open nothing, since there is no course to take an address from.
    QVERIFY(opened.isEmpty());
    QVERIFY(boxes.shown.isEmpty());
}

// Provides main() with a QApplication for the widgets. The include after it brings in the code moc
// makes for the Q_OBJECT class above, so it has to follow the class.
QTEST_MAIN(tst_lookups)
#include "tst_lookups.moc"
