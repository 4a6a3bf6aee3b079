// The hole entry controls on their own: markers, toggles, boxes, totals and the setup of a nine.
#include "widgets/enter9.h"
#include "widgets/enterstrokesputts.h"
#include "widgets/fwy.h"
#include "widgets/fwydrivelength.h"
#include "widgets/gir.h"
#include "widgets/greensdistance.h"
#include "widgets/lines.h"
#include "widgets/penaltymisshits.h"
#include "widgets/updownsaves.h"
#include "widgets/yesnonone.h"

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// Clicks where a user would: the widget under the point receives it, as the masks decide.
QWidget* clickat(QWidget* on, QPoint p, Qt::MouseButton b = Qt::LeftButton)
{
    // childAt looks only at visible children, so every caller shows its widget first. A point that
    // hits no child gives null, which green() and readsbyposition() turn into a failure by
    // wrapping the call in QVERIFY.
    QWidget* w = on->childAt(p);
    if (!w)
        return nullptr;
    // mouseClick expects a position in the receiver's own coordinates. Without mapFrom, a click on
    // a label nested inside a triangle would be sent with an offset that belongs to the outer
    // widget.
    QTest::mouseClick(w, b, {}, w->mapFrom(on, p));
    return w;
}

// The triangle (or the shape) a widget under the pointer belongs to.
QString partof(QWidget* w)
{
    // Labels lie on top of the shapes, so climb out of them until something that is not a label is
    // reached. For a point on "h" this ends at "top".
    while (w && qobject_cast<QLabel*>(w))
        w = w->parentWidget();
    return w ? w->objectName() : QString();
}

// A missing part gives an invalid colour, which differs from any valid one, so a misspelt name
// fails the comparison instead of crashing.
QColor fillof(QWidget* marker, const char* part)
{
    auto* s = marker->findChild<lines::shape*>(QLatin1String(part));
    return s ? s->fill() : QColor();
}

QColor textof(QWidget* marker, const char* label)
{
    auto* l = marker->findChild<QLabel*>(QLatin1String(label));
    return l ? l->palette().color(QPalette::WindowText) : QColor();
}

// Points inside the green marker's parts (the marker is 38 by 38, the square 36 by 36 inside).
const QPoint top(19, 5), bottom(19, 33), left(5, 19), right(33, 19), centre(19, 19);

} // namespace

// Qt Test runs the private slots in turn. Where a slot has a partner ending in _data, the partner
// fills a table first and the slot then runs once per row.
class tst_lines : public QObject {
    Q_OBJECT
private slots:
    void fairway_data();
    void fairway();
    void fairwaysides();
    void fairwayna();
    void greenhitareas();
    void green_data();
    void green();
    void toggle();
    void boxes_data();
    void boxes();
    void totals();
    void setupnine_data();
    void setupnine();
    void readsbyposition();
};

void tst_lines::fairway_data()
{
    // The column names and types must match the QFETCH and QTEST calls in fairway(); a different
    // type there aborts the test.
    QTest::addColumn<QStringList>("clicks"); // parts clicked in turn
    QTest::addColumn<int>("mhfwy");
    QTest::addColumn<int>("flr");
    QTest::addColumn<QString>("letter");
    QTest::newRow("start") << QStringList{} << 0 << 0 << "M";
    QTest::newRow("hit") << QStringList{"main"} << 1 << 0 << "F";
    QTest::newRow("hit through the letter") << QStringList{"letter"} << 1 << 0 << "F";
    QTest::newRow("left") << QStringList{"left"} << 0 << 1 << "M";
    QTest::newRow("left then right") << QStringList{"left", "right"} << 0 << 2 << "M";
    QTest::newRow("left twice") << QStringList{"left", "left"} << 0 << 0 << "M";
    // A hit clears the side chosen before it: flr goes from 1 back to 0.
    QTest::newRow("missed left, then hit") << QStringList{"left", "main"} << 1 << 0 << "F";
    // A side click after a hit changes nothing, so flr stays 0.
    QTest::newRow("hit, then a side") << QStringList{"main", "left"} << 1 << 0 << "F";
    QTest::newRow("hit and back") << QStringList{"main", "main"} << 0 << 0 << "M";
}

