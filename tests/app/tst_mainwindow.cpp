// The main window: its menu bar, what each entry may do and when, the logo and the shut-down.
#include "app/mainwindow.h"
#include "controls.h"
#include "core/globals.h"
#include "core/workspace.h"
#include "errors/poserror.h"
#include "fixture.h"
#include "forms/shell/setup.h"
#include "forms/stats/statistics.h"
#include "platform/launch.h"
#include "platform/web.h"
#include "scripted.h"

#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A menu's entries as the user reads them: "-" for a separator, "&&" shown as "&".
QStringList entries(const QList<QAction*>& actions)
{
    QStringList out;
    for (const QAction* a : actions) {
        QString t = a->isSeparator() ? QStringLiteral("-") : a->text();
        out << t.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }
    return out;
}

void touch(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

} // namespace

class tst_mainwindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dressed();
    void menus();
    void firstseparatorshows();
    void altkeys_data();
    void altkeys();
    void menulock();
    void helpavailability_data();
    void helpavailability();
    void rulesofgolf();
    void liveupdate_data();
    void liveupdate();
    void logo();
    void formsnotlandeddonothing();
    void lookupsopen();
    void afterfirstpaint();
    void everycolumnshows_data();
    void everycolumnshows();
    void informationforms();
    void printformsopen();
    void secondwindowcascades_data();
    void secondwindowcascades();
    void closinggivesactivationback_data();
    void closinggivesactivationback();
    void postscorelocksmenu();
    void damageddatabase_data();
    void damageddatabase();
    void exit();
    void closingendsall();

private:
    QAction* action(const char* name) const { return m_w->findChild<QAction*>(QLatin1String(name)); }
    QMenu* menu(const char* name) const { return m_w->findChild<QMenu*>(QLatin1String(name)); }
    QString local(const QString& name) const { return globals::get().zzlocal + name; }

    std::unique_ptr<QTemporaryDir> m_local;
    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<store::tableset> m_common;
    std::unique_ptr<mainwindow> m_w;
    QStringList m_started;
};

void tst_mainwindow::init()
{
    m_local = std::make_unique<QTemporaryDir>();
    globals& g = globals::get();
    g.reset();
    g.zzlocal = m_local->path() + QLatin1Char('/');
    m_db = std::make_unique<fixture::database>(fixture::database::shipped);
    g.z_data = m_db->folder();
    m_common = std::make_unique<store::tableset>(g.z_data);
    g.common = m_common.get();
    m_started.clear();
    launch::setstarter([this](const QString& program, const QStringList& args, QString*) {
        m_started << (QStringList{program} + args).join(QLatin1Char(' '));
        return true;
    });
    m_w = std::make_unique<mainwindow>();
}

void tst_mainwindow::cleanup()
{
    m_w.reset();
    globals::get().common = nullptr;
    m_common.reset();
    m_db.reset();
    launch::setstarter({});
}

void tst_mainwindow::dressed()
{
    QCOMPARE(m_w->windowTitle(), QStringLiteral("Parloom Golf Tracking"));
    QCOMPARE(m_w->size(), QSize(800, 600));
    QVERIFY(!m_w->windowIcon().isNull());
    QCOMPARE(workspace::area(), m_w->area());
    // A modeless form opens inside the work area.
    auto* form = new QWidget;
    form->setAttribute(Qt::WA_DeleteOnClose);
    QVERIFY(workspace::show(form));
    QCOMPARE(m_w->area()->subWindowList().size(), 1);
    // The plain background is the green of the fairway.
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    m_w->area()->closeAllSubWindows();
    const QImage shot = m_w->area()->grab().toImage();
    QCOMPARE(shot.pixelColor(5, 5), QColor(0, 102, 0));
    m_w->setbackgroundpicture(true);
    QVERIFY(m_w->area()->grab().toImage().pixelColor(5, 5) != QColor(0, 102, 0));
}

