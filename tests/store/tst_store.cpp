/*
 * Runs the table store against fixture databases, checking what it reads, writes, refuses and
 * reports. Most tests build a fixture database, open one or more sets on its folder, and collect
 * reported failures in an errors object that also answers whether to retry. Tests that need a
 * second program start this same executable again: main sees a helper mode in the arguments and
 * hands over to childmain instead of running the tests. Such a child prints "ready" where the
 * parent has to wait for it, and then ends by itself, by losing its input, or by being killed.
 * Tables must be opened before rows are appended, and several tests leave one unopened on purpose
 * to get a failing step.
 */
#include "fixture.h"
#include "store/decimal.h"
#include "store/fields.h"
#include "store/records.h"
#include "store/rows.h"

#include <QDir>
#include <QProcess>
#include <QSqlQuery>
#include <QtTest>

#include <csignal>
#include <thread>

using store::row;
using store::tableset;

namespace {
// Set by main before the tests run; the tests that need a second program pass it to QProcess.
QString exe;

// Helper modes of this executable, run as a second program by the tests below.
int childmain(const QStringList& args)
{
    const QString folder = args.value(2);
    tableset s(folder);
    if (args[1] == QLatin1String("--hold")) {
        // Anything but "x" opens shared, so the "s" that otherprogramlock passes is just a
        // readable placeholder for that.
        if (!s.open(args.value(3), args.value(4) == QLatin1String("x") ? tableset::exclusive : tableset::shared))
            return 1;
        std::puts("ready");
        // Standard output is a pipe here and so is buffered in blocks. Without the flush the word
        // would stay in the buffer and the parent's waitForReadyRead would run out.
        std::fflush(stdout);
        char c;
        // Blocks until the parent closes its end of the pipe. fread then returns 0, the function
        // returns, and the hold on the table ends with the set and the process.
        while (std::fread(&c, 1, 1, stdin) == 1) {
        }
        return 0;
    }
    if (args[1] == QLatin1String("--adder")) {
        // Adds golfers as fast as it can; the parent checks that no id was issued twice.
        s.open(QStringLiteral("control"));
        s.open(QStringLiteral("player"));
        // Two of these run side by side in twoprogramsadding, so 40 ids each must give 80
        // different ones. A single result other than added ends the child with exit code 1.
        for (int i = 0; i < 40; ++i)
            if (store::makenew(s, store::idkind::player).result != store::newid::added)
                return 1;
        return 0;
    }
    if (args[1] == QLatin1String("--freewriter")) {
        // Writes a work table of 30,000 rows, a row every thousandth step: some seconds of work.
        std::puts("ready");
        // Sent before the query begins, so the parent still has to wait a little before it can
        // count on the writing being under way.
        std::fflush(stdout);
        return s.queryto(args.value(3), QStringLiteral("WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c "
                                                      "WHERE n < 30000000) SELECT n FROM c WHERE n % 1000 = 0"))
                   ? 0
                   : 1;
    }
    // --writer: rounds of one header and 18 holes, each its own transaction, until killed.
    s.open(QStringLiteral("scorehdr"));
    s.open(QStringLiteral("scoredet"));
    std::puts("ready");
    std::fflush(stdout);
    // r rises by one for each committed round and has no gaps, so after a kill the highest round
    // must equal the number of headers. killedwriter checks exactly that.
    for (int r = 1;; ++r) {
        // Made anew in each pass: the header and its 18 holes become visible together at commit,
        // or not at all if the process dies first.
        store::transaction t(s);
        s.append(QStringLiteral("scorehdr"), {{"player", "000001"}, {"round", r}, {"score", 80}});
        for (int h = 1; h <= 18; ++h)
            s.append(QStringLiteral("scoredet"), {{"player", "000001"}, {"round", r}, {"hole", h}, {"strokes", 4}});
        t.commit();
    }
}

// Gives one column of a query as text, in row order. Queries name their column "v" unless another
// name is passed, so tests can compare a whole result with a list.
QStringList column(tableset& s, const QString& sql, const QString& name = QStringLiteral("v"))
{
    QStringList out;
    const auto rows = s.select(sql);
    for (const auto& r : rows.value())
        out << r.value(name).toString();
    return out;
}
} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// rows for the slot of the same name without the ending, which then runs once for each row.
// QVERIFY and QCOMPARE return from the function on failure, so the lines after them may rely on
// what they checked. As Q_OBJECT stands in a source file, the moc output has to be included at the
// end.
class tst_store : public QObject {
    Q_OBJECT
private slots:
    void shippedschema();
    void orderings_data();
    void orderings();
    void seek_data();
    void seek();
    void keys_data();
    void keys();
    void fieldwidths_data();
    void fieldwidths();
    void marksandpack();
    void fetchoutcomes();
    void typedrows();
    void exclusiveopen();
    void refusedupgradekeepsshared();
    void otherprogramlock();
    void retry();
    void ids_data();
    void ids();
    void newidinuse();
    void cascades();
    void halfwaytransaction();
    void failedinnerstep();
    void quietinsideopening();
    void lockedatconnect();
    void missingatconnect();
    void lockedwhilerunning_data();
    void lockedwhilerunning();
    void killedwriter();
    void twoprogramsadding();
    void rounding_data();
    void rounding();
    void freetables();
    void freetablekept_data();
    void freetablekept();
    void textwidths_data();
    void textwidths();
};

// Compares the store's own table list with the shipped database in one direction: each table,
// field and order the store knows must exist there. An extra column in the database would not fail
// the test.
void tst_store::shippedschema()
{
    fixture::database db(fixture::database::shipped);
    tableset s(db.folder());
    QVERIFY(s.valid());
    QCOMPARE(int(store::tables().size()), 11);
    for (const auto& t : store::tables()) {
        QStringList cols = column(s, QStringLiteral("SELECT name AS v FROM pragma_table_info('%1')").arg(t.name));
        QVERIFY2(!cols.isEmpty(), qPrintable(t.name));
        for (const auto& f : t.fields)
            QVERIFY2(cols.contains(f.name), qPrintable(t.name + "." + f.name));
        for (const auto& o : t.orders)
            QVERIFY2(s.hasorder(t.name, o.name), qPrintable(t.name + " order " + o.name));
    }
    // Fields named outside the general lists.
    const QStringList det = column(s, "SELECT name AS v FROM pragma_table_info('scoredet')");
    for (auto f : {"drive", "fairway", "misshit", "water", "ob", "lostball"})
        QVERIFY(det.contains(f));
    QVERIFY(column(s, "SELECT name AS v FROM pragma_table_info('control')").contains("round"));
    // control holds the id counters and the rebuild flag in a single row, which is why other tests
    // can read them with a plain scalar and no WHERE.
    QCOMPARE(s.scalar("SELECT count(*) FROM control")->toInt(), 1);
}