void tst_lines::fairway()
{
    QFETCH(QStringList, clicks);
    // Each row gets a fresh marker, so no clicks carry over. It must be shown, because isVisible()
    // on the sides is false for children of an unshown parent.
    fwy f;
    f.show();
    for (const QString& part : clicks) {
        auto* w = f.findChild<QWidget*>(part);
        QVERIFY(w);
        // The click goes to the named widget itself and not to whatever lies at a point, so a side
        // that a hit has hidden can still be clicked here.
        QTest::mouseClick(w, Qt::LeftButton);
    }
    QTEST(f.mhfwy(), "mhfwy");
    QTEST(f.flr(), "flr");
    QTEST(f.findChild<QLabel*>("letter")->text(), "letter");
    const bool hit = f.mhfwy() == 1;
    QCOMPARE(fillof(&f, "main"), hit ? lines::hit : lines::miss);
    QCOMPARE(f.findChild<QWidget*>("left")->isVisible(), !hit);
    QCOMPARE(f.findChild<QWidget*>("right")->isVisible(), !hit);
}

void tst_lines::fairwaysides()
{
    fwy f;
    f.show();
    QTest::mouseClick(f.findChild<QWidget*>("left"), Qt::LeftButton);
    QCOMPARE(fillof(&f, "left"), lines::hit);
    QCOMPARE(textof(&f, "leftlabel"), QColor(Qt::white));
    QCOMPARE(fillof(&f, "right"), lines::off);
    QTest::mouseClick(f.findChild<QWidget*>("rightlabel"), Qt::LeftButton); // the label acts for its box
    // Both sides share the one value flr, 1 for left and 2 for right, so choosing the right
    // replaces the left.
    QCOMPARE(f.flr(), 2);
    QCOMPARE(fillof(&f, "left"), lines::off);
    QCOMPARE(textof(&f, "leftlabel"), QColor(Qt::black));
    QCOMPARE(fillof(&f, "right"), lines::hit);
}

void tst_lines::fairwayna()
{
    fwy f;
    f.show();
    QTest::mouseClick(f.findChild<QWidget*>("main"), Qt::LeftButton);
    // The right button switches to the na state, here from a hit, so that the kept mhfwy of 1 can
    // be told from the starting 0.
    QTest::mouseClick(f.findChild<QWidget*>("letter"), Qt::RightButton);
    QCOMPARE(f.state(), fwy::na);
    QVERIFY(f.findChild<QLabel*>("na")->isVisible());
    QVERIFY(!f.findChild<QWidget*>("main")->isVisible());
    QCOMPARE(f.palette().color(QPalette::Window), lines::na);
    QCOMPARE(f.mhfwy(), 1); // kept, and posted with the hole
    // No way back: neither a click on the label nor on the hidden parts changes anything.
    QTest::mouseClick(f.findChild<QWidget*>("na"), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QWidget*>("main"), Qt::LeftButton);
    QTest::mouseClick(f.findChild<QWidget*>("left"), Qt::LeftButton);
    QCOMPARE(f.state(), fwy::na);
    QCOMPARE(f.mhfwy(), 1);
    // The click on the hidden left side would have made this 1 if it still counted.
    QCOMPARE(f.flr(), 0);
}

void tst_lines::greenhitareas()
{
    gir g;
    g.show();
    QCOMPARE(partof(g.childAt(top)), QString("top"));
    QCOMPARE(partof(g.childAt(bottom)), QString("bottom"));
    QCOMPARE(partof(g.childAt(left)), QString("left"));
    QCOMPARE(partof(g.childAt(right)), QString("right"));
    QCOMPARE(partof(g.childAt(centre)), QString("centre"));
    // Near the corners, on either side of a diagonal.
    QCOMPARE(partof(g.childAt(QPoint(8, 3))), QString("top"));
    // Swapping the coordinates of (8, 3) crosses the diagonal x = y, and the owner changes from
    // top to left. The next two points do the same in the opposite corner, between right and
    // bottom.
    QCOMPARE(partof(g.childAt(QPoint(3, 8))), QString("left"));
    QCOMPARE(partof(g.childAt(QPoint(34, 30))), QString("right"));
    QCOMPARE(partof(g.childAt(QPoint(30, 34))), QString("bottom"));
    // The direction labels lie on their triangles.
    const QPoint h = g.findChild<QLabel*>("h")->mapTo(&g, QPoint(6, 5));
    // The point is taken inside the label and mapped to the marker, then partof climbs from the
    // label to its triangle.
    QCOMPARE(partof(g.childAt(h)), QString("top"));
}

