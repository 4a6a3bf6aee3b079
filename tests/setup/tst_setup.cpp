// The setup form and its driving-distance run, against a web server of the test's own.
#include "controls.h"
#include "fixture.h"
#include "scripted.h"
#include "webserver.h"

#include "core/globals.h"
#include "app/opens.h"
#include "core/startup.h"
#include "core/workspace.h"
#include "forms/shell/courselinks.h"
#include "forms/shell/distances.h"
#include "forms/shell/setup.h"
#include "forms/shell/setupsplash.h"
#include "core/install.h"
#include "platform/internetstate.h"
#include "platform/webpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using fixture::control;
using fixture::webserver;
using messages::answer;

namespace {

// The value a setting has in the settings file, "" when the file or the line is missing.
QString saved(const QString& name)
{
    // A matching line is the name, a blank, a second field, a blank and then the value. section()
    // from field 2 to the end keeps blanks inside the value, so "Glen Ellyn" comes back whole. The
    // blank added to the name in startsWith() keeps a longer name that merely begins alike from
    // matching.
    QFile f(globals::get().zzlocal + QStringLiteral("ploom.mem"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(name + QLatin1Char(' ')))
            return line.section(QLatin1Char(' '), 2);
    return {};
}

// Tells "nothing was saved at all" from "an empty value was saved", which saved() alone cannot. It
// works because init() points zzlocal at the test's own database folder.
bool settingsfile() { return QFile::exists(globals::get().zzlocal + QStringLiteral("ploom.mem")); }

// A page of the map service that gives a distance the way the service writes it.
QByteArray mappage(const char* distance)
{
    // The distance follows the colon directly, so callers bring their own leading blank, as in " 5
    // miles". That blank counts toward the 12 characters distances::miles() looks at.
    return QByteArrayLiteral("<html><body>Total Estimated Time: 20 minutes<br>Total Distance:") + distance +
           QByteArrayLiteral("<br></body></html>");
}

// The enabled check matters because click() on a disabled button silently does nothing. The
// button's slots run before this returns, so any answer for a message box must be queued
// beforehand. A failed QVERIFY here leaves only this helper; the test is marked failed but its
// next line still runs.
void click(QWidget* form, const char* name)
{
    auto* b = control<QAbstractButton>(form, QLatin1String(name));
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

// Finds a window by its type, for forms the program opens itself and the test holds no pointer to.
// Hidden ones are passed over, so a form that was closed but not yet deleted does not count.
template <class T> T* opened()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

// Drives the setup form against a database, message boxes, an error log and a web server made anew
// for each test and each data row. A test queues the server's replies and the box answers first,
// then presses buttons, then compares the stored miles, the requests, the boxes shown and the
// settings file. cleanup() also fails a test that leaves an answer unused or an error unexpected.
class tst_setup : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::database> m_db;
    // Answers are used up in the order they were queued; the boxes that came up are kept in shown,
    // titles() and texts(), the first at index 0.
    std::unique_ptr<fixture::scripted> m_boxes;
    // Errors the program reported during the test. One left in seen fails the test in cleanup().
    std::unique_ptr<fixture::errors> m_errors;
    // Replies are queued like the box answers, one per request, and targets records each request
    // as it arrives. A silent() reply holds its request open until release() or the deadline.
    std::unique_ptr<webserver> m_web;
    std::vector<bool> m_pictures; // what the form asked of the main window's background

    // Courses A, B, C... in stored order, each with the distance 42 to see what a run leaves.
    void courses(const QStringList& names)
    {
        // The number is raised in the first field and reused for the address, so the first course
        // is "000001" at "1 Fairway Drive". The order of the fields therefore matters: an address
        // placed before the course number would be one behind.
        store::tableset s(m_db->folder());
        int n = 0;
        for (const QString& name : names)
            fixture::put(s, QStringLiteral("courseinfo"),
                         {{"course", QStringLiteral("%1").arg(++n, 6, 10, QLatin1Char('0'))},
                          {"name", name},
                          {"addr1", QStringLiteral("%1 Fairway Drive").arg(n)},
                          {"city", "Glen Ellyn"},
                          {"state", "IL"},
                          {"zip", "60137"},
                          {"miles", 42}});
    }
    QList<double> stored()
    {
        // Reads through a tableset of its own, so the list shows what reached the database and not
        // what the form holds. A failed select gives an empty list, which then fails the caller's
        // comparison.
        store::tableset s(m_db->folder());
        QList<double> out;
        const auto rows = s.select(QStringLiteral("SELECT miles FROM courseinfo ORDER BY recno"));
        for (const store::row& r : rows.value_or(std::vector<store::row>{}))
            out << r.value(QStringLiteral("miles")).toDouble();
        return out;
    }
    // Shows the form without a modal loop, so the test goes on at once and can press its buttons.
    // The caller owns it, and a local pointer destroys it before cleanup() runs.
    std::unique_ptr<setup> form(const char* mode = "M")
    {
        auto f = std::make_unique<setup>(QString::fromLatin1(mode));
        f->show();
        return f;
    }
    // Clicks "Set driving distances" and waits for the run to end (the answers are queued).
    void rundistances(setup& f)
    {
        // The click may show the offer to start, so its answer must already be queued.
        click(&f, "setmiles");
        // The text is checked as well as running() because a run begins with "Starting Process"
        // and does its first step only from the event loop. Ten seconds leave ample room for the
        // failed tries, each of which lasts 400 ms at most under init()'s deadline.
        QTRY_VERIFY_WITH_TIMEOUT(!f.running() && progress(f) != QLatin1String("Starting Process"), 10000);
    }
    static QString progress(setup& f) { return control<QLabel>(&f, QStringLiteral("progress"))->text(); }

private slots:
    // Runs before each test and again before each row of a data-driven one. The database comes
    // first because both folder settings point into it, and the server must exist before its
    // address can be given to distances.
    void init()
    {
        globals& g = globals::get();
        g.reset();
        m_db = std::make_unique<fixture::database>();
        g.z_data = m_db->folder();
        g.zzlocal = m_db->folder();
        m_boxes = std::make_unique<fixture::scripted>();
        m_errors = std::make_unique<fixture::errors>();
        m_web = std::make_unique<webserver>();
        distances::sethost(m_web->host());
        // Short, so that replies that never come fail quickly. Tests that hold a request open on
        // purpose raise it to 20000.
        platform::setfetchtimeout(400);
        // Stands in for the machine's real connection state, so the tests do not depend on it: 1
        // lets a run start, while 0, as in offline(), stops it.
        setinternetstate([] { return 1; });
        m_pictures.clear();
        workspace::setpicturehandler([this](bool on) { m_pictures.push_back(on); });
    }
    void cleanup()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        // A test that provokes an error on purpose has to clear seen itself, as writefails() does.
        QVERIFY2(m_errors->seen.empty(), m_errors->seen.empty() ? "" : qPrintable(m_errors->seen.front().message));
        // An answer left over means a question the test expected was never asked.
        QCOMPARE(m_boxes->left(), 0);
        workspace::setpicturehandler({});
        setinternetstate({});
        platform::setfetchtimeout(0);
        distances::sethost({});
        m_web.reset();
        m_errors.reset();
        m_boxes.reset();
        m_db.reset();
        globals::get().reset();
    }

    void fetch_data();
    void fetch();
    void fetchrefused();
    void deadline_data();
    void deadline();
    void miles_data();
    void miles();
    void storedmiles_data();
    void storedmiles();
    void requesttarget();
    void replies();
    void retried();
    void trickled();
    void progressline();
    void abort();
    void offline();
    void declined();
    void exitduringrun();
    void writefails();
    void saveandexit();
    void savefails();
    void useimage();
    void rightclick();
    void firstrun_data();
    void firstrun();
    void firstrunfromstartup();
};

// One page fetch: only a whole page with a success status is handed on.
void tst_setup::fetch_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("ok");
    const QByteArray large(100000, 'x');
    QTest::newRow("page") << int(webserver::reply::page) << 200 << QByteArray("Distance: 5 miles") << true;
    QTest::newRow("larger than one piece") << int(webserver::reply::page) << 200 << large << true;
    // The limit is inclusive: exactly pagelimit bytes pass, and one byte more fails the whole
    // fetch instead of handing on a shortened page.
    QTest::newRow("at the limit") << int(webserver::reply::page) << 200 << QByteArray(platform::pagelimit, 'x') << true;
    QTest::newRow("beyond the limit") << int(webserver::reply::page) << 200 << QByteArray(platform::pagelimit + 1, 'x')
                                      << false;
    // The body holds a perfectly readable distance, so only the status can be what refuses it.
    QTest::newRow("not found") << int(webserver::reply::page) << 404 << QByteArray("Distance: 5 miles") << false;
    QTest::newRow("server error") << int(webserver::reply::page) << 500 << QByteArray("Distance: 5 miles") << false;
    // The distance stands at the very start, ahead of 100000 filler bytes, so the row shows that a
    // broken page is refused even when the useful part may have arrived.
    QTest::newRow("cut off") << int(webserver::reply::cut) << 200 << QByteArray("Distance: 5 miles" + large) << false;
    // Ends through the 400 ms deadline set in init(), well inside the 5 seconds the test waits.
    QTest::newRow("no answer") << int(webserver::reply::silent) << 200 << QByteArray() << false;
}