void tst_store::orderings_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows"); // field=value;... per row, rows split by '|', in insertion order
    QTest::addColumn<QString>("show"); // the field listed
    QTest::addColumn<QString>("expected");
    QTest::newRow("courseside") << "course" << "courseside"
                                << "course=000002;color=BLUE;side=2|course=000002;color=BLUE;side=1|course=000001;color=RED;side=2|course=000001;color=RED;side=1"
                                << "side" << "1,2,1,2";
    // Rounds 2 and 3 share the date 2026-06-01, and the higher round comes first. The result is
    // newest date first: 3, 2, then 1 from May and 4 from the year before.
    QTest::newRow("datedown") << "scorehdr" << "datedown"
                              << "player=000001;round=1;date=2026-05-01|player=000001;round=2;date=2026-06-01|player=000001;round=3;date=2026-06-01|player=000001;round=4;date=2025-01-01"
                              << "round" << "3,2,1,4";
    // The values are inserted as text but must sort as numbers: -1.2, 3, 12.5. Sorted as text,
    // 12.5 would come before 3.
    QTest::newRow("diff") << "scorehdr" << "diff"
                          << "player=000001;round=1;diff=12.5|player=000001;round=2;diff=-1.2|player=000001;round=3;diff=3"
                          << "round" << "2,3,1";
    // Case is ignored: Al, ALAN, then the two Bobs, where the last name decides and Adams precedes
    // Zed. A byte comparison would put ALAN before Al, because capital L sorts before small l.
    QTest::newRow("player first") << "player" << "first"
                                  << "player=000001;firstname=bob;lastname=Zed|player=000002;firstname=Al;lastname=Smith|player=000003;firstname=ALAN;lastname=Jones|player=000004;firstname=Bob;lastname=Adams"
                                  << "player" << "000002,000003,000004,000001";
    QTest::newRow("courseinfo name") << "courseinfo" << "name"
                                     << "course=000001;name=pine hill|course=000002;name=Oak Run|course=000003;name=PINE BLUFF"
                                     << "course" << "000002,000003,000001";
    // Another numeric order: 3, 12.5, 9999. As text, 12.5 would lead.
    QTest::newRow("courseinfo miles") << "courseinfo" << "miles"
                                      << "course=000001;miles=12.5|course=000002;miles=9999|course=000003;miles=3"
                                      << "course" << "000003,000001,000002";
    QTest::newRow("scorestat date") << "scorestat" << "date"
                                    << "player=000001;round=1;date=2026-12-31|player=000001;round=2;date=2026-01-02|player=000001;round=3;date=2025-07-04"
                                    << "round" << "3,2,1";
}

void tst_store::orderings()
{
    QFETCH(QString, table);
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, show);
    QFETCH(QString, expected);
    fixture::database db;
    tableset s(db.folder());
    for (const auto& r : rows.split('|')) {
        row values;
        // The first section is the field name, and everything after the first equals sign is the
        // value, so a value may itself hold an equals sign. Neither a semicolon nor a bar can
        // appear in a value, since the row is split on those first.
        for (const auto& kv : r.split(';'))
            values.insert(kv.section('=', 0, 0), kv.section('=', 1));
        QVERIFY(fixture::put(s, table, values) > 0);
    }
    const QString sql = QStringLiteral("SELECT %1 AS v FROM %2 %3").arg(show, table, tableset::orderby(table, order));
    QCOMPARE(column(s, sql).join(','), expected);
    QSqlQuery plan(s.db());
    QVERIFY(plan.exec("EXPLAIN QUERY PLAN " + sql));
    // Column 3 of EXPLAIN QUERY PLAN is the readable detail. SQLite mentions a temporary B-tree
    // there when it has to sort the rows itself, which would give the right order but without
    // using the index.
    QString detail;
    while (plan.next())
        detail += plan.value(3).toString();
    QVERIFY2(!detail.contains("TEMP B-TREE"), qPrintable(detail)); // served by the order's index
}

// The rows run against three courses, by name Maple Ridge (000002), Oak Run (000001) and Pine Hill
// (000003), and two tees that seek() puts in. "found" and "at" are separate because a seek may
// miss and still land on a record.
void tst_store::seek_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("nearest");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("at"); // course id of the record, "" for none
    const QString blank20(20, ' ');
    QTest::newRow("exact id") << "courseinfo" << "course" << "000002" << true << true << "000002";
    // A key shorter than the stored value matches as a prefix, and case does not matter: PINE
    // finds Pine Hill and counts as found.
    QTest::newRow("prefix of a name") << "courseinfo" << "name" << "PINE" << true << true << "000003";
    // No name begins with PEBBLE. The next one in order is Pine Hill, so with nearest on the seek
    // lands there but reports not found.
    QTest::newRow("nearest stops at next key") << "courseinfo" << "name" << "PEBBLE" << true << false << "000003";
    QTest::newRow("nearest off") << "courseinfo" << "name" << "PEBBLE" << false << false << "";
    // Nothing sorts at or after ZZZ, so even with nearest on there is no record to stop at.
    QTest::newRow("past the last key") << "courseinfo" << "name" << "ZZZ" << true << false << "";
    // The tee was stored without a configuration, which the key has to spell out as 20 blanks
    // between the 6-character course and the 10-character colour.
    QTest::newRow("20 blanks configuration") << "tees" << "crsslope" << ("000001" + blank20 + "WHITE     ") << true << true << "000001";
    // The colour is left unpadded here and still matches, since the whole key is a prefix of the
    // stored one.
    QTest::newRow("configuration name") << "tees" << "crsslope" << QString("000002" + key::cfigname("NORTH/SOUTH") + "RED") << true << true << "000002";
    QTest::newRow("tee key") << "tees" << "crsslope" << key::tee("000002", "NORTH/SOUTH", "RED") << true << true << "000002";
    // An empty key in this table tells seek() to look for the number 12.5 instead, which is the
    // mileage of course 000002.
    QTest::newRow("number") << "courseinfo" << "miles" << "" << true << true << "000002";
}

