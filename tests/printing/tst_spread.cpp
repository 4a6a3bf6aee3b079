// The handicap spread printout: the explanation it finds, the work table spread, and the layout
// read back from PDF.
#include "controls.h"
#include "printworld.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/stats/handicapspread.h"
#include "forms/stats/spreaddata.h"
#include "store/fields.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QStyleOptionTitleBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using store::row;
using store::tableset;

namespace {

QDate day(int n) { return QDate(2024, 4, 1).addDays(n); }

// Cal's 25 rounds, round n on day n, with a differential of n (rating 72, slope 113, ags 72 + n),
// course handicap 9 and net ags - 9. Round 23 is a nine, round 24 does not count; round 1 carries
// a mark of an earlier computation.
void seed(tableset& s)
{
    fixture::put(s, "player", {{"player", "000001"}, {"firstname", "Ann"}, {"lastname", "Smith"}, {"startphi", 18.4}});
    fixture::put(s, "player", {{"player", "000003"}, {"firstname", "Cal"}, {"lastname", "Berg"}, {"startphi", 20.0}});
    for (int n = 1; n <= 25; ++n)
        fixture::put(s, "scorehdr", {{"player", "000003"}, {"round", n}, {"date", day(n)}, {"coursename", "Oak Creek"},
                                     {"course", "000101"}, {"tee", "BLUE"}, {"holes", n == 23 ? 9 : 18},
                                     {"posttype", n == 24 ? "0" : "1"}, {"score", 72 + n}, {"ags", 72 + n},
                                     {"rating", 72.0}, {"slope", 113}, {"chcap", 9}, {"net", 72 + n - 9},
                                     {"pick", n == 1 ? "3" : ""}});
    // Ann's one round, which Cal's printout leaves alone.
    fixture::put(s, "scorehdr", {{"player", "000001"}, {"round", 1}, {"date", day(30)}, {"holes", 18},
                                 {"posttype", "1"}, {"ags", 90}, {"rating", 70.0}, {"slope", 120}, {"pick", "1"}});
    fixture::put(s, "terminology", {{"term", "golf handicap"}, {"desc", "lower case: not this one"}});
    fixture::put(s, "terminology", {{"term", "Birdie"}, {"desc", "One under par."}});
    fixture::put(s, "terminology", {{"term", "  Golf Handicap Index"},
                                    {"desc", "The index tells what a golfer can shoot on a good day."}});
    fixture::put(s, "terminology", {{"term", "Golf Handicap"}, {"desc", "the second match"}});
}

} // namespace

class tst_spread : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cexplain_data();
    void cexplain();
    void print();
    void closeswithoutprinting();
    void golferwithoutrounds();
    void roundnotreckoned();
    void keepsoldspread();
    void longcoursename_data();
    void longcoursename();
    void titlewhole();

private:
    handicapspread* open();
    template <class T> T* get(const char* name) { return fixture::control<T>(m_form, QString::fromLatin1(name)); }
    std::vector<row> spreadrows();

    std::unique_ptr<printworld> m_w;
    QPointer<handicapspread> m_form;
};

void tst_spread::init() { m_w = std::make_unique<printworld>(std::initializer_list<const char*>{"player", "scorehdr", "terminology"}, seed); }

void tst_spread::cleanup()
{
    delete m_form;
    m_w->check();
    m_w.reset();
}

handicapspread* tst_spread::open()
{
    delete m_form;
    m_form = handicapspread::open();
    return m_form;
}

std::vector<row> tst_spread::spreadrows()
{
    if (!m_w->set.attach(m_w->db.path("spread.dbf"), "sp"))
        return {};
    auto rows = m_w->set.select("SELECT * FROM sp.spread ORDER BY rowid");
    m_w->set.detach("sp");
    return rows.value_or(std::vector<row>{});
}

void tst_spread::cexplain_data()
{
    QTest::addColumn<QStringList>("drop"); // terms marked deleted first
    QTest::addColumn<QString>("expected");
    QTest::newRow("first prefix match in record order")
        << QStringList{} << "The index tells what a golfer can shoot on a good day.";
    QTest::newRow("the exact term next") << QStringList{"  Golf Handicap Index"} << "the second match";
    QTest::newRow("none") << QStringList{"  Golf Handicap Index", "Golf Handicap"} << "";
}

void tst_spread::cexplain()
{
    QFETCH(QStringList, drop);
    QFETCH(QString, expected);
    for (const QString& t : drop)
        QVERIFY(m_w->set.markwhere("terminology", "term = ?", {t}));
    QCOMPARE(spreads::cexplain(m_w->set), std::optional(expected));
}

