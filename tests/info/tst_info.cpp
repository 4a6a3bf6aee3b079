// The information forms: the about box, the weather page, the local course links and the
// terminology browser.
#include "controls.h"
#include "fixture.h"
#include "pdftext.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/shell/courselinks.h"
#include "forms/shell/terminology.h"
#include "forms/shell/valdane.h"
#include "forms/shell/weatherforecast.h"
#include "core/install.h"
#include "platform/web.h"
#include "reports/runner.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>
#include <memory>

using fixture::control;

namespace {

// The button is looked up as a QAbstractButton, so push buttons and the tool buttons of the course
// links both work. A failed check returns from this helper alone: the test is marked failed, but
// the calling function runs on. Qt ignores click() on a disabled button, hence the check before
// it.
void click(QWidget* form, const char* name)
{
    auto* b = control<QAbstractButton>(form, QLatin1String(name));
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), name);
    b->click();
}

// What the browser buttons of the terminology browser offer: "BN" Back and Next, "-N" Next only...
QString buttons(QWidget* f)
{
    // The first mark is made a QString so that + joins text. On the first of two terms this gives
    // "-N", on the second "B-", and with one term or none "--".
    return QString(control<QPushButton>(f, QStringLiteral("back"))->isEnabled() ? QLatin1Char('B') : QLatin1Char('-')) +
           (control<QPushButton>(f, QStringLiteral("next"))->isEnabled() ? QLatin1Char('N') : QLatin1Char('-'));
}

QString shownterm(QWidget* f) { return control<QLineEdit>(f, QStringLiteral("term"))->text(); }

} // namespace

// Qt runs init() before and cleanup() after each test function and each data row, so no row sees
// the records, addresses or boxes of another. The forms are opened through their own open() and
// watched from outside: web addresses reach m_opened through the hook, message boxes are answered
// and recorded by m_boxes, logo changes land in m_logo, and errors collect in m_errors until
// cleanup() checks them.
class tst_info : public QObject {
    Q_OBJECT
    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<fixture::errors> m_errors;
    // Addresses handed to the browser hook, in order, including those the hook then refuses.
    QList<QUrl> m_opened;
    bool m_browser = true; // whether the hook's browser takes an address
    // One entry for each call of the logo handler, so a test can check the number of calls as well
    // as the last state.
    QList<bool> m_logo;

    void putterms(const QStringList& names)
    {
        // This set of tables is local and gone before the caller opens its form. The description
        // is built from the term, "Par" giving "About Par", which lets paging() tell that both
        // boxes show the same record.
        store::tableset s(m_db->folder());
        for (const QString& n : names)
            fixture::put(s, QStringLiteral("terminology"), {{"term", n}, {"desc", QStringLiteral("About ") + n}});
    }

private slots:
    void init()
    {
        // The reset comes first because the data folders are set on the same object afterwards;
        // the database must also exist before its folder can be asked for.
        globals& g = globals::get();
        g.reset();
        m_db = std::make_unique<fixture::database>();
        g.z_data = m_db->folder();
        g.zzlocal = m_db->folder();
        m_boxes = std::make_unique<fixture::scripted>();
        m_errors = std::make_unique<fixture::errors>();
        m_opened.clear();
        m_browser = true;
        m_logo.clear();
        // The address is recorded before the answer is given, so a refused page still counts as
        // tried. The hook holds this object and outlives a single test function, so cleanup()
        // takes it out again.
        platform::setwebhook([this](const QUrl& u) {
            m_opened << u;
            return m_browser;
        });
        workspace::setlogohandler([this](bool on) { m_logo << on; });
    }
    void cleanup()
    {
        // The windows go while the database, the hooks and the error collector still exist, so an
        // error raised as a form closes is still seen by the check below.
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        // The message argument may be evaluated even when the check passes, so front() is reached
        // only if there is an error to show.
        QVERIFY2(m_errors->seen.empty(), m_errors->seen.empty() ? "" : qPrintable(m_errors->seen.front().message));
        platform::setwebhook({});
        workspace::setlogohandler({});
        m_errors.reset();
        m_boxes.reset();
        m_db.reset();
        globals::get().reset();
    }

    void about_data();
    void about();
    void weatheraddress_data();
    void weatheraddress();
    void weatherpage();
    void courselinks();
    void nobrowser_data();
    void nobrowser();
    void paging_data();
    void paging();
    void termboxnottied();
    void print();
};

