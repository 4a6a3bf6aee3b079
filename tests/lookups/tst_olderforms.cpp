// The older golfer lookup and the early tee-entry form, which no menu opens, driven through their
// named controls.
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/settings.h"
#include "forms/courses/coursemaint.h"
#include "forms/golfers/newplayerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "widgets/coursehole.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QtTest>

using store::row;
using namespace formtest;
using messages::answer;
using messages::kind;

namespace {

// Drives the search as a user would: the goto button, the text, then Return. The selectAll() makes
// the typed text replace whatever an earlier search left in the box.
void search(QWidget* form, const QString& text)
{
    click(form, "goto");
    auto* box = child<QLineEdit>(form, "searchbox");
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// QVERIFY returns from this helper alone, so an unknown name marks the test as failed while the
// caller carries on with the old order.
void chooseorder(QWidget* form, const QString& name)
{
    auto* seq = child<QComboBox>(form, "sequence");
    const int i = seq->findText(name);
    QVERIFY(i >= 0);
    seq->setCurrentIndex(i);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand for whatever listens to it.
    emit seq->activated(i);
}

// Gives the view's current row, or -1 when it has none. This is the list's highlight, which is a
// different thing from the record that the form's buttons act on.
int highlighted(QWidget* form) { return child<QTableView>(form, "EMPLOOKGRID")->currentIndex().row(); }

// Clears the box before typing. The explicit del() matters when text is empty: keyClicks() then
// sends nothing, and the selected old text would stay.
void type(QWidget* form, const char* box, const QString& text)
{
    auto* b = child<QLineEdit>(form, QString::fromLatin1(box));
    b->selectAll();
    b->del();
    QTest::keyClicks(b, text);
}

} // namespace

// Each test fills the tables first, scripts the answers to message boxes, opens the form and works
// its controls by object name. It then checks both what the form shows and what the tables hold.
class tst_olderforms : public QObject {
    Q_OBJECT

    formtest::data m_data;

    // In order FIRST: Anna, Bob, John, Smiley; by last name: Adams, Jones, Small, Smith.
    void golfers()
    {
        // The ids run in neither name order, so a list or a move that followed the id would show
        // up. By first name the ids come as 2, 4, 1, 3, and by last name as 3, 2, 4, 1. One golfer
        // has fees and one has a state, which gives those columns a value to check.
        for (const row& r : std::vector<row>{
                 {{"player", "000001"}, {"firstname", "John"}, {"lastname", "Smith"}, {"city", "Denver"}, {"fees", 12.5}},
                 {{"player", "000002"}, {"firstname", "Anna"}, {"lastname", "Jones"}, {"city", "Boston"}, {"state", "MA"}},
                 {{"player", "000003"}, {"firstname", "Smiley"}, {"lastname", "Adams"}, {"city", "Austin"}},
                 {{"player", "000004"}, {"firstname", "Bob"}, {"lastname", "Small"}, {"city", "Chicago"}},
             })
            fixture::put(*m_data.set, "player", r);
    }
    // For queries that yield one number. The binds fill the ? marks in order, and the result is
    // dereferenced unchecked, so the SQL has to return a row, as an aggregate does.
    int count(const QString& sql, const QVariantList& binds = {}) { return m_data.set->scalar(sql, binds)->toInt(); }
    coursemaint* teeform()
    {
        // The course row and the shared set are in place before the form opens. The global gets a
        // plain pointer, while m_data keeps ownership. The result can be null, so callers check it
        // before use.
        fixture::put(*m_data.set, "courseinfo", {{"course", "000101"}, {"name", "Cedar Ridge"}, {"config", 1}});
        globals::get().common = m_data.set.get();
        coursemaint* form = coursemaint::open();
        if (form)
            show(form);
        return form;
    }

private slots:
    // Qt Test runs init() before and cleanup() after each data row, not just each test function.
    // The tests insert the same ids again and compare whole-table counts, so they depend on
    // start() giving them fresh tables.
    void init() { m_data.start(); }
    void cleanup() { m_data.finish(); }

    void snapshotlist();
    void actsoncurrent_data();
    void actsoncurrent();
    void deletegolfer_data();
    void deletegolfer();