void tst_setup::fetch()
{
    QFETCH(int, how);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, ok);
    m_web->answer({webserver::reply::kind(how), status, body});
    platform::pagefetch f;
    QSignalSpy done(&f, &platform::pagefetch::done);
    f.get(QUrl(m_web->host() + QStringLiteral("/page")));
    QVERIFY(done.wait(5000));
    const auto p = done.at(0).at(0).value<platform::page>();
    QCOMPARE(p.ok, ok);
    // A failed fetch must hand on no part of the body, so that no caller can read a distance from
    // it by mistake. It explains itself in problem instead, which is empty exactly when ok is
    // true.
    QCOMPARE(p.body, ok ? body : QByteArray());
    QCOMPARE(p.problem.isEmpty(), ok);
    // One request only: the fetch does not try again by itself. The second try seen in retried()
    // belongs to the distance run.
    QCOMPARE(m_web->targets, QStringList{QStringLiteral("/page")});
    QVERIFY(!done.wait(100)); // once only
}

// Refused without a request: a closed port, and addresses that are no web pages.
void tst_setup::fetchrefused()
{
    // The address has to be taken while the server still listens; after stop() the same port
    // refuses connections.
    const QString closed = m_web->host();
    m_web->stop();
    for (const QString& address : {closed + QStringLiteral("/page"), QStringLiteral("file:///etc/passwd"),
                                   QStringLiteral("ftp://127.0.0.1/page"), QStringLiteral("http:///nohost")}) {
        platform::pagefetch f;
        QSignalSpy done(&f, &platform::pagefetch::done);
        f.get(QUrl(address));
        // wait() counts only signals that arrive while it waits. Even an address refused outright
        // must therefore report through the event loop and not from inside get(), or this would
        // time out.
        QVERIFY2(done.wait(5000), qPrintable(address));
        QVERIFY2(!done.at(0).at(0).value<platform::page>().ok, qPrintable(address));
    }
    QVERIFY(m_web->targets.isEmpty());
}

