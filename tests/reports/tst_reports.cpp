#include "pdftext.h"
#include "reports/draw.h"
#include "reports/runner.h"

#include <QApplication>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace reports;

namespace {

// A layout made of a function, for drawing whatever a test needs.
class drawn : public layout {
public:
    drawn(std::function<void(sheet&)> f, QPageLayout page = portrait())
        : layout(QStringLiteral("drawn"), QStringLiteral("Drawn Report"), std::move(page)), m_f(std::move(f))
    {
    }
    void draw(sheet& s) const override { m_f(s); }

private:
    std::function<void(sheet&)> m_f;
};

// How often each numbered item ("item 7") stands in the pages, and on which page it stands last.
QMap<int, int> counts(const QStringList& pages, const QString& word)
{
    QMap<int, int> n;
    const QRegularExpression re(word + QStringLiteral(" (\\d+)\\b"));
    for (const QString& p : pages)
        for (auto m = re.globalMatch(p); m.hasNext();)
            ++n[m.next().captured(1).toInt()];
    return n;
}

} // namespace

class tst_reports : public QObject {
    Q_OBJECT
private slots:
    void pageshape_data();
    void pageshape();
    void paragraphbreakspages();
    void tablebreakspages();
    void unwritable();
    void previewthenprintdialog();
    void wordsownletters_data();
    void wordsownletters();
    void longwordbreaks_data();
    void longwordbreaks();
};

void tst_reports::pageshape_data()
{
    QTest::addColumn<bool>("wide");
    QTest::newRow("portrait") << false;
    QTest::newRow("landscape") << true;
}

// The PDF carries the layout's orientation and title, and a block drawn at the printable
// area's corners stays on the page.
void tst_reports::pageshape()
{
    QFETCH(bool, wide);
    QTemporaryDir dir;
    const QString path = dir.filePath("shape.pdf");
    qreal w = 0, h = 0;
    drawn l(
        [&](sheet& s) {
            w = s.width();
            h = s.height();
            s.painter().setFont(font(10));
            text(s.painter(), QRectF(0, 0, 100, 14), "top left");
            text(s.painter(), QRectF(s.width() - 100, s.height() - 14, 100, 14), "bottom right", Qt::AlignRight);
        },
        wide ? landscape() : portrait());
    QVERIFY(writepdf(l, path));
    QPdfDocument doc;
    QCOMPARE(doc.load(path), QPdfDocument::Error::None);
    QCOMPARE(doc.pageCount(), 1);
    const QSizeF page = doc.pagePointSize(0);
    QCOMPARE(page.width() > page.height(), wide);
    // Letter less half an inch all round.
    QCOMPARE(qRound(w), qRound(page.width()) - 72);
    QCOMPARE(qRound(h), qRound(page.height()) - 72);
    QCOMPARE(doc.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("Drawn Report"));
    const QString t = fixture::pdftext(path).value(0);
    QVERIFY2(t.contains("top left") && t.contains("bottom right"), qPrintable(t));
}

// Long text goes on over as many pages as it needs: every line once, in order, none lost at a
// page break, and the running head on every page after the first.
void tst_reports::paragraphbreakspages()
{
    QStringList lines;
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("entry %1 of the long explanation").arg(i);
    int last = 0;
    drawn l([&](sheet& s) {
        s.top = [](sheet& t) { line(t, QStringLiteral("continued"), font(9, true)); };
        paragraph(s, lines.join('\n'), font(11));
        last = s.page();
    });
    const QStringList pages = fixture::printed(l);
    QVERIFY(pages.size() >= 3);
    QCOMPARE(pages.size(), last);
    const QMap<int, int> n = counts(pages, "entry");
    QCOMPARE(n.size(), 150);
    for (int v : n)
        QCOMPARE(v, 1);
    int seen = 0;
    for (int p = 0; p < pages.size(); ++p) {
        QCOMPARE(pages[p].startsWith("continued"), p > 0);
        const QMap<int, int> here = counts({pages[p]}, "entry");
        QVERIFY(!here.isEmpty());
        QCOMPARE(here.firstKey(), seen + 1);
        seen = here.lastKey();
    }

    // One paragraph wider than the page wraps rather than running off it.
    const QString wide = QString("word ").repeated(400).trimmed();
    drawn one([&](sheet& s) { paragraph(s, wide, font(10)); });
    const QString text = fixture::printed(one).join(' ');
    QCOMPARE(text.count("word"), 400);
}

// A table taller than a page goes on under its header again; no row is lost or doubled.
void tst_reports::tablebreakspages()
{
    table t({{"Round", 60, Qt::AlignRight}, {"Course", 200}, {"Note", 150, Qt::AlignLeft, true}});
    std::vector<tablerow> rows;
    for (int i = 1; i <= 90; ++i)
        rows.push_back({{QString::number(i), QStringLiteral("row %1").arg(i),
                         i % 10 ? QString() : QString("a note long enough to wrap onto more lines ").repeated(3)},
                        i % 2 == 0, i % 3 == 0});
    drawn l([&](sheet& s) {
        line(s, "Rounds", font(14, true));
        t.draw(s, rows);
    });
    const QStringList pages = fixture::printed(l);
    QVERIFY(pages.size() >= 2);
    const QMap<int, int> n = counts(pages, "row");
    QCOMPARE(n.size(), 90);
    for (int v : n)
        QCOMPARE(v, 1);
    for (const QString& p : pages)
        QVERIFY2(p.contains("Round") && p.contains("Course") && p.contains("Note"), qPrintable(p.left(80)));
    QVERIFY(pages[0].startsWith("Rounds"));
}

void tst_reports::unwritable()
{
    drawn l([](sheet& s) { line(s, "nothing", font(10)); });
    QVERIFY(!writepdf(l, "/nonexistent-folder/x.pdf"));
}