    void entertee();
    void refusedtee_data();
    void refusedtee();
    void teeinonetransaction();
};

// The list is read once, by last name, banded by its own positions.
void tst_olderforms::snapshotlist()
{
    // The golfers have to be stored before open(), since the list is filled at that point.
    golfers();
    fixture::scripted boxes;
    auto* form = newplayerlookup::open();
    QVERIFY(form);
    show(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Golfer Lookup"));
    const rowmodel* m = form->model();
    QStringList headers;
    for (int c = 0; c < m->columnCount(); ++c)
        headers << m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    QCOMPARE(headers, (QStringList{"Id", "Last name", "First name", "Green Fees", "City", "St"}));
    QStringList ids;
    for (int r = 0; r < m->rowCount(); ++r)
        ids << m->index(r, 0).data().toString();
    // Last name order: Adams, Jones, Small, Smith. The cell checks below rely on it: row 3 is
    // Smith, whose 12.5 is shown with two decimals, and row 1 is Jones, who has the state.
    QCOMPARE(ids, (QStringList{"000003", "000002", "000004", "000001"}));
    QCOMPARE(m->index(3, 3).data().toString(), QStringLiteral("12.50"));
    QCOMPARE(m->index(1, 5).data().toString(), QStringLiteral("MA"));
    // Rows 0 and 2 are white, 1 and 3 green. The colour follows the row's position, not the
    // golfer's id, as row 0 holds 000003.
    for (int r = 0; r < 4; ++r)
        QCOMPARE(m->index(r, 0).data(Qt::BackgroundRole).value<QColor>(), r % 2 ? QColor(206, 255, 206) : QColor(Qt::white));

    // Neither a new golfer nor a redraw changes the list until the window opens again.
    fixture::put(*m_data.set, "player", {{"player", "000009"}, {"firstname", "Carl"}, {"lastname", "Aaron"}});
    // Aaron would sort ahead of Adams, so a list read again here would have five rows and 000009
    // at the top.
    form->refresh();
    QCOMPARE(m->rowCount(), 4);
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("000003"));
    QVERIFY(boxes.shown.isEmpty());
}

void tst_olderforms::actsoncurrent_data()
{
    QTest::addColumn<QString>("steps"); // "b" bottom, "t" top, "gTEXT" goto, "oNAME" order, "cN" click row N
    QTest::addColumn<QString>("edited");
    // The form starts on the first golfer by first name, Anna, although the highlighted row 0 is
    // Adams.
    QTest::newRow("right after opening") << "" << "Anna Jones";
    // Row 3 shows John Smith, yet Edit still opens Anna: selecting a row leaves the current record
    // where it was.
    QTest::newRow("a row clicked") << "c3" << "Anna Jones";
    QTest::newRow("bottom") << "b" << "Smiley Adams";
    QTest::newRow("bottom, top") << "b t" << "Anna Jones";
    // Part of a name is enough: BO stops at Bob.
    QTest::newRow("goto") << "gBO" << "Bob Small";
    // With no name at or after ZZZ, the form ends up on the last golfer in the order, not on none.
    QTest::newRow("goto past every key") << "gZZZ" << "Smiley Adams";
    // Top follows the chosen order. By first name it would give Anna; by last name it gives Adams.
    QTest::newRow("order LAST, top") << "oLAST t" << "Smiley Adams";
}

// The buttons and the search move the golfer table's current record, which Edit opens, whatever
// row the list highlights.
void tst_olderforms::actsoncurrent()
{
    QFETCH(QString, steps);
    QFETCH(QString, edited);
    golfers();
    fixture::scripted boxes;
    auto* form = newplayerlookup::open();
    QVERIFY(form);
    show(form);
    // The highlight expected at the end. Just the c step changes it, so after buttons, searches or
    // a new order it must still be 0.
    int row = 0;
    // Skipping empty parts makes the empty steps string run no step, instead of one with no first
    // letter to switch on.
    for (const QString& s : steps.split(' ', Qt::SkipEmptyParts)) {
        const QString arg = s.mid(1);
        switch (s[0].unicode()) {
        case 'b': click(form, "bottom"); break;
        case 't': click(form, "top"); break;
        case 'g': search(form, arg); break;
        case 'o': chooseorder(form, arg); break;
        case 'c':
            row = arg.toInt();
            // selectRow() also moves the view's current index, which is what highlighted() reads.
            child<QTableView>(form, "EMPLOOKGRID")->selectRow(row);
            break;
        }
    }
    // Compared before Edit is clicked, so that it reflects the steps alone.
    QCOMPARE(highlighted(form), row);
    click(form, "edit");
    auto* golfer = opened<pmaintenance>();
    QVERIFY(golfer);
    QCOMPARE(golfer->openedas(), pmaintenance::mode::edit);
    QCOMPARE(golfer->windowTitle(), edited);
    QVERIFY(boxes.shown.isEmpty());
}

void tst_olderforms::deletegolfer_data()
{
    QTest::addColumn<QString>("golfer"); // searched in order FIRST
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("then"); // the current golfer afterwards
    // By first name the golfer after John is Smiley, who becomes current.
    QTest::newRow("the default golfer") << "JOHN" << "000001" << true << "000003";
    // Nobody follows Smiley, so the form goes round to the first golfer, Anna, rather than back to
    // John.
    QTest::newRow("another golfer, the last in order") << "SMILEY" << "000003" << true << "000002";
    QTest::newRow("answered No") << "JOHN" << "000001" << false << "000001";
}

// Delete takes the golfer's rounds, holes, statistics and course history with it, and the
// default golfer when it was this one; the list keeps showing the golfer.
void tst_olderforms::deletegolfer()
{
    QFETCH(QString, golfer);
    QFETCH(QString, id);
    QFETCH(bool, yes);
    QFETCH(QString, then);
    golfers();
    // Two golfers get one row in each dependent table. One is deleted and the other shows that the
    // delete is limited to the chosen id.
    for (const char* p : {"000001", "000003"}) {
        fixture::put(*m_data.set, "scorehdr", {{"player", p}, {"round", 1}, {"score", 90}});
        fixture::put(*m_data.set, "scorestat", {{"player", p}, {"round", 1}});
        fixture::put(*m_data.set, "scoredet", {{"player", p}, {"round", 1}, {"hole", 1}});
        fixture::put(*m_data.set, "plrcourse", {{"player", p}, {"course", "000101"}});
    }
    globals::get().zs_defplyr = QStringLiteral("000001");
    fixture::scripted boxes;
    // The answer is queued ahead of the click that brings up the question.
    boxes.answer(yes ? answer::yes : answer::no);
    auto* form = newplayerlookup::open();
    QVERIFY(form);
    show(form);
    search(form, golfer);
    click(form, "delete");

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].type, kind::confirm);
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Delete this player now?"));
    QCOMPARE(boxes.shown[0].title, id == "000001" ? QStringLiteral("First Name: John") : QStringLiteral("First Name: Smiley"));
    const QString other = id == "000001" ? "000003" : "000001";
    for (const char* t : {"scorehdr", "scoredet", "scorestat", "plrcourse", "player"}) {
        // A bound value cannot stand for a table name in SQL, so the name is put into the text and
        // just the id is bound.
        const QString sql = QStringLiteral("SELECT count(*) FROM %1 WHERE player = ?").arg(QLatin1String(t));
        // Works for both answers: after Yes no row may be left, after No the rows must still be
        // there.
        QCOMPARE(count(sql, {id}) == 0, yes);
        QCOMPARE(count(sql, {other}), 1);
    }
    QCOMPARE(count("SELECT rebuild FROM control"), yes ? 1 : 0);
    // The default is John, so deleting Smiley leaves it alone. Just the deletion of John with Yes
    // empties it, and in that case alone ploom.mem exists afterwards.
    const bool cleared = yes && id == "000001";
    QCOMPARE(globals::get().zs_defplyr, cleared ? QString() : QStringLiteral("000001"));
    QCOMPARE(QFile::exists(m_data.db->path("ploom.mem")), cleared);
    QCOMPARE(form->currentrow().value("player").toString(), then);
    // Four rows even after a delete, because the model is not read again.
    QCOMPARE(form->model()->rowCount(), 4);
}

