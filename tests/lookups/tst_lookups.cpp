// The golfer and course lookups, driven through their named controls.
#include "fixture.h"
#include "scripted.h"

#include "app/globals.h"
#include "app/workspace.h"
#include "forms/golfers/lookupdata.h"
#include "forms/golfers/playerlookup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QtTest>
#include <memory>

using store::row;

namespace {

template <class T = QWidget> T* child(QWidget* form, const char* name)
{
    T* w = form->findChild<T*>(QString::fromLatin1(name));
    if (!w)
        qWarning("no control %s", name);
    return w;
}

void click(QWidget* form, const char* name) { child<QPushButton>(form, name)->click(); }

void show(QWidget* form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void chooseorder(QWidget* form, const QString& name)
{
    auto* seq = child<QComboBox>(form, "sequence");
    const int i = seq->findText(name);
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
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

QString field(store::tableset& s, const QString& sql, const QVariantList& binds = {})
{
    return s.scalar(sql, binds).value_or(QVariant()).toString();
}

} // namespace

class tst_lookups : public QObject {
    Q_OBJECT

    std::unique_ptr<fixture::database> m_db;
    std::unique_ptr<store::tableset> m_set;

    void golfers()
    {
        for (const row& r : std::vector<row>{
                 {{"player", "000001"}, {"firstname", "John"}, {"lastname", "Smith"}, {"city", "Denver"}, {"addr2", "5550104653"}},
                 {{"player", "000002"}, {"firstname", "Anna"}, {"lastname", "Jones"}, {"city", "Boston"}},
                 {{"player", "000003"}, {"firstname", "Smiley"}, {"lastname", "Adams"}, {"city", "Austin"}},
                 {{"player", "000004"}, {"firstname", "Bob"}, {"lastname", "Small"}, {"city", "Chicago"}},
             })
            fixture::put(*m_set, QStringLiteral("player"), r);
    }

private slots:
    void init()
    {
        globals::get().reset();
        globals::get().zs_runmiles = true;
        m_db = std::make_unique<fixture::database>();
        globals::get().z_data = m_db->folder();
        m_set = std::make_unique<store::tableset>(m_db->folder());
    }
    void cleanup()
    {
        workspace::setarea(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        m_set.reset();
        m_db.reset();
    }

    void golferorders_data();
    void golferorders();
    void banding();
    void addgolfer_data();
    void addgolfer();
    void deletegolfer_data();
    void deletegolfer();
    void keys();
    void emptylist();
    void reactivation();
};

void tst_lookups::golferorders_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("first begins with") << "FIRST" << "sm" << "000003";
    QTest::newRow("first nearest") << "FIRST" << "C" << "000001";
    QTest::newRow("first after every key") << "FIRST" << "ZZ" << "000003";
    QTest::newRow("last") << "LAST" << "SM" << "000004";
    QTest::newRow("city") << "CITY" << "BOS" << "000002";
    QTest::newRow("id") << "PLAYER" << "000003" << "000003";
    QTest::newRow("id nearest") << "PLAYER" << "0000025" << "000003";
}

void tst_lookups::golferorders()
{
    QFETCH(QString, order);
    QFETCH(QString, text);
    QFETCH(QString, found);
    golfers();
    fixture::scripted boxes;
    auto* form = new playerlookup;
    show(form);
    auto* seq = child<QComboBox>(form, "sequence");
    QStringList names;
    for (int i = 0; i < seq->count(); ++i)
        names << seq->itemText(i);
    QCOMPARE(names, (QStringList{"PLAYER", "FIRST", "LAST", "CITY"}));
    QCOMPARE(seq->currentText(), QStringLiteral("FIRST"));
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000002")); // Anna

    chooseorder(form, order);
    QCOMPARE(form->order(), order.toLower());
    search(form, text);
    QCOMPARE(form->currentrow().value("player").toString(), found);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
    QVERIFY(!child(form, "searcharea")->isVisible());
    QVERIFY(form->allowescape);
    // The golfer lookup keeps the last search text for the next Goto.
    click(form, "goto");
    QCOMPARE(child<QLineEdit>(form, "searchbox")->text(), text.toUpper());
    QCOMPARE(child<QLabel>(form, "searchlabel")->text(), order);
}

void tst_lookups::banding()
{
    golfers();
    const qint64 gone = fixture::put(*m_set, "player", {{"player", "000005"}, {"firstname", "Aaron"}, {"sortrec", 77}});
    m_set->mark("player", gone);
    fixture::scripted boxes;
    auto* form = new playerlookup;
    show(form);
    auto numbers = [&] {
        QStringList out;
        const auto rows = m_set->select("SELECT player, sortrec FROM main.player ORDER BY player");
        for (const row& r : rows.value())
            out << r.value("sortrec").toString();
        return out;
    };
    // First-name order: Anna, Bob, John, Smiley; the deleted golfer keeps its number.
    QCOMPARE(numbers(), (QStringList{"3", "1", "4", "2", "77"}));
    chooseorder(form, "LAST"); // Adams, Jones, Small, Smith
    QCOMPARE(numbers(), (QStringList{"4", "2", "1", "3", "77"}));
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
    const QColor green(206, 255, 206);
    QCOMPARE(grid->model()->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QCOMPARE(grid->model()->index(1, 0).data(Qt::BackgroundRole).value<QColor>(), green);
    QCOMPARE(grid->model()->index(3, 7).data().toString(), QStringLiteral("(555) 010-4653"));
}

void tst_lookups::addgolfer_data()
{
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("taken");
    QTest::addColumn<QString>("made");
    QTest::newRow("next id") << 12 << "" << "000013";
    QTest::newRow("id in use") << 12 << "000013" << "";
    QTest::newRow("counter at 999999") << 999999 << "" << "000000";
}

void tst_lookups::addgolfer()
{
    QFETCH(int, counter);
    QFETCH(QString, taken);
    QFETCH(QString, made);
    golfers();
    if (!taken.isEmpty())
        fixture::put(*m_set, "player", {{"player", taken}, {"firstname", "Zed"}});
    m_set->exec("UPDATE main.control SET player = ?", {counter});
    fixture::scripted boxes;
    if (made.isEmpty())
        boxes.answer(messages::answer::ok);
    auto* form = new playerlookup;
    show(form);
    chooseorder(form, "LAST");
    search(form, "JONES");
    const int before = m_set->scalar("SELECT count(*) FROM player")->toInt();

    QTest::keyClick(child(form, "EMPLOOKGRID"), Qt::Key_A);

    QCOMPARE(m_set->scalar("SELECT player FROM control")->toInt(), counter + 1);
    QCOMPARE(form->order(), QStringLiteral("last"));
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000002"));
    if (made.isEmpty()) {
        QCOMPARE(boxes.titles(), QStringList{"Invalid Vendor Id"});
        QCOMPARE(boxes.texts(), QStringList{"player Id already in use"});
        QCOMPARE(m_set->scalar("SELECT count(*) FROM player")->toInt(), before);
        // The counter stayed raised: the next Add takes the next number.
        click(form, "add");
        QCOMPARE(field(*m_set, "SELECT max(player) FROM player"), QStringLiteral("000014"));
        return;
    }
    QVERIFY(boxes.shown.isEmpty());
    const row r = m_set->selectone("SELECT * FROM player WHERE player = ?", {made}).value();
    QCOMPARE(r.value("gender").toInt(), 1);
    QCOMPARE(r.value("startphi").toDouble(), 20.0);
    QCOMPARE(r.value("useesc").toInt(), 1);
    // Not renumbered until the next order change: a light green row.
    auto* grid = child<QTableView>(form, "EMPLOOKGRID");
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
    QTest::newRow("middle, default golfer") << "JOHN" << "000001" << true << "000003";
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
    for (const char* p : {"000001", "000003"}) {
        for (int round = 1; round <= 2; ++round) {
            fixture::put(*m_set, "scorehdr", {{"player", p}, {"round", round}, {"score", 90}});
            fixture::put(*m_set, "scorestat", {{"player", p}, {"round", round}});
            for (int hole = 1; hole <= 18; ++hole)
                fixture::put(*m_set, "scoredet", {{"player", p}, {"round", round}, {"hole", hole}});
        }
        fixture::put(*m_set, "plrcourse", {{"player", p}, {"course", "000101"}});
    }
    globals::get().zs_defplyr = QStringLiteral("000001");
    fixture::scripted boxes;
    boxes.answer(yes ? messages::answer::yes : messages::answer::no);
    auto* form = new playerlookup;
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
        QCOMPARE(m_set->scalar(sql, {id})->toInt() == 0, yes);
        QVERIFY(m_set->scalar(sql, {other})->toInt() > 0);
    }
    QCOMPARE(m_set->scalar("SELECT rebuild FROM control")->toInt(), yes ? 1 : 0);
    QCOMPARE(globals::get().zs_defplyr, yes && id == "000001" ? QString() : QStringLiteral("000001"));
    QCOMPARE(form->currentrow().value("player").toString(), then);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
}

void tst_lookups::keys()
{
    golfers();
    fixture::scripted boxes;
    QPointer<playerlookup> form = new playerlookup;
    show(form);
    QWidget* grid = child(form, "EMPLOOKGRID");
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_G);
    QWidget* box = child(form, "searchbox");
    QVERIFY(box->hasFocus());
    QVERIFY(!form->allowescape);
    // Esc in the search box goes back to the list; the window stays.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(grid->hasFocus());
    QVERIFY(form->allowescape);
    QVERIFY(!child(form, "searcharea")->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(form);
    // With Shift the letter is no command.
    QTest::keyClick(grid, Qt::Key_G, Qt::ShiftModifier);
    QVERIFY(grid->hasFocus());
    QTest::keyClick(grid, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);

    form = new playerlookup;
    show(form);
    QTest::keyClick(child(form, "EMPLOOKGRID"), Qt::Key_X);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!form);
}

void tst_lookups::emptylist()
{
    fixture::scripted boxes; // any box fails the test
    auto* form = new playerlookup;
    show(form);
    for (const char* b : {"edit", "delete", "performance", "trends", "stats", "post", "putting", "holes", "scorecard",
                          "top", "bottom"})
        click(form, b);
    search(form, "ANY");
    QCOMPARE(form->current(), qint64(0));
    // Past the last golfer the list rests on the last row, and Delete acts on it alone.
    golfers();
    search(form, "ZZZ");
    QCOMPARE(form->currentrow().value("player").toString(), QStringLiteral("000003"));
    QVERIFY(boxes.shown.isEmpty());
}

void tst_lookups::reactivation()
{
    golfers();
    fixture::scripted boxes;
    QMdiArea area;
    area.resize(800, 600);
    workspace::setarea(&area);
    area.show();
    QVERIFY(QTest::qWaitForWindowActive(&area));
    auto* form = new playerlookup;
    QMdiSubWindow* mine = workspace::show(form);
    QVERIFY(mine);
    auto* other = new QWidget;
    other->setAttribute(Qt::WA_DeleteOnClose);
    workspace::show(other);
    QCOMPARE(area.activeSubWindow()->widget(), other);
    fixture::put(*m_set, "player", {{"player", "000009"}, {"firstname", "Carl"}});
    QCOMPARE(form->model()->rowCount(), 4);
    area.setActiveSubWindow(mine);
    QCOMPARE(form->model()->rowCount(), 5);
    QVERIFY(child(form, "EMPLOOKGRID")->hasFocus());
    // Closing the form closes its sub-window too.
    click(form, "exit");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(area.subWindowList().size(), 1);
}

QTEST_MAIN(tst_lookups)
#include "tst_lookups.moc"