void tst_mainwindow::menus()
{
    QCOMPARE(entries(m_w->menuBar()->actions()),
             (QStringList{"File", "Golfers", "Courses", "PostScore", "Help"}));
    QCOMPARE(entries(menu("file")->actions()),
             (QStringList{"-", "Setup", "-", "Weather Forecast", "-", "Print Score Card", "Print Handicap Spread",
                          "Report Card", "-", "Exit"}));
    QCOMPARE(entries(menu("help")->actions()),
             (QStringList{"About Parloom", "Live Update", "-", "Links", "-", "Rules of Golf",
                          "USGA Rules of Golf Animations", "-", "Terminolgy & Calculations", "-",
                          "Valdane Systems Splash"}));
    QCOMPARE(entries(menu("links")->actions()), QStringList{"Local Courses"});
}

void tst_mainwindow::firstseparatorshows()
{
    QMenu* file = menu("file");
    file->popup(QPoint(0, 0));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    // It has room for its line clear of the menu's frame, above Setup.
    const QRect separator = file->actionGeometry(file->actions().first());
    QVERIFY(separator.height() >= 6);
    QVERIFY(separator.bottom() < file->actionGeometry(action("setup")).top());
    file->hide();
}

void tst_mainwindow::altkeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("pad");
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "file";
    QTest::newRow("Alt+G") << int(Qt::Key_G) << "golfers";
    QTest::newRow("Alt+C") << int(Qt::Key_C) << "courses";
    QTest::newRow("Alt+P") << int(Qt::Key_P) << "postscore";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "help";
}

void tst_mainwindow::altkeys()
{
    QFETCH(int, key);
    QFETCH(QString, pad);
    fixture::scripted boxes;
    m_w->show();
    m_w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    // File and Help open their menus; the other pads act at once.
    if (QMenu* opens = m_w->findChild<QMenu*>(pad)) {
        QTest::keyClick(m_w.get(), Qt::Key(key), Qt::AltModifier);
        QTRY_VERIFY(opens->isVisible());
        opens->hide();
        return;
    }
    QSignalSpy triggered(m_w->findChild<QAction*>(pad), &QAction::triggered);
    QTest::keyClick(m_w.get(), Qt::Key(key), Qt::AltModifier);
    QCOMPARE(triggered.size(), 1);
}

// Each form that locks the menu holds the lock; the pads come back only when the last one lets go,
// in whichever order they close.
void tst_mainwindow::menulock()
{
    QAction* pads[] = {action("golfers"), action("courses"), action("postscore")};
    auto enabled = [&](bool on) {
        for (QAction* a : pads)
            if (a->isEnabled() != on)
                return false;
        return true;
    };
    QVERIFY(enabled(true));
    QSignalSpy changed(&globals::get(), &globals::zlockmenuchanged);
    {
        auto first = std::make_unique<::menulock>();
        QVERIFY(enabled(false));
        QVERIFY(action("setup")->isEnabled());
        ::menulock second;
        first.reset(); // the first form closes while the second is still open
        QVERIFY(globals::get().zlockmenu());
        QVERIFY(enabled(false));
        second.release();
        QVERIFY(enabled(true));
        second.release(); // a second release of one hold takes nothing from another
        ::menulock third;
        second.release();
        QVERIFY(enabled(false));
    }
    QVERIFY(enabled(true));
    QCOMPARE(changed.size(), 4); // locked, unlocked, locked, unlocked
}

void tst_mainwindow::helpavailability_data()
{
    QTest::addColumn<bool>("script");
    QTest::addColumn<bool>("video");
    QTest::newRow("neither") << false << false;
    QTest::newRow("strules.sh") << true << false;
    QTest::newRow("video/") << false << true;
    QTest::newRow("both") << true << true;
}