void tst_store::seek()
{
    QFETCH(QString, table);
    QFETCH(QString, order);
    QFETCH(QString, key);
    QFETCH(bool, nearest);
    QFETCH(bool, found);
    QFETCH(QString, at);
    fixture::database db;
    tableset s(db.folder());
    fixture::put(s, "courseinfo", {{"course", "000001"}, {"name", "Oak Run"}, {"miles", 4}});
    fixture::put(s, "courseinfo", {{"course", "000002"}, {"name", "Maple Ridge"}, {"miles", 12.5}});
    fixture::put(s, "courseinfo", {{"course", "000003"}, {"name", "Pine Hill"}, {"miles", 30}});
    fixture::put(s, "tees", {{"course", "000001"}, {"color", "WHITE"}});
    fixture::put(s, "tees", {{"course", "000002"}, {"cfigname", "NORTH/SOUTH"}, {"color", "RED"}});
    s.setnearest(nearest);
    bool hit = false;
    const QVariant k = key.isEmpty() ? QVariant(12.5) : QVariant(key);
    // The returned record number and hit answer different questions: rec is positive whenever the
    // seek landed on a record, hit is true only when the key matched.
    const qint64 rec = s.seek(table, order, k, &hit);
    QCOMPARE(hit, found);
    // A fetch is made only for a positive number, so "no record" compares as an empty string.
    QCOMPARE(rec > 0 ? s.fetch(table, rec)->value("course").toString() : QString(), at);
}

// The key helpers pad (or cut) to the stored widths, so the keys compare as stored.
void tst_store::keys_data()
{
    QTest::addColumn<QString>("made");
    QTest::addColumn<QString>("expected");
    QTest::newRow("golfer id") << key::player("12") << "12    ";
    QTest::newRow("course id") << key::course("000101") << "000101";
    QTest::newRow("no configuration") << key::nocfig() << QString(20, ' ');
    QTest::newRow("configuration") << key::cfigname("NORTH") << "NORTH               ";
    QTest::newRow("colour") << key::color("WHITE") << "WHITE     ";
    QTest::newRow("colour too long is cut") << key::color("BRIGHTGREEN") << "BRIGHTGREE";
    QTest::newRow("side") << key::side("2") << "2";
    // An empty configuration still takes its 20 places; otherwise the colour would slide into the
    // wrong part of the key.
    QTest::newRow("tee") << key::tee("000101", "", "RED") << ("000101" + QString(20, ' ') + "RED       ");
    QTest::newRow("configuration of a course") << key::coursecfig("101", "EAST") << "101   EAST                ";
    // The widths add up to 6 + 20 + 10 + 1 = 37 characters, each part starting at a fixed position
    // whatever the lengths given.
    QTest::newRow("holes of a tee") << key::courseside("000101", "EAST", "RED", "1")
                                    << "000101EAST                RED       1";
    QTest::newRow("golfer's course") << key::plrcourse("000007", "000101") << "000007000101";
    // The golfer id is padded with blanks on the right, the round with zeros on the left. Zeros
    // keep text order equal to number order: round 9 as 000009 comes before round 42 as 000042.
    QTest::newRow("a round's holes") << store::holekey("7", 42) << "7     000042";
}

void tst_store::keys()
{
    QFETCH(QString, made);
    QFETCH(QString, expected);
    QCOMPARE(made, expected);
}

// The generated widths agree with the schema the store reads at run time.
void tst_store::fieldwidths_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("width");
    // The rows sample places where a generated list could slip: the first and last field of a
    // table, a decimal, a long text, a field after an index line, and the last table.
    QTest::newRow("first field") << fields::player::table << fields::player::player << fields::player::width::player;
    QTest::newRow("last field") << fields::player::table << fields::player::sortrec << fields::player::width::sortrec;
    QTest::newRow("decimal") << fields::scorehdr::table << fields::scorehdr::hiafter << fields::scorehdr::width::hiafter;
    QTest::newRow("text") << fields::courseinfo::table << fields::courseinfo::website << fields::courseinfo::width::website;
    QTest::newRow("padded") << fields::tees::table << fields::tees::cfigname << fields::tees::width::cfigname;
    QTest::newRow("after an index line") << fields::scoredet::table << fields::scoredet::lostball
                                         << fields::scoredet::width::lostball;
    QTest::newRow("last table") << fields::terminology::table << fields::terminology::term
                                << fields::terminology::width::term;
}

void tst_store::fieldwidths()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(int, width);
    // An unknown table or field gives a null pointer, so each is checked before it is used.
    const store::tabledef* t = store::table(table);
    QVERIFY(t);
    const store::field* f = t->findfield(field);
    QVERIFY2(f, qPrintable(table + "." + field));
    QCOMPARE(width, f->width);
}

// Marking a record hides it from reads while it stays on disk; packing removes it for good. The
// test follows one marked row through counting, fetching, seeking, copying and packing, and checks
// that its neighbours keep their record numbers.
void tst_store::marksandpack()
{
    fixture::database db;
    tableset s(db.folder());
    const qint64 a = fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}});
    const qint64 b = fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bea"}});
    const qint64 c = fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Cy"}, {"lastname", QString()}});
    QVERIFY(c > 0); // an empty text is stored as text, not refused as NULL
    QVERIFY(s.mark("player", b));
    QCOMPARE(s.scalar("SELECT count(*) FROM player")->toInt(), 2);
    QVERIFY(s.fetch("player", b).isabsent());
    bool found = true;
    // The marked record held exactly this key, yet the seek reports a miss and lands on 000003,
    // the next one still visible.
    QCOMPARE(s.seek("player", "player", "000002", &found), c); // nearest goes past the marked one
    QVERIFY(!found);
    // A temporary table made from a query leaves the marked row out as well: 2 rows, not 3.
    QVERIFY(s.intotemp("q", "SELECT firstname FROM player"));
    QCOMPARE(s.scalar("SELECT count(*) FROM temp.q")->toInt(), 2);
    // Still on disk until packed; pack needs an exclusive open.
    fixture::errors errs;
    QVERIFY(!s.pack("player"));
    QCOMPARE(errs.numberat(0), int(store::err_notexclusive));
    QVERIFY(s.open("player", tableset::exclusive));
    QVERIFY(s.pack("player"));
    // The main prefix addresses the stored table itself, so 2 here means the marked row has left
    // the disk and is not merely hidden.
    QCOMPARE(s.scalar("SELECT count(*) FROM main.player")->toInt(), 2);
    QCOMPARE(s.fetch("player", c)->value("firstname").toString(), QString("Cy")); // numbers stable
    QCOMPARE(s.fetch("player", a)->value("firstname").toString(), QString("Ann"));
    // Packing must leave each order of the table usable, since seeks and sorted lists depend on
    // them.
    for (const auto& o : store::table(u"player")->orders)
        QVERIFY(s.hasorder("player", o.name));
}