// The timeout is the whole request's deadline: a page that trickles in a byte at a time fails
// once it is up, however often a byte arrives.
void tst_setup::deadline_data()
{
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("every");
    QTest::addColumn<bool>("ok");
    // 10 bytes at 10 ms take about 100 ms, inside the 400 ms allowed. The next row needs 20
    // seconds, yet its gaps of 20 ms are so short that a timeout restarted by each byte would
    // never fire.
    QTest::newRow("whole before the deadline") << 10 << 10 << true;
    QTest::newRow("a byte every 20 ms for 20 s") << 1000 << 20 << false;
}

void tst_setup::deadline()
{
    QFETCH(int, bytes);
    QFETCH(int, every);
    QFETCH(bool, ok);
    const QByteArray body(bytes, 'x');
    m_web->trickle(body, every);
    platform::pagefetch f;
    QSignalSpy done(&f, &platform::pagefetch::done);
    QElapsedTimer clock;
    clock.start();
    f.get(QUrl(m_web->host() + QStringLiteral("/page")));
    QVERIFY(done.wait(5000));
    const auto p = done.at(0).at(0).value<platform::page>();
    QCOMPARE(p.ok, ok);
    QCOMPARE(p.body, ok ? body : QByteArray());
    if (!ok) {
        // With the 400 ms deadline the failure must fall between 350 and 1900 ms. The 50 ms below
        // allow for timer inaccuracy; the upper bound is far from the 20 seconds the whole page
        // would take.
        QVERIFY2(clock.elapsed() >= platform::fetchtimeout() - 50, qPrintable(QString::number(clock.elapsed())));
        QVERIFY2(clock.elapsed() < platform::fetchtimeout() + 1500, qPrintable(QString::number(clock.elapsed())));
    }
    QVERIFY(!done.wait(100)); // once only
}

// The rows pin down the rule: take the 12 characters after the first "Distance:", look for "mile"
// wholly inside them, and read what stands before it as the number. Without "mile" the distance is
// unknown; with "mile" but no number it is 0.
void tst_setup::miles_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<double>("miles");
    QTest::newRow("blank, number, blank, miles") << "<br>Distance: 12.3 miles" << 12.3;
    // The closing tag uses up 4 of the 12 characters, so the window is "</b> 12.3 mi" and "mile"
    // is cut short.
    QTest::newRow("a tag in between") << "<b>Distance:</b> 12.3 miles" << distances::unknown;
    QTest::newRow("mile directly after") << "Distance:mile" << 0.0;
    QTest::newRow("no number before mile") << "Distance: about mile" << 0.0;
    // 3 blanks, 5 characters of number and 4 of "mile" make exactly 12. The next row has one blank
    // more, which pushes the last letter out.
    QTest::newRow("mile ends the 12 characters") << "Distance:   123.5mile" << 123.5;
    QTest::newRow("mile one beyond") << "Distance:    123.5mile" << distances::unknown;
    QTest::newRow("mile beyond the 12 characters") << "Distance:           5 miles" << distances::unknown;
    QTest::newRow("no Distance:") << "Total: 12.3 miles" << distances::unknown;
    QTest::newRow("case counts") << "distance: 12.3 miles" << distances::unknown;
    QTest::newRow("kilometres") << "Distance: 19.8 km" << distances::unknown;
    // The window after the first match is " n/a. Distan"; the search does not move on to the 7
    // miles behind the second one.
    QTest::newRow("only the first Distance: counts") << "Distance: n/a. Distance: 7 miles" << distances::unknown;
    QTest::newRow("empty page") << "" << distances::unknown;
}