// The preview comes first; closing it without printing brings the print dialog, and its Cancel
// prints nothing.
void tst_reports::previewthenprintdialog()
{
    QStringList seen;
    int drawn_ = 0;
    drawn l([&](sheet& s) {
        ++drawn_;
        line(s, "preview me", font(10));
    });
    std::function<void()> close = [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            QTimer::singleShot(20, close);
            return;
        }
        if (qobject_cast<QPrintPreviewDialog*>(w))
            seen << "preview";
        else if (qobject_cast<QPrintDialog*>(w))
            seen << "print";
        else
            seen << w->metaObject()->className();
        static_cast<QDialog*>(w)->reject();
        if (seen.size() < 2)
            QTimer::singleShot(20, close);
    };
    QTimer::singleShot(0, close);
    QVERIFY(!preview(l));
    QCOMPARE(seen, (QStringList{"preview", "print"}));
    QVERIFY(drawn_ >= 1); // the preview drew the pages
}

void tst_reports::wordsownletters_data()
{
    QTest::addColumn<QString>("how");
    for (const char* how : {"line", "paragraph", "text", "cell", "wrapped cell", "header"})
        QTest::newRow(how) << how;
}

// Words with letter pairs that a font joins into one glyph read back as typed, each letter a
// glyph of its own, so that a reader's search finds them.
void tst_reports::wordsownletters()
{
    QFETCH(QString, how);
    const QStringList words{"Wrenfield", "Diff.", "Significant", "Official", "Waffle", "fluff"};
    const QString all = words.join(' ');
    drawn l([&](sheet& s) {
        if (how == "line") {
            line(s, all, font(14, true));
        } else if (how == "paragraph") {
            paragraph(s, all, font(10));
        } else if (how == "text") {
            s.painter().setFont(font(9));
            text(s.painter(), QRectF(0, 0, 400, 14), all);
        } else {
            table t({{how == "header" ? all : "Words", 400, Qt::AlignLeft, how == "wrapped cell"}});
            t.draw(s, {{{how == "header" ? "none" : all}}});
        }
    });
    const std::vector<fixture::pdfpage> pages = fixture::printedchars(l);
    QCOMPARE(pages.size(), size_t(1));
    QString t;
    for (const fixture::pdfchar& c : pages[0])
        t += c.c;
    for (QChar c : t)
        QVERIFY2(c.unicode() < 0xFB00 || c.unicode() > 0xFB06, qPrintable(t)); // no ligature characters
    for (const QString& w : words) {
        const qsizetype at = t.indexOf(w);
        QVERIFY2(at >= 0, qPrintable(w + " in " + t));
        for (qsizetype i = at + 1; i < at + w.size(); ++i)
            QVERIFY2(pages[0][i].box.left() > pages[0][i - 1].box.left(),
                     qPrintable(QStringLiteral("%1: %2 and %3 share a glyph").arg(w, t[i - 1], t[i])));
    }
}

void tst_reports::longwordbreaks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blanks");
    QTest::newRow("words wrap at blanks") << "Kestrel Park Municipal Golf Course North" << true;
    QTest::newRow("a word longer than the cell") << QString::fromUtf8("ÉléonoreÀçÿÖüñÅøÆœÈêÎïÔûÙàÂäÇéÉèÊëÌíÎïÒó") << false;
}

// A wrapped cell breaks its text at blanks, and a word longer than the cell between two
// characters; every character is drawn inside the cell and the row grows to hold the lines.
void tst_reports::longwordbreaks()
{
    QFETCH(QString, name);
    QFETCH(bool, blanks);
    QCOMPARE(name.size(), 40);
    table t({{"Date", 58}, {"Course", 120, Qt::AlignLeft, true}, {"Holes", 32, Qt::AlignRight}});
    drawn l([&](sheet& s) { t.draw(s, {{{"04/21/2024", name, "18"}}, {{"04/22/2024", "after", "9"}}}); });
    const std::vector<fixture::pdfpage> pages = fixture::printedchars(l);
    QCOMPARE(pages.size(), size_t(1));
    const qreal left = 36 + 58, right = left + 120; // the cell on the page: half an inch in, after Date
    // The page's lines, each cut to what lies in the cell, with their glyphs' boxes.
    struct cut {
        QString text;
        QRectF box;
    };
    std::vector<cut> lines(1);
    for (const fixture::pdfchar& c : pages[0]) {
        if (c.c == '\n') {
            lines.emplace_back();
        } else if (c.box.isEmpty()) {
            if (c.c == ' ')
                lines.back().text += c.c;
        } else if (c.box.center().x() > left && c.box.center().x() < right) {
            lines.back().text += c.c;
            lines.back().box |= c.box;
        }
    }
    std::erase_if(lines, [](cut& c) {
        c.text = c.text.simplified();
        return c.text.isEmpty();
    });
    QStringList texts;
    for (const cut& c : lines)
        texts << c.text;
    QVERIFY2(texts.size() >= 4 && texts.front() == "Course" && texts.back() == "after", qPrintable(texts.join('|')));
    const QStringList pieces = texts.mid(1, texts.size() - 2);
    QCOMPARE(pieces.join(blanks ? " " : ""), name);
    for (size_t i = 0; i < lines.size(); ++i) {
        QVERIFY2(lines[i].box.left() >= left && lines[i].box.right() <= right, qPrintable(lines[i].text));
        if (i > 0) // one line below the other, none over the next row
            QVERIFY2(lines[i - 1].box.bottom() <= lines[i].box.top() + 0.5,
                     qPrintable(lines[i - 1].text + " over " + lines[i].text));
    }
}

QTEST_MAIN(tst_reports)
#include "tst_reports.moc"
