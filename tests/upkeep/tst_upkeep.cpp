/*
 * Runs the upkeep work of the store against throwaway data: the rebuild that packs nine tables,
 * and the merge of shipped course files into the user's tables, both as plain calls and through
 * the forms that drive them. The helpers ahead of the test class build that data: the user's
 * database, the three update files, and a scene that holds both. Expected values rest on the two
 * sources differing, such as 100 yards for the user's holes on course 000101 against 400 or 500
 * for the shipped ones. Failure tests dump the merged tables before and after and want equal
 * dumps. Form tests set the globals before a form opens, then let the event loop run until the
 * form enables its button or closes.
 */
#include "fixture.h"
#include "scripted.h"
#include "updatefile.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/shell/dataupdate.h"
#include "forms/shell/rebuild.h"
#include "forms/shell/upkeep.h"
#include "errors/poserror.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using store::row;
using store::tableset;
using rows = std::vector<row>;

namespace {

// The three tables a merge changes. Dumps taken before and after must both use this list, or they
// would differ without any change in the data.
const QStringList merged{"course", "tees", "courseinfo"};

// A side of a tee's hole data: every hole par and yards, stroke index 1, 3, ... or 2, 4, ...
row holes(const QString& course, const QString& color, const QString& side, int par, int yards)
{
    // The configuration name is left empty; a test that needs hole rows of a named configuration
    // sets it afterwards, as mergekeysinlowercase() does.
    row r{{"course", course}, {"cfigname", ""}, {"color", color}, {"side", side}};
    for (int h = 1; h <= 9; ++h) {
        r[QStringLiteral("h%1par").arg(h)] = par;
        r[QStringLiteral("h%1yards").arg(h)] = yards;
        // Side 1 gets 2h - 1 and side 2 gets 2h: for hole 9 that is 17 and 18, so the two sides
        // together use 1 to 18 once each.
        r[QStringLiteral("h%1cap").arg(h)] = 2 * h - (side == "1" ? 1 : 0);
    }
    return r;
}

// The user's data: course 000101 with three tees (all shipped again), course 000102 that is not
// shipped, a configuration, a golfer with a round, and a hole row the user deleted earlier.
void userdata(tableset& s)
{
    // The values differ from the shipped record on purpose: miles 12.5 against 30, holes 9 against
    // 18, and an address the shipment does not have. After a merge they tell which record is
    // stored.
    fixture::put(s, "courseinfo", {{"course", "000101"}, {"name", "Pine Hill"}, {"addr1", "1 Pine Rd"}, {"miles", 12.5}, {"holes", 9}});
    fixture::put(s, "courseinfo", {{"course", "000102"}, {"name", "Oak Run"}, {"miles", 4}});
    for (const char* color : {"BLUE", "WHITE", "RED"}) {
        fixture::put(s, "tees", {{"course", "000101"}, {"color", color}, {"rating", 67.0}, {"slope", 110}});
        fixture::put(s, "course", holes("000101", color, "1", 3, 100));
        fixture::put(s, "course", holes("000101", color, "2", 3, 100));
    }
    // Course 000102 is in none of the update files, so its one tee and two hole rows must come
    // through a merge as they are.
    fixture::put(s, "tees", {{"course", "000102"}, {"color", "BLUE"}, {"rating", 70.0}});
    fixture::put(s, "course", holes("000102", "BLUE", "1", 4, 300));
    fixture::put(s, "course", holes("000102", "BLUE", "2", 4, 300));
    // Stored first, then marked as deleted. The merge must leave this record out of the backup and
    // pack it away from the table.
    s.mark("course", fixture::put(s, "course", holes("000103", "BLUE", "1", 4, 300)));
    // The next three tables are not part of the merge; merge() compares their dumps to show that
    // they were left alone.
    fixture::put(s, "coursecfig", {{"course", "000101"}, {"cfigname", "NORTH"}});
    fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}});
    fixture::put(s, "scorehdr", {{"player", "000001"}, {"round", 1}, {"course", "000101"}, {"score", 88}});
}

// The shipment: course 000101 again with all three tees, and the new course 000200. Keys come
// unpadded, as a producer may write them; newcourseinfo carries a column of no table of ours.
bool shipfiles(const QString& folder)
{
    // Shipped hole rows have par 4 and 400 yards on side 1, par 5 and 500 yards on side 2, where
    // the user's have par 3 and 100 yards. One field is enough to see where a hole row came from.
    rows course, tees;
    for (const char* color : {"BLUE", "WHITE", "RED"}) {
        tees.push_back({{"course", "000101"}, {"cfigname", ""}, {"color", color}, {"rating", 71.2}, {"slope", 128}});
        course.push_back(holes("000101", color, "1", 4, 400));
        course.push_back(holes("000101", color, "2", 5, 500));
    }
    tees.push_back({{"course", "000200"}, {"cfigname", ""}, {"color", "BLUE"}, {"rating", 72.0}, {"slope", 131}});
    course.push_back(holes("000200", "BLUE", "1", 4, 410));
    course.push_back(holes("000200", "BLUE", "2", 4, 420));
    // A column name that itself holds a double quote followed by SQL text. Put between quotes as
    // it stands, it would end the quoted name early; merge() expects the shipment to merge with
    // this column in the file.
    const QString hostile = "junk\"; DROP TABLE course; --";
    const rows info{
        {{"course", "000101"}, {"name", "Pine Hill Golf Club"}, {"miles", 30}, {"plbase", "PL"}, {"holes", 18}, {hostile, "x"}},
        {{"course", "000200"}, {"name", "Lake View"}, {"miles", 9999}, {"plbase", "PL"}, {"holes", 18}, {hostile, "y"}}};
    // The writes stop at the first that fails. The result is returned rather than checked here,
    // because QVERIFY leaves a function with a plain return and so cannot be used in one that
    // returns a value.
    return fixture::writeupdate(folder + "newcourse.dbf", "course", course) &&
           fixture::writeupdate(folder + "newtees.dbf", "tees", tees) &&
           fixture::writeupdate(folder + "newcourseinfo.dbf", "courseinfo", info,
                                {"course", "name", "miles", "plbase", "holes", hostile});
}