void tst_setup::miles()
{
    QFETCH(QString, page);
    QFETCH(double, miles);
    QCOMPARE(distances::miles(page), miles);
}

// What a page's distance leaves in miles, which holds 0 to 9999.9: one that is negative or does not
// fit is not found.
void tst_setup::storedmiles_data()
{
    QTest::addColumn<QByteArray>("distance");
    QTest::addColumn<double>("miles");
    QTest::newRow("the largest") << QByteArray(" 9999.9 miles") << 9999.9;
    // No blank before "mile" here: one blank, 7 characters of number and 4 of "mile" just fill the
    // window of 12. With another blank the row would test the window and not the rounding.
    QTest::newRow("rounds down to the largest") << QByteArray(" 9999.94mile") << 9999.9;
    // Rounds to 10000.0, so the range has to be checked on the rounded value, not on the one read.
    QTest::newRow("rounds up beyond it") << QByteArray(" 9999.95mile") << distances::unknown;
    QTest::newRow("five whole places") << QByteArray(" 10000 miles") << distances::unknown;
    QTest::newRow("six whole places") << QByteArray(" 123456 miles") << distances::unknown;
    QTest::newRow("negative") << QByteArray(" -5 miles") << distances::unknown;
    // Refused for its sign before rounding, which would otherwise turn it into an acceptable 0.
    QTest::newRow("negative below a tenth") << QByteArray(" -0.04 miles") << distances::unknown;
    QTest::newRow("below a tenth") << QByteArray(" 0.04 miles") << 0.0;
    // A half goes up, as it does for the 2.25 that retried() expects back as 2.3.
    QTest::newRow("rounded to a tenth") << QByteArray(" 12.35 miles") << 12.4;
}

void tst_setup::storedmiles()
{
    QFETCH(QByteArray, distance);
    QFETCH(double, miles);
    courses({"A"});
    m_web->page(mappage(distance.constData()));
    m_boxes->answer(answer::yes);
    auto f = form();
    rundistances(*f);
    // A distance that cannot be used is still an answer: the run completes, and the course is
    // marked unknown.
    QCOMPARE(progress(*f), QStringLiteral("Process is complete"));
    QCOMPARE(stored(), QList<double>{miles});
}

// The exact request: blanks as %20, and "&" and "#" in an address cannot end or cut the query.
void tst_setup::requesttarget()
{
    {
        // Written by hand because courses() gives plain addresses. This one has blanks at both
        // ends, a double blank inside, and the two characters that have a meaning of their own in
        // a web address.
        store::tableset s(m_db->folder());
        fixture::put(s, QStringLiteral("courseinfo"),
                     {{"course", "000001"},
                      {"name", "Oak & Elm"},
                      {"addr1", " 12 Oak & Elm  Rd #4 "},
                      {"city", "Glen Ellyn"},
                      {"state", "IL"},
                      {"zip", "60137"}});
    }
    m_web->page(mappage(" 3.2 miles"));
    m_boxes->answer(answer::yes);
    auto f = form();
    // The typed city has to reach the request although Save was never pressed.
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Spring Field"));
    rundistances(*f);
    // q2 is the course's address and q1 the city, state and zip on the form. The outer blanks of
    // the address are gone, the double blank inside stays as %20%20, "&" becomes %26 and "#"
    // becomes %23. The course's name is not sent.
    QCOMPARE(m_web->targets, QStringList{QStringLiteral("/prnt.php?v3=0&&mvt=m&q2=12%20Oak%20%26%20Elm%20%20Rd%20%234"
                                                        "%20Glen%20Ellyn%20IL%2060137&q1=Spring%20Field%20IL%2062701")});
    QCOMPARE(stored(), QList<double>{3.2});
}