void tst_info::about_data()
{
    QTest::addColumn<bool>("program");
    QTest::addColumn<QString>("version");
    QTest::newRow("program in its folder") << true << QStringLiteral(PLOOM_VERSION);
    QTest::newRow("no program") << false << QStringLiteral("1.000");
}

// The version, the logo hidden on opening, and the web-site button that closes the box.
void tst_info::about()
{
    QFETCH(bool, program);
    QFETCH(QString, version);
    if (program) {
        // Opening for writing creates the file and leaves it empty, so the version expected in
        // this row cannot come from its contents. It is closed at the end of the block, before the
        // form opens.
        QFile f(m_db->path(QStringLiteral("ploomapp")));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // A QPointer turns null when its form is deleted, which is how the tests see that a window has
    // really gone.
    QPointer<valdane> f = valdane::open();
    QCOMPARE(m_logo, QList<bool>{false});
    QCOMPARE(f->windowTitle(), QStringLiteral("Valdane Systems"));
    QCOMPARE(control<QLabel>(f, QStringLiteral("version"))->text(), QStringLiteral("Version: ") + version);
    QVERIFY(f->isVisible());
    click(f, "visit");
    QCOMPARE(m_opened, QList<QUrl>{QUrl(QStringLiteral(PLOOM_MAKER_HOST "/golf/parloom.htm"))});
    // The check is repeated while events are processed, so a deletion put off to the event loop
    // still gets its turn.
    QTRY_VERIFY(!f);

    // Leaving by Exit must open no page: the count stays at the 1 left by the visit above.
    f = valdane::open();
    click(f, "exit");
    QTRY_VERIFY(!f);
    QCOMPARE(m_opened.size(), 1);
}

void tst_info::weatheraddress_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("zip");
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << "http://weather.example.com" << "" << "http://weather.example.com/weather/tenday/";
    // The host ends in a slash here, and the expected address still has a single slash before
    // "weather".
    QTest::newRow("blanks only") << "http://weather.example.com/" << "     " << "http://weather.example.com/weather/tenday/";
    QTest::newRow("zip") << "http://weather.example.com" << "60137" << "http://weather.example.com/weather/tenday/60137";
    QTest::newRow("trimmed") << "http://weather.example.com" << " 601 " << "http://weather.example.com/weather/tenday/601";
    // Unescaped, "/" would start a new path segment, "?" a query and "#" a fragment; as %2F, %3F
    // and %23 they stay part of the ZIP code.
    QTest::newRow("odd characters") << "https://w.example.com" << "6/?#&" << "https://w.example.com/weather/tenday/6%2F%3F%23%26";
}

void tst_info::weatheraddress()
{
    QFETCH(QString, host);
    QFETCH(QString, zip);
    QFETCH(QString, address);
    const QUrl url = weatherforecast::address(host, zip);
    // The encoded form is compared because the readable form of a QUrl may show escaped characters
    // decoded.
    QCOMPARE(QString::fromLatin1(url.toEncoded()), address);
    QVERIFY(url.isValid());
}

// Invisible, it sends the browser to the golfer's ZIP code a moment after opening and goes.
void tst_info::weatherpage()
{
    globals::get().zs_zip = QStringLiteral("60137");
    QPointer<weatherforecast> f = weatherforecast::open();
    QVERIFY(f);
    QVERIFY(!f->isVisible());
    // Nothing may be sent from within open() itself; the address follows once the wait below lets
    // events run.
    QVERIFY(m_opened.isEmpty());
    QTRY_VERIFY(!f);
    QCOMPARE(m_opened, QList<QUrl>{weatherforecast::address(QStringLiteral(PLOOM_WEATHER_HOST), QStringLiteral("60137"))});
}

// Eight pictures, each with its tooltip and hand pointer, each opening its own page; the page
// stays open until Exit.
void tst_info::courselinks()
{
    // The leading :: is needed because inside this class the plain name means the test function,
    // not the form.
    QPointer<::courselinks> f = ::courselinks::open();
    QCOMPARE(f->windowTitle(), QStringLiteral("Local Course Links - Welcome!"));
    const auto& entries = ::courselinks::entries();
    QCOMPARE(int(entries.size()), 8);
    QSet<QString> addresses;
    for (int i = 0; i < 8; ++i) {
        // Button names count from 1 and the entries from 0, so course3 belongs to entries()[2].
        auto* b = control<QToolButton>(f, QStringLiteral("course%1").arg(i + 1));
        QVERIFY(b);
        QVERIFY(!b->toolTip().isEmpty());
        QCOMPARE(b->cursor().shape(), Qt::PointingHandCursor);
        b->click();
        QCOMPARE(m_opened.size(), i + 1); // refused addresses would not reach the browser
        QCOMPARE(m_opened.last(), entries[size_t(i)].address);
        addresses << m_opened.last().toString();
    }
    // A set keeps equal addresses once, so a size of 8 proves that no two pictures share a page.
    QCOMPARE(addresses.size(), 8);
    QVERIFY(f->isVisible());
    click(f, "exit");
    QTRY_VERIFY(!f);
}

