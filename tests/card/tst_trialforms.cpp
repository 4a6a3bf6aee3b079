// The test score card and the miss-marker trial, which no menu opens, driven through their named
// controls.
#include "cardfixture.h"
#include "formtest.h"
#include "scripted.h"

#include "core/globals.h"
#include "forms/posting/card.h"
#include "forms/posting/triangle.h"
#include "widgets/holepost.h"
#include "widgets/lines.h"
#include "widgets/puttsgirfwy.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using cardfixture::golf;
using formtest::child;

namespace {

QString shown(QWidget* c, const QString& name) { return child<QLineEdit>(c, name)->text(); }
QSpinBox* score(QWidget* c, int hole) { return child<QSpinBox>(c, QStringLiteral("score%1").arg(hole)); }
QColor textof(QWidget* w) { return w->palette().color(QPalette::Text); }

} // namespace

class tst_trialforms : public QObject {
    Q_OBJECT

    cardfixture::session m_session;

    card* open(const QString& course, const QString& color)
    {
        cardround tee;
        tee.course = course;
        tee.cfigname = QString(20, ' ');
        tee.tee = color;
        return card::open(tee);
    }

private slots:
    void init()
    {
        m_session.start();
    }
    void cleanup() { m_session.finish(); }

    void cardshows_data();
    void cardshows();
    void cardreadsitsowntee_data();
    void cardreadsitsowntee();
    void panels();
    void listindex();
    void lineclick_data();
    void lineclick();
    void trianglesarepolygons();
};

void tst_trialforms::cardshows_data()
{
    QTest::addColumn<QList<int>>("changes"); // hole, strokes, ...
    QTest::addColumn<QString>("topar");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::newRow("every hole at par") << QList<int>{} << "Even" << "35" << "36";
    QTest::newRow("one over") << QList<int>{1, 5} << "+1" << "36" << "36";
    QTest::newRow("two under") << QList<int>{3, 4, 12, 2} << "-2" << "34" << "35";
}

// The tee's yards and par in their boxes, each score box at its par, and the totals and the
// score against par following the score boxes, each coloured against its hole's par.
void tst_trialforms::cardshows()
{
    QFETCH(QList<int>, changes);
    QFETCH(QString, topar);
    QFETCH(QString, out);
    QFETCH(QString, in);
    card* c = open("000001", "WHITE");
    QVERIFY(c);
    QCOMPARE(c->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(child<QLabel>(c, "coursename")->text(), QStringLiteral("Maple Hills"));
    QCOMPARE(shown(c, "yards1"), QStringLiteral("310"));
    QCOMPARE(shown(c, "par2"), QStringLiteral("3"));
    QCOMPARE(shown(c, "outyards"), QStringLiteral("3150"));
    QCOMPARE(shown(c, "totalyards"), QStringLiteral("7110"));
    QCOMPARE(shown(c, "totalpar"), QStringLiteral("71"));
    QCOMPARE(score(c, 11)->value(), 5);
    for (int i = 0; i + 1 < changes.size(); i += 2)
        score(c, changes[i])->setValue(changes[i + 1]);
    QCOMPARE(shown(c, "out"), out);
    QCOMPARE(shown(c, "in"), in);
    QCOMPARE(shown(c, "topar"), topar);
    for (int i = 0; i + 1 < changes.size(); i += 2) {
        const int d = changes[i + 1] - cardfixture::pars[changes[i] - 1];
        QCOMPARE(textof(score(c, changes[i])), d < 0 ? QColor(255, 0, 0) : QColor(0, 128, 128));
    }
    // The holepost panel counts in no total.
    child<holepost>(c, "holepost")->strokes->setValue(9);
    QCOMPARE(shown(c, "out"), out);
    QCOMPARE(child<holepost>(c, "holepost")->putts->value(), 2);
}

void tst_trialforms::cardreadsitsowntee_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("color");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("par1");
    QTest::addColumn<QString>("totalpar");
    QTest::newRow("the tee asked for") << "000001" << "WHITE" << "Maple Hills" << "4" << "71";
    QTest::newRow("another tee's rows only") << "000001" << "BLUE" << "Maple Hills" << "6" << "6";
    QTest::newRow("a tee without hole rows") << "000001" << "GOLD" << "Maple Hills" << "0" << "0";
    QTest::newRow("a course not on file") << "000777" << "WHITE" << "Course name" << "0" << "0";
}

// The card reads the tee it is opened for in a set of its own, whatever other forms left
// open; with nothing on file it shows an empty card.
void tst_trialforms::cardreadsitsowntee()
{
    QFETCH(QString, course);
    QFETCH(QString, color);
    QFETCH(QString, name);
    QFETCH(QString, par1);
    QFETCH(QString, totalpar);
    globals::get().common = m_session.g->set.get();
    card* c = open(course, color);
    globals::get().common = nullptr;
    QVERIFY(c);
    QCOMPARE(child<QLabel>(c, "coursename")->text(), name);
    QCOMPARE(shown(c, "par1"), par1);
    QCOMPARE(shown(c, "totalpar"), totalpar);
    QCOMPARE(shown(c, "total"), totalpar);
    QCOMPARE(shown(c, "topar"), QStringLiteral("Even"));
    QVERIFY(m_session.boxes->shown.isEmpty());
}