// "Print": the index afresh, the 20 newest rounds into spread, and the printout; then it closes.
void tst_spread::print()
{
    globals::get().zs_defplyr = "000003";
    QVERIFY(open());
    QCOMPARE(m_form->windowTitle(), QStringLiteral("Player Handicap Spread"));
    QCOMPARE(get<QComboBox>("Comboplayer")->currentText(), QStringLiteral("Cal"));
    // A spread of an earlier printout is replaced without a question.
    QFile old(m_w->db.path("spread.dbf"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    const QStringList files = QDir(m_w->db.folder()).entryList(QDir::Files | QDir::Hidden);

    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);

    QCOMPARE(QDir(m_w->db.folder()).entryList(QDir::Files | QDir::Hidden), files); // nothing left beside it
    const std::vector<row> rows = spreadrows();
    QCOMPARE(rows.size(), size_t(20));
    QStringList fields;
    for (const auto& f : store::table(u"scorehdr")->fields)
        fields << f.name;
    QVERIFY(m_w->set.attach(m_w->db.path("spread.dbf"), "sp"));
    const auto columns = m_w->set.select("SELECT name FROM pragma_table_info('spread', 'sp') ORDER BY cid");
    m_w->set.detach("sp");
    QStringList names;
    for (const row& c : columns.value())
        names << c.value("name").toString();
    QCOMPARE(names, fields); // every field of scorehdr, in its order
    QString order;
    for (const row& r : rows)
        order += r.value("round").toString() + ' ';
    QCOMPARE(order.trimmed(), QStringLiteral("25 24 23 22 21 20 19 18 17 16 15 14 13 12 11 10 9 8 7 6"));
    // The 20 counted rounds reach back to round 4: the ten lowest differentials are rounds 4 to 13.
    for (const row& r : rows) {
        const int n = r.value("round").toInt();
        QCOMPARE(r.value("pick").toString().trimmed(), n <= 13 ? QString::number(n - 3) : QString());
    }
    const auto old1 = m_w->set.selectone("SELECT pick FROM scorehdr WHERE player = '000003' AND round = 1");
    QCOMPARE(old1->value("pick").toString().trimmed(), QString()); // cleared first
    const auto ann = m_w->set.selectone("SELECT pick FROM scorehdr WHERE player = '000001'");
    QCOMPARE(ann->value("pick").toString().trimmed(), QStringLiteral("1"));

    QCOMPARE(m_w->print.previews, 1);
    QCOMPARE(m_w->print.layout, QStringLiteral("handicapspread"));
    const QString t = m_w->print.pages.join('\n');
    // The mean of 4 to 13 is 8.5, times 0.96 is 8.16.
    for (const char* want : {"Cal Berg", "Handicap Index 8.2", "Golf Handicap",
                             "The index tells what a golfer can shoot on a good day.", "04/26/2024"})
        QVERIFY2(t.contains(want), want);
    QVERIFY2(t.contains("13.0 10 9 76"), qPrintable(t)); // round 13: used, tenth
    QVERIFY2(t.contains("6.0 3 9 69"), qPrintable(t));   // round 6: used, third
    QVERIFY2(t.contains("14.0 9 77"), qPrintable(t));    // round 14: not used
    QVERIFY(!t.contains("04/05/2024"));                  // round 4 lies beyond the newest 20
    QVERIFY2(t.contains("04/24/2024 Oak Creek 9 yes"), qPrintable(t)); // the nine, without a differential
    QVERIFY2(t.contains("04/25/2024 Oak Creek 18 no"), qPrintable(t));
}

// Cancelled at the preview or the print dialog: the form closes all the same.
void tst_spread::closeswithoutprinting()
{
    m_w->print.answer = false;
    QVERIFY(open());
    QCOMPARE(get<QComboBox>("Comboplayer")->currentText(), QStringLiteral("Ann")); // no default golfer
    get<QComboBox>("Comboplayer")->setCurrentIndex(1);
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    QCOMPARE(m_w->print.previews, 1);
    QCOMPARE(spreadrows().size(), size_t(20));
}

void tst_spread::golferwithoutrounds()
{
    QVERIFY(m_w->set.exec("UPDATE main.scorehdr SET deleted = 1 WHERE player = '000001'"));
    QVERIFY(open());
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    QCOMPARE(spreadrows().size(), size_t(0));
    const QString t = m_w->print.pages.join('\n');
    QVERIFY2(t.contains("Ann Smith") && t.contains("Handicap Index 18.4") && t.contains("No rounds posted yet."),
             qPrintable(t));
}

// A round posted since the golfer form last reckoned course handicaps prints neither its course
// handicap nor a net score of 0.
void tst_spread::roundnotreckoned()
{
    QVERIFY(m_w->set.exec("UPDATE main.scorehdr SET chcap = 0, net = 0 WHERE player = '000003' AND round = 25"));
    globals::get().zs_defplyr = "000003";
    QVERIFY(open());
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    const QString t = m_w->print.pages.join('\n');
    QVERIFY2(t.contains("04/26/2024 Oak Creek 18 yes 97 97 72.0 113 25.0\n04/25/2024"), qPrintable(t));
    // A round that does not count has no differential to print.
    QVERIFY2(t.contains("04/25/2024 Oak Creek 18 no 96 96 72.0 113 9 87"), qPrintable(t));
}

// A spread that cannot be made whole leaves the older file as it was: the new one is built
// beside it (here the place is taken) and put in its place only when it is whole.
void tst_spread::keepsoldspread()
{
    globals::get().zs_defplyr = "000003";
    QVERIFY(open());
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    const QString path = m_w->db.path("spread.dbf");
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();
    QVERIFY(m_w->set.exec("UPDATE main.scorehdr SET deleted = 1 WHERE player = '000003' AND round > 20"));
    const QString part = path + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir().mkdir(part));

    QVERIFY(open());
    get<QPushButton>("print")->click();
    QCOMPARE(int(m_w->errors.seen.size()), 1); // reported
    m_w->errors.seen.clear();
    QVERIFY(m_form); // stays for another try
    QCOMPARE(m_w->print.previews, 1);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    f.close();
    QCOMPARE(spreadrows().front().value("round").toInt(), 25);

    QVERIFY(QDir().rmdir(part));
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    QCOMPARE(m_w->print.previews, 2);
    QCOMPARE(spreadrows().front().value("round").toInt(), 20);
}