// Every record of a table as stored, marked ones included.
QStringList dump(tableset& s, const QString& table)
{
    QStringList out;
    // The main. prefix reads the stored table and so shows marked records too. Ordering by recno
    // gives two dumps of unchanged data the same sequence, which a comparison of string lists
    // needs.
    const auto all = s.select(QStringLiteral("SELECT * FROM main.\"%1\" ORDER BY recno").arg(table));
    for (const auto& r : all.value()) {
        QStringList v;
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            v << it.key() + "=" + it.value().toString();
        // One string for a record, as name=value pairs joined by semicolons. Tests can therefore
        // pick records with QStringList::filter(), for instance by a course id.
        out << v.join(';');
    }
    return out;
}

// The dumps are joined without table names, so two results compare only if they were made from the
// same tables in the same order.
QStringList dumpall(tableset& s, const QStringList& tables)
{
    QStringList out;
    for (const auto& t : tables)
        out << dump(s, t);
    return out;
}

int count(tableset& s, const QString& sql, const QVariantList& binds = {})
{
    // A result that does not convert to a number comes out as 0, the way QVariant::toInt() works.
    return s.scalar(sql, binds).value().toInt();
}

// Counts the records marked as deleted but still stored. After a successful pack the count is 0.
int marked(tableset& s, const QString& table)
{
    return count(s, QStringLiteral("SELECT count(*) FROM main.\"%1\" WHERE deleted <> 0").arg(table));
}

// Reads the flag that markedrecords() sets; a rebuild clears it when no table was left undone.
bool flag(tableset& s) { return s.scalar("SELECT rebuild FROM control").value().toBool(); }

// Each of the nine tables gets a live and a marked record; the rebuild flag is set.
void markedrecords(tableset& s)
{
    // Two empty records go into a table and the second is marked. A pack therefore leaves one
    // record and no mark, while a table that was passed over still shows one mark.
    for (const auto& t : upkeep::rebuildtables()) {
        fixture::put(s, t, {});
        s.mark(t, fixture::put(s, t, {}));
        // The set must let go of the table: the rebuild works through its own access to the
        // folder, and a table held open elsewhere is not rebuilt, as the held rows of
        // rebuildform() show.
        s.close(t);
    }
    s.exec("UPDATE main.control SET rebuild = 1");
}

// A user's database, and a program folder holding the shipment. For the update form it is the
// common set and the program folder, and the last merge was yesterday.
struct scene {
    // Members are built in this order and destroyed in reverse. The table set needs the database
    // folder to exist first and is gone before the folder is; the program folder likewise comes
    // before the path made from it.
    fixture::database db;
    tableset s{db.folder()};
    QTemporaryDir prog;
    // Ends with a slash because file names are appended to it directly, as in folder +
    // "newtees.dbf".
    QString folder = prog.path() + "/";
    // Tells whether the three update files were written. Each test that uses a scene checks it
    // first, since a QVERIFY inside the constructor would not end the test.
    bool shipped = false;
    // Kept in a member so that a test can check that a failed or cancelled update left the date of
    // the last merge as it was.
    QDate yesterday = QDate::currentDate().addDays(-1);

    scene()
    {
        userdata(s);
        shipped = shipfiles(folder);
    }
    void forforms()
    {
        // Must run before the form opens. The globals then point at this scene's own table set, so
        // the scene has to outlive the form.
        globals& g = globals::get();
        g.common = &s;
        g.zzlocal = folder;
        g.zs_update = yesterday;
    }
};

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data supplies
// the rows for the test of the same name, which then runs once for each row; initTestCase() runs
// once at the start and cleanup() after each run.
class tst_upkeep : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void rebuildall();
    void rebuildform_data();
    void rebuildform();
    void merge();
    void mergenumbersastext();
    void mergewidthcountscharacters();
    void mergecolumnsinanycase();
    void mergekeysinlowercase();
    void mergelockedwhilereading();
    void mergefails_data();
    void mergefails();
    void updateform_data();
    void updateform();
    void updateclosedearly();
    void updateformplacement();
    void updateformreports_data();
    void updateformreports();

private:
    QMdiArea m_area; // the main window's work area, where the forms open
};

void tst_upkeep::initTestCase()
{
    // The area gets a fixed size and is shown because the form tests compare positions with its
    // viewport. It must be registered before a form opens.
    m_area.resize(800, 600);
    m_area.show();
    workspace::setarea(&m_area);
}

void tst_upkeep::cleanup()
{
    // Runs after a failed test as well, so settings of one test do not reach the next. The common
    // set is cleared too, since it belonged to a scene that ended with its test.
    globals::get().reset();
    globals::get().common = nullptr;
}

