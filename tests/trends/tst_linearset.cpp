// The trends window: its four graphs and lists, the menu lock it holds, report mode, and the
// buttons of the golfer lookup and the golfer form that open it.
#include "controls.h"
#include "fixture.h"
#include "scripted.h"
#include "trendfixture.h"

#include "core/globals.h"
#include "forms/golfers/playerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/stats/linearset.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {

// What the modal window that a click opens shows: its title and whether the menu was locked. The
// window is closed again at once.
struct seen {
    QString title;
    // Stays false unless a modal window was really found, so a click that opened nothing fails the
    // title and lock checks.
    bool locked = false;
};
seen modal(const std::function<void()>& click)
{
    seen s;
    // The zero timer has to be queued before the click. A modal window blocks inside click() in
    // its own event loop, and that loop is what runs this lambda; queued afterwards, it would run
    // too late to read or close the window.
    QTimer::singleShot(0, [&s] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            s.title = w->windowTitle();
            s.locked = globals::get().zlockmenu();
            // Closing ends the nested loop, which lets click() return and the filled-in result
            // reach the caller.
            w->close();
        }
    });
    click();
    return s;
}

} // namespace

class tst_linearset : public QObject {
    Q_OBJECT
    std::unique_ptr<trendfixture::folder> m_folder;
    // Borrowed from m_folder, as init sets it; it is valid until cleanup resets the folder, so
    // windows built on it must go first.
    store::tableset* m_set = nullptr;
    qint64 m_recno = 0;

private slots:
    void init()
    {
        // Qt Test calls init before each test function and cleanup after it, so records added by
        // one test do not reach the next.
        m_folder = std::make_unique<trendfixture::folder>();
        m_set = m_folder->set.get();
        m_recno = m_folder->recno;
        QVERIFY(linearset::opentables(*m_set));
    }
    void cleanup() { m_folder.reset(); }

    void window()
    {
        auto d = linearset::load(*m_set, m_recno);
        QVERIFY(d.found());
        // Set to "N" beforehand so that the "Y" found after the exit button shows that the
        // window's run wrote it.
        globals::get().pub_work = "N";
        auto w = std::make_unique<linearset>(*m_set, *std::move(d));
        QCOMPARE(w->windowTitle(), QString("Ann Lee - Trends"));
        QVERIFY(globals::get().zlockmenu());
        QStringList codes;
        // Graphs and lists are indexed from 0 through the accessors, but their control names count
        // from 1: graph(2) is "graph3".
        for (int i = 0; i < linearset::graphs; ++i) {
            auto* list = fixture::control<QComboBox>(w.get(), QString("list%1").arg(i + 1));
            QCOMPARE(list->count(), 26);
            QCOMPARE(list->maxVisibleItems(), 20);
            auto* g = fixture::control<lineargraph>(w.get(), QString("graph%1").arg(i + 1));
            // Pairs the code the graph holds with the code and axis caption its list reports, so a
            // list and graph that disagree show up in the joined text.
            codes << g->code() + "=" + linearset::setgraphinteractive(list);
        }
        QCOMPARE(codes.join(' '), QString("SC=SC,Strokes PT=PT,Putts G=G,Greens F=F,Fairways"));
        QCOMPARE(w->graph(1)->pos(), QPoint(345, 55));
        QCOMPARE(w->graph(2)->pos(), QPoint(30, 300));
        QCOMPARE(fixture::control<QLabel>(w.get(), "hint")->text(),
                 QString("The screens alive! Move your mouse over objects for more info."));

        // Picking a kind redraws that list's graph alone, reading the hole records on demand.
        fixture::control<QComboBox>(w.get(), "list3")->setCurrentIndex(25);
        // Index 25 is the last of the 26 kinds. DD has one point per first putt rather than per
        // round, hence six points where the strokes graph has three.
        QCOMPARE(w->graph(2)->code(), QString("DD"));
        QCOMPARE(w->graph(2)->points().size(), size_t(6));
        QCOMPARE(fixture::control<yscore>(w->graph(2), "Yscore")->text(), QString("Feet"));
        QCOMPARE(w->graph(0)->code(), QString("SC"));
        QCOMPARE(w->graph(3)->code(), QString("F"));

        w->show();
        fixture::control<QPushButton>(w.get(), "exit")->click();
        QVERIFY(!w->isVisible());
        // The window object still exists here, so the lock must be released on exit and not wait
        // for the destructor.
        QVERIFY(!globals::get().zlockmenu());
        QCOMPARE(globals::get().pub_work, QString("Y"));
    }