// setup lays out the 18 holes once; Post makes the tee, with no configuration and no women's
// values, and its two hole rows, field K of side "2" holding hole K + 9.
void tst_olderforms::entertee()
{
    // No answer is queued here, as the box expected after Post is a notice.
    fixture::scripted boxes;
    coursemaint* form = teeform();
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(child<QLineEdit>(form, "rating")->text(), QStringLiteral("67.2"));
    QCOMPARE(child<QLineEdit>(form, "slope")->text(), QStringLiteral("117"));
    QVERIFY(!form->findChild<coursehole*>());
    click(form, "setup");
    // A second click must add nothing: 18 panels, not 36.
    click(form, "setup");
    QCOMPARE(form->findChildren<coursehole*>().size(), 18);

    type(form, "course", "000101");
    // Typed in lower case to show that the box turns it into capitals.
    type(form, "tee", "gold");
    QCOMPARE(child<QLineEdit>(form, "tee")->text(), QStringLiteral("GOLD"));
    type(form, "rating", "71.3");
    type(form, "slope", "125");
    // Hole number, par, yards and stroke index. The four holes are the first and last of each
    // side, where a slip in the split at 9 would show.
    const std::tuple<int, int, int, int> holes[] = {{1, 5, 410, 7}, {9, 3, 160, 17}, {10, 3, 150, 18}, {18, 4, 390, 2}};
    for (const auto& [n, par, yards, hand] : holes) {
        auto* h = child<coursehole>(form, QStringLiteral("hole%1").arg(n));
        h->par->setValue(par);
        h->yards->setValue(yards);
        h->hand->setValue(hand);
    }
    click(form, "post");

    QCOMPARE(boxes.texts(), QStringList{"Posting done"});
    QCOMPARE(boxes.shown[0].type, kind::notice);
    QCOMPARE(boxes.shown[0].ms, 0);
    const row t = m_data.set->selectone("SELECT * FROM tees").value();
    QCOMPARE(t.value("course").toString(), QStringLiteral("000101"));
    // A tee without a configuration is stored with 20 blanks, not with an empty or null name.
    QCOMPARE(t.value("cfigname").toString(), QString(20, ' '));
    QCOMPARE(t.value("color").toString().trimmed(), QStringLiteral("GOLD"));
    QCOMPARE(t.value("rating").toDouble(), 71.3);
    QCOMPARE(t.value("slope").toInt(), 125);
    QCOMPARE(t.value("wrating").toDouble(), 0.0);
    QCOMPARE(t.value("wslope").toInt(), 0);
    // Sorted by side, so rows[0] is the front nine and rows[1] the back. The size check that
    // follows ends the test before a missing row could be indexed.
    const auto rows = m_data.set->select("SELECT * FROM course ORDER BY side").value();
    QCOMPARE(rows.size(), size_t(2));
    QCOMPARE(rows[0].value("side").toString(), QStringLiteral("1"));
    QCOMPARE(rows[1].value("side").toString(), QStringLiteral("2"));
    for (const auto& [n, par, yards, hand] : holes) {
        const row& r = rows[n > 9 ? 1 : 0];
        // Hole 9 stays field 9 of the first row; hole 10 becomes field 1 of the second and hole 18
        // its field 9.
        const int k = n > 9 ? n - 9 : n;
        QCOMPARE(r.value(QStringLiteral("h%1par").arg(k)).toInt(), par);
        QCOMPARE(r.value(QStringLiteral("h%1yards").arg(k)).toInt(), yards);
        QCOMPARE(r.value(QStringLiteral("h%1cap").arg(k)).toInt(), hand);
    }
    // A hole left alone keeps the panel's start: par 4, 1 yard, stroke index 1.
    QCOMPARE(rows[0].value("h2par").toInt(), 4);
    // Field 2 of side 2 is hole 11, which the test did not touch.
    QCOMPARE(rows[1].value("h2yards").toInt(), 1);
    QCOMPARE(rows[1].value("h2cap").toInt(), 1);
}