void tst_upkeep::rebuildall()
{
    fixture::database db;
    tableset s(db.folder());
    markedrecords(s);
    // With the index dropped, the order can only be found again at the end if the rebuild creates
    // indexes as well as packing tables.
    s.exec("DROP INDEX main.scorehdr_datedown");
    fixture::errors errs;
    QStringList told;
    {
        // The inner block limits the life of the rebuilder. It takes the place of the global error
        // handler while it exists, so the checks after the block need it gone.
        upkeep::rebuilder work(db.folder());
        QVERIFY(!work.blocked());
        // The callback gets the table names as the work goes on. Comparing the collected list with
        // rebuildtables() checks the order too, and that no table is reported twice.
        const auto r = work.run([&](const QString& t) { told << t; });
        QCOMPARE(told, upkeep::rebuildtables());
        QCOMPARE(r.done, upkeep::rebuildtables());
        QVERIFY(r.cleared);
    }
    // The comparisons above would also hold if rebuildtables() itself lost an entry; this pins the
    // number of tables.
    QCOMPARE(told.size(), 9);
    for (const auto& t : told) {
        QCOMPARE(marked(s, t), 0);
        // The live record of the pair that markedrecords() stored is still there.
        QCOMPARE(count(s, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(t)), 1);
    }
    QVERIFY(s.hasorder("scorehdr", "datedown"));
    QVERIFY(!flag(s));
    QVERIFY(errs.seen.empty());
    // The global handler is back once the work is over.
    tableset none(db.path("nosuchfolder"));
    // The set above was built on a folder that does not exist, purely to cause an error. It is the
    // first entry in errs because the list was checked to be empty just before.
    QCOMPARE(errs.numberat(0), int(store::err_nofile));
}

void tst_upkeep::rebuildform_data()
{
    QTest::addColumn<QString>("held");      // a table another set holds open
    QTest::addColumn<QString>("unpacked");  // a table whose pack fails
    QTest::addColumn<QStringList>("notdone");
    QTest::newRow("free") << "" << "" << QStringList{};
    // With player or courseinfo held, the form reports itself blocked and no table is rebuilt.
    // With scorehdr held, that table alone is passed over and the other eight are packed.
    QTest::newRow("player held") << "player" << "" << upkeep::rebuildtables();
    QTest::newRow("courseinfo held") << "courseinfo" << "" << upkeep::rebuildtables();
    QTest::newRow("scorehdr held") << "scorehdr" << "" << QStringList{"scorehdr"};
    QTest::newRow("scorestat pack fails") << "" << "scorestat" << QStringList{"scorestat"};
}

void tst_upkeep::rebuildform()
{
    QFETCH(QString, held);
    QFETCH(QString, unpacked);
    QFETCH(QStringList, notdone);
    fixture::database db;
    tableset s(db.folder()), other(db.folder());
    markedrecords(s);
    // A pack has to delete the marked record, and the trigger aborts that delete. RAISE(ABORT)
    // undoes the statement, so the record is still there to be counted.
    if (!unpacked.isEmpty())
        s.exec(QStringLiteral("CREATE TRIGGER main.keep BEFORE DELETE ON \"%1\" BEGIN SELECT RAISE(ABORT, 'kept'); END").arg(unpacked));
    // Opened through a second set, because markedrecords() has closed the tables in the first.
    if (!held.isEmpty())
        QVERIFY(other.open(held));
    // The form takes no folder as argument, so the data folder is set in the globals before it
    // opens.
    globals::get().z_data = db.folder();
    fixture::scripted boxes; // no box may appear
    fixture::errors errs;
    QPointer<rebuild> form = rebuild::open();
    QCOMPARE(form->windowTitle(), QString("Database Rebuild"));
    QCOMPARE(form->blocked(), held == "player" || held == "courseinfo");
    // The form closes itself without a click. The QPointer turns null when the form is deleted,
    // and the macro keeps the event loop running until then.
    QTRY_VERIFY(!form);
    // A table that was not done keeps its one marked record. In the row with scorehdr held,
    // scorehdr must count 1 and the eight others 0.
    for (const auto& t : upkeep::rebuildtables())
        QVERIFY2(marked(s, t) == (notdone.contains(t) ? 1 : 0), qPrintable(t));
    // One table left undone is enough to keep the flag set; it is cleared after a complete
    // rebuild.
    QCOMPARE(flag(s), !notdone.isEmpty());
    // Held tables and a failed pack are outcomes of the rebuild here, so neither the global
    // handler nor a message box may see them.
    QVERIFY(errs.seen.empty());
    QVERIFY(boxes.shown.isEmpty());
}