// Each kind of reply and what it leaves in the course list; failures are tried twice, then the
// golfer goes on with Yes.
void tst_setup::replies()
{
    courses({"A", "B", "C", "D", "E", "F", "G"});
    // Ten replies serve seven courses. A to D take one each, since a page that arrives whole is
    // not asked for again even if it has no distance. E, F and G fail twice each: by status, by
    // silence and by a broken connection.
    m_web->page(mappage(" 12.3 miles"))
        .page("<b>Distance:mile")
        .page("Distance:             8 miles")
        .page("<html>no route found</html>")
        .status(404)
        .status(404)
        .silent()
        .silent()
        .cut(mappage(" 3 miles") + QByteArray(20000, ' '))
        .cut(mappage(" 3 miles") + QByteArray(20000, ' '));
    // The first Yes accepts the offer to start; the other three go on after E, F and G.
    m_boxes->answer(answer::yes).answer(answer::yes).answer(answer::yes).answer(answer::yes);
    auto f = form();
    rundistances(*f);
    // B's page has "mile" with no number and gives 0. C's has 13 blanks before the number, so
    // "mile" lies outside the window and the course gets 9999, the same as one whose page never
    // came.
    QCOMPARE(stored(), (QList<double>{12.3, 0, 9999, 9999, 9999, 9999, 9999}));
    QCOMPARE(m_web->left(), 0);
    QCOMPARE(m_boxes->titles(), (QStringList{"Get driving distances", "Course distance error", "Course distance error",
                                             "Course distance error"}));
    QVERIFY(m_boxes->texts().at(1).startsWith(QStringLiteral("Could not determine distance to: E\n\n")));
    QCOMPARE(progress(*f), QStringLiteral("Process is complete"));
    QVERIFY(globals::get().zs_runmiles);
    QCOMPARE(saved(QStringLiteral("zs_runmiles")), QStringLiteral("yes"));
    QVERIFY(f->isVisible());
    // The controls locked during a run, as declined() checks, must be usable again afterwards.
    for (const char* name : {"save", "setmiles", "city", "crslook"})
        QVERIFY2(control<QWidget>(f.get(), QLatin1String(name))->isEnabled(), name);
}

// A failed request is tried again without a word.
void tst_setup::retried()
{
    courses({"A", "B"});
    // The 503 and the 8.5 miles both go to A, the last page to B.
    m_web->status(503).page(mappage(" 8.5 miles")).page(mappage(" 2.25 miles"));
    m_boxes->answer(answer::yes);
    auto f = form();
    rundistances(*f);
    QCOMPARE(m_web->targets.size(), 3);
    QCOMPARE(m_web->targets.at(0), m_web->targets.at(1));
    QCOMPARE(stored(), (QList<double>{8.5, 2.3}));
    // Only the opening offer was shown; a question comes after the second failure, not the first.
    QCOMPARE(m_boxes->titles(), QStringList{"Get driving distances"});
}

// A page that trickles past the deadline is a failed try like any other: once more, then the
// question, and the run goes on to the next course.
void tst_setup::trickled()
{
    courses({"A", "B"});
    platform::setfetchtimeout(300);
    // The distance is near the front and 1000 blanks follow. At 20 ms a byte the blanks alone take
    // 20 seconds, so the 300 ms deadline always strikes first.
    const QByteArray slow = mappage(" 5 miles") + QByteArray(1000, ' ');
    m_web->trickle(slow, 20).trickle(slow, 20).page(mappage(" 7 miles"));
    m_boxes->answer(answer::yes).answer(answer::yes);
    auto f = form();
    rundistances(*f);
    QCOMPARE(stored(), (QList<double>{9999, 7}));
    QCOMPARE(m_web->targets.size(), 3);
    QCOMPARE(m_web->targets.at(0), m_web->targets.at(1));
    QCOMPARE(m_boxes->titles(), (QStringList{"Get driving distances", "Course distance error"}));
    QVERIFY(m_boxes->texts().at(1).startsWith(QStringLiteral("Could not determine distance to: A\n\n")));
    QCOMPARE(progress(*f), QStringLiteral("Process is complete"));
}

// While a course's page is fetched, and fetched again, the progress line names that course.
void tst_setup::progressline()
{
    courses({"A", "B"});
    // The requests are held open while the test looks at the form. With init()'s 400 ms they could
    // expire first and start another try or a question.
    platform::setfetchtimeout(20000);
    m_web->status(503).silent().silent();
    m_boxes->answer(answer::yes);
    auto f = form();
    click(f.get(), "setmiles");
    // Two requests mean that A's first try has failed and its second is now waiting.
    QTRY_COMPARE(m_web->targets.size(), 2);
    QCOMPARE(progress(*f), QStringLiteral("A"));
    m_web->release(mappage(" 6 miles"));
    QTRY_COMPARE(m_web->targets.size(), 3);
    QCOMPARE(progress(*f), QStringLiteral("B"));
    m_web->release(mappage(" 4 miles"));
    QTRY_VERIFY(!f->running());
    QCOMPARE(progress(*f), QStringLiteral("Process is complete"));
    QCOMPARE(stored(), (QList<double>{6, 4}));
}

