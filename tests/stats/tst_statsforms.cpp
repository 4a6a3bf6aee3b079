// The hole analysis and the putting statistics, driven through their named controls: opened from
// the golfer lookup and the golfer form, and refilled by each choice of golfer, course and hole.
#include "controls.h"
#include "fixture.h"
#include "scripted.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/golfers/playerlookup.h"
#include "forms/golfers/pmaintenance.h"
#include "forms/stats/approach.h"
#include "forms/stats/graphmisc.h"
#include "widgets/hole.h"
#include "widgets/holes18.h"
#include "widgets/paraverage.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QtTest>

using store::row;
using store::tableset;

namespace {

const QColor red(255, 0, 0), black(0, 0, 0);

template <class T = QWidget> T* child(QWidget* form, const char* name)
{
    return fixture::control<T>(form, QString::fromLatin1(name));
}

QString text(QWidget* form, const char* name) { return child<QLabel>(form, name)->text(); }

// The open window of a form class in the work area, null when none is.
template <class T> QList<T*> opened(QMdiArea& area)
{
    QList<T*> out;
    for (QMdiSubWindow* sub : area.subWindowList())
        if (auto* f = qobject_cast<T*>(sub->widget()))
            out << f;
    return out;
}

QStringList items(QComboBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// Ann Archer (000001) played Alder Glen (000101) twice hole by hole, Birch Hill (000102) once on
// nine holes, and Alder Glen once more as a one-time posting; Bob Brook (000002) played Birch
// Hill's nine; Dee has no rounds.
//   Alder Glen, par 4 but hole 3 (par 3) and hole 5 (par 5): round 1 one over on every hole,
//   round 2 at par; hole 1 went short and left in 5 (2 putts from 30 feet) in round 1, and was a
//   birdie in 3 (one putt from 8 feet) on a green hit in round 2.
struct seeded {
    fixture::database db;

    void hole(tableset& s, const char* player, int round, const char* course, const char* name, const QDate& d,
              int h, int par, int strokes, row extra = {})
    {
        row r{{"player", player}, {"round", round}, {"course", course}, {"coursename", name}, {"date", d},
              {"hole", h}, {"par", par}, {"strokes", strokes}, {"putts", 2}, {"yards", 300 + h}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            r.insert(it.key(), it.value());
        fixture::put(s, "scoredet", r);
    }

    seeded()
    {
        tableset s(db.folder());
        fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"lastname", "Archer"}});
        fixture::put(s, "player", {{"player", "000002"}, {"firstname", "Bob"}, {"lastname", "Brook"}});
        fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Dee"}, {"lastname", "Dunn"}});
        auto header = [&](const char* player, int round, const char* course, const char* name, const QDate& d, int holes) {
            fixture::put(s, "scorehdr", {{"player", player}, {"round", round}, {"course", course}, {"coursename", name},
                                         {"date", d}, {"holes", holes}, {"posttype", "1"}});
        };
        const QDate one(2024, 5, 1), two(2024, 5, 8), three(2024, 5, 15);
        header("000001", 1, "000101", "Alder Glen", one, 18);
        header("000001", 2, "000101", "Alder Glen", two, 18);
        header("000001", 3, "000102", "Birch Hill", three, 9);
        header("000001", 4, "", "Alder Glen", three.addDays(1), 18);
        header("000002", 1, "000102", "Birch Hill", three, 9);
        for (int h = 1; h <= 18; ++h) {
            const int par = h == 3 ? 3 : (h == 5 ? 5 : 4);
            if (h == 1) {
                hole(s, "000001", 1, "000101", "Alder Glen", one, h, par, 5, {{"gsl", 1}, {"glr", 1}, {"p1dist", 30}});
                hole(s, "000001", 2, "000101", "Alder Glen", two, h, par, 3, {{"gir", 1}, {"p1dist", 8}, {"putts", 1}});
                continue;
            }
            hole(s, "000001", 1, "000101", "Alder Glen", one, h, par, par + 1);
            hole(s, "000001", 2, "000101", "Alder Glen", two, h, par, par);
        }
        for (int h = 1; h <= 9; ++h) {
            hole(s, "000001", 3, "000102", "Birch Hill", three, h, 4, 4);
            hole(s, "000002", 1, "000102", "Birch Hill", three, h, 4, 5,
                 h == 3 ? row{{"p1dist", 22}, {"putts", 1}} : row{});
        }
    }
};

} // namespace