// A fetch tells a record that is gone from a store that failed; only the failure is reported.
void tst_store::fetchoutcomes()
{
    fixture::database db;
    tableset s(db.folder());
    const qint64 kept = fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}});
    const qint64 gone = fixture::put(s, "player", {{"player", "000002"}});
    QVERIFY(s.open("player"));
    QVERIFY(s.mark("player", gone));
    fixture::errors errs;

    const auto found = s.fetch("player", kept);
    QVERIFY(found.found());
    QCOMPARE(found->value("firstname").toString(), QString("Ann"));
    const auto marked = s.fetch("player", gone);
    QVERIFY(marked.isabsent());
    QVERIFY(!marked.isfailed());
    // An absent record can still be dereferenced and gives an empty row. It is isabsent() that
    // says the record is gone.
    QVERIFY(marked->isEmpty());
    QVERIFY(s.fetch("player", 999).isabsent());
    QVERIFY(errs.seen.empty());

    // An empty folder has no database in it, so every read through this set has to fail rather
    // than find nothing.
    QTemporaryDir nodata;
    tableset none(nodata.path() + "/");
    // Clears whatever making the set reported, so the count below belongs to the fetch alone.
    errs.seen.clear();
    const auto failed = none.fetch("player", kept);
    QVERIFY(failed.isfailed());
    QVERIFY(!failed.isabsent());
    QCOMPARE(int(errs.seen.size()), 1);
    // The set also keeps its latest failure, so a caller can ask for the reason after seeing
    // isfailed().
    QCOMPARE(none.lastfailure().number, int(store::err_nofile));
}

// A record's codes are stored as the tables hold them and read back as named values.
void tst_store::typedrows()
{
    fixture::database db;
    tableset s(db.folder());
    QVERIFY(s.open("scorehdr"));
    store::scorehdrrec h;
    h.round = 7;
    h.player = "000001";
    h.counted = false;
    h.sides = store::sides::back;
    // The number of holes follows from the side played: the back side gives 9, as the stored value
    // below confirms.
    h.holes = store::holes(h.sides);
    h.date = QDate(2024, 5, 1);
    // 35.25 lies exactly halfway between two tenths, and 35.3 is expected when it is read back.
    // Rounding halves to the even digit would give 35.2.
    h.rating = 35.25; // rounded to its one decimal on the way in
    h.wager = true;
    const qint64 rec = store::append(s, h);
    QVERIFY(rec > 0);
    const row stored = *s.fetch("scorehdr", rec);
    // The flag is not stored as such: counted = false becomes the posting type "0", and the back
    // side becomes the code 2.
    QCOMPARE(stored.value("posttype").toString(), QString("0"));
    QCOMPARE(stored.value("sides").toInt(), 2);
    QCOMPARE(stored.value("holes").toInt(), 9);
    QCOMPARE(stored.value("date").toString(), QString("2024-05-01"));
    QCOMPARE(stored.value("course").toString(), QString(6, ' ')); // padded even when blank

    const auto back = store::fetchas<store::scorehdrrec>(s, rec);
    QVERIFY(back.found());
    QCOMPARE(back->recno, rec);
    QVERIFY(!back->counted);
    QCOMPARE(back->sides, store::sides::back);
    QCOMPARE(back->date, QDate(2024, 5, 1));
    QCOMPARE(back->rating, 35.3);
    QVERIFY(back->wager);

    // A record some other writer left without a posting type does not count.
    QVERIFY(s.exec("UPDATE main.scorehdr SET posttype = ' ', sides = 5, date = NULL WHERE recno = ?", {rec}));
    // Values outside the known codes must read back as something defined: sides 5 becomes all, and
    // a NULL date an invalid QDate. Code using the record then need not handle unknown codes
    // itself.
    const auto odd = store::fetchas<store::scorehdrrec>(s, rec);
    QVERIFY(!odd->counted);
    QCOMPARE(odd->sides, store::sides::all);
    QVERIFY(!odd->date.isValid());
    // No record has been stored under the next number, so the typed fetch must say absent, just as
    // the plain one does.
    QVERIFY(store::fetchas<store::scorehdrrec>(s, rec + 1).isabsent());
}

// Two sets in one process stand for two parts of the same program. A clash between them is
// reported as err_inuse, while a table held by another program gives err_fileinuse, as
// otherprogramlock shows.
void tst_store::exclusiveopen()
{
    fixture::database db;
    tableset common(db.folder()), form(db.folder());
    QVERIFY(common.open("scorestat"));
    // Made after the first open, so entry 0 is the first refusal below. The checks by index depend
    // on no other failure being reported in between.
    fixture::errors errs;
    QVERIFY(!form.open("scorestat", tableset::exclusive));
    QCOMPARE(errs.numberat(0), int(store::err_inuse));
    QCOMPARE(errs.seen[0].table, QString("scorestat"));
    QVERIFY(form.open("scorestat")); // shared beside shared is fine
    // Both shared holds have to go before the exclusive open can succeed; either one alone would
    // block it.
    common.close("scorestat");
    form.close("scorestat");
    QVERIFY(form.open("scorestat", tableset::exclusive));
    QVERIFY(!common.open("scorestat"));
    QCOMPARE(errs.numberat(1), int(store::err_inuse));
    QVERIFY(!common.open("nosuchtable"));
    QCOMPARE(errs.numberat(2), int(store::err_nofile));
}

// A set that holds a table shared and is refused the exclusive open still holds it shared.
void tst_store::refusedupgradekeepsshared()
{
    fixture::database db;
    // Three sets are needed: one that tries to upgrade, one whose shared hold makes that fail, and
    // one that tests from outside what the first still holds.
    tableset wizard(db.folder()), lookup(db.folder()), rebuild(db.folder());
    QVERIFY(wizard.open("tees"));
    QVERIFY(lookup.open("tees"));
    fixture::errors errs;
    QVERIFY(!wizard.open("tees", tableset::exclusive));
    QCOMPARE(errs.numberat(0), int(store::err_inuse));
    lookup.close("tees");
    QVERIFY(wizard.isopen("tees"));
    // lookup has closed by now, so the shared hold kept by wizard is the only thing left that can
    // refuse this open. If the failed upgrade had dropped it, rebuild would get the table.
    QVERIFY(!rebuild.open("tees", tableset::exclusive));
    QCOMPARE(errs.numberat(1), int(store::err_inuse));
}