void tst_spread::longcoursename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("joined"); // what joins the name's lines
    QTest::newRow("wraps at blanks") << "Kestrel Park Municipal Golf Course North" << " ";
    QTest::newRow("one word, accented") << QString::fromUtf8("ÉléonoreÀçÿÖüñÅøÆœÈêÎïÔûÙàÂäÇéÉèÊëÌíÎïÒó") << "";
}

// A course name as long as the field prints whole: over two lines, broken at its blanks, or
// between two letters when it has none.
void tst_spread::longcoursename()
{
    QFETCH(QString, name);
    QFETCH(QString, joined);
    QCOMPARE(name.size(), fields::scorehdr::width::coursename);
    QVERIFY(m_w->set.exec("UPDATE main.scorehdr SET coursename = ? WHERE player = '000003' AND round = 20", {name}));
    globals::get().zs_defplyr = "000003";
    QVERIFY(open());
    get<QPushButton>("print")->click();
    QTRY_VERIFY(!m_form);
    const QString t = m_w->print.pages.join('\n');
    const auto row = QRegularExpression("04/21/2024\\s+(.+?)\\s+18 yes 92", QRegularExpression::DotMatchesEverythingOption)
                         .match(t);
    QVERIFY2(row.hasMatch(), qPrintable(t));
    const QStringList lines = row.captured(1).split('\n');
    QVERIFY2(lines.size() >= 2, qPrintable(row.captured(1)));
    QCOMPARE(lines.join(joined), name);
}

QTEST_MAIN(tst_spread)
#include "tst_spread.moc"

// In the work area the frame's title bar has room for the whole caption beside its buttons, also
// beside a maximise button, which the frame of a form opened again in the program may show.
void tst_spread::titlewhole()
{
    QMdiArea area;
    area.resize(800, 577);
    area.show();
    workspace::setarea(&area);
    QVERIFY(open());
    auto* sub = qobject_cast<QMdiSubWindow*>(m_form->parentWidget());
    QVERIFY(sub);
    QStyleOptionTitleBar bar;
    bar.initFrom(sub);
    bar.rect = QRect(0, 0, sub->width(), sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, sub));
    bar.titleBarFlags = sub->windowFlags() | Qt::WindowMaximizeButtonHint;
    bar.subControls = QStyle::SC_All;
    bar.text = sub->windowTitle();
    const QRect label = sub->style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, sub);
    const int need = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(sub->windowTitle());
    delete m_form;
    workspace::setarea(nullptr);
    // The style draws the caption 7 pixels inside either end of its room, and elides what is left over.
    QVERIFY2(need + 14 <= label.width(), qPrintable(QStringLiteral("%1 + 14 > %2").arg(need).arg(label.width())));
}