void tst_mainwindow::helpavailability()
{
    QFETCH(bool, script);
    QFETCH(bool, video);
    // Added after the menu was built: counted when the menu opens.
    if (script)
        touch(local(QStringLiteral("strules.sh")));
    if (video)
        QDir().mkpath(globals::get().z_data + QStringLiteral("video"));
    else
        QDir().mkpath(local(QStringLiteral("video"))); // one in the program folder does not count
    emit menu("help")->aboutToShow();
    QCOMPARE(action("rulesofgolf")->isEnabled(), script);
    QCOMPARE(action("animations")->isEnabled(), video);
}

void tst_mainwindow::rulesofgolf()
{
    touch(local(QStringLiteral("strules.sh")));
    emit menu("help")->aboutToShow();
    action("rulesofgolf")->trigger();
    QCOMPARE(m_started, QStringList{QStringLiteral("/bin/sh ") + local(QStringLiteral("strules.sh"))});
}

void tst_mainwindow::liveupdate_data()
{
    QTest::addColumn<bool>("program");
    QTest::newRow("update program there") << true;
    QTest::newRow("no update program") << false;
}

void tst_mainwindow::liveupdate()
{
    QFETCH(bool, program);
    if (program)
        touch(local(QStringLiteral("ploomupdate")));
    QSignalSpy leave(m_w.get(), &mainwindow::leave);
    action("liveupdate")->trigger();
    QCOMPARE(m_started, program ? QStringList{local(QStringLiteral("ploomupdate"))} : QStringList{});
    QCOMPARE(leave.size(), program ? 1 : 0);
}

void tst_mainwindow::logo()
{
    QVERIFY(!m_w->logovisible());
    action("splash")->trigger();
    QVERIFY(m_w->logovisible());
    const char* pads[] = {"golfers", "courses", "postscore"};
    for (const char* pad : pads) {
        action("splash")->trigger();
        action(pad)->trigger();
        QVERIFY2(!m_w->logovisible(), pad);
    }
    action("splash")->trigger();
    workspace::setlogo(false); // as a form that opens over it
    QVERIFY(!m_w->logovisible());
}

void tst_mainwindow::formsnotlandeddonothing()
{
    fixture::scripted boxes; // any box would fail the test
    QSignalSpy leave(m_w.get(), &mainwindow::leave);
    const char* names[] = {"animations"};
    for (const char* name : names) {
        QVERIFY2(action(name), name);
        action(name)->trigger();
    }
    QVERIFY(m_w->area()->subWindowList().isEmpty());
    QCOMPARE(leave.size(), 0);
}

// File > Setup runs the setup form modally in mode "M"; the Help entries and the weather page
// open their forms, the logo going where the form opens over it.
void tst_mainwindow::informationforms()
{
    fixture::scripted boxes;
    QList<QUrl> browsed;
    platform::setwebhook([&browsed](const QUrl& u) {
        browsed << u;
        return true;
    });
    m_w->setlogovisible(true);
    QString modal;
    QTimer::singleShot(0, [&modal] {
        if (auto* d = qobject_cast<setup*>(QApplication::activeModalWidget())) {
            modal = d->objectName() + QLatin1Char(' ') + d->startmode();
            fixture::control<QPushButton>(d, QStringLiteral("exit"))->click();
        }
    });
    action("setup")->trigger();
    QCOMPARE(modal, QStringLiteral("setup M"));
    QVERIFY(!m_w->logovisible());
    QVERIFY(m_w->area()->subWindowList().isEmpty()); // no course links after mode "M"

    for (const char* name : {"aboutparloom", "localcourses", "terminology"})
        action(name)->trigger();
    QStringList opened;
    for (QMdiSubWindow* sub : m_w->area()->subWindowList())
        opened << sub->widget()->metaObject()->className();
    QCOMPARE(opened, (QStringList{"valdane", "courselinks", "terminology"}));

    action("weatherforecast")->trigger();
    QTRY_COMPARE(browsed.size(), 1);
    QVERIFY(browsed[0].path().startsWith(QStringLiteral("/weather/tenday/")));
    QCOMPARE(m_w->area()->subWindowList().size(), 3);
    platform::setwebhook({});
    m_w->area()->closeAllSubWindows();
}