// The panels: putts coloured against 2, markers switching between red and green, and the
// holepost's putts following its strokes down by one at a time.
void tst_trialforms::panels()
{
    card* c = open("000001", "WHITE");
    QVERIFY(c);
    auto* p = child<puttsgirfwy>(c, "puttsgirfwy1");
    QCOMPARE(p->putts->toolTip(), QStringLiteral("Putts"));
    QCOMPARE(p->fairway->toolTip(), QStringLiteral("Fairway"));
    QCOMPARE(p->gir->toolTip(), QStringLiteral("Green in regulation"));
    p->putts->setValue(1);
    QCOMPARE(textof(p->putts), QColor(255, 0, 0));
    p->putts->setValue(3);
    QCOMPARE(textof(p->putts), QColor(0, 128, 128));
    p->putts->setValue(2);
    QCOMPARE(textof(p->putts), QColor(Qt::black));
    QCOMPARE(p->gir->fill(), puttsgirfwy::red);
    QTest::mouseClick(p->gir, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(p->gir->fill(), puttsgirfwy::green);
    QTest::mouseClick(p->gir, Qt::LeftButton, {}, QPoint(9, 9));
    QCOMPARE(p->gir->fill(), puttsgirfwy::red);
    QTest::mouseClick(p->fairway, Qt::LeftButton);
    QCOMPARE(p->fairway->fill(), puttsgirfwy::green);

    auto* h = child<holepost>(c, "holepost");
    QCOMPARE(h->strokes->value(), 4); // the par of hole 1
    h->putts->setValue(3);
    h->strokes->setValue(3); // down to the putts: one putt less
    QCOMPARE(h->putts->value(), 2);
    h->strokes->setValue(1); // several at once: still one putt less
    QCOMPARE(h->putts->value(), 1);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    h->putts->setFocus();
    QCOMPARE(h->putts->maximum(), 1);
}

void tst_trialforms::listindex()
{
    card* c = open("000001", "WHITE");
    QVERIFY(c);
    QVERIFY(child<QWidget>(c, "none")->property("checked").toBool());
    QCOMPARE(child<QLabel>(c, "sample")->text(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz1234567890"));
    child<QComboBox>(c, "list")->setCurrentIndex(2);
    QTest::mouseClick(child<QPushButton>(c, "listindex"), Qt::LeftButton);
    QCOMPARE(m_session.boxes->texts(), QStringList{"index=         3"});
    QCOMPARE(m_session.boxes->shown[0].type, messages::kind::notice);
}

void tst_trialforms::lineclick_data()
{
    QTest::addColumn<QString>("clicks"); // sides clicked, or their labels p t q u
    QTest::addColumn<QString>("red");
    QTest::newRow("nothing") << "" << "";
    QTest::newRow("top twice") << "TT" << "";
    QTest::newRow("top, then bottom") << "TB" << "B";
    QTest::newRow("left and top") << "LT" << "LT";
    QTest::newRow("labels: p, then u, then t") << "put" << "TL";
}

// A side turns red and its opposite white; a red side turns white again.
void tst_trialforms::lineclick()
{
    QFETCH(QString, clicks);
    QFETCH(QString, red);
    triangle* t = triangle::open();
    QVERIFY(t);
    QCOMPARE(t->windowTitle(), QStringLiteral("Form1"));
    QVERIFY(child<QWidget>(t, "draw")->isHidden());
    for (QChar k : clicks) {
        if (k.isUpper())
            t->lineclick(k);
        else
            QTest::mouseClick(child<QLabel>(t, QString(k)), Qt::LeftButton);
    }
    QString on;
    for (QChar s : QStringLiteral("TBLR"))
        if (t->ison(s))
            on += s;
    QString want = red;
    std::sort(want.begin(), want.end(), [](QChar a, QChar b) {
        return QStringLiteral("TBLR").indexOf(a) < QStringLiteral("TBLR").indexOf(b);
    });
    QCOMPARE(on, want);
}

// Each triangle takes the clicks over its whole area, up to the diagonals; the marker's letter
// switches it between "M" and "H".
void tst_trialforms::trianglesarepolygons()
{
    triangle* t = triangle::open();
    QVERIFY(t);
    t->show();
    QVERIFY(QTest::qWaitForWindowExposed(t));
    const std::pair<QPoint, QChar> points[] = {{{120, 3}, 'T'},  {{20, 10}, 'T'}, {{10, 20}, 'L'}, {{236, 120}, 'R'},
                                               {{200, 230}, 'B'}, {{120, 90}, 'T'}, {{90, 120}, 'L'}};
    for (const auto& [at, side] : points) {
        QWidget* w = t->childAt(at);
        QVERIFY2(w && qobject_cast<lines::shape*>(w), qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
        const bool was = t->ison(side);
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(t, at));
        QVERIFY2(t->ison(side) != was, qPrintable(QString(side)));
    }
    QCOMPARE(t->marker(), QStringLiteral("M"));
    auto* marker = child<lines::shape>(t, "marker");
    QCOMPARE(marker->fill(), lines::miss);
    QTest::mouseClick(child<QLabel>(t, "M"), Qt::LeftButton);
    QCOMPARE(t->marker(), QStringLiteral("H"));
    QCOMPARE(marker->fill(), lines::hit);
    QTest::mouseClick(child<QLabel>(t, "M"), Qt::LeftButton);
    QCOMPARE(t->marker(), QStringLiteral("M"));
}

QTEST_MAIN(tst_trialforms)
#include "tst_trialforms.moc"