void tst_store::otherprogramlock()
{
    fixture::database db;
    QProcess child;
    child.start(exe, {"--hold", db.folder(), "player", "s"});
    // Waiting for the line matters: the child prints it only after its open succeeded, so from
    // here on the table is surely held.
    QVERIFY(child.waitForReadyRead(10000));
    QCOMPARE(child.readLine().trimmed(), QByteArray("ready"));
    tableset s(db.folder());
    fixture::errors errs;
    QVERIFY(!s.open("player", tableset::exclusive));
    QCOMPARE(errs.numberat(0), int(store::err_fileinuse));
    QVERIFY(s.open("courseinfo", tableset::exclusive)); // only that table is held
    // Ends the child's read loop. The second exclusive open waits for the process to finish,
    // because the hold lasts until then.
    child.closeWriteChannel();
    QVERIFY(child.waitForFinished(10000));
    QVERIFY(s.open("player", tableset::exclusive));
}

void tst_store::retry()
{
    fixture::database db;
    tableset a(db.folder()), b(db.folder());
    QVERIFY(a.open("tees", tableset::exclusive));
    fixture::errors errs(2); // retry twice, then give up
    QVERIFY(!b.open("tees"));
    // One first attempt plus two retries makes three reports; the third is declined and the open
    // gives up.
    QCOMPARE(int(errs.seen.size()), 3);
    // An open that fails names itself in the report as a USE statement with the table.
    QCOMPARE(errs.seen[2].statement, QString("USE tees"));
}

void tst_store::ids_data()
{
    QTest::addColumn<qint64>("counter");
    QTest::addColumn<QString>("id");
    QTest::newRow("12") << qint64(12) << "000012";
    QTest::newRow("1") << qint64(1) << "000001";
    QTest::newRow("999999") << qint64(999999) << "999999";
    // 1000000 has seven digits, but the id must stay six characters wide, so it comes out as
    // 000000.
    QTest::newRow("past 999999") << qint64(1000000) << "000000";
}

void tst_store::ids()
{
    QFETCH(qint64, counter);
    QFETCH(QString, id);
    QCOMPARE(store::idtext(counter), id);
}

// Follows the counter in control through a clash. The first golfer raises it to 1 and gets 000001.
// Then 000002 is put in by hand, so the next call raises the counter to 2, finds the id taken and
// adds no row.
void tst_store::newidinuse()
{
    fixture::database db;
    tableset s(db.folder());
    s.open("control");
    s.open("player");
    auto first = store::makenew(s, store::idkind::player);
    QCOMPARE(first.result, store::newid::added);
    QCOMPARE(first.id, QString("000001"));
    const row p = *s.fetch("player", first.recno);
    // A new golfer does not start blank; these values are filled in when the record is made.
    QCOMPARE(p.value("gender").toInt(), 1);
    QCOMPARE(p.value("startphi").toDouble(), 20.0);
    QCOMPARE(p.value("useesc").toInt(), 1);
    fixture::put(s, "player", {{"player", "000002"}}); // already there, e.g. from another copy
    auto second = store::makenew(s, store::idkind::player);
    QCOMPARE(second.result, store::newid::inuse);
    QCOMPARE(s.scalar("SELECT count(*) FROM player")->toInt(), 2);
    QCOMPARE(s.scalar("SELECT player FROM control")->toInt(), 2); // raised all the same
    // Because the counter stayed at 2, this call moves on to 3. Had it been set back after the
    // clash, each further call would meet 000002 again and no golfer could be added.
    QCOMPARE(store::makenew(s, store::idkind::player).id, QString("000003"));
    s.open("courseinfo");
    auto course = store::makenew(s, store::idkind::course);
    // Courses count separately from golfers, so the first course is 000001 although the golfer
    // counter already stands at 3.
    QCOMPARE(course.id, QString("000001"));
    QCOMPARE(s.fetch("courseinfo", course.recno)->value("config").toInt(), 1);
}

void tst_store::cascades()
{
    fixture::database db;
    tableset s(db.folder());
    for (auto t : {"player", "scorehdr", "scoredet", "scorestat", "plrcourse", "courseinfo", "coursecfig", "tees", "course", "control"})
        s.open(t);
    // Two golfers with identical data in all five tables, so that a deletion reaching too far
    // would show up as the second one missing.
    for (auto id : {"000001", "000002"}) {
        fixture::put(s, "player", {{"player", id}});
        fixture::put(s, "scorehdr", {{"player", id}, {"round", 1}, {"course", "000009"}});
        fixture::put(s, "scoredet", {{"player", id}, {"round", 1}, {"hole", 1}});
        fixture::put(s, "scorestat", {{"player", id}, {"round", 1}});
        fixture::put(s, "plrcourse", {{"player", id}, {"course", "000009"}});
    }
    QVERIFY(store::deleteplayer(s, "000001"));
    for (auto t : {"player", "scorehdr", "scoredet", "scorestat", "plrcourse"})
        QCOMPARE(column(s, QString("SELECT player AS v FROM %1").arg(t)), QStringList{"000002"});
    // Deleting a golfer raises the rebuild flag, because other stored figures may rest on the
    // rounds removed.
    QCOMPARE(s.scalar("SELECT rebuild FROM control")->toInt(), 1);

    // Lowers the flag again, so that the checks below show which of the next two deletions raises
    // it.
    s.exec("UPDATE main.control SET rebuild = 0");
    fixture::put(s, "courseinfo", {{"course", "000009"}, {"config", 2}});
    fixture::put(s, "coursecfig", {{"course", "000009"}, {"cfigname", "EAST"}});
    for (auto color : {"RED", "BLUE"}) {
        fixture::put(s, "tees", {{"course", "000009"}, {"cfigname", "EAST"}, {"color", color}});
        // Two colours with two sides each make four rows in course. Deleting the red tee takes its
        // two and leaves the two blue ones.
        for (auto side : {"1", "2"})
            fixture::put(s, "course", {{"course", "000009"}, {"cfigname", "EAST"}, {"color", color}, {"side", side}});
    }
    QVERIFY(store::deletetee(s, "000009", "EAST", "RED"));
    QCOMPARE(column(s, "SELECT color AS v FROM tees"), QStringList{"BLUE      "});
    QCOMPARE(s.scalar("SELECT count(*) FROM course")->toInt(), 2);
    // Deleting a tee leaves the rebuild flag alone, unlike deleting a golfer or a whole course.
    QCOMPARE(s.scalar("SELECT rebuild FROM control")->toInt(), 0);
    QVERIFY(store::deletecourse(s, "000009"));
    for (auto t : {"courseinfo", "tees", "course", "plrcourse"})
        QCOMPARE(s.scalar(QString("SELECT count(*) FROM %1").arg(t))->toInt(), 0);
    // deletecourse leaves the row in coursecfig where it is, and the round headers too.
    QCOMPARE(s.scalar("SELECT count(*) FROM coursecfig")->toInt(), 1);
    QCOMPARE(s.scalar("SELECT count(*) FROM scorehdr")->toInt(), 1); // the other golfer's round stays
    QCOMPARE(s.scalar("SELECT rebuild FROM control")->toInt(), 1);
}