void tst_mainwindow::lookupsopen()
{
    fixture::scripted boxes; // the course lookup may post its driving-distance reminder
    action("golfers")->trigger();
    action("courses")->trigger();
    QStringList opened;
    for (QMdiSubWindow* sub : m_w->area()->subWindowList())
        opened << sub->widget()->metaObject()->className();
    QCOMPARE(opened, (QStringList{"playerlookup", "courselookup"}));
    for (QMdiSubWindow* sub : m_w->area()->subWindowList())
        sub->widget()->close(); // a form that closes takes its frame along
    QTRY_VERIFY(m_w->area()->subWindowList().isEmpty());
}

// What waits for the first paint runs once, after it, and never while the window is hidden.
void tst_mainwindow::afterfirstpaint()
{
    int ran = 0;
    bool painted = false;
    m_w->afterfirstpaint([&] {
        ++ran;
        painted = m_w->isVisible();
    });
    QTest::qWait(50);
    QCOMPARE(ran, 0);
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QTRY_COMPARE(ran, 1);
    QVERIFY(painted);
    m_w->area()->viewport()->repaint();
    QTest::qWait(20);
    QCOMPARE(ran, 1);
}

// The printed reports' forms open over the logo, with the menu left unlocked.
void tst_mainwindow::printformsopen()
{
    fixture::scripted boxes; // any box would fail the test
    action("splash")->trigger();
    action("printscorecard")->trigger();
    action("printhandicapspread")->trigger();
    action("reportcard")->trigger();
    QStringList opened;
    for (QMdiSubWindow* sub : m_w->area()->subWindowList())
        opened << sub->windowTitle();
    QCOMPARE(opened, (QStringList{"Print Score Card", "Player Handicap Spread", "Player Report Card"}));
    QVERIFY(!m_w->logovisible());
    QVERIFY(action("golfers")->isEnabled());
    for (QMdiSubWindow* sub : m_w->area()->subWindowList())
        sub->widget()->close();
    QTRY_VERIFY(m_w->area()->subWindowList().isEmpty());
}

void tst_mainwindow::secondwindowcascades_data()
{
    QTest::addColumn<QString>("form");
    QTest::newRow("handicap spread printout, centred") << "spread";
    QTest::newRow("statistics, as wide as the area") << "statistics";
}

// A window opened while one of its kind is open stands a title bar's height down and to the right
// of it, as a cascade does, inside the work area; a third one steps on from the second.
void tst_mainwindow::secondwindowcascades()
{
    QFETCH(QString, form);
    fixture::put(*m_common, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"lastname", "Archer"}});
    fixture::scripted boxes;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QMdiArea* area = m_w->area();
    for (int i = 0; i < 3; ++i) {
        if (form == QLatin1String("spread"))
            action("printhandicapspread")->trigger();
        else
            QVERIFY(statistics::open(QStringLiteral("000001")));
    }
    const QList<QMdiSubWindow*> subs = area->subWindowList(QMdiArea::CreationOrder);
    QCOMPARE(subs.size(), 3);
    QStyleOptionTitleBar bar;
    bar.initFrom(subs[1]);
    bar.titleBarFlags = subs[1]->windowFlags();
    bar.titleBarState = subs[1]->windowState();
    const int h = subs[1]->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, subs[1]);
    QVERIFY(h > 0);
    const QSize room = area->viewport()->size() - subs[0]->size();
    for (int i = 1; i < 3; ++i) {
        const QPoint want(std::min(subs[i - 1]->x() + h, room.width()), std::min(subs[i - 1]->y() + h, room.height()));
        QCOMPARE(subs[i]->pos(), want);
        QVERIFY(subs[i]->pos() != subs[i - 1]->pos());
        QVERIFY(area->viewport()->rect().contains(subs[i]->geometry()));
    }
    QCOMPARE(area->activeSubWindow(), subs[2]);
}