void tst_upkeep::merge()
{
    scene sc;
    QVERIFY(sc.shipped);
    tableset& s = sc.s;
    const QString& folder = sc.folder;
    // Taken before the merge; the same call is repeated afterwards to compare.
    const QStringList untouched = dumpall(s, {"coursecfig", "player", "scorehdr"});
    const QStringList course102 = dump(s, "course").filter("000102");
    // Makes sure the filter found both sides of the tee; two empty lists would compare equal later
    // and prove nothing.
    QCOMPARE(course102.size(), 2);
    fixture::errors errs;

    const auto out = upkeep::mergecourses(s, folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    QVERIFY(errs.seen.empty());

    // The shipped tee the user also has: one copy, the shipped one, with its two shipped sides.
    const QString blue = "course = '000101' AND cfigname = ? AND color = 'BLUE      '";
    // Keys are stored padded with blanks, colour to 10 characters and configuration name to 20,
    // while the shipment has them unpadded. Finding exactly one record under the padded key shows
    // that the merge pads before it compares and stores.
    const QVariantList nocfig{QString(20, ' ')};
    QCOMPARE(count(s, "SELECT count(*) FROM tees WHERE " + blue, nocfig), 1);
    QCOMPARE(s.scalar("SELECT rating FROM tees WHERE " + blue, nocfig)->toDouble(), 71.2);
    // Side, par of hole 1 and yards of hole 9 run together: side 1 with par 4 and 400 yards gives
    // 14400, side 2 with par 5 and 500 yards gives 25500.
    QCOMPARE(s.scalar("SELECT group_concat(side || h1par || h9yards, ',') FROM course WHERE " + blue, nocfig)->toString(),
             QString("14400,25500"));
    // Three tees of one course: six hole rows, each tee and side once, all shipped.
    QCOMPARE(count(s, "SELECT count(*) FROM course WHERE course = '000101'"), 6);
    // Six distinct pairs of tee and side among six rows leave no room for a duplicate.
    QCOMPARE(count(s, "SELECT count(DISTINCT color || side) FROM course WHERE course = '000101'"), 6);
    // 100 yards is the mark of the user's old hole rows, so none of them may be left for this
    // course.
    QCOMPARE(count(s, "SELECT count(*) FROM course WHERE course = '000101' AND h1yards = 100"), 0);
    QCOMPARE(count(s, "SELECT count(*) FROM tees WHERE course = '000101' AND slope = 128"), 3);
    // A new key is added; the shipped record replaces the user's whole, miles included.
    QCOMPARE(s.scalar("SELECT name FROM courseinfo WHERE course = '000200'")->toString(), QString("Lake View"));
    QCOMPARE(count(s, "SELECT count(*) FROM course WHERE course = '000200'"), 2);
    QCOMPARE(count(s, "SELECT count(*) FROM tees WHERE course = '000200'"), 1);
    const row pine = s.selectone("SELECT * FROM courseinfo WHERE course = '000101'").value();
    QCOMPARE(pine.value("miles").toDouble(), 30.0);
    QCOMPARE(pine.value("plbase").toString(), QString("PL"));
    QCOMPARE(pine.value("holes").toInt(), 18);
    // The user had an address here and the shipment has none. The record is replaced as a whole,
    // so the old address does not survive; a null and an empty string compare equal in Qt.
    QCOMPARE(pine.value("addr1").toString(), QString());
    // Courses 000101, 000102 and the new 000200.
    QCOMPARE(count(s, "SELECT count(*) FROM courseinfo"), 3);
    // The common set had the three tables open shared before; so it has them afterwards.
    tableset lookup(s.folder());
    // The merge needs the tables for exclusive use. A second set being able to open them shows
    // that no exclusive hold was left behind.
    for (const auto& t : merged) {
        QVERIFY(s.isopen(t) && !s.isexclusive(t));
        QVERIFY(lookup.open(t));
    }
    QVERIFY(errs.seen.empty());
    // What was not shipped stays; the merged tables are packed.
    QCOMPARE(dump(s, "course").filter("000102"), course102);
    QCOMPARE(count(s, "SELECT count(*) FROM tees WHERE course = '000102'"), 1);
    QCOMPARE(dumpall(s, {"coursecfig", "player", "scorehdr"}), untouched);
    // The hole row for course 000103 that userdata() marked was still stored before the merge; the
    // pack has removed it.
    for (const auto& t : merged)
        QCOMPARE(marked(s, t), 0);

    // The backups hold the user's live records from before the merge.
    QVERIFY(s.attach(folder + "oldcourse.dbf", "b1"));
    QVERIFY(s.attach(folder + "oldtees.dbf", "b2"));
    QVERIFY(s.attach(folder + "oldcourseinfo.dbf", "b3"));
    // Six rows for course 000101 and two for 000102. The marked row for 000103 was stored as well,
    // but is not in the backup.
    QCOMPARE(count(s, "SELECT count(*) FROM b1.oldcourse"), 8);
    QCOMPARE(count(s, "SELECT count(*) FROM b1.oldcourse WHERE course = '000101' AND h1yards = 100"), 6);
    QCOMPARE(count(s, "SELECT count(*) FROM b2.oldtees WHERE rating = 67.0"), 3);
    // The value from before the merge, where the table itself now has 30.
    QCOMPARE(s.scalar("SELECT miles FROM b3.oldcourseinfo WHERE course = '000101'")->toDouble(), 12.5);
}

// Columns without a type keep numbers a producer wrote as text; they are read as numbers.
void tst_upkeep::mergenumbersastext()
{
    scene sc;
    QVERIFY(sc.shipped);
    // The text forms differ on purpose: a whole number written with a decimal point, and numbers
    // with blanks before or after them. "128.0" is accepted as a slope, whereas mergefails()
    // expects "128.5" to be refused.
    const rows tees{{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}, {"rating", "71.2"}, {"slope", "128.0"},
                     {"wrating", " 73.9"}, {"wslope", " 133 "}}};
    // The file now ships a single tee while newcourse.dbf still has hole rows for four. Hole rows
    // whose tee is not shipped do not stop the merge.
    QVERIFY(fixture::writeupdate(sc.folder + "newtees.dbf", "tees", tees,
                                 {"course", "cfigname", "color", "rating", "slope", "wrating", "wslope"}));
    const auto out = upkeep::mergecourses(sc.s, sc.folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    const row blue = sc.s.selectone("SELECT * FROM tees WHERE course = '000101' AND color = 'BLUE      '").value();
    QCOMPARE(blue.value("rating").toDouble(), 71.2);
    QCOMPARE(blue.value("slope").toInt(), 128);
    QCOMPARE(blue.value("wrating").toDouble(), 73.9);
    QCOMPARE(blue.value("wslope").toInt(), 133);
}

// A name of 40 characters, the last outside the Basic Multilingual Plane, fits its 40 places.
void tst_upkeep::mergewidthcountscharacters()
{
    scene sc;
    QVERIFY(sc.shipped);
    // The last character takes two QChars and four UTF-8 bytes. The name has 40 characters but a
    // QString length of 41 and 43 bytes, so a width counted in either of those units would refuse
    // it.
    const QString name = QString(39, 'a') + QString::fromUtf8("\xF0\x9F\x98\x80");
    QVERIFY(fixture::writeupdate(sc.folder + "newcourseinfo.dbf", "courseinfo", {{{"course", "000101"}, {"name", name}}},
                                 {"course", "name"}));
    const auto out = upkeep::mergecourses(sc.s, sc.folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    QCOMPARE(sc.s.scalar("SELECT name FROM courseinfo WHERE course = '000101'")->toString(), name);
}

// Columns are matched whatever their case, and every value is read under the column the file has.
void tst_upkeep::mergecolumnsinanycase()
{
    scene sc;
    QVERIFY(sc.shipped);
    rows course;
    // Spelled differently from the tables' own lower-case names, and not uniformly, so that
    // neither lower-casing nor upper-casing a name would give the spelling the file has.
    QStringList columns{"COURSE", "CfigName", "Color", "SIDE"};
    for (int h = 1; h <= 9; ++h)
        columns << QStringLiteral("H%1PAR").arg(h) << QStringLiteral("h%1Yards").arg(h);
    // Four tees with two sides each, because newtees.dbf is still the scene's own and its tees
    // need hole data.
    for (auto [id, color] : {std::pair{"000101", "BLUE"}, {"000101", "WHITE"}, {"000101", "RED"}, {"000200", "BLUE"}})
        for (const char* side : {"1", "2"}) {
            // The keys of the row must be spelled like the entries in columns, since QString keys
            // are compared with regard to case.
            row r{{"COURSE", id}, {"CfigName", ""}, {"Color", color}, {"SIDE", side}};
            for (int h = 1; h <= 9; ++h) {
                r[QStringLiteral("H%1PAR").arg(h)] = 4;
                r[QStringLiteral("h%1Yards").arg(h)] = 350;
            }
            course.push_back(r);
        }
    QVERIFY(fixture::writeupdate(sc.folder + "newcourse.dbf", "", course, columns));
    QVERIFY(fixture::writeupdate(sc.folder + "newcourseinfo.dbf", "", {{{"Course", "000101"}, {"NAME", "Pine Hill GC"}}},
                                 {"Course", "NAME"}));
    const auto out = upkeep::mergecourses(sc.s, sc.folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    // Three tees with two sides each. Hole 9 is checked, so the numbered columns were matched up
    // to the last one.
    QCOMPARE(count(sc.s, "SELECT count(*) FROM course WHERE course = '000101' AND h9par = 4 AND h9yards = 350"), 6);
    QCOMPARE(sc.s.scalar("SELECT name FROM courseinfo WHERE course = '000101'")->toString(), QString("Pine Hill GC"));
}

// Colours and configuration names are upper-cased before keys are compared: a shipped "blue"
// replaces the user's BLUE.
void tst_upkeep::mergekeysinlowercase()
{
    scene sc;
    QVERIFY(sc.shipped);
    sc.s.exec("UPDATE main.courseinfo SET config = 2 WHERE course = '000101'");
    // The tee in the named configuration needs hole rows of its own: newcourse.dbf ships none for
    // it, and yet the merge is expected to succeed. A shipped GOLD tee without hole rows on either
    // side is refused in mergefails().
    fixture::put(sc.s, "tees", {{"course", "000101"}, {"cfigname", "NORTH"}, {"color", "GOLD"}, {"rating", 60.0}});
    fixture::put(sc.s, "course", holes("000101", "GOLD", "1", 3, 100));
    fixture::put(sc.s, "course", holes("000101", "GOLD", "2", 3, 100));
    // holes() leaves the configuration empty, so it is set here. This is plain SQL, so the value
    // has to be padded by the caller.
    sc.s.exec("UPDATE main.course SET cfigname = ? WHERE color = 'GOLD      '", {store::pad("NORTH", 20)});
    const rows tees{{{"course", "000101"}, {"cfigname", ""}, {"color", "blue"}, {"rating", 70.1}, {"slope", 120}},
                    {{"course", "000101"}, {"cfigname", "north"}, {"color", "Gold"}, {"rating", 65.5}, {"slope", 115}}};
    QVERIFY(fixture::writeupdate(sc.folder + "newtees.dbf", "tees", tees));
    const auto out = upkeep::mergecourses(sc.s, sc.folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    // The comparison upper-cases the stored colour, so a "blue" added beside the user's BLUE would
    // make the count 2.
    QCOMPARE(count(sc.s, "SELECT count(*) FROM tees WHERE course = '000101' AND upper(color) = 'BLUE      '"), 1);
    QCOMPARE(sc.s.scalar("SELECT color || rating FROM tees WHERE course = '000101' AND rating = 70.1")->toString(),
             QString("BLUE      70.1"));
    QCOMPARE(count(sc.s, "SELECT count(*) FROM tees WHERE course = '000101' AND upper(color) = 'GOLD      '"), 1);
    // The file has "north" and "Gold". The stored key is both upper-cased and padded, to 20 and 10
    // characters.
    QCOMPARE(sc.s.scalar("SELECT cfigname || color FROM tees WHERE rating = 65.5")->toString(),
             store::pad("NORTH", 20) + store::pad("GOLD", 10));
}

// An update file another program still holds (the update program writing it): a lock offered for
// retry, not a faulty file.
void tst_upkeep::mergelockedwhilereading()
{
    scene sc;
    QVERIFY(sc.shipped);
    fixture::exclusiveholder other(sc.folder + "newtees.dbf");
    QVERIFY(other.holding());
    // The lock is released before the callback returns, because returning true asks for another
    // try, which must then succeed. An error with another number would get false and not be
    // retried.
    fixture::errors errs([&](const store::error& e) {
        other.release();
        return e.number == store::err_recinuse;
    });
    const auto out = upkeep::mergecourses(sc.s, sc.folder);
    QVERIFY2(out.ok, qPrintable(out.problem));
    // One report means the first retry worked.
    QCOMPARE(int(errs.seen.size()), 1);
    QCOMPARE(errs.numberat(0), int(store::err_recinuse));
    // This course was not in the user's data, so the rating can only come from the file that was
    // locked.
    QCOMPARE(sc.s.scalar("SELECT rating FROM tees WHERE course = '000200'")->toDouble(), 72.0);
}

void tst_upkeep::mergefails_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("problem");
    // True where the store itself raised an error, as for a lost file, a refused statement or a
    // table in use. Faults in the contents of a file are told through the result alone.
    QTest::addColumn<bool>("handler"); // the global handler saw a store error
    QTest::newRow("missing file") << "missing file" << "newtees.dbf is missing" << true;
    QTest::newRow("no table file") << "no table file" << "newcourse.dbf is not a table file" << false;
    QTest::newRow("other table") << "other table" << "holds no table newcourse" << false;
    QTest::newRow("no key field") << "no key field" << "newcourse.dbf has no field side" << false;
    QTest::newRow("text for a number") << "text for a number" << "record 2: h1par is not a number" << false;
    QTest::newRow("overlong colour") << "overlong colour" << "record 1: color is longer than 10 characters" << false;
    QTest::newRow("no course id") << "no course id" << "record 1: course is no course id" << false;
    QTest::newRow("key twice") << "key twice" << "newtees.dbf, record 2 repeats the key of record 1" << false;
    QTest::newRow("key twice, in two cases") << "key in two cases" << "newtees.dbf, record 2 repeats the key of record 1" << false;
    QTest::newRow("overlong name, column in another case")
        << "long Name" << "newcourseinfo.dbf, record 1: name is longer than 40 characters" << false;
    QTest::newRow("rating inf") << "rating inf" << "newtees.dbf, record 1: rating is not a number" << false;
    QTest::newRow("rating nan") << "rating nan" << "newtees.dbf, record 1: rating is not a number" << false;
    QTest::newRow("rating 1e999") << "rating 1e999" << "newtees.dbf, record 1: rating is not a number" << false;
    QTest::newRow("rating of three digits") << "rating 100" << "newtees.dbf, record 1: rating is larger than 99.9" << false;
    QTest::newRow("rating of two decimals") << "rating 71.25" << "newtees.dbf, record 1: rating has more than 1 decimal" << false;
    // The number is beyond the range of a 64-bit integer, yet it must be reported as too large for
    // the field and not wrap around or be taken for text.
    QTest::newRow("yards of 23 digits") << "yards huge" << "newcourse.dbf, record 2: h1yards is larger than 999" << false;
    QTest::newRow("slope with decimals") << "slope 128.5" << "newtees.dbf, record 1: slope is not a whole number" << false;
    QTest::newRow("new tee without hole rows")
        << "tee without holes" << "newtees.dbf, record 5: the tee has no side 1 hole data in newcourse.dbf" << false;
    QTest::newRow("statement fails") << "statement fails" << "cannot be merged: refused" << true;
    QTest::newRow("table in use") << "table in use" << "tees cannot be opened for exclusive use" << true;
}

void tst_upkeep::mergefails()
{
    QFETCH(QString, fault);
    QFETCH(QString, problem);
    QFETCH(bool, handler);
    scene sc;
    QVERIFY(sc.shipped);
    tableset& s = sc.s;
    // A second set on the same database; the row for a table in use opens tees through it.
    tableset other(sc.db.folder());
    const QString& folder = sc.folder;
    const rows one{holes("000101", "BLUE", "1", 4, 400)};
    if (fault == "missing file") {
        QFile::remove(folder + "newtees.dbf");
    } else if (fault == "no table file") {
        QFile f(folder + "newcourse.dbf");
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Large enough for a database page, but without the header that SQLite looks for at the
        // start of a file.
        f.write(QByteArray(4096, 'x'));
    } else if (fault == "other table") {
        // The table inside an update file is named after the file. Writing it under another name
        // and renaming the file afterwards gives a valid table file whose table does not match.
        QVERIFY(fixture::writeupdate(folder + "other.dbf", "course", one));
        QFile::remove(folder + "newcourse.dbf");
        QVERIFY(QFile::rename(folder + "other.dbf", folder + "newcourse.dbf"));
    } else if (fault == "no key field") {
        QVERIFY(fixture::writeupdate(folder + "newcourse.dbf", "", {{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}}},
                                     {"course", "cfigname", "color", "h1par"}));
    } else if (fault == "text for a number") {
        rows bad{one[0], holes("000101", "BLUE", "2", 4, 400)};
        // The second record gets the fault, so that the record number in the message is checked as
        // well: index 1 is reported as record 2.
        bad[1]["h1par"] = "four";
        QVERIFY(fixture::writeupdate(folder + "newcourse.dbf", "course", bad));
    } else if (fault == "overlong colour") {
        QVERIFY(fixture::writeupdate(folder + "newcourse.dbf", "course", {holes("000101", "LIGHT BLUE 2", "1", 4, 400)}));
    } else if (fault == "no course id") {
        QVERIFY(fixture::writeupdate(folder + "newcourse.dbf", "course", {holes("101", "BLUE", "1", 4, 400)}));
    } else if (fault == "key twice") {
        const row tee{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}};
        QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "tees", {tee, tee}));
    } else if (fault == "key in two cases") {
        const row tee{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}};
        // The colours differ in case alone. Keys are upper-cased before they are compared, so the
        // two records clash.
        row lower = tee;
        lower["color"] = "blue";
        QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "tees", {tee, lower}));
    } else if (fault == "long Name") {
        // One character over the 40 places. The column is "Name" in the file, but the message is
        // expected to use the table's own spelling, "name".
        QVERIFY(fixture::writeupdate(folder + "newcourseinfo.dbf", "", {{{"COURSE", "000101"}, {"Name", QString(41, 'n')}}},
                                     {"COURSE", "Name"}));
    } else if (fault.startsWith("rating ") || fault == "slope 128.5") {
        // Typed by the producer as text into numeric columns: SQLite keeps "inf" and "nan" as text and
        // makes 1e999 an infinite REAL.
        const bool slope = fault.startsWith("slope");
        // The part after the first blank is the value: "rating 71.25" gives "71.25". The other
        // numeric field gets a valid text, so the message can only be about the one under test.
        const QString value = fault.section(' ', 1);
        row tee{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}, {"rating", slope ? "71.2" : value},
                {"slope", slope ? value : "128"}};
        QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "tees", {tee}));
    } else if (fault == "yards huge") {
        rows bad{one[0], holes("000101", "BLUE", "2", 4, 400)};
        bad[1]["h1yards"] = "99999999999999999999999";
        QVERIFY(fixture::writeupdate(folder + "newcourse.dbf", "course", bad));
    } else if (fault == "tee without holes") {
        rows tees;
        // These four tees do have hole rows in newcourse.dbf, three for course 000101 here and one
        // for 000200 below. The GOLD tee after them is the fifth record, the number that the
        // expected message names.
        for (const char* color : {"BLUE", "WHITE", "RED"})
            tees.push_back({{"course", "000101"}, {"cfigname", ""}, {"color", color}, {"rating", 71.2}, {"slope", 128}});
        tees.push_back({{"course", "000200"}, {"cfigname", ""}, {"color", "BLUE"}, {"rating", 72.0}, {"slope", 131}});
        tees.push_back({{"course", "000200"}, {"cfigname", ""}, {"color", "GOLD"}, {"rating", 74.0}, {"slope", 135}});
        QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "tees", tees));
    } else if (fault == "statement fails") {
        // courseinfo comes last: course and tees have been changed by then.
        QVERIFY(s.exec("CREATE TRIGGER main.refuse BEFORE INSERT ON courseinfo BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    } else if (fault == "table in use") {
        QVERIFY(other.open("tees"));
    }
    // Taken after the fault is in place, so the comparison covers what the merge did and not the
    // preparation.
    const QStringList before = dumpall(s, merged);
    fixture::errors errs;

    const auto out = upkeep::mergecourses(s, folder);
    QVERIFY(!out.ok);
    QVERIFY2(out.problem.contains(problem), qPrintable(out.problem));
    // Nothing may have changed, even where the insert into courseinfo is refused after two tables
    // were already altered; the merge has to take those changes back.
    QCOMPARE(dumpall(s, merged), before);
    QCOMPARE(!errs.seen.empty(), handler);
    // A faulty file is found before the backups are written.
    QCOMPARE(QFile::exists(folder + "oldcourse.dbf"), fault == "statement fails");
}

void tst_upkeep::updateform_data()
{
    QTest::addColumn<bool>("good");
    QTest::newRow("merged") << true;
    QTest::newRow("malformed file") << false;
}

void tst_upkeep::updateform()
{
    QFETCH(bool, good);
    scene sc;
    QVERIFY(sc.shipped);
    tableset& s = sc.s;
    const QString& folder = sc.folder;
    // A file with the course column alone; cfigname is the first field the report names as absent.
    if (!good)
        QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "", {{{"course", "000101"}}}, {"course"}));
    const QStringList before = dumpall(s, merged);
    sc.forforms();
    const globals& g = globals::get();
    fixture::scripted boxes;
    // The box waits for an answer, so the answer is queued before the form opens. In the good case
    // none is queued, as no box may appear.
    if (!good)
        boxes.answer(messages::answer::ok);

    QPointer<dataupdate> form = dataupdate::open();
    QCOMPARE(form->windowTitle(), QString("Course Update"));
    // The form sits inside an MDI sub-window, which is its parent widget; position and window
    // flags belong to that one.
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    QVERIFY(sub);
    QVERIFY(!(sub->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(sub->geometry().center(), m_area.viewport()->rect().center());
    auto* text = form->findChild<QLabel*>("text");
    auto* finish = form->findChild<QPushButton*>("finish");
    QVERIFY(text && finish);
    QCOMPARE(text->text(), QString("New course data has been found. Please wait while your data is updated."));
    // The merge has not run when open() returns; it starts from the event loop. The waiting text
    // and the disabled button can be checked because no events were processed in between.
    QVERIFY(!finish->isEnabled());
    // Allows 10 seconds in place of the macro's default of 5, as a whole merge runs in this time.
    QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 10000);
    if (good) {
        QCOMPARE(text->text(), QString("You course data has been updated!"));
        QCOMPARE(g.zs_update, QDate::currentDate());
        {
            // The new date is saved at once.
            QFile mem(g.zzlocal + "ploom.mem");
            QVERIFY(mem.open(QIODevice::ReadOnly));
            QVERIFY(mem.readAll().contains("zs_update date " + QDate::currentDate().toString(Qt::ISODate).toLatin1()));
        }
        QCOMPARE(s.scalar("SELECT miles FROM courseinfo WHERE course = '000101'")->toDouble(), 30.0);
        QVERIFY(boxes.shown.isEmpty());
    } else {
        QVERIFY(text->text().startsWith("Your course data has not been updated."));
        QVERIFY(text->text().contains("newtees.dbf has no field cfigname"));
        // The date moves on after a successful merge and stays at yesterday after a failed one.
        QCOMPARE(g.zs_update, sc.yesterday);
        QCOMPARE(dumpall(s, merged), before);
        QCOMPARE(boxes.shown.size(), 1);
        QCOMPARE(int(boxes.shown[0].type), int(messages::kind::exclamation));
        QCOMPARE(boxes.shown[0].title, QString("Course Update"));
    }
    // Unlike the rebuild form, this one stays open with its result until the button is clicked.
    QTest::mouseClick(finish, Qt::LeftButton);
    QTRY_VERIFY(!form);
}