// No after two failures ends the run: that course and the later ones keep their distances, the
// settings saved before the first request stay, and the run does not count as done.
void tst_setup::abort()
{
    courses({"A", "B", "C"});
    // A is answered and B fails twice, which with the No makes three requests; C is never asked
    // for.
    m_web->page(mappage(" 4 miles")).status(404).status(404);
    m_boxes->answer(answer::yes).answer(answer::no);
    auto f = form();
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Wheaton"));
    rundistances(*f);
    QCOMPARE(stored(), (QList<double>{4, 42, 42}));
    QCOMPARE(m_web->targets.size(), 3);
    QCOMPARE(progress(*f), QStringLiteral("Process aborted"));
    QVERIFY(!globals::get().zs_runmiles);
    QCOMPARE(saved(QStringLiteral("zs_city")), QStringLiteral("Wheaton"));
    // "no" is in the file from before the first request and becomes "yes" only when a run
    // completes, so an interrupted run is never taken for a finished one.
    QCOMPARE(saved(QStringLiteral("zs_runmiles")), QStringLiteral("no"));
    QVERIFY(control<QPushButton>(f.get(), QStringLiteral("setmiles"))->isEnabled());
}

void tst_setup::offline()
{
    courses({"A"});
    setinternetstate([] { return 0; });
    // The single answer is for the warning. The connection is checked before the offer to start,
    // so that offer must not appear.
    m_boxes->answer(answer::ok);
    auto f = form();
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Wheaton"));
    click(f.get(), "setmiles");
    QCOMPARE(m_boxes->titles(), QStringList{"No internet connection"});
    QCOMPARE(m_boxes->shown.at(0).type, messages::kind::stop);
    QCOMPARE(m_boxes->texts().at(0),
             QStringLiteral("This process requires access to the internet.\n\nMake sure your connected and try again."));
    // The city was changed on the form, but a run that cannot start must not save it.
    QVERIFY(!settingsfile());
    QVERIFY(m_web->targets.isEmpty());
    QCOMPARE(stored(), QList<double>{42});
    QVERIFY(!control<QLabel>(f.get(), QStringLiteral("progress"))->isVisible());
}

// Declining saves nothing, not even a changed city; accepting saves before the first request.
void tst_setup::declined()
{
    courses({"A"});
    auto f = form();
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Wheaton"));
    m_boxes->answer(answer::no);
    click(f.get(), "setmiles");
    QCOMPARE(m_boxes->titles(), QStringList{"Get driving distances"});
    QCOMPARE(m_boxes->shown.at(0).type, messages::kind::offer);
    QVERIFY(!settingsfile());
    // The typed city must not have reached the globals either.
    QCOMPARE(globals::get().zs_city, QStringLiteral(PLOOM_DEFAULT_CITY));
    QVERIFY(control<QPushButton>(f.get(), QStringLiteral("save"))->isEnabled());

    m_web->silent();
    m_boxes->answer(answer::yes);
    click(f.get(), "setmiles");
    // Still the opening text straight after the click: the first request goes out only once the
    // event loop runs, which the next line lets it do.
    QCOMPARE(progress(*f), QStringLiteral("Starting Process"));
    QTRY_COMPARE(m_web->targets.size(), 1);
    QCOMPARE(saved(QStringLiteral("zs_city")), QStringLiteral("Wheaton"));
    QCOMPARE(saved(QStringLiteral("zs_runmiles")), QStringLiteral("no"));
    // While it runs, only Exit is there to press.
    for (const char* name : {"save", "setmiles", "city", "state", "zip", "crslook", "useimage"})
        QVERIFY2(!control<QWidget>(f.get(), QLatin1String(name))->isEnabled(), name);
    QVERIFY(control<QPushButton>(f.get(), QStringLiteral("exit"))->isEnabled());
    QCOMPARE(progress(*f), QStringLiteral("A"));
}

// Exit while a request is under way: the form closes at once, the course written before stays,
// and the reply that comes later is never read into the closed form.
void tst_setup::exitduringrun()
{
    courses({"A", "B", "C"});
    // Keeps B's request open until the test releases it; at 400 ms it could fail first and bring
    // up a question with no answer queued.
    platform::setfetchtimeout(20000);
    m_web->page(mappage(" 6 miles")).silent();
    auto f = form();
    m_boxes->answer(answer::yes);
    click(f.get(), "setmiles");
    QTRY_COMPARE(m_web->targets.size(), 2);
    QTRY_COMPARE(progress(*f), QStringLiteral("B"));
    click(f.get(), "exit");
    QVERIFY(!f->isVisible());
    QVERIFY(!f->running());
    m_web->release(mappage(" 9 miles"));
    // Gives the late reply time to arrive and do harm: a form still listening would write 9 miles
    // for B and go on to C.
    QTest::qWait(300);
    QCOMPARE(stored(), (QList<double>{6, 42, 42}));
    QCOMPARE(m_web->targets.size(), 2);
    QVERIFY(!globals::get().zs_runmiles);
    QCOMPARE(saved(QStringLiteral("zs_runmiles")), QStringLiteral("no"));
    // Destroys the form and lets the event loop run once more, so that a queued call still aimed
    // at it would show up here.
    f.reset();
    QTest::qWait(50);
}

