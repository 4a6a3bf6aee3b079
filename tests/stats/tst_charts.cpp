// The five-bar percentage chart and the 18-hole chart: where bars and labels stand.
#include "widgets/hole.h"
#include "widgets/holes18.h"
#include "widgets/paraverage.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

class tst_charts : public QObject {
    Q_OBJECT

private slots:
    void percentbar_data();
    void percentbar();
    void percentlabels();
    void distributionlabels();
    void labelsabovebars_data();
    void labelsabovebars();
    void zerohidesbar();

    void holebars_data();
    void holebars();
    void scalelines();
    void chartshowsonlyplayedholes();
    void currenthole();
};

void tst_charts::percentbar_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("label");
    QTest::newRow("3 holed of 8") << 30.0 / 8 << 75 << " 37.5 %";
    QTest::newRow("2 holed of 3") << 20.0 / 3 << 133 << " 66.7 %";
    QTest::newRow("all holed") << 10.0 << 200 << "100.0 %";
    QTest::newRow("1 holed of 20") << 0.5 << 10 << "  5.0 %";
}

// Two pixels a per cent, standing on the base line; the label keeps the mask's blanks.
void tst_charts::percentbar()
{
    QFETCH(double, value);
    QFETCH(int, height);
    QFETCH(QString, label);
    paraverage chart;
    chart.setup({value, 0, 0, 0, 0}, {8, 0, 0, 0, 0}, {3, 0, 0, 0, 0});
    QFrame* bar = chart.bar(0);
    QCOMPARE(bar->height(), height);
    QCOMPARE(bar->y(), chart.base() - height + 1);
    QCOMPARE(chart.value(0)->text(), label);
    QVERIFY(!bar->isHidden());
    QCOMPARE(chart.findChild<QLabel*>("lg1")->text(), QStringLiteral("8"));
    QCOMPARE(chart.findChild<QLabel*>("lgh1")->text(), QStringLiteral("3"));
}

namespace {
// The label stands just above its bar's top.
bool ontop(const paraverage& chart, int i)
{
    const QRect label = chart.value(i)->geometry(), bar = chart.bar(i)->geometry();
    return label.bottom() < bar.top() && bar.top() - label.bottom() <= 3;
}
} // namespace

// Conversions: bars 1 and 2 always carry their label on their top; bars 3 to 5 only above 15 %.
void tst_charts::percentlabels()
{
    paraverage chart;
    const paraverage::values v{1.0, 1.0, 1.0, 1.6, 1.5};
    chart.setup(v, {10, 10, 10, 10, 10}, {1, 1, 1, 2, 2});
    QVERIFY(ontop(chart, 0));
    QVERIFY(ontop(chart, 1));
    QCOMPARE(chart.value(2)->y(), chart.restingtop());
    QVERIFY(ontop(chart, 3));
    QCOMPARE(chart.value(4)->y(), chart.restingtop());
    // A redraw puts the label back at rest when its bar falls to 10 %.
    chart.setup({1, 1, 1, 1.0, 1}, {10, 10, 10, 10, 10}, {1, 1, 1, 1, 1});
    QCOMPARE(chart.value(3)->y(), chart.restingtop());
    QVERIFY(!chart.findChild<QLabel*>("lgh4")->isHidden());
}

// The distribution: one row of hole counts, captioned "Holes"; every label rests below 15 %.
void tst_charts::distributionlabels()
{
    paraverage chart;
    chart.setupputtpercentage({1.0, 4.0, 4.0, 0.5, 0.5}, {2, 8, 8, 1, 1});
    QCOMPARE(chart.value(0)->y(), chart.restingtop());
    QVERIFY(ontop(chart, 1));
    QCOMPARE(chart.bar(1)->height(), 80);
    QCOMPARE(chart.findChild<QLabel*>("attempts")->text(), QStringLiteral("Holes"));
    QCOMPARE(chart.findChild<QLabel*>("lg2")->text(), QStringLiteral("8"));
    QVERIFY(chart.findChild<QLabel*>("holed")->isHidden());
    QVERIFY(chart.findChild<QLabel*>("lgh2")->isHidden());
}

void tst_charts::labelsabovebars_data()
{
    QTest::addColumn<bool>("distribution");
    QTest::addColumn<double>("value");
    QTest::newRow("conversions, 100.0 %") << false << 10.0;
    QTest::newRow("conversions, 66.7 %") << false << 20.0 / 3;
    QTest::newRow("conversions, 5.0 %") << false << 0.5;
    QTest::newRow("distribution, 100.0 %") << true << 10.0;
    QTest::newRow("distribution, 15.0 %") << true << 1.5;
    QTest::newRow("distribution, 40.0 %") << true << 4.0;
}