    // Two windows each keep their own points.
    void twowindows()
    {
        auto a = std::make_unique<linearset>(*m_set, *linearset::load(*m_set, m_recno));
        // The second golfer gets four rounds, so the counts 3 and 4 below tell whose points a
        // graph holds.
        const qint64 other = trendfixture::scores(*m_set, "000007", {80, 81, 82, 83});
        auto b = std::make_unique<linearset>(*m_set, *linearset::load(*m_set, other));
        b->list(0)->setCurrentIndex(0);
        QCOMPARE(a->graph(0)->points().size(), size_t(3));
        QCOMPARE(b->graph(0)->points().size(), size_t(4));
        a.reset();
        QVERIFY(globals::get().zlockmenu()); // b still holds it
        b.reset();
        QVERIFY(!globals::get().zlockmenu());
    }

    void missing()
    {
        fixture::scripted boxes;
        QVERIFY(linearset::load(*m_set, 999).isabsent());
        // Two answers are queued, one for the box from open and one for the box from report.
        boxes.answer(messages::answer::ok).answer(messages::answer::ok);
        linearset::open(999);
        QVERIFY(!linearset::report("000999"));
        QCOMPARE(boxes.texts(), QStringList(2, "This golfer is no longer on file."));
        QVERIFY(!globals::get().zlockmenu());
    }

    // Report mode: no window, the 26 kinds in list order, and the lock let go afterwards while
    // another form's hold on it stays.
    void reportmode()
    {
        fixture::scripted boxes;
        globals::get().pub_work = "N";
        // A second holder of the lock. It must still be locked after the run, and unlocked once
        // this one lets go; a hold left behind by report would fail the last check.
        menulock wizard;
        const auto rows = linearset::report(trendfixture::golfer);
        QVERIFY(rows);
        QCOMPARE(rows->size(), size_t(26));
        for (size_t i = 0; i < rows->size(); ++i)
            QCOMPARE((*rows)[i].datatype, trends::kinds()[i].code);
        QCOMPARE(rows->front().count, 3);
        QCOMPARE(globals::get().pub_work, QString("Y"));
        QVERIFY(globals::get().zlockmenu());
        wizard.release();
        QVERIFY(!globals::get().zlockmenu());
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(boxes.shown.isEmpty());
    }

    void openers()
    {
        fixture::scripted boxes;
        std::unique_ptr<playerlookup> lookup(playerlookup::open());
        QVERIFY(lookup);
        // The unique_ptr owns the lookup. With delete-on-close left on, closing the widget would
        // delete it a second time.
        lookup->setAttribute(Qt::WA_DeleteOnClose, false);
        lookup->setcurrent(m_recno);
        const seen fromlookup = modal([&] { fixture::control<QPushButton>(lookup.get(), "trends")->click(); });
        QCOMPARE(fromlookup.title, QString("Ann Lee - Trends"));
        QVERIFY(fromlookup.locked);
        // The lock was seen on while the window was open and must be off once the click has
        // returned.
        QVERIFY(!globals::get().zlockmenu());

        std::unique_ptr<pmaintenance> form(pmaintenance::open(m_recno, pmaintenance::mode::performance));
        QVERIFY(form);
        const seen fromform = modal([&] { fixture::control<QPushButton>(form.get(), "trends")->click(); });
        QCOMPARE(fromform.title, QString("Ann Lee - Trends"));
        QVERIFY(!globals::get().zlockmenu());
    }
};

QTEST_MAIN(tst_linearset)
#include "tst_linearset.moc"