// A distance the store cannot write (another program holds the database) ends the run as
// aborted, never as complete.
void tst_setup::writefails()
{
    courses({"A", "B"});
    m_web->page(mappage(" 5 miles"));
    m_boxes->answer(answer::yes);
    auto f = form();
    store::tableset other(m_db->folder());
    // Takes SQLite's write lock on a second connection. The form can still read its courses and
    // fetch A's page, but storing the result fails.
    QVERIFY(other.exec(QStringLiteral("BEGIN IMMEDIATE")));
    rundistances(*f);
    // Frees the lock before the distances are read back; the other connection changed nothing
    // itself.
    QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
    QCOMPARE(progress(*f), QStringLiteral("Process aborted"));
    QVERIFY(!m_errors->seen.empty());
    // The error was expected, and cleanup() would otherwise fail the test for it.
    m_errors->seen.clear();
    // B is never requested: the first failed write stops the run.
    QCOMPARE(m_web->targets.size(), 1);
    QCOMPARE(stored(), (QList<double>{42, 42}));
    QVERIFY(!globals::get().zs_runmiles);
}

// Save keeps the boxes and the order in the settings file and closes; Exit keeps nothing.
void tst_setup::saveandexit()
{
    auto f = form();
    auto* city = control<QLineEdit>(f.get(), QStringLiteral("city"));
    QCOMPARE(city->text(), globals::get().zs_city);
    QTest::keyClicks(city, QStringLiteral("x"));
    city->clear();
    QTest::keyClicks(city, QStringLiteral("glen ellyn"));
    // Only the first letter typed is raised; the second word stays as it was.
    QCOMPARE(city->text(), QStringLiteral("Glen ellyn"));
    control<QLineEdit>(f.get(), QStringLiteral("state"))->clear();
    QTest::keyClicks(control<QLineEdit>(f.get(), QStringLiteral("state")), QStringLiteral("wi"));
    control<QComboBox>(f.get(), QStringLiteral("crslook"))->setCurrentText(QStringLiteral("MILES"));
    click(f.get(), "exit");
    QVERIFY(!f->isVisible());
    QVERIFY(!settingsfile());
    // The order chosen on the form was dropped with it, so the globals keep the old one.
    QCOMPARE(globals::get().zs_crslook, QStringLiteral("CITY"));

    f = form();
    QTest::keyClicks(control<QLineEdit>(f.get(), QStringLiteral("zip")), QStringLiteral("abc"));
    control<QComboBox>(f.get(), QStringLiteral("crslook"))->setCurrentText(QStringLiteral("MILES"));
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Glen Ellyn"));
    click(f.get(), "save");
    QVERIFY(!f->isVisible());
    QCOMPARE(f->result(), int(QDialog::Accepted));
    QCOMPARE(saved(QStringLiteral("zs_city")), QStringLiteral("Glen Ellyn"));
    QCOMPARE(saved(QStringLiteral("zs_crslook")), QStringLiteral("MILES"));
    QCOMPARE(globals::get().zs_crslook, QStringLiteral("MILES"));
    // The "wi" typed into the first form was lost with its Exit, so the second form started from
    // the default state and saved that.
    QCOMPARE(saved(QStringLiteral("zs_state")), QStringLiteral(PLOOM_DEFAULT_STATE));
}

// A settings file that cannot be written leaves the form open with what was typed.
void tst_setup::savefails()
{
    // The folder does not exist, so the settings file cannot be created in it. cleanup() resets
    // the globals afterwards.
    globals::get().zzlocal = m_db->folder() + QStringLiteral("missing/");
    m_boxes->answer(answer::ok);
    auto f = form();
    control<QLineEdit>(f.get(), QStringLiteral("city"))->setText(QStringLiteral("Wheaton"));
    click(f.get(), "save");
    QCOMPARE(m_boxes->titles(), QStringList{"Settings"});
    QVERIFY(f->isVisible());
    QCOMPARE(control<QLineEdit>(f.get(), QStringLiteral("city"))->text(), QStringLiteral("Wheaton"));
}

// The background follows the check box at once; the file learns of it only at the next save.
void tst_setup::useimage()
{
    auto f = form();
    auto* box = control<QCheckBox>(f.get(), QStringLiteral("useimage"));
    QVERIFY(box->isChecked());
    box->click();
    // Exactly one call, made during the click and not at closing.
    QCOMPARE(m_pictures, std::vector<bool>{false});
    QCOMPARE(globals::get().zs_useimage, 0);
    click(f.get(), "exit");
    QVERIFY(!settingsfile());
    // Exit does not take the change back. Unlike the text boxes, this setting goes into the
    // globals at once, and only the file lags behind.
    QCOMPARE(globals::get().zs_useimage, 0);

    f = form();
    // The new form reads the globals, not the file, which does not exist yet.
    QVERIFY(!control<QCheckBox>(f.get(), QStringLiteral("useimage"))->isChecked());
    control<QCheckBox>(f.get(), QStringLiteral("useimage"))->click();
    QCOMPARE(m_pictures, (std::vector<bool>{false, true}));
    click(f.get(), "save");
    QCOMPARE(saved(QStringLiteral("zs_useimage")), QStringLiteral("1"));
}