void tst_upkeep::updateclosedearly()
{
    scene sc;
    QVERIFY(sc.shipped);
    tableset& s = sc.s;
    const QString& folder = sc.folder;
    const QStringList before = dumpall(s, merged);
    sc.forforms();
    const globals& g = globals::get();
    fixture::scripted boxes;

    QPointer<dataupdate> form = dataupdate::open();
    // The test rests on the form not having started its merge within these 200 ms.
    QTest::qWait(200);
    form->parentWidget()->close(); // the sub-window's close button
    QTRY_VERIFY(!form);
    // Gives a merge that closing did not stop the time to run. The scene and the globals are still
    // in place, so it would show in the tables, the date or the backup.
    QTest::qWait(2500);
    QCOMPARE(dumpall(s, merged), before);
    QCOMPARE(g.zs_update, sc.yesterday);
    QVERIFY(!QFile::exists(folder + "oldcourse.dbf"));
}

// Opened while the main window is still hidden, the form is centred once the work area shows; a
// long report makes it grow, and it stays centred.
void tst_upkeep::updateformplacement()
{
    scene sc;
    QVERIFY(sc.shipped);
    const QString& folder = sc.folder;
    // A faulty file: a record whose key repeats, with a long path in the report.
    const row tee{{"course", "000101"}, {"cfigname", ""}, {"color", "BLUE"}};
    QVERIFY(fixture::writeupdate(folder + "newtees.dbf", "tees", {tee, tee}));
    sc.forforms();
    fixture::scripted boxes;
    // The faulty file also brings up a message box, which needs this answer before the button can
    // become enabled.
    boxes.answer(messages::answer::ok);
    // Hidden before the form opens, so the form cannot take its final position until the area is
    // shown again.
    m_area.hide();
    QPointer<dataupdate> form = dataupdate::open();
    auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    QVERIFY(sub);
    m_area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_area));
    QCOMPARE(sub->geometry().center(), m_area.viewport()->rect().center());
    // Taken while the short waiting text still shows, to compare with the size once the longer
    // report is in.
    const QSize before = sub->size();

    auto* text = form->findChild<QLabel*>("text");
    auto* finish = form->findChild<QPushButton*>("finish");
    QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 10000);
    QVERIFY(text->text().contains("repeats the key"));
    QVERIFY(text->text().count('\n') >= 1);
    // Every line of the report shows: the label has the height its text needs at its width.
    QVERIFY2(text->height() >= text->heightForWidth(text->width()),
             qPrintable(QStringLiteral("%1 < %2").arg(text->height()).arg(text->heightForWidth(text->width()))));
    QVERIFY(sub->height() > before.height());
    // Growing must not push the form over the edge of the work area.
    QVERIFY(m_area.viewport()->rect().contains(sub->geometry()));
    // One pixel is allowed because QRect::center() works in whole numbers: a form that has grown
    // by an odd number of pixels cannot share the exact centre with the area.
    QVERIFY(std::abs(sub->geometry().center().x() - m_area.viewport()->rect().center().x()) <= 1);
    QVERIFY(std::abs(sub->geometry().center().y() - m_area.viewport()->rect().center().y()) <= 1);
    QTest::mouseClick(finish, Qt::LeftButton);
    QTRY_VERIFY(!form);
}