void tst_lines::green_data()
{
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<int>("mhgir");
    QTest::addColumn<int>("glr");
    QTest::addColumn<int>("gsl");
    QTest::newRow("long") << QList<QPoint>{top} << 0 << 0 << 2;
    QTest::newRow("long then short") << QList<QPoint>{top, bottom} << 0 << 0 << 1;
    // The two directions are independent: gsl holds 2 for top and 1 for bottom, glr holds 1 for
    // left and 2 for right. Clicking bottom and then left therefore keeps both.
    QTest::newRow("short and left") << QList<QPoint>{bottom, left} << 0 << 1 << 1;
    QTest::newRow("left then right") << QList<QPoint>{left, right} << 0 << 2 << 0;
    QTest::newRow("right off again") << QList<QPoint>{right, right} << 0 << 0 << 0;
    QTest::newRow("short, left, centre") << QList<QPoint>{bottom, left, centre} << 1 << 0 << 0;
    // The second click on the centre returns to a miss, but the short and left from before stay
    // cleared.
    QTest::newRow("and centre again") << QList<QPoint>{bottom, left, centre, centre} << 0 << 0 << 0;
    // With the green hit, triangle clicks leave all three values alone, though each point must
    // still land on some child.
    QTest::newRow("triangles in G") << QList<QPoint>{centre, top, left} << 1 << 0 << 0;
}

void tst_lines::green()
{
    QFETCH(QList<QPoint>, clicks);
    gir g;
    g.show();
    for (const QPoint& p : clicks)
        QVERIFY(clickat(&g, p));
    QTEST(g.mhgir(), "mhgir");
    QTEST(g.glr(), "glr");
    QTEST(g.gsl(), "gsl");
    const bool in = g.mhgir() == 1;
    QCOMPARE(g.findChild<QLabel*>("letter")->text(), in ? QString("G") : QString("M"));
    QCOMPARE(fillof(&g, "centre"), in ? lines::hit : lines::miss);
    // Pairs each triangle with the value that lights it. After bottom and left, gsl is 1 and glr
    // is 1, so exactly those two are expected in the hit colour.
    const std::pair<const char*, bool> on[] = {
        {"top", g.gsl() == 2}, {"bottom", g.gsl() == 1}, {"left", g.glr() == 1}, {"right", g.glr() == 2}};
    for (const auto& [part, lit] : on) {
        QCOMPARE(fillof(&g, part), lit ? lines::hit : lines::off);
        // The diagonals show only while the green was missed.
        QCOMPARE(g.findChild<lines::shape*>(part)->outline().isValid(), !in);
    }
    // The label turns white in two cases: its own triangle is lit, or the green was hit. In the
    // second case the triangle's own fill is still lines::off.
    QCOMPARE(textof(&g, "h"), in || g.gsl() == 2 ? QColor(Qt::white) : QColor(Qt::black));
}

void tst_lines::toggle()
{
    yesnonone t;
    t.show();
    QCOMPARE(t.state(), 0);
    QCOMPARE(t.caption(), QString("n/a"));
    QWidget* s = t.findChild<QWidget*>("shape");
    // The rows follow the click order, since one toggle is used throughout: 0 to 1, 1 to 2, and
    // the third click back to 0.
    const struct {
        int state;
        const char* caption;
        QColor fill, text, back;
    } steps[] = {{1, "Miss", lines::miss, Qt::white, lines::chance},
                 {2, "Made", lines::hit, Qt::white, Qt::white},
                 {0, "n/a", Qt::white, Qt::black, lines::chance}};
    for (const auto& st : steps) {
        // Clicking the caption must work like clicking the shape, which readsbyposition() uses
        // instead.
        QTest::mouseClick(t.findChild<QWidget*>("caption"), Qt::LeftButton);
        QCOMPARE(t.state(), st.state);
        QCOMPARE(t.caption(), QString(st.caption));
        QCOMPARE(static_cast<lines::shape*>(s)->fill(), st.fill);
        QCOMPARE(textof(&t, "caption"), st.text);
        QCOMPARE(t.palette().color(QPalette::Window), st.back);
    }
}