void tst_setup::rightclick()
{
    auto f = form();
    QTest::mouseClick(f.get(), Qt::RightButton, {}, QPoint(5, 5));
    // No answer was queued: a notice only informs and needs none.
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown.at(0).type, messages::kind::notice);
    QCOMPARE(m_boxes->texts().at(0), QStringLiteral("Data:") + m_db->folder() + QStringLiteral("**"));
}

// In first-run mode the hint stands beside the form, once, and closing the form by any way opens
// the local course links; in mode "M" (or none) neither happens.
void tst_setup::firstrun_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("leave");
    QTest::newRow("F, Exit") << "F" << "exit";
    QTest::newRow("F, Save") << "F" << "save";
    QTest::newRow("F, close box") << "F" << "";
    QTest::newRow("M, Exit") << "M" << "exit";
    QTest::newRow("no mode, close box") << "" << "";
}

void tst_setup::firstrun()
{
    QFETCH(QString, mode);
    QFETCH(QString, leave);
    const bool first = mode == QLatin1String("F");
    // Built here and not through form(), so that startmode() can be checked before the form is
    // shown.
    auto f = std::make_unique<setup>(mode);
    QCOMPARE(f->startmode(), first ? mode : QStringLiteral("M"));
    f->show();
    f->activateWindow();
    // The hint comes with the form's activation, so it can be looked for only once the window is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    QCOMPARE(f->objsplash() != nullptr, first);
    if (first) {
        setupsplash* s = f->objsplash();
        QVERIFY(s->isVisible());
        QCOMPARE(s->callobj(), f.get());
        QCOMPARE(s->windowTitle(), QStringLiteral("Important Setup Information"));
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        // 15 pixels to the right of the form's frame and level with its top: a frame at x 100 that
        // is 400 wide puts the hint at 515.
        QCOMPARE(s->pos(), QPoint(f->frameGeometry().x() + f->frameGeometry().width() + 15, f->frameGeometry().y()));
        QCOMPARE(control<QLabel>(s, QStringLiteral("line6"))->text(), QStringLiteral("3. Click \"Set Driving Distances\"."));
        // Activated again: still the one hint.
        QApplication::setActiveWindow(nullptr);
        // A second activation, the event that brought the hint up the first time.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        QCOMPARE(f->findChildren<setupsplash*>().size(), 1);
        QCOMPARE(f->focusWidget(), control<QWidget>(f.get(), QStringLiteral("city")));
    }
    // The pointer turns null if the hint is deleted, so the later check accepts both a deleted and
    // a merely hidden one. In the other modes it is null from the start.
    QPointer<setupsplash> splash = f->objsplash();
    QVERIFY(!opened<courselinks>());
    // An empty value stands for the window's own close box, which has no button to look up by
    // name.
    if (leave.isEmpty())
        f->close();
    else
        click(f.get(), qPrintable(leave));
    QVERIFY(!f->isVisible());
    QTRY_VERIFY(!splash || !splash->isVisible());
    QCOMPARE(opened<courselinks>() != nullptr, first);
}

// A new user's first start: the setup form first, then the local course links.
void tst_setup::firstrunfromstartup()
{
    QStringList seen;
    startup::forms forms;
    forms.setupfirst = [&seen] {
        // Set before the form opens, because opens::setup() does not return until the form is
        // closed. The timer fires inside the form's modal loop, where the form is the active modal
        // widget.
        QTimer::singleShot(0, [&seen] {
            auto* f = qobject_cast<setup*>(QApplication::activeModalWidget());
            QVERIFY(f);
            seen << QStringLiteral("setup ") + f->startmode();
            // Has to wait, since the hint appears only when the form is activated, which may come
            // after this timer.
            QTRY_VERIFY(f->objsplash());
            seen << QStringLiteral("hint");
            // Ends the modal loop, so opens::setup() returns and "setup closed" is noted last.
            click(f, "exit");
        });
        opens::setup(QStringLiteral("F"));
        seen << QStringLiteral("setup closed");
    };
    // This and rebuild only record a call. Neither name is in the expected list, so a first start
    // that ran one of them would fail.
    forms.dataupdate = [&seen] { seen << QStringLiteral("dataupdate"); };
    forms.rebuild = [&seen] { seen << QStringLiteral("rebuild"); };
    forms.hidelogo = [] {};
    QCOMPARE(startup::run(true, forms), startup::outcome::run);
    QCOMPARE(seen, (QStringList{"setup F", "hint", "setup closed"}));
    QVERIFY(opened<courselinks>());
    startup::finish();
}

// Makes the QApplication the forms need and runs the private slots in the order they are declared.
QTEST_MAIN(tst_setup)
#include "tst_setup.moc"