void tst_upkeep::updateformreports_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("logged");
    QTest::newRow("missing file") << "missing file" << "newcourseinfo.dbf' does not exist.";
    QTest::newRow("table in use") << "table in use" << "Error # 3,";
}

// A missing update file and a table that cannot be had for exclusive use go to the global error
// handler: its box, its log entry, its question; the form adds no box of its own, and nothing is merged.
void tst_upkeep::updateformreports()
{
    QFETCH(QString, fault);
    QFETCH(QString, logged);
    scene sc;
    QVERIFY(sc.shipped);
    tableset other(sc.db.folder());
    // Both faults reach the store's error path instead of being found by reading a file's
    // contents, so the installed handler reports them.
    if (fault == "missing file")
        QVERIFY(QFile::remove(sc.folder + "newcourseinfo.dbf"));
    else
        QVERIFY(other.open("courseinfo"));
    const QStringList before = dumpall(sc.s, merged);
    sc.forforms();
    // Set in addition to forforms(), because the handler's environment below reads the data path
    // from the globals.
    globals::get().z_data = sc.db.folder();
    // The real error handler is installed here instead of the collecting fixture::errors, so that
    // its boxes and its log file can be checked. The path functions read the globals when they are
    // called.
    errors::environment env;
    env.datapath = [] { return globals::get().z_data; };
    env.localpath = [] { return globals::get().zzlocal; };
    // The question is answered with yes, so a call to end the program means that the answer was
    // not followed.
    env.end = [](int) { QFAIL("the program must not end"); };
    errors::install(env);
    fixture::scripted boxes;
    // Answers are used in the order the boxes appear: ok for the error box, yes for the question
    // whether to continue.
    boxes.answer(messages::answer::ok).answer(messages::answer::yes);
    QPointer<dataupdate> form = dataupdate::open();
    auto* finish = form->findChild<QPushButton*>("finish");
    QTRY_VERIFY_WITH_TIMEOUT(finish->isEnabled(), 10000);
    errors::remove();
    // The list must match in full. A box of the form's own, titled "Course Update" as in
    // updateform(), would make it longer.
    QCOMPARE(boxes.titles(), (QStringList{"Error!", "Continue Executing?"}));
    QVERIFY(form->findChild<QLabel*>("text")->text().startsWith("Your course data has not been updated."));
    // The log is written to the local path, which forforms() set to the scene's program folder.
    QFile log(sc.folder + "plerror.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(log.readAll());
    QVERIFY2(entry.contains(logged), qPrintable(entry));
    QCOMPARE(dumpall(sc.s, merged), before);
    QCOMPARE(globals::get().zs_update, sc.yesterday);
    QTest::mouseClick(finish, Qt::LeftButton);
    QTRY_VERIFY(!form);
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(tst_upkeep)
#include "tst_upkeep.moc"