void tst_mainwindow::everycolumnshows_data()
{
    QTest::addColumn<QString>("pad");
    QTest::addColumn<QString>("grid");
    QTest::newRow("golfer lookup") << "golfers" << "EMPLOOKGRID";
    QTest::newRow("course lookup") << "courses" << "EMPLOOKGRID";
    QTest::newRow("tee list") << "courses" << "teegrid";
}

// At the opening size, in the 800 by 600 main window, every column of a list shows whole: the
// widest values of their fields, a phone with an extension, a 15-character first name.
void tst_mainwindow::everycolumnshows()
{
    QFETCH(QString, pad);
    QFETCH(QString, grid);
    globals::get().zs_runmiles = true;
    fixture::put(*m_common, "player", {{"player", "000001"}, {"firstname", "BARTHOLOMEWSSON"}, {"lastname", "Featherstonehau"},
                                       {"city", "Springfield"}, {"state", "IL"}, {"fees", 123456.78}, {"addr2", "5550104653"},
                                       {"handicap", 112.3}});
    QVERIFY(m_common->exec("UPDATE main.courseinfo SET phone = '5550104653ext 1234', miles = 9999.9, holes = 18, "
                           "city = 'North Bartholomewsvil' WHERE course = '000001'"));
    QVERIFY(m_common->exec("UPDATE main.tees SET rating = 77.7, slope = 155, wrating = 78.8, wslope = 155"));
    fixture::scripted boxes;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
    QCOMPARE(m_w->size(), QSize(800, 600));
    action(qPrintable(pad))->trigger();
    QMdiArea* area = m_w->area();
    if (grid == QLatin1String("teegrid"))
        fixture::control<QPushButton>(area->activeSubWindow()->widget(), "edit")->click();
    QMdiSubWindow* sub = area->activeSubWindow();
    auto* view = fixture::control<QTableView>(sub->widget(), grid);
    QVERIFY(view);
    QVERIFY(view->model()->rowCount() > 0);
    QTest::qWait(0);
    QVERIFY2(area->viewport()->rect().contains(sub->geometry()), qPrintable(QStringLiteral("%1 x %2").arg(sub->width()).arg(sub->height())));
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        const QString header = view->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(view->columnWidth(c) >= static_cast<QAbstractItemView*>(view)->sizeHintForColumn(c), qPrintable(header));
        QVERIFY2(view->columnWidth(c) >= view->horizontalHeader()->sectionSizeHint(c), qPrintable(header));
    }
    QVERIFY2(view->horizontalHeader()->length() <= view->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(view->horizontalHeader()->length()).arg(view->viewport()->width())));
}

void tst_mainwindow::closinggivesactivationback_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("save") << "save";
    QTest::newRow("exit") << "exit";
    QTest::newRow("close box") << "frame";
}