void tst_olderforms::refusedtee_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("setup");
    QTest::addColumn<int>("box");    // kind of the one box shown
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("tees");   // GOLD rows of tees afterwards
    QTest::addColumn<int>("holes");  // GOLD rows of course afterwards
    QTest::addColumn<int>("parsum"); // of both GOLD hole rows
    // The existing tee is BLUE, so the GOLD counts stay 0; the BLUE rows are checked separately at
    // the end of the test.
    QTest::newRow("the tee exists") << "000101" << "BLUE" << true << int(kind::notice) << "Tee already exists" << 0 << 0 << 0;
    // The one row here that does post. Without setup there are no panels to read, so the pars are
    // 0; untouched panels would have given 4 for each of three holes on two sides, 24.
    QTest::newRow("before setup: both rows, all 0") << "000101" << "GOLD" << false << int(kind::notice) << "Posting done"
                                                    << 1 << 2 << 0;
    QTest::newRow("course not on file") << "000999" << "GOLD" << true << int(kind::information)
                                        << "There is no course 000999 on file; nothing was posted." << 0 << 0 << 0;
    QTest::newRow("no colour") << "000101" << "" << true << int(kind::information)
                               << "Enter the course id and the tee colour first." << 0 << 0 << 0;
    QTest::newRow("course with named configurations")
        << "000102" << "GOLD" << true << int(kind::information)
        << "Course 000102 has named configurations, and this form makes tees of courses without configurations; "
           "nothing was posted."
        << 0 << 0 << 0;
}