class tst_statsforms : public QObject {
    Q_OBJECT

    std::unique_ptr<seeded> m_db;
    std::unique_ptr<fixture::scripted> m_boxes;
    std::unique_ptr<fixture::errors> m_errors;
    std::unique_ptr<QMdiArea> m_area;

    // The one window a button of the golfer lookup opened, painted once; null when not one.
    template <class T> T* fromlookup(const char* button)
    {
        auto* lookup = playerlookup::open();
        workspace::show(lookup);
        child<QPushButton>(lookup, button)->click();
        const auto forms = opened<T>(*m_area);
        if (forms.size() != 1)
            return nullptr;
        forms.front()->grab();
        return forms.front();
    }

    approach* openapproach()
    {
        approach* f = approach::open("000001", "Ann Archer");
        if (f)
            f->grab();
        return f;
    }

private slots:
    void init()
    {
        globals::get().reset();
        m_db = std::make_unique<seeded>();
        globals::get().z_data = m_db->db.folder();
        globals::get().zzlocal = m_db->db.folder();
        globals::get().zs_defplyr = QStringLiteral("000002");
        m_boxes = std::make_unique<fixture::scripted>();
        m_errors = std::make_unique<fixture::errors>();
        m_area = std::make_unique<QMdiArea>();
        m_area->resize(800, 600);
        workspace::setarea(m_area.get());
        m_area->show();
    }
    void cleanup()
    {
        QVERIFY2(m_errors->seen.empty(), m_errors->seen.empty() ? "" : qPrintable(m_errors->seen.front().message));
        workspace::setarea(nullptr);
        m_area.reset();
        m_errors.reset();
        m_boxes.reset();
        m_db.reset();
        globals::get().reset();
    }

    void holeanalysisopens();
    void holetab();
    void coursechoice();
    void golferchoice();
    void twowindows();
    void puttingopens();
    void puttinggolferchoice();
    void golferformbuttons();
    void framefitsform_data();
    void framefitsform();
    void outcomelistwhole();
    void puttingcaptionswhole();
    void pickgolfergone_data();
    void pickgolfergone();
    void pickfails();
};

// From the golfer lookup: Ann's first course, hole 1, with its outcome list, chart and notes.
void tst_statsforms::holeanalysisopens()
{
    approach* f = fromlookup<approach>("holes");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Hole Analysis - Ann Archer"));
    QCOMPARE(qobject_cast<QMdiSubWindow*>(f->parentWidget())->windowTitle(), f->windowTitle());
    // The list started on the default golfer, Bob; the opening selected Ann.
    QCOMPARE(child<QComboBox>(f, "Comboplayer")->currentText(), QStringLiteral("Ann"));
    auto* courses = child<QComboBox>(f, "Combocourse");
    QCOMPARE(items(courses), (QStringList{"Alder Glen", "Alder Glen (one-time)", "Birch Hill"}));
    QCOMPARE(courses->currentIndex(), 0);
    QCOMPARE(f->course(), QStringLiteral("000101"));

    QCOMPARE(text(f, "lscores"), QStringLiteral("2"));
    QCOMPARE(text(f, "lpar"), QStringLiteral("4"));
    QCOMPARE(text(f, "loverpar"), QStringLiteral(" 0.0"));
    QCOMPARE(text(f, "lgir"), QStringLiteral(" 50.0%"));
    QCOMPARE(text(f, "lfirstputt"), QStringLiteral("19"));
    auto* corner = child<QLabel>(f, "lshortleft");
    QCOMPARE(corner->text(), QStringLiteral("1"));
    QCOMPARE(corner->palette().color(QPalette::WindowText), red);
    QCOMPARE(child<QLabel>(f, "lshort")->palette().color(QPalette::WindowText), black);

    auto* grid = child<QTableView>(f, "holestats");
    QAbstractItemModel* m = grid->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Out Come"));
    QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("05/08/2024"));
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("Birdie"));
    QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("Bogey"));
    QCOMPARE(grid->currentIndex().row(), 0);

    auto* tabs = child<QTabBar>(f, "holetabs");
    QCOMPARE(tabs->count(), 18);
    QCOMPARE(tabs->tabTextColor(0), red);
    QCOMPARE(tabs->tabTextColor(1), black);
    auto* chart = child<holes18>(f, "holes18");
    QCOMPARE(chart->holeat(1)->lhole->palette().color(QPalette::WindowText), red);
    for (int h = 1; h <= 18; ++h)
        QVERIFY(!chart->holeat(h)->spar->isHidden());
    // Hole 5: par 5, 6 and 5 strokes: half a stroke (7 px) on top of the par bar.
    QCOMPARE(chart->holeat(5)->sscore->height(), 7);
    QCOMPARE(chart->holeat(5)->sscore->toolTip(), QStringLiteral("Over 0.5 strokes"));
    QCOMPARE(child<QPlainTextEdit>(f, "coursenotes")->toPlainText(),
             QStringLiteral("Course notes:\nOver par average 0.5 strokes. Average putts per hole, 2.0.\n"
                            "Holes 2, 3, and 4 are most difficult, 0.5, 0.5, and 0.5 over par.\n"
                            "Holes 1, 2, and 3 are the best, 0.0, 0.5, and 0.5 over par."));
}