void tst_store::halfwaytransaction()
{
    fixture::database db;
    tableset s(db.folder());
    s.open("scorehdr");
    fixture::errors errs;
    {
        // Never committed: leaving the block destroys it, and that undoes the header appended
        // before the failing step.
        store::transaction t(s);
        QVERIFY(t.ok());
        QVERIFY(s.append("scorehdr", {{"player", "000001"}, {"round", 1}}) > 0);
        QCOMPARE(s.append("scoredet", {{"player", "000001"}}), 0); // not open: fails halfway
    }
    QCOMPARE(errs.numberat(0), int(store::err_notopen));
    QCOMPARE(s.scalar("SELECT count(*) FROM main.scorehdr")->toInt(), 0);
    // Nested: an inner rollback undoes the outer work too.
    QVERIFY(s.begin());
    s.append("scorehdr", {{"player", "000001"}, {"round", 1}});
    QVERIFY(s.begin());
    s.rollback();
    // The outer commit has to report failure, since the inner rollback has already discarded the
    // work it would have kept.
    QVERIFY(!s.commit());
    QCOMPARE(s.scalar("SELECT count(*) FROM main.scorehdr")->toInt(), 0);
}

// A step that fails inside a transaction fails every commit around it, whether or not the step
// rolled back itself.
void tst_store::failedinnerstep()
{
    fixture::database db;
    tableset s(db.folder());
    s.open("scorehdr");
    fixture::errors errs;
    QVERIFY(s.begin());
    QVERIFY(s.append("scorehdr", {{"player", "000001"}, {"round", 1}}) > 0);
    QVERIFY(s.begin());
    QCOMPARE(s.append("scoredet", {{"player", "000001"}}), 0); // not open: the step fails
    // The append returned 0 and nothing was rolled back by hand, yet the commit must refuse: the
    // set remembers that a step inside the transaction failed.
    QVERIFY(!s.commit());
    QVERIFY(s.begin()); // a sibling step that itself goes well
    QVERIFY(s.append("scorehdr", {{"player", "000001"}, {"round", 2}}) > 0);
    // This step's own append succeeded, but it sits inside the outer transaction that already
    // failed, so its commit fails as well.
    QVERIFY(!s.commit());
    QVERIFY(!s.commit());
    // Three begins are matched by three commits, though all three failed. A failed commit still
    // closes its level; otherwise the next transaction would be nested in a dead one.
    QVERIFY(!s.intransaction());
    QCOMPARE(s.scalar("SELECT count(*) FROM main.scorehdr")->toInt(), 0);
    // The next transaction starts clean.
    {
        store::transaction t(s);
        QVERIFY(s.append("scorehdr", {{"player", "000001"}, {"round", 3}}) > 0);
        QVERIFY(t.commit());
    }
    QCOMPARE(s.scalar("SELECT count(*) FROM main.scorehdr")->toInt(), 1);
    // Only the append itself is reported. The commits refused because of it return false without
    // adding reports.
    QCOMPARE(int(errs.seen.size()), 1);
}

// Another program holds the database while the set connects: the lock is offered for retry, and
// Yes connects once it is free. Declined, the set is not connected, and later statements connect
// again instead of calling the database missing.
// A failure that work handling its own errors expects says nothing about the opening around it;
// one the handler declines still stops the opening.
void tst_store::quietinsideopening()
{
    fixture::database db;
    tableset s(db.folder());
    fixture::errors errs;
    store::opening watch;
    {
        // While this is alive the failure goes to it and not to the handler in errs; last() then
        // holds the text. The block ends its life before the same append is tried again.
        store::ownerrors quiet;
        QCOMPARE(s.append("scorehdr", {{"player", "000001"}}), 0); // not open
        QVERIFY(!quiet.last().isEmpty());
    }
    QVERIFY(!watch.failed());
    QVERIFY(errs.seen.empty());
    QCOMPARE(s.append("scorehdr", {{"player", "000001"}}), 0);
    // The same failing append, now without the inner object, reaches the handler, which declines
    // to retry, and the opening counts as failed.
    QVERIFY(watch.failed());
    QCOMPARE(int(errs.seen.size()), 1);
}

void tst_store::lockedatconnect()
{
    fixture::database db;
    fixture::exclusiveholder other(db.path("golfdata.dbc"));
    QVERIFY(other.holding());
    {
        // The handler frees the database and answers true, which means try again, so the second
        // attempt meets no lock. The set has to be made inside the same block, because connecting
        // already happens in its constructor.
        fixture::errors errs([&](const store::error&) {
            other.release();
            return true;
        });
        tableset s(db.folder());
        QVERIFY(s.valid());
        QCOMPARE(int(errs.seen.size()), 1);
        QCOMPARE(errs.numberat(0), int(store::err_recinuse));
        QVERIFY(s.open("player"));
        QCOMPARE(s.scalar("SELECT count(*) FROM control")->toInt(), 1);
    }
    fixture::exclusiveholder again(db.path("golfdata.dbc"));
    QVERIFY(again.holding());
    // This handler answers no. The holder stays in place, and the set below is left unconnected.
    fixture::errors errs;
    tableset s(db.folder());
    QVERIFY(!s.valid());
    QCOMPARE(errs.numberat(0), int(store::err_recinuse));
    QVERIFY(!s.scalar("SELECT count(*) FROM control"));
    QCOMPARE(errs.numberat(1), int(store::err_recinuse));
    // The report names the statement the caller ran, even though it was the connecting in front of
    // it that failed.
    QCOMPARE(errs.seen[1].statement, QString("SELECT count(*) FROM control"));
    again.release();
    // The same set connects by itself once the lock is gone; nobody has to make a new one.
    QCOMPARE(s.scalar("SELECT count(*) FROM control")->toInt(), 1);
    QVERIFY(s.valid());
    QVERIFY(s.open("courseinfo"));
    // Still the two reports from before the release: connecting late adds none.
    QCOMPARE(int(errs.seen.size()), 2);
}