void tst_lines::boxes_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("step");
    QTest::newRow("score") << "sp" << "scr3" << 20 << 1;
    QTest::newRow("putts") << "sp" << "putt3" << 10 << 1;
    QTest::newRow("drive length") << "fd" << "dl3" << 500 << 5;
    QTest::newRow("first putt") << "gd" << "pd3" << 200 << 1;
    // Penalties and miss hits both name their box "spn3", so a box is only identified together
    // with its row.
    QTest::newRow("penalties") << "pen" << "spn3" << 10 << 1;
    QTest::newRow("miss hits") << "mh" << "spn3" << 10 << 1;
}

void tst_lines::boxes()
{
    QFETCH(QString, row);
    QFETCH(QString, box);
    QFETCH(int, maximum);
    QFETCH(int, step);
    enter9 n;
    // Hole 3 must not be a par 3 here, or its drive length box "dl3" would be hidden.
    n.setup(false, "444444444");
    n.show();
    auto* b = n.findChild<QWidget*>(row)->findChild<QSpinBox*>(box);
    QVERIFY(b);
    QCOMPARE(b->value(), 0);
    QCOMPARE(b->text(), QString()); // 0 shows as empty
    // One step from 0 shows the step size: 5 for the drive length, 1 for the others.
    b->stepUp();
    QCOMPARE(b->value(), step);
    QCOMPARE(b->text(), QString::number(step));
    // Back to 0 empties the text, so the digits typed next are not appended to the stepped value.
    b->setValue(0);
    // A typed value above the range is refused: its last digit does not go in.
    b->setFocus();
    // For a maximum of 20 this gives "209": 2 and 20 are accepted, 209 is out of range, so the 9
    // is dropped and 20 remains.
    const QString over = QString::number(maximum * 10 + 9);
    QTest::keyClicks(b, over);
    QCOMPARE(b->value(), maximum);
    // Stepping up at the maximum must stay there and not wrap round to 0.
    b->setValue(maximum);
    b->stepUp();
    QCOMPARE(b->value(), maximum);
}

void tst_lines::totals()
{
    enter9 n;
    n.setup(false, "444444444");
    n.show();
    // The spy starts after setup, so only the three edits below are counted.
    QSignalSpy calls(&n, &enter9::totalschanged);
    auto* tscore = n.sp()->findChild<QLineEdit*>("tscore");
    auto* tputts = n.sp()->findChild<QLineEdit*>("tputts");
    QCOMPARE(tscore->text(), QString());
    QCOMPARE(tputts->text(), QString());
    n.sp()->strokesbox(2)->setFocus();
    QTest::keyClicks(n.sp()->strokesbox(2), "4");
    QCOMPARE(tscore->text(), QString("4"));
    QCOMPARE(calls.count(), 1);
    n.sp()->strokesbox(7)->stepUp();
    // 4 typed on hole 2 plus one step on hole 7 makes 5.
    QCOMPARE(n.tscore(), 5);
    // Nothing ties putts to strokes.
    n.sp()->puttsbox(2)->setValue(9);
    QCOMPARE(n.tputts(), 9);
    QCOMPARE(tputts->text(), QString("9"));
    // Typing, stepping and setting a value each emit once, and putts use the same signal as
    // strokes.
    QCOMPARE(calls.count(), 3);
}

void tst_lines::setupnine_data()
{
    QTest::addColumn<bool>("back");
    QTest::addColumn<QString>("pars");
    // Character i - 1 is the par of hole i, so the par 3s here are holes 2, 6 and 8.
    QTest::newRow("front with par 3s") << false << "435443534";
    QTest::newRow("back without par 3s") << true << "454545454";
    QTest::newRow("all par 3") << false << "333333333";
}