// Golfer lookup, course lookup, a course form from it and a tee form from that: the tee form
// closing hands the activation to the course form, and no lookup is activated on the way.
void tst_mainwindow::closinggivesactivationback()
{
    QFETCH(QString, how);
    globals::get().mz_special = true; // the shipped courses can be saved
    globals::get().zs_runmiles = true;
    fixture::scripted boxes;
    m_w->show();
    QVERIFY(QTest::qWaitForWindowActive(m_w.get()));
    action("golfers")->trigger();
    action("courses")->trigger();
    QMdiArea* area = m_w->area();
    // A button of the active form.
    const auto button = [&](const char* name) {
        return fixture::control<QPushButton>(area->activeSubWindow()->widget(), QLatin1String(name));
    };
    QCOMPARE(area->activeSubWindow()->widget()->metaObject()->className(), "courselookup");
    button("edit")->click();
    QCOMPARE(area->activeSubWindow()->widget()->metaObject()->className(), "coursemaintenance");
    QWidget* course = area->activeSubWindow()->widget();
    button("edittee")->click();
    QMdiSubWindow* tee = area->activeSubWindow();
    QCOMPARE(tee->widget()->metaObject()->className(), "teemaintenance");

    QStringList activated;
    QObject watching;
    connect(area, &QMdiArea::subWindowActivated, &watching, [&](QMdiSubWindow* w) {
        activated << (w && w->widget() ? w->widget()->metaObject()->className() : "none");
    });
    if (how == QLatin1String("frame"))
        tee->close();
    else
        button(qPrintable(how))->click();
    QTRY_VERIFY(!area->subWindowList().contains(tee));
    QCOMPARE(area->activeSubWindow()->widget(), course);
    QVERIFY2(!activated.join(' ').contains("lookup"), qPrintable(activated.join(' ')));
}

void tst_mainwindow::postscorelocksmenu()
{
    action("postscore")->trigger();
    const auto subs = m_w->area()->subWindowList();
    QCOMPARE(subs.size(), 1);
    QCOMPARE(subs[0]->widget()->objectName(), QStringLiteral("postscore"));
    // While the wizard is open the three pads cannot be chosen; once it closes they can again.
    const char* pads[] = {"golfers", "courses", "postscore"};
    for (const char* pad : pads)
        QVERIFY2(!action(pad)->isEnabled(), pad);
    subs[0]->close();
    for (const char* pad : pads)
        QVERIFY2(action(pad)->isEnabled(), pad);
}

void tst_mainwindow::damageddatabase_data()
{
    QTest::addColumn<QString>("pad");
    QTest::newRow("golfers") << "golfers";
    QTest::newRow("courses") << "courses";
    QTest::newRow("postscore") << "postscore";
}

// One fault shows one report: once the user goes on after it, the form stops opening.
void tst_mainwindow::damageddatabase()
{
    QFETCH(QString, pad);
    {
        QFile f(m_db->path("golfdata.dbc"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray(8192, 'x'));
    }
    errors::environment env;
    env.datapath = [] { return globals::get().z_data; };
    env.localpath = [] { return globals::get().zzlocal; };
    int ended = 0;
    env.end = [&](int) { ++ended; };
    errors::install(env);
    fixture::scripted boxes;
    boxes.answer(messages::answer::ok).answer(messages::answer::yes);
    action(qPrintable(pad))->trigger();
    errors::remove();
    QCOMPARE(boxes.titles(), (QStringList{"Error!", "Continue Executing?"}));
    QVERIFY(boxes.shown[0].text.startsWith("file is not a database"));
    QCOMPARE(ended, 0);
    QTRY_VERIFY(m_w->area()->subWindowList().isEmpty());
    QVERIFY(!globals::get().zlockmenu());
    QFile log(globals::get().zzlocal + "plerror.log");
    QVERIFY(log.open(QIODevice::ReadOnly));
    QCOMPARE(log.readAll().count("Parloom workstation settings"), 1);
}

void tst_mainwindow::exit()
{
    QSignalSpy leave(m_w.get(), &mainwindow::leave);
    action("exit")->trigger();
    QCOMPARE(leave.size(), 1);
}

void tst_mainwindow::closingendsall()
{
    m_w->show();
    auto* form = new QWidget;
    form->setAttribute(Qt::WA_DeleteOnClose);
    workspace::show(form);
    QWidget player; // a window of its own, as the video player is
    player.show();
    QSignalSpy leave(m_w.get(), &mainwindow::leave);
    m_w->close();
    QCOMPARE(leave.size(), 1);
    QVERIFY(m_w->area()->subWindowList().isEmpty());
    QVERIFY(!player.isVisible());
}

QTEST_MAIN(tst_mainwindow)
#include "tst_mainwindow.moc"