// With no browser to take a page, one box names the whole address for the golfer to open by hand;
// the about box and the course links stay open, the invisible weather page goes once it has said so.
void tst_info::nobrowser_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QUrl>("address");
    QTest::addColumn<bool>("staysopen");
    QTest::newRow("about box") << "valdane" << valdane::productpage() << true;
    // The ZIP code has a blank inside, which trimming does not reach, so this row also checks that
    // the box names the encoded address.
    QTest::newRow("weather page") << "weatherforecast"
                                  << weatherforecast::address(QStringLiteral(PLOOM_WEATHER_HOST), QStringLiteral("601 37"))
                                  << false;
    // Must stay the entry of the button course3, which nobrowser() clicks.
    QTest::newRow("course link") << "courselinks" << ::courselinks::entries()[2].address << true;
}

void tst_info::nobrowser()
{
    QFETCH(QString, form);
    QFETCH(QUrl, address);
    QFETCH(bool, staysopen);
    m_browser = false;
    globals::get().zs_zip = QStringLiteral("601 37");
    // The answer is set before the form is used, since the box comes up while the click or the
    // event loop is still running.
    m_boxes->answer(messages::answer::ok);
    QPointer<QWidget> f;
    if (form == QLatin1String("valdane")) {
        f = valdane::open();
        click(f, "visit");
    } else if (form == QLatin1String("weatherforecast")) {
        f = weatherforecast::open();
        // This form acts by itself, so the test waits for the attempt instead of clicking.
        QTRY_COMPARE(m_opened.size(), 1);
    } else {
        f = ::courselinks::open();
        click(f, "course3");
    }
    QCOMPARE(m_opened, QList<QUrl>{address});
    QCOMPARE(m_boxes->shown.size(), 1);
    QCOMPARE(m_boxes->shown[0].type, messages::kind::exclamation);
    QCOMPARE(m_boxes->titles(), QStringList{"Open Web Page"});
    QCOMPARE(m_boxes->texts()[0], QStringLiteral("The page could not be opened in a web browser.\n\n"
                                                 "To see it, open this address in your browser:\n") +
                                      QString::fromLatin1(address.toEncoded()));
    // Gives a form that wrongly closes itself time to do so; checked at once, it could still be
    // visible with its deletion pending.
    QTest::qWait(50);
    if (staysopen)
        QVERIFY(f && f->isVisible());
    else
        QTRY_VERIFY(!f);
}

// Next and Back through 0, 1 and several terms, in the order of the term regardless of case.
void tst_info::paging_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("none") << QStringList{} << QStringList{};
    QTest::newRow("one") << QStringList{"Par"} << QStringList{"Par"};
    // Stored in the opposite order to the one expected, so showing records as they were entered
    // would fail.
    QTest::newRow("two") << QStringList{"Par", "Birdie"} << QStringList{"Birdie", "Par"};
    // Sorting by character code would put the capitals first: Albatross, Course Handicap, Slope,
    // birdie, eagle.
    QTest::newRow("several, mixed case")
        << QStringList{"eagle", "Albatross", "Slope", "birdie", "Course Handicap"}
        << QStringList{"Albatross", "birdie", "Course Handicap", "eagle", "Slope"};
}