// A tab recomputes the hole only: the chart keeps its bars, its red label moves.
void tst_statsforms::holetab()
{
    approach* f = openapproach();
    QVERIFY(f);
    auto* chart = child<holes18>(f, "holes18");
    const QRect before = chart->holeat(1)->sscore->geometry();
    auto* tabs = child<QTabBar>(f, "holetabs");
    tabs->setCurrentIndex(4);
    QCOMPARE(f->currenthole(), 5);
    QCOMPARE(text(f, "lpar"), QStringLiteral("5"));
    QCOMPARE(text(f, "lyardage"), QStringLiteral("305"));
    QCOMPARE(text(f, "lgir"), QStringLiteral("  0.0%"));
    QCOMPARE(text(f, "lshortleft"), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(f, "lshortleft")->palette().color(QPalette::WindowText), black);
    QCOMPARE(tabs->tabTextColor(4), red);
    QCOMPARE(tabs->tabTextColor(0), black);
    QCOMPARE(chart->holeat(5)->lhole->palette().color(QPalette::WindowText), red);
    QCOMPARE(chart->holeat(1)->lhole->palette().color(QPalette::WindowText), black);
    QCOMPARE(chart->holeat(1)->sscore->geometry(), before);
    QAbstractItemModel* m = child<QTableView>(f, "holestats")->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("Par"));
    QCOMPARE(m->index(1, 3).data().toString(), QStringLiteral("Bogey"));
}

// A course of nine holes shows nine bars; the one-time row has no hole records at all.
void tst_statsforms::coursechoice()
{
    approach* f = openapproach();
    QVERIFY(f);
    auto* courses = child<QComboBox>(f, "Combocourse");
    auto* chart = child<holes18>(f, "holes18");
    courses->setCurrentIndex(2);
    QCOMPARE(f->course(), QStringLiteral("000102"));
    QCOMPARE(text(f, "lscores"), QStringLiteral("1"));
    for (int h = 1; h <= 18; ++h)
        QCOMPARE(chart->holeat(h)->spar->isHidden(), h > 9);
    QVERIFY(child<QPlainTextEdit>(f, "coursenotes")->toPlainText().startsWith("Course notes:\nOver par average 0.0"));

    courses->setCurrentIndex(1);
    QCOMPARE(f->course().trimmed(), QString());
    QCOMPARE(text(f, "lscores"), QStringLiteral("0"));
    QCOMPARE(text(f, "lgir"), QStringLiteral("  0.0%"));
    QCOMPARE(text(f, "lputts"), QStringLiteral(" 0.00"));
    for (int h = 1; h <= 18; ++h)
        QVERIFY(chart->holeat(h)->spar->isHidden());
    QCOMPARE(child<QPlainTextEdit>(f, "coursenotes")->toPlainText(), QStringLiteral("Course notes:"));
    QCOMPARE(child<QTableView>(f, "holestats")->model()->rowCount(), 0);
}