// A database that is not there yet when the set is made: once it appears, the next statement
// connects and runs, whichever way it reads.
void tst_store::missingatconnect()
{
    // Serves only as the source of a good database file to copy; the sets below work on the other
    // folder.
    fixture::database db;
    QTemporaryDir folder;
    fixture::errors errs;
    tableset s(folder.path());
    QVERIFY(!s.valid());
    QCOMPARE(errs.numberat(0), int(store::err_nofile));
    QVERIFY(QFile::copy(db.path("golfdata.dbc"), folder.filePath("golfdata.dbc")));
    QCOMPARE(s.scalar("SELECT count(*) FROM control")->toInt(), 1);
    QVERIFY(s.valid());
    QCOMPARE(int(errs.seen.size()), 1);

    // The folder itself does not exist yet when this set is made, which accounts for the second
    // report.
    tableset t(folder.path() + "/none");
    QVERIFY(QDir().mkdir(folder.filePath("none")));
    QVERIFY(QFile::copy(db.path("golfdata.dbc"), folder.filePath("none/golfdata.dbc")));
    int rows = 0;
    // The first set recovered through scalar(); this one goes through each(), so both ways of
    // reading are shown to connect first.
    QVERIFY(t.each("SELECT recno FROM control", {}, [&](const QSqlQuery&) { ++rows; }));
    QCOMPARE(rows, 1);
    QCOMPARE(int(errs.seen.size()), 2);
}

// Whatever statement meets a database another program holds, it is a record lock (109) offered
// for retry, never a missing table.
void tst_store::lockedwhilerunning_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("open") << "open";
    QTest::newRow("select") << "select";
    QTest::newRow("append") << "append";
}

void tst_store::lockedwhilerunning()
{
    QFETCH(QString, what);
    fixture::database db;
    tableset s(db.folder());
    // Opened before the lock is taken, so that select and append meet the lock in the statement
    // itself. The open case uses another table for the same reason.
    QVERIFY(s.open("tees"));
    fixture::exclusiveholder other(db.path("golfdata.dbc"));
    QVERIFY(other.holding());
    fixture::errors errs([&](const store::error&) {
        other.release();
        return true;
    });
    if (what == "open")
        QVERIFY(s.open("courseinfo"));
    else if (what == "select")
        QCOMPARE(s.scalar("SELECT count(*) FROM tees")->toInt(), 0);
    else
        QVERIFY(s.append("tees", {{"course", "000001"}, {"color", "RED"}}) > 0);
    // One report and one retry must be enough. More would mean the lock was met again after its
    // release.
    QCOMPARE(int(errs.seen.size()), 1);
    QCOMPARE(errs.numberat(0), int(store::err_recinuse));
}

void tst_store::killedwriter()
{
    fixture::database db;
    QProcess child;
    child.start(exe, {"--writer", db.folder()});
    QVERIFY(child.waitForReadyRead(10000));
    // Leaves the child time to commit some rounds; the kill then lands at an arbitrary point,
    // quite likely in the middle of one. SIGKILL cannot be caught, so no destructor gets to roll
    // back.
    QTest::qWait(700);
    ::kill(child.processId(), SIGKILL);
    QVERIFY(child.waitForFinished(10000));
    tableset s(db.folder());
    // The first read after the kill makes SQLite discard what the unfinished transaction left
    // behind.
    QCOMPARE(s.scalar("PRAGMA integrity_check")->toString(), QString("ok"));
    const int rounds = s.scalar("SELECT count(*) FROM scorehdr")->toInt();
    QVERIFY(rounds > 0);
    // Each committed header brings exactly 18 holes, so 25 headers would need 450 rows. Any other
    // count means half a round got through.
    QCOMPARE(s.scalar("SELECT count(*) FROM scoredet")->toInt(), rounds * 18);
    QCOMPARE(s.scalar("SELECT max(round) FROM scorehdr")->toInt(), rounds);
}

void tst_store::twoprogramsadding()
{
    fixture::database db;
    QProcess a, b;
    a.start(exe, {"--adder", db.folder()});
    b.start(exe, {"--adder", db.folder()});
    QVERIFY(a.waitForFinished(30000));
    QVERIFY(b.waitForFinished(30000));
    QCOMPARE(a.exitCode(), 0);
    QCOMPARE(b.exitCode(), 0);
    tableset s(db.folder());
    QCOMPARE(s.scalar("SELECT count(DISTINCT player) FROM player")->toInt(), 80);
    // The counter equals the number of golfers, so the two programs neither shared an id nor
    // skipped one.
    QCOMPARE(s.scalar("SELECT player FROM control")->toInt(), 80);
}

void tst_store::rounding_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("places");
    QTest::addColumn<double>("expected");
    QTest::newRow("5.65") << 5.65 << 1 << 5.7;
    QTest::newRow("-5.65") << -5.65 << 1 << -5.7;
    // As a double, 2.675 is slightly less than its decimal form, so rounding the exact binary
    // value would give 2.67. The expected 2.68 is what a person gets on paper.
    QTest::newRow("2.675") << 2.675 << 2 << 2.68;
    QTest::newRow("0.5") << 0.5 << 0 << 1.0;
    // Halves go away from zero on both sides: 0.5 becomes 1 and -0.5 becomes -1.
    QTest::newRow("-0.5") << -0.5 << 0 << -1.0;
    QTest::newRow("1.04") << 1.04 << 1 << 1.0;
    QTest::newRow("99.95") << 99.95 << 1 << 100.0;
    QTest::newRow("tiny") << 0.00004 << 1 << 0.0;
}

void tst_store::rounding()
{
    QFETCH(double, value);
    QFETCH(int, places);
    QFETCH(double, expected);
    // QCOMPARE allows doubles a tiny relative difference, so a result need not match the literal
    // to the last bit.
    QCOMPARE(decimal::round(value, places), expected);
}