void tst_info::paging()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, order);
    putterms(stored);
    QPointer<terminology> f = terminology::open();
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Golf terminology and calculations"));
    QVERIFY(f->maximumWidth() <= 662 && f->maximumHeight() <= 455);
    auto* desc = control<QPlainTextEdit>(f, QStringLiteral("desc"));
    QVERIFY(desc->isReadOnly());
    // With no terms the form still opens, but blank and with its paging and print buttons off;
    // there is nothing to walk through, so the test ends here.
    if (order.isEmpty()) {
        QCOMPARE(shownterm(f), QString());
        QCOMPARE(desc->toPlainText(), QString());
        QCOMPARE(buttons(f), QStringLiteral("--"));
        QVERIFY(!control<QPushButton>(f, QStringLiteral("print"))->isEnabled());
        return;
    }
    const int n = int(order.size());
    for (int i = 0; i < n; ++i) {
        if (i > 0)
            click(f, "next");
        QCOMPARE(shownterm(f), order[i]);
        QCOMPARE(desc->toPlainText(), QStringLiteral("About ") + order[i]);
        QCOMPARE(buttons(f), QString((i > 0 ? "B" : "-") + QString(i < n - 1 ? "N" : "-")));
    }
    // The forward walk ended on the last term, so the first Back leads to n - 2. Next must be on
    // at each stop, as a later term exists. With one term the loop starts at -1 and does not run.
    for (int i = n - 2; i >= 0; --i) {
        click(f, "back");
        QCOMPARE(shownterm(f), order[i]);
        QCOMPARE(buttons(f), QString((i > 0 ? "B" : "-") + QString("N")));
    }
}

// Typing in the term box changes no record and does not move the browser.
void tst_info::termboxnottied()
{
    putterms({"Birdie", "Par"});
    QPointer<terminology> f = terminology::open();
    auto* box = control<QLineEdit>(f, QStringLiteral("term"));
    // Selecting the text makes the typing replace "Birdie" rather than add to it; Return then
    // finishes the edit, the moment a tied box would save.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Bogey"));
    QTest::keyClick(box, Qt::Key_Return);
    click(f, "next");
    QCOMPARE(shownterm(f), QStringLiteral("Par"));
    // A separate set of tables reads what is stored, not what the form holds. A saved edit would
    // show up as "Bogey" in place of "Birdie".
    store::tableset s(m_db->folder());
    QCOMPARE(s.scalar(QStringLiteral("SELECT group_concat(term, ',') FROM terminology"))->toString(),
             QStringLiteral("Birdie,Par"));
}

// Print sends the term shown to the layout terminology, whose long explanation runs on to a
// second page; the browser stays on the printed term.
void tst_info::print()
{
    QStringList words;
    for (int i = 1; i <= 1200; ++i)
        words << QStringLiteral("w%1").arg(i);
    {
        store::tableset s(m_db->folder());
        // Just the middle term gets the long text; its short neighbours show whether another
        // record was printed or the browser moved.
        for (const char* name : {"Birdie", "Handicap Index", "Par"})
            fixture::put(s, QStringLiteral("terminology"),
                         {{"term", name}, {"desc", name == QLatin1String("Handicap Index") ? words.join(' ') : "Short."}});
    }
    QStringList pages;
    QString layoutname;
    // The pages are taken while the layout is still at hand. The hook refers to local variables,
    // so it is removed right after the click; a failed check inside click() does not skip that
    // removal.
    reports::setpreviewhook([&](const reports::layout& l) {
        layoutname = l.name();
        pages = fixture::printed(l);
        return true;
    });
    QPointer<terminology> f = terminology::open();
    click(f, "next");
    click(f, "print");
    reports::setpreviewhook({});
    QCOMPARE(layoutname, QStringLiteral("terminology"));
    QVERIFY2(pages.size() >= 2, qPrintable(QString::number(pages.size())));
    QVERIFY(pages[0].contains(QStringLiteral("Handicap Index")));
    QVERIFY(pages[0].contains(QStringLiteral("w1 w2 w3")));
    QVERIFY(!pages[0].contains(QStringLiteral("w1200")));
    QVERIFY(pages.last().contains(QStringLiteral("Handicap Index (continued)")));
    QVERIFY(pages.last().contains(QStringLiteral("w1199 w1200")));
    // Every word printed once, none lost at the page break.
    const QString all = pages.join(QLatin1Char(' ')).simplified();
    // simplified() turns line breaks into single blanks, so the blanks around a word mark its
    // ends: " w1 " does not match w10 or w1200. The last word has no blank after it because the
    // text may end there. A word repeated on both pages would count 2, a lost one 0.
    for (const char* w : {" w1 ", " w400 ", " w800 ", " w1200"})
        QCOMPARE(all.count(QLatin1String(w)), 1);
    QVERIFY(!all.contains(QStringLiteral("Birdie")));
    QCOMPARE(shownterm(f), QStringLiteral("Handicap Index"));
    // Going on to "Par" shows that the position in the list was kept too, not just the text in the
    // box.
    click(f, "next");
    QCOMPARE(shownterm(f), QStringLiteral("Par"));
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_info)
#include "tst_info.moc"