// Every label of every bar covers no part of any bar and stands inside the chart, a full bar's too.
void tst_charts::labelsabovebars()
{
    QFETCH(bool, distribution);
    QFETCH(double, value);
    paraverage chart;
    const paraverage::values v{value, value, value, value, value};
    if (distribution)
        chart.setupputtpercentage(v, {1, 1, 1, 1, 1});
    else
        chart.setup(v, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1});
    for (int i = 0; i < paraverage::bars; ++i) {
        const QRect label = chart.value(i)->geometry();
        QVERIFY(!chart.value(i)->isHidden());
        QVERIFY2(chart.rect().contains(label), qPrintable(chart.value(i)->text()));
        for (int k = 0; k < paraverage::bars; ++k)
            QVERIFY2(!label.intersects(chart.bar(k)->geometry()), qPrintable(QStringLiteral("label %1, bar %2").arg(i).arg(k)));
    }
}

// A bar of 0 goes with its label, and comes back when a redraw gives it a value.
void tst_charts::zerohidesbar()
{
    paraverage chart;
    chart.setup({2, 2, 2, 2, 0}, {}, {});
    QVERIFY(chart.bar(4)->isHidden());
    QVERIFY(chart.value(4)->isHidden());
    QVERIFY(!chart.bar(3)->isHidden());
    chart.setup({2, 2, 2, 2, 2.5}, {}, {});
    QVERIFY(!chart.bar(4)->isHidden());
    QVERIFY(!chart.value(4)->isHidden());
    QCOMPARE(chart.bar(4)->height(), 50);
}

void tst_charts::holebars_data()
{
    QTest::addColumn<int>("par");
    QTest::addColumn<int>("strokes");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("under");
    QTest::addColumn<int>("scoretop"); // from the base line
    QTest::addColumn<int>("scoreheight");
    QTest::addColumn<QString>("tip");
    // 3.6 on a par 4: green, 54 px, its top one pixel below 54 px over the base line.
    QTest::newRow("under par") << 4 << 18 << 5 << true << -54 + 1 << 54 << "Under -0.4 strokes";
    // At par: nothing on top of the par bar.
    QTest::newRow("at par") << 4 << 12 << 3 << false << -60 + 1 << 0 << "Over 0.0 strokes";
    // 5.5 on a par 4: 22 px stacked on the par bar, overlapping its top pixel.
    QTest::newRow("over par") << 4 << 11 << 2 << false << -60 - 22 + 1 << 22 << "Over 1.5 strokes";
    QTest::newRow("par 3, 3.33") << 3 << 10 << 3 << false << -45 - 5 + 1 << 5 << "Over 0.3 strokes";
}

void tst_charts::holebars()
{
    QFETCH(int, par);
    QFETCH(int, strokes);
    QFETCH(int, count);
    QFETCH(bool, under);
    QFETCH(int, scoretop);
    QFETCH(int, scoreheight);
    QFETCH(QString, tip);
    holes18 chart;
    chart.setup({{5, par, strokes, count}});
    hole* h = chart.holeat(5);
    const int base = chart.baseline();
    QCOMPARE(h->spar->height(), par * 15);
    QCOMPARE(h->spar->y(), base - par * 15);
    QCOMPARE(h->spar->toolTip(), QStringLiteral("Par %1").arg(par));
    QCOMPARE(h->sscore->y(), base + scoretop);
    QCOMPARE(h->sscore->height(), scoreheight);
    QCOMPARE(h->sscore->toolTip(), tip);
    QVERIFY(h->sscore->styleSheet().contains((under ? holes18::undercolour() : holes18::overcolour()).name()));
}

// Scale line k stands k strokes over the base line, where a par-k bar's top is.
void tst_charts::scalelines()
{
    holes18 chart;
    QCOMPARE(chart.baseline(), chart.height() - 35);
    chart.setup({{1, 4, 4, 1}});
    for (int k = 1; k <= 9; ++k)
        QCOMPARE(chart.lineat(k)->y(), chart.baseline() - 15 * k);
    QCOMPARE(chart.holeat(1)->spar->y(), chart.lineat(4)->y());
    QVERIFY(chart.lineat(9)->y() >= 0);
}

// Holes without records show no bars, also after a redraw of another course.
void tst_charts::chartshowsonlyplayedholes()
{
    holes18 chart;
    chart.setup({{1, 4, 10, 2}, {2, 3, 3, 1}, {18, 5, 5, 1}});
    for (int h = 1; h <= 18; ++h)
        QCOMPARE(!chart.holeat(h)->spar->isHidden(), h == 1 || h == 2 || h == 18);
    chart.setup({{2, 3, 3, 1}});
    QVERIFY(chart.holeat(1)->spar->isHidden());
    QVERIFY(chart.holeat(1)->sscore->isHidden());
    QVERIFY(!chart.holeat(2)->sscore->isHidden());
    chart.setup({});
    QVERIFY(chart.holeat(2)->spar->isHidden());
    for (int h = 1; h <= 18; ++h)
        QCOMPARE(chart.holeat(h)->lhole->text(), QString::number(h));
}

void tst_charts::currenthole()
{
    holes18 chart;
    chart.sethole(1);
    chart.sethole(7);
    for (int h = 1; h <= 18; ++h)
        QCOMPARE(chart.holeat(h)->lhole->palette().color(QPalette::WindowText),
                 h == 7 ? QColor(255, 0, 0) : QColor(0, 0, 0));
}

QTEST_MAIN(tst_charts)
#include "tst_charts.moc"