void tst_lines::setupnine()
{
    QFETCH(bool, back);
    QFETCH(QString, pars);
    enter9 n;
    n.setup(back, pars);
    n.show();
    for (int i = 1; i <= 9; ++i) {
        // The back nine is labelled 10 to 18, while object names keep counting 1 to 9.
        QCOMPARE(n.sp()->findChild<QLabel*>(QString("h%1").arg(i))->text(), QString::number(back ? i + 9 : i));
        QCOMPARE(n.sp()->findChild<QLabel*>(QString("p%1").arg(i))->text(), pars.mid(i - 1, 1));
        const bool three = pars[i - 1] == '3';
        // On a par 3 the fairway marker and the drive length give way to the "n/a" label;
        // otherwise it is the reverse.
        QCOMPARE(n.fd()->findChild<fwy*>(QString("Fwy%1").arg(i))->isVisible(), !three);
        QCOMPARE(n.fd()->findChild<QSpinBox*>(QString("dl%1").arg(i))->isVisible(), !three);
        auto* na = n.fd()->findChild<QLabel*>(QString("na%1").arg(i));
        QCOMPARE(na->isVisible(), three);
        QCOMPARE(na->text(), QString("n/a"));
        // The rest of the hole stays.
        QVERIFY(n.gd()->findChild<gir*>(QString("Gir%1").arg(i))->isVisible());
        QVERIFY(n.gd()->findChild<QSpinBox*>(QString("pd%1").arg(i))->isVisible());
    }
    QCOMPARE(n.sp()->findChild<QLabel*>("inout")->text(), back ? QString("In") : QString("Out"));
    QCOMPARE(n.ud()->caption(), QString("Up & Downs"));
    QCOMPARE(n.ss()->caption(), QString("Sand Saves"));
    QCOMPARE(n.pen()->caption(), QString("Penalties"));
    QCOMPARE(n.mh()->caption(), QString("Miss Hits"));
}

// Each value comes from the entry at the hole's position in its row, and no other.
void tst_lines::readsbyposition()
{
    enter9 n;
    // Hole 5 is a par 4 between a 4 and a 5. Although this is the back nine, boxes and hole() are
    // addressed by position, so 5 means the hole labelled 14.
    n.setup(true, "453445345");
    n.show();
    // The six numbers entered for this hole all differ, so two entries read in place of each other
    // would show.
    n.sp()->strokesbox(5)->setValue(6);
    n.sp()->puttsbox(5)->setValue(3);
    n.fd()->drivebox(5)->setValue(245);
    n.gd()->distancebox(5)->setValue(31);
    n.pen()->countbox(5)->setValue(2);
    n.mh()->countbox(5)->setValue(1);
    QTest::mouseClick(n.fd()->marker(5)->findChild<QWidget*>("right"), Qt::LeftButton);
    QVERIFY(clickat(n.gd()->marker(5), bottom));
    QVERIFY(clickat(n.gd()->marker(5), right));
    QTest::mouseClick(n.ud()->toggle(5)->findChild<QWidget*>("shape"), Qt::LeftButton);
    // Two clicks here against one on the up and down toggle give 2 and 1, so the two rows cannot
    // be confused.
    QTest::mouseClick(n.ss()->toggle(5)->findChild<QWidget*>("shape"), Qt::LeftButton);
    QTest::mouseClick(n.ss()->toggle(5)->findChild<QWidget*>("shape"), Qt::LeftButton);
    const holevalues v = n.hole(5);
    QCOMPARE(v.par, 4);
    QCOMPARE(v.strokes, 6);
    QCOMPARE(v.putts, 3);
    QCOMPARE(v.drvlen, 245);
    QCOMPARE(v.p1dist, 31);
    QCOMPARE(v.pen, 2);
    QCOMPARE(v.mhit, 1);
    QCOMPARE(v.fwy, 0);
    QCOMPARE(v.flr, 2);
    QCOMPARE(v.gir, 0);
    QCOMPARE(v.glr, 2);
    QCOMPARE(v.gsl, 1);
    QCOMPARE(v.updown, 1);
    QCOMPARE(v.sandsave, 2);
    // The neighbours would show an index that is off by one in either direction. Par is left out
    // of the sum because setup already made it 4 and 5 there.
    for (int i : {4, 6}) {
        const holevalues o = n.hole(i);
        QCOMPARE(o.strokes + o.putts + o.drvlen + o.p1dist + o.pen + o.mhit + o.flr + o.glr + o.gsl + o.updown +
                     o.sandsave,
                 0);
    }
}

// Supplies main() with an application object, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_lines)
#include "tst_lines.moc"