void tst_store::freetables()
{
    fixture::database db;
    tableset s(db.folder());
    fixture::put(s, "tees", {{"course", "000001"}, {"color", "RED"}, {"rating", 70.15}});
    const qint64 gone = fixture::put(s, "tees", {{"course", "000001"}, {"color", "BLUE"}});
    s.mark("tees", gone);
    // Taken before any work table is written, with hidden files included, so that the last check
    // also notices a leftover temporary file.
    QStringList files = QDir(db.folder()).entryList(QDir::Files | QDir::Hidden);
    const QString backup = db.path("oldtees.dbf");
    QVERIFY(s.copyto("tees", backup));
    QVERIFY(s.copyto("tees", backup)); // replaces the older copy
    QVERIFY(s.attach(backup, "b"));
    // The table inside the file is named after the file, here oldtees. It holds one row, as the
    // marked blue tee is not copied.
    QCOMPARE(s.scalar("SELECT count(*) FROM b.oldtees")->toInt(), 1);
    QCOMPARE(s.scalar("SELECT rating FROM b.oldtees")->toDouble(), 70.2); // rounded on the way in
    s.detach("b");
    QVERIFY(s.queryto(db.path("P000001.dbf"), "SELECT course, color FROM tees WHERE course = ?", {"000001"}));
    QVERIFY(s.attach(db.path("P000001.dbf"), "w"));
    QCOMPARE(s.scalar("SELECT color FROM w.P000001")->toString(), QString("RED       "));
    s.detach("w");
    files << "P000001.dbf" << "oldtees.dbf";
    // QDir lists names without regard to case by default, so the expected list has to be sorted
    // the same way to compare equal.
    files.sort(Qt::CaseInsensitive);
    QCOMPARE(QDir(db.folder()).entryList(QDir::Files | QDir::Hidden), files); // nothing else left beside them
}

void tst_store::freetablekept_data()
{
    QTest::addColumn<bool>("kill");
    QTest::newRow("the build fails midway") << false;
    QTest::newRow("the writer is killed") << true;
}

// A work table that cannot be made whole leaves the older file as it was.
void tst_store::freetablekept()
{
    QFETCH(bool, kill);
    fixture::database db;
    tableset s(db.folder());
    const QString path = db.path("spread.dbf");
    QVERIFY(s.queryto(path, "SELECT 1 AS n UNION ALL SELECT 2"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The older file is kept byte for byte, to be compared after the failed rebuild.
    const QByteArray before = f.readAll();
    f.close();
    const QStringList files = QDir(db.folder()).entryList(QDir::Files | QDir::Hidden);
    if (kill) {
        QProcess child;
        child.start(exe, {"--freewriter", db.folder(), path});
        QVERIFY(child.waitForReadyRead(10000));
        QTest::qWait(400);
        // Guards the test itself: had the child finished within the wait, the file would rightly
        // have been replaced and the kill would prove nothing.
        QCOMPARE(child.state(), QProcess::Running); // still writing
        ::kill(child.processId(), SIGKILL);
        QVERIFY(child.waitForFinished(10000));
    } else {
        // For n = 1 the sum falls one below the 64-bit range, so SQLite goes on with a
        // floating-point number and abs() works. For n = 2 it lands exactly on
        // -9223372036854775808, whose absolute value does not fit an integer, and the query fails.
        fixture::errors errs;
        // The second row's abs() of the least integer fails once the first row is written.
        QVERIFY(!s.queryto(path, "WITH RECURSIVE c(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM c WHERE n < 3) "
                                 "SELECT n, abs(n - 9223372036854775807 - 3) AS x FROM c"));
        QCOMPARE(int(errs.seen.size()), 1);
        QCOMPARE(errs.numberat(0), int(store::err_sql));
        // Compared only in this case: a killed writer gets no chance to remove what it had begun.
        QCOMPARE(QDir(db.folder()).entryList(QDir::Files | QDir::Hidden), files); // nothing left beside it
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    // Equal bytes show the file was untouched; reading 1 and 2 back shows it still opens as a
    // table.
    QVERIFY(s.attach(path, "w"));
    QCOMPARE(column(s, "SELECT n AS v FROM w.spread ORDER BY n"), QStringList({"1", "2"}));
    s.detach("w");
}

// Widths count characters: one outside the Basic Multilingual Plane (two UTF-16 units) is one
// character and is kept whole or not at all; what is stored is valid UTF-8 that any tool reads.
void tst_store::textwidths_data()
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // U+1F600
    // A QChar holds one UTF-16 unit, so this is a high surrogate without its partner and has no
    // valid UTF-8 form.
    const QString high(QChar(0xD83D));                            // half of it, alone
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    // The field holds 40 characters. 39 letters and the symbol fill it exactly, though they take
    // 41 UTF-16 units, so a limit counted in units would cut the symbol in half.
    QTest::newRow("fits with its last character") << "scorehdr" << "coursename" << QString(39, 'a') + smile << QString(39, 'a') + smile;
    QTest::newRow("cut before it") << "scorehdr" << "coursename" << QString(40, 'a') + smile << QString(40, 'a');
    QTest::newRow("cut after it") << "scorehdr" << "coursename" << smile + QString(40, 'a') << smile + QString(39, 'a');
    // The colour is 10 characters wide: the symbol and RED make 4, so 6 blanks follow. Counted in
    // UTF-16 units there would be one blank too few.
    QTest::newRow("padded by characters") << "tees" << "color" << smile + "RED" << smile + "RED      ";
    QTest::newRow("padded, cut") << "tees" << "color" << QString(9, 'B') + smile + "X" << QString(9, 'B') + smile;
    QTest::newRow("lone half dropped") << "scorehdr" << "coursename" << "Oak" + high + "Run" << "OakRun";
    // Notes are neither cut nor padded, but the lone half is still dropped from them.
    QTest::newRow("notes keep their length") << "scorehdr" << "notes" << QString(500, 'n') + smile + high << QString(500, 'n') + smile;
}

void tst_store::textwidths()
{
    QFETCH(QString, table);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, stored);
    fixture::database db;
    tableset s(db.folder());
    const qint64 r = fixture::put(s, table, {{field, value}});
    QVERIFY(r > 0);
    // Reads the value in three ways: as text, as SQLite's count of characters, and as raw stored
    // bytes. The bytes would reveal bad UTF-8 that reading it as text might hide.
    const QString sql = QStringLiteral("SELECT %1 AS v, length(%1) AS n, CAST(%1 AS BLOB) AS b FROM %2 WHERE recno = ?").arg(field, table);
    const row got = s.selectone(sql, {r}).value();
    QCOMPARE(got.value("v").toString(), stored);
    // toUcs4 gives one element per character, which matches what length() counts; QString::size()
    // would count the symbol twice.
    QCOMPARE(got.value("n").toInt(), int(stored.toUcs4().size()));
    QCOMPARE(got.value("b").toByteArray(), stored.toUtf8());
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    exe = app.applicationFilePath();
    // Checked before Qt Test sees the arguments, since it would reject these modes as unknown
    // options. The modes are listed in full because childmain treats any other one as the writer,
    // which never returns.
    if (args.size() > 1 && args[1].startsWith("--") && (args[1] == "--hold" || args[1] == "--writer" || args[1] == "--adder" ||
                                                      args[1] == "--freewriter"))
        return childmain(args);
    tst_store t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_store.moc"