// A tee that exists already gets no second one; whatever is refused writes nothing.
void tst_olderforms::refusedtee()
{
    QFETCH(QString, course);
    QFETCH(QString, color);
    QFETCH(bool, setup);
    QFETCH(int, box);
    QFETCH(QString, text);
    QFETCH(int, tees);
    QFETCH(int, holes);
    QFETCH(int, parsum);
    fixture::put(*m_data.set, "tees", {{"course", "000101"}, {"color", "BLUE"}, {"rating", 70.0}, {"slope", 120}});
    // Par 5 on hole 1 of both sides gives the total of 10 that is compared at the end.
    for (const char* side : {"1", "2"})
        fixture::put(*m_data.set, "course", {{"course", "000101"}, {"color", "BLUE"}, {"side", side}, {"h1par", 5}});
    // A course whose tees all belong to its configurations.
    fixture::put(*m_data.set, "courseinfo", {{"course", "000102"}, {"name", "Tamberlin Oaks"}, {"config", 2}});
    for (const char* cfig : {"NORTH", "SOUTH"})
        fixture::put(*m_data.set, "coursecfig", {{"course", "000102"}, {"cfigname", cfig}});
    fixture::scripted boxes;
    // An answer is queued for the information boxes alone; the notices are expected without one.
    if (box == int(kind::information))
        boxes.answer(answer::ok);
    // This stores course 000101 too, so of the ids used in the data just 000999 has no course row.
    coursemaint* form = teeform();
    QVERIFY(form);
    if (setup)
        click(form, "setup");
    type(form, "course", course);
    type(form, "tee", color);
    click(form, "post");

    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(int(boxes.shown[0].type), box);
    QCOMPARE(boxes.shown[0].text, text);
    QCOMPARE(count("SELECT count(*) FROM tees WHERE trim(color) = ?", {"GOLD"}), tees);
    QCOMPARE(count("SELECT count(*) FROM course WHERE trim(color) = ?", {"GOLD"}), holes);
    // SQLite's total() gives 0 when no row matches, where sum() would give null.
    QCOMPARE(count("SELECT total(h1par + h5par + h9par) FROM course WHERE trim(color) = ?", {"GOLD"}), parsum);
    // The tee that was there is untouched.
    QCOMPARE(count("SELECT count(*) FROM tees WHERE trim(color) = ?", {"BLUE"}), 1);
    QCOMPARE(count("SELECT total(h1par) FROM course WHERE trim(color) = ?", {"BLUE"}), 10);
}

// A hole row that cannot be written leaves no tee and no other hole row behind.
void tst_olderforms::teeinonetransaction()
{
    // The trigger lets side 1 in and rejects side 2. ABORT undoes just the failing statement, so a
    // tee or side 1 row written before it disappears only if the form rolls back the whole
    // posting.
    QVERIFY(m_data.set->exec("CREATE TRIGGER main.noback BEFORE INSERT ON course WHEN NEW.side = '2' "
                             "BEGIN SELECT RAISE(ABORT, 'no back nine'); END"));
    fixture::errors declined;
    fixture::scripted boxes;
    boxes.answer(answer::ok);
    coursemaint* form = teeform();
    QVERIFY(form);
    click(form, "setup");
    type(form, "course", "000101");
    type(form, "tee", "GOLD");
    click(form, "post");

    QCOMPARE(boxes.texts(), QStringList{"The tee was not posted; nothing was stored."});
    // Proves that the database did reject a statement; otherwise the empty tables below could
    // simply mean that Post never tried to write.
    QVERIFY(!declined.seen.empty());
    QCOMPARE(count("SELECT count(*) FROM main.tees"), 0);
    QCOMPARE(count("SELECT count(*) FROM main.course"), 0);
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_olderforms)
#include "tst_olderforms.moc"