// Another golfer: the caption, the course list and its first course; the hole tab stays.
void tst_statsforms::golferchoice()
{
    approach* f = openapproach();
    QVERIFY(f);
    child<QTabBar>(f, "holetabs")->setCurrentIndex(2);
    auto* golfers = child<QComboBox>(f, "Comboplayer");
    QCOMPARE(items(golfers), (QStringList{"Ann", "Bob", "Dee"}));
    golfers->setCurrentIndex(1);
    QCOMPARE(f->player(), QStringLiteral("000002"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Hole Analysis - Bob Brook"));
    QCOMPARE(items(child<QComboBox>(f, "Combocourse")), QStringList{"Birch Hill"});
    QCOMPARE(f->currenthole(), 3);
    QCOMPARE(child<QTabBar>(f, "holetabs")->tabTextColor(2), red);
    QCOMPARE(text(f, "lscores"), QStringLiteral("1"));
    QCOMPARE(text(f, "loverpar"), QStringLiteral(" 1.0"));
    QCOMPARE(text(f, "lfirstputt"), QStringLiteral("22"));

    // A golfer without rounds: an empty course list and nothing to divide.
    golfers->setCurrentIndex(2);
    QCOMPARE(f->windowTitle(), QStringLiteral("Hole Analysis - Dee Dunn"));
    QCOMPARE(child<QComboBox>(f, "Combocourse")->count(), 0);
    QCOMPARE(text(f, "lscores"), QStringLiteral("0"));
    QCOMPARE(child<QPlainTextEdit>(f, "coursenotes")->toPlainText(), QStringLiteral("Course notes:"));
}

// Two windows keep their own outcome lists: a choice in one leaves the other's grid alone.
void tst_statsforms::twowindows()
{
    approach* one = openapproach();
    approach* two = openapproach();
    QVERIFY(one && two && one != two);
    child<QTabBar>(two, "holetabs")->setCurrentIndex(4);
    child<QComboBox>(two, "Combocourse")->setCurrentIndex(1); // the one-time row: no records
    QAbstractItemModel* m = child<QTableView>(one, "holestats")->model();
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("Birdie"));
    // The first window's next choice reads its own table, not the other's.
    child<QTabBar>(one, "holetabs")->setCurrentIndex(1);
    QCOMPARE(m->rowCount(), 2);
    QCOMPARE(m->index(0, 3).data().toString(), QStringLiteral("Par"));
    QCOMPARE(child<QTableView>(two, "holestats")->model()->rowCount(), 0);
    QVERIFY(!QFile::exists(m_db->db.path("holestats.dbf")));
}

// From the golfer lookup: Ann's conversions, distribution, summary and the note.
void tst_statsforms::puttingopens()
{
    graphmisc* f = fromlookup<graphmisc>("putting");
    QVERIFY(f);
    QCOMPARE(f->windowTitle(), QStringLiteral("Putting Stats - Ann Archer"));
    QCOMPARE(child<QComboBox>(f, "Comboplayer")->currentText(), QStringLiteral("Ann"));
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(sub);
    QVERIFY(!(sub->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    // Two first putts (30 feet missed, 8 holed) of 45 hole records.
    QCOMPARE(text(f, "Lconverts"), QStringLiteral("1st putt conversions ( 1 for 2 attempts 50.0% )"));
    QCOMPARE(text(f, "Lpercent"), QStringLiteral("Putting percentages ( 2.5 rounds, 45 holes )"));
    auto* graph = child<paraverage>(f, "graph");
    QVERIFY(!graph->bar(1)->isHidden());
    QCOMPARE(graph->bar(1)->height(), 200);
    QVERIFY(graph->bar(4)->isHidden()); // 30 feet, not holed
    QCOMPARE(text(graph, "lg5"), QStringLiteral("1"));
    QCOMPARE(text(graph, "lgh5"), QStringLiteral("0"));
    auto* graph2 = child<paraverage>(f, "graph2");
    QCOMPARE(text(graph2, "lg2"), QStringLiteral("1"));
    QCOMPARE(text(graph2, "lg3"), QStringLiteral("44"));
    QCOMPARE(text(graph2, "name5"), QStringLiteral("4+"));
    QCOMPARE(text(graph2, "attempts"), QStringLiteral("Holes"));
    auto* summary = child<QPlainTextEdit>(f, "summary");
    QVERIFY(!summary->isEnabled());
    QCOMPARE(summary->toPlainText(),
             QStringLiteral("Average 1st putt distance - 19 feet. Average holed 1st putt - 8 feet. "
                            "Average 1.98 putts per hole.\nLongest holed 1st putt - 8 feet, on hole 1 at Alder Glen, "
                            "on 05/08/2024"));
    QCOMPARE(text(f, "note"), graphmisc::notetext());
    QVERIFY(graphmisc::notetext().endsWith("3.13%, or 1 three putt every 32 holes."));
}

// Picking Bob redraws both charts: his holed 22-footer shows the fifth bar again. Exit closes.
void tst_statsforms::puttinggolferchoice()
{
    QPointer<graphmisc> f = graphmisc::open("000001", "Ann Archer");
    QVERIFY(f);
    auto* graph = child<paraverage>(f, "graph");
    QVERIFY(graph->bar(4)->isHidden());
    child<QComboBox>(f, "Comboplayer")->setCurrentIndex(1);
    QCOMPARE(f->player(), QStringLiteral("000002"));
    QCOMPARE(f->windowTitle(), QStringLiteral("Putting Stats - Bob Brook"));
    QVERIFY(!graph->bar(4)->isHidden());
    QVERIFY(graph->bar(1)->isHidden());
    QCOMPARE(text(f, "Lpercent"), QStringLiteral("Putting percentages ( 0.5 rounds, 9 holes )"));
    QVERIFY(child<QPlainTextEdit>(f, "summary")->toPlainText().endsWith("on hole 3 at Birch Hill, on 05/15/2024"));
    child<QComboBox>(f, "Comboplayer")->setCurrentIndex(2);
    QVERIFY(child<QPlainTextEdit>(f, "summary")->toPlainText().endsWith("\nNo holed 1st putt recorded"));
    for (int i = 0; i < paraverage::bars; ++i)
        QVERIFY(graph->bar(i)->isHidden());
    child<QPushButton>(f, "exit")->click();
    QTRY_VERIFY(!f);
    QVERIFY(m_area->subWindowList().isEmpty());
}

// The golfer form: "Putting Percentages" opens the putting statistics, its right click the hole
// analysis; "Hole Analysis" opens the hole analysis either way.
void tst_statsforms::golferformbuttons()
{
    auto* form = pmaintenance::open(1, pmaintenance::mode::performance);
    QVERIFY(form);
    auto rightclick = [&](const char* name) {
        auto* b = child<QPushButton>(form, name);
        QContextMenuEvent e(QContextMenuEvent::Mouse, b->rect().center(), b->mapToGlobal(b->rect().center()));
        QApplication::sendEvent(b, &e);
    };
    child<QPushButton>(form, "putting")->click();
    QCOMPARE(opened<graphmisc>(*m_area).size(), 1);
    QCOMPARE(opened<graphmisc>(*m_area).front()->windowTitle(), QStringLiteral("Putting Stats - Ann Archer"));
    rightclick("putting");
    QCOMPARE(opened<graphmisc>(*m_area).size(), 1);
    QCOMPARE(opened<approach>(*m_area).size(), 1);
    child<QPushButton>(form, "holeanalysis")->click();
    rightclick("holeanalysis");
    const auto analyses = opened<approach>(*m_area);
    QCOMPARE(analyses.size(), 3);
    for (approach* a : analyses)
        QCOMPARE(a->windowTitle(), QStringLiteral("Hole Analysis - Ann Archer"));
}

QTEST_MAIN(tst_statsforms)
#include "tst_statsforms.moc"

void tst_statsforms::framefitsform_data()
{
    QTest::addColumn<bool>("holes");
    QTest::newRow("hole analysis") << true;
    QTest::newRow("putting statistics") << false;
}

// Each window keeps a size of its own, less than its layout would like: its frame holds it with no
// blank room beside it, and stands whole in the main window's work area.
void tst_statsforms::framefitsform()
{
    QFETCH(bool, holes);
    QWidget* f = holes ? static_cast<QWidget*>(approach::open("000001", "Ann Archer"))
                       : static_cast<QWidget*>(graphmisc::open("000001", "Ann Archer"));
    QVERIFY(f);
    auto* sub = qobject_cast<QMdiSubWindow*>(f->parentWidget());
    QVERIFY(sub);
    QCOMPARE(sub->contentsRect().size(), f->size());
    QVERIFY(m_area->viewport()->rect().contains(sub->geometry()));
}

// Every title of the outcome list shows whole, within the list's width beside its scroll bar.
void tst_statsforms::outcomelistwhole()
{
    approach* f = openapproach();
    QVERIFY(f);
    auto* grid = child<QTableView>(f, "holestats");
    QHeaderView* h = grid->horizontalHeader();
    QCOMPARE(h->count(), 4);
    for (int c = 0; c < h->count(); ++c) {
        const QString title = grid->model()->headerData(c, Qt::Horizontal).toString();
        QVERIFY2(h->sectionSize(c) >= h->sectionSizeHint(c), qPrintable(title));
        QVERIFY2(grid->columnWidth(c) >= static_cast<QAbstractItemView*>(grid)->sizeHintForColumn(c), qPrintable(title));
    }
    QVERIFY2(h->length() <= grid->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2").arg(h->length()).arg(grid->viewport()->width())));
}

// The captions over the two charts carry the golfer's counts: a long history makes them longer
// than their charts are wide, and they wrap instead of losing their ends.
void tst_statsforms::puttingcaptionswhole()
{
    {
        tableset s(m_db->db.folder());
        store::transaction t(s);
        for (int i = 0; i < 12600; ++i)
            m_db->hole(s, "000003", 1 + i / 18, "000101", "Alder Glen", QDate(2020, 1, 1).addDays(i / 18), 1 + i % 18, 4, 4,
                       {{"p1dist", 1 + i % 40}, {"putts", 1 + i % 3}});
        QVERIFY(t.commit());
    }
    QPointer<graphmisc> f = graphmisc::open("000003", "Dee Dunn");
    QVERIFY(f);
    f->grab();
    for (const char* name : {"Lconverts", "Lpercent"}) {
        auto* l = child<QLabel>(f, name);
        QVERIFY(l->text().contains(QStringLiteral("12600")));
        const QRect need = l->fontMetrics().boundingRect(l->contentsRect(), Qt::TextWordWrap | Qt::AlignCenter, l->text());
        QVERIFY2(l->contentsRect().contains(need), qPrintable(l->text()));
    }
}

void tst_statsforms::pickgolfergone_data()
{
    QTest::addColumn<bool>("holes");
    QTest::newRow("hole analysis") << true;
    QTest::newRow("putting statistics") << false;
}

// A golfer deleted while the window is open: said so, and the window and its list stay on the
// golfer shown.
void tst_statsforms::pickgolfergone()
{
    QFETCH(bool, holes);
    QWidget* f = holes ? static_cast<QWidget*>(openapproach()) : static_cast<QWidget*>(graphmisc::open("000001", "Ann Archer"));
    QVERIFY(f);
    const QString title = f->windowTitle();
    const QString before = text(f, holes ? "lscores" : "Lconverts");
    {
        tableset s(m_db->db.folder());
        QVERIFY(s.open("player"));
        QVERIFY(s.markwhere("player", "player = ?", {"000002"}));
    }
    m_boxes->answer(messages::answer::ok);
    child<QComboBox>(f, "Comboplayer")->setCurrentIndex(1);
    QCOMPARE(m_boxes->texts(), QStringList{"This golfer is no longer on file."});
    QCOMPARE(child<QComboBox>(f, "Comboplayer")->currentText(), QStringLiteral("Ann"));
    QCOMPARE(f->windowTitle(), title);
    QCOMPARE(text(f, holes ? "lscores" : "Lconverts"), before);
}

// A pick whose reading fails (another program holds the database): the failure is reported and
// the list stays on the golfer shown, whose figures the window still shows.
void tst_statsforms::pickfails()
{
    for (const bool holes : {true, false}) {
        QWidget* f = holes ? static_cast<QWidget*>(openapproach()) : static_cast<QWidget*>(graphmisc::open("000001", "Ann Archer"));
        QVERIFY(f);
        const QString title = f->windowTitle();
        {
            fixture::exclusiveholder other(m_db->db.path("golfdata.dbc"));
            QVERIFY(other.holding());
            child<QComboBox>(f, "Comboplayer")->setCurrentIndex(1);
        }
        QVERIFY(!m_errors->seen.empty());
        m_errors->seen.clear();
        QCOMPARE(child<QComboBox>(f, "Comboplayer")->currentText(), QStringLiteral("Ann"));
        QCOMPARE(f->windowTitle(), title);
        delete f;
    }
    // The hole analysis's course list and hole tabs alike.
    approach* f = openapproach();
    QVERIFY(f);
    const QString scores = text(f, "lscores");
    {
        fixture::exclusiveholder other(m_db->db.path("golfdata.dbc"));
        child<QComboBox>(f, "Combocourse")->setCurrentIndex(2);
        child<QTabBar>(f, "holetabs")->setCurrentIndex(2);
    }
    m_errors->seen.clear();
    QCOMPARE(child<QComboBox>(f, "Combocourse")->currentText(), QStringLiteral("Alder Glen"));
    QCOMPARE(f->course(), QStringLiteral("000101"));
    QCOMPARE(child<QTabBar>(f, "holetabs")->currentIndex(), 0);
    QCOMPARE(f->currenthole(), 1);
    QCOMPARE(text(f, "lscores"), scores);
}
