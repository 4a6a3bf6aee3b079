/*
 * Drives masked boxes, the date box, the prompt dialog, the date selector and screen printing with
 * simulated keys and clicks, then checks what they show, hand back, emit or print. Table-driven
 * tests come in pairs: a function ending in _data fills rows, and its namesake fetches one row at
 * a time and plays it on freshly made widgets. A dialog that blocks in its own event loop is
 * worked by an action queued before it opens. Replies to message boxes are likewise queued in a
 * scripted fixture before the step that raises the box. The printer, the printer finder and the
 * globals outlive a single test, so cleanup puts them back between runs.
 */
#include "core/globals.h"
#include "fixture.h"
#include "formtest.h"
#include "forms/shell/dateselector.h"
#include "forms/shell/printscreen.h"
#include "forms/shell/qicprompt.h"
#include "forms/shell/testpscrn.h"
#include "scripted.h"
#include "widgets/datebox.h"
#include "widgets/maskvalidator.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {
// Runs f on the modal dialog that the next exec() shows.
template <class dialog>
void whenshown(std::function<void(dialog*)> f)
{
    // The zero timer fires only once an event loop runs, which is the one inside the dialog's
    // exec(). So this must be called before the blocking call, and f is captured by copy because
    // whenshown has returned by then.
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<dialog*>(QApplication::activeModalWidget());
        // The cast gives null when no modal dialog is up or when it is of another type, so f never
        // gets a null pointer. QVERIFY returns from this lambda only, not from the test that
        // queued it.
        QVERIFY(d);
        f(d);
    });
}

// A masked box left by Tab for the next one: it shows left, its value in the mask's form.
void leave(QLineEdit* box, const QLineEdit* next, const QString& left)
{
    // Focus moves only in an active window, so the form must be shown and active before this is
    // called. Losing focus is what makes the box complete its text.
    QTest::keyClick(box, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), next);
    QCOMPARE(box->text(), left);
    // QLineEdit emits editingFinished on leaving only when its validator accepts the text, so a
    // completed value must also be an acceptable one.
    QVERIFY(box->hasAcceptableInput());
}

// Pages, page sizes and pictures of a PDF that Qt wrote.
struct pdfinfo {
    // Stays 0 when the file cannot be opened, so a comparison with 1 page also catches a PDF that
    // was not written.
    int pages = 0;
    bool landscape = false;
    bool picture = false;
};
pdfinfo readpdf(const QString& path)
{
    QFile f(path);
    pdfinfo info;
    if (!f.open(QIODevice::ReadOnly))
        return info;
    // Latin-1 turns each byte into one character, so the binary streams in the PDF cannot upset
    // the searches below.
    const QString text = QString::fromLatin1(f.readAll());
    // The [^s] keeps the page tree out of the count: "/Type /Pages" does not match, while "/Type
    // /Page" followed by a line break does.
    info.pages = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    // Takes the first media box only. With "0 0 842 595" the captures are 842 and 595, and 842 >
    // 595 makes the page landscape.
    const auto box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)")).match(text);
    info.landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    info.picture = text.contains(QStringLiteral("/Subtype /Image"));
    return info;
}

// A form with a date box on it, shown on the (offscreen) desktop.
struct dateform {
    QWidget form;
    // Must be declared after form, whose address it takes. The form owns the box as its child and
    // deletes it, so there is no delete here.
    datebox* box = new datebox(&form);
    explicit dateform(QDate d)
    {
        // Form and box both sit away from the origin, so a position given in the wrong coordinates
        // cannot match by chance.
        form.setGeometry(100, 80, 400, 300);
        box->setGeometry(50, 40, 90, 22);
        box->setdate(d);
        form.show();
    }
};
} // namespace

// QtTest runs the private slots as tests, once per row where a matching _data slot exists. Slots
// ending in _data and cleanup are not run as tests themselves.
class tst_dialogs : public QObject {
    Q_OBJECT
private slots:
    // Runs after each test and after each data row, also when one failed. The printer handed over
    // is a local of the test and is gone by now, so the stored pointer has to be dropped before
    // another capture can use it.
    void cleanup()
    {
        printscreen::setprinter(nullptr);
        printscreen::setprinterfinder({});
        globals::get().reset();
    }

    void masktyping_data();
    void masktyping();
    void masktypedover_data();
    void masktypedover();
    void maskstored_data();
    void maskstored();
    void boxinput_data();
    void boxinput();
    void dateparse_data();
    void dateparse();
    void dateboxediting();

    void promptanswers_data();
    void promptanswers();
    void promptpassword();
    void promptsizes_data();
    void promptsizes();

    void selector_data();
    void selector();
    void selectorokstate();

    void screenprinttopdf();
    void screenprintwithoutprinter();
    void screenprintfails();
    void trialform();
};

// A "\b" in the typed column is sent as the Backspace key. The shown and left columns differ where
// leaving the box completes the value.
void tst_dialogs::masktyping_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // as typed
    QTest::addColumn<QString>("left");  // after leaving the box
    QTest::newRow("name upper-cases the first") << "!XXXXXXXXXXXXXX" << "smith jr" << "Smith jr" << "Smith jr";
    QTest::newRow("state, two at most") << "!!" << "ilx" << "IL" << "IL";
    QTest::newRow("tee colour") << "!!!!!!!!!!" << "blue tees!" << "BLUE TEES!" << "BLUE TEES!";
    QTest::newRow("phone puts in its brackets") << "(999) 999-9999" << "5550104653" << "(555) 010-4653" << "(555) 010-4653";
    QTest::newRow("phone takes its own brackets") << "(999) 999-9999" << "(555) 010-4653" << "(555) 010-4653" << "(555) 010-4653";
    // The letters are refused and the digits kept. The closing bracket and blank are not there
    // after the third digit; they come with a further digit or, as here, on leaving the box.
    QTest::newRow("phone refuses letters") << "(999) 999-9999" << "55a5b" << "(555" << "(555) ";
    // The tail has eight places and " ext 1234" is nine characters, so the 4 is refused.
    QTest::newRow("phone with free tail") << "(999) 999-9999XXXXXXXX" << "5550104653 ext 1234" << "(555) 010-4653 ext 123" << "(555) 010-4653 ext 123";
    QTest::newRow("letters") << "AAA" << "a1bc" << "abc" << "abc";
    QTest::newRow("letters or digits") << "NN-NN" << "a1b2" << "a1-b2" << "a1-b2";
    // The second decimal is refused, not rounded.
    QTest::newRow("rating") << "99.9" << "72.45" << "72.4" << "72.4";
    QTest::newRow("rating below ten") << "99.9" << "5.2" << "5.2" << "5.2";
    // The 3 finds both whole places taken, but the point after it is still accepted, and then one
    // decimal: 12.4.
    QTest::newRow("rating, two whole digits") << "99.9" << "123.45" << "12.4" << "12.4";
    QTest::newRow("money") << "999.99" << "25.5" << "25.5" << "25.50";
    QTest::newRow("negative index") << "999.9" << "-1.2" << "-1.2" << "-1.2";
    // With two whole places the sign uses one and the 1 the other, so 2 and 3 are refused. Leaving
    // the box adds the decimal.
    QTest::newRow("sign takes a digit's place") << "99.9" << "-123" << "-1" << "-1.0";
    // Only the point is refused; the 5 after it still goes in, so 1.5 becomes 15.
    QTest::newRow("whole number has no point") << "999" << "1.5" << "15" << "15";
    QTest::newRow("whole rating gets its decimal") << "99.9" << "5" << "5" << "5.0";
    QTest::newRow("lone point is 0") << "99.9" << "." << "." << "0.0";
    QTest::newRow("lone sign is 0") << "99.9" << "-" << "-" << "0.0";
    QTest::newRow("emptied number is 0") << "99.9" << "5\b" << "" << "0.0";
    // Two Backspaces are needed because the 5 brings the opening bracket with it. Unlike a number,
    // an emptied text is not filled with 0.
    QTest::newRow("emptied text stays empty") << "(999) 999-9999" << "5\b\b" << "" << "";
    // The leading * counts as a place, so four characters fit and the y is refused. text() gives
    // the real characters even where the display hides them.
    QTest::newRow("password upper-cases") << "*!!!" << "ab1xy" << "AB1X" << "AB1X";
}

// Typed into a box key by key, as a user would: what the mask has no room for is refused as it
// is typed; the box left (by Tab or Enter) shows its value in the mask's form.
void tst_dialogs::masktyping()
{
    QFETCH(QString, mask);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    QWidget form;
    auto* box = new QLineEdit(&form);
    // Tab follows the order of creation among siblings, so next must be made after box for leave()
    // to land on it.
    auto* next = new QLineEdit(&form);
    maskvalidator::apply(box, mask);
    QSignalSpy finished(box, &QLineEdit::editingFinished);
    form.show();
    // Without an active window there is no focus widget, and leave() could not see the focus move.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    QTest::keyClicks(box, typed);
    QCOMPARE(box->text(), shown);
    leave(box, next, left);
    // Whoever stores the box learns of it being left, whatever was typed.
    QCOMPARE(finished.count(), 1);
}

// Rows start from a box that already holds text; at and selected place the cursor or the selection
// before typing begins.
void tst_dialogs::masktypedover_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("at");       // where the box is clicked: before this character
    QTest::addColumn<int>("selected"); // or, when above 0, this many characters from at selected
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // as typed
    QTest::addColumn<QString>("left");  // after leaving the box
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString date = QStringLiteral("99/99/9999");
    const QString day = QStringLiteral("01/02/2027");
    QTest::newRow("date from its start") << date << day << 0 << 0 << "12152026" << "12/15/2026" << "12/15/2026";
    QTest::newRow("date, the day") << date << day << 3 << 0 << "15" << "01/15/2027" << "01/15/2027";
    // With the cursor before the slash, the 1 steps over it and replaces the 0 of the day, then
    // the 5 replaces the 2.
    QTest::newRow("date, before a slash") << date << day << 2 << 0 << "15" << "01/15/2027" << "01/15/2027";
    // A typed slash that matches the mask's own one only moves the cursor past it.
    QTest::newRow("date, slash typed") << date << day << 2 << 0 << "/15" << "01/15/2027" << "01/15/2027";
    // The first four digits replace the year 2027 with 2026. The remaining "12" has no place left
    // and must not spill back into the date.
    QTest::newRow("date, beyond its end refused") << date << day << 6 << 0 << "202612" << "01/02/2026" << "01/02/2026";
    // A refused character leaves the cursor where it was, so the 1 replaces the first 0.
    QTest::newRow("date, letter refused") << date << day << 0 << 0 << "a1" << "11/02/2027" << "11/02/2027";
    QTest::newRow("date, month selected") << date << day << 0 << 2 << "12" << "12/02/2027" << "12/02/2027";
    QTest::newRow("date, day selected") << date << day << 3 << 2 << "15" << "01/15/2027" << "01/15/2027";
    QTest::newRow("date, year selected") << date << day << 6 << 4 << "2026" << "01/02/2026" << "01/02/2026";
    QTest::newRow("date, all selected") << date << day << 0 << 10 << "12152026" << "12/15/2026" << "12/15/2026";
    QTest::newRow("phone, bracket stepped over")
        << "(999) 999-9999" << "(555) 010-4653" << 0 << 0 << "312" << "(312) 010-4653" << "(312) 010-4653";
    QTest::newRow("phone, after its blank")
        << "(999) 999-9999" << "(555) " << 6 << 0 << "0104653" << "(555) 010-4653" << "(555) 010-4653";
    QTest::newRow("name, a letter") << "!XXXXXXXXXXXXXX" << "Smith" << 2 << 0 << "y" << "Smyth" << "Smyth";
    QTest::newRow("name, first upper-cased") << "!XXXXXXXXXXXXXX" << "Jones" << 0 << 0 << "b" << "Bones" << "Bones";
    QTest::newRow("name, at its end") << "!XXXXXXXXXXXXXX" << "Smith" << 5 << 0 << " jr" << "Smith jr" << "Smith jr";
    // The b replaces both UTF-16 units of the character at the cursor. Replacing one unit would
    // leave half a character behind.
    QTest::newRow("name, over a character of two units")
        << "!XXXXXXXXXXXXXX" << "A" + smile + "c" << 1 << 0 << "b" << "Abc" << "Abc";
    QTest::newRow("name, a character of two units typed")
        << "!XXXXXXXXXXXXXX" << "Abc" << 1 << 0 << smile << "A" + smile + "c" << "A" + smile + "c";
    QTest::newRow("state, no third") << "!!" << "IL" << 0 << 0 << "wix" << "WI" << "WI";
    QTest::newRow("rating over its digits") << "99.9" << "70.1" << 0 << 0 << "725" << "72.5" << "72.5";
    QTest::newRow("rating, point typed") << "99.9" << "70.1" << 0 << 0 << "72.5" << "72.5" << "72.5";
    // The 1 replaces the 5, giving 1.0. The second whole place is still free, so the 5 is put in
    // before the point, giving 15.0, and the 3 steps over the point to replace the 0.
    QTest::newRow("rating below ten grows") << "99.9" << "5.0" << 0 << 0 << "153" << "15.3" << "15.3";
    // The 9 makes it 90.1. The point then drops what is left of the whole part, giving 9.1, and
    // the 4 replaces the 1.
    QTest::newRow("rating, point ends the whole part") << "99.9" << "70.1" << 0 << 0 << "9.4" << "9.4" << "9.4";
    // Both whole places are full at the point, so the 5 steps over it and replaces the decimal.
    QTest::newRow("rating, at the point") << "99.9" << "70.1" << 2 << 0 << "5" << "70.5" << "70.5";
    QTest::newRow("rating, second decimal refused") << "99.9" << "70.1" << 3 << 0 << "45" << "70.4" << "70.4";
    QTest::newRow("rating, whole part selected") << "99.9" << "70.1" << 0 << 2 << "6" << "6.1" << "6.1";
    QTest::newRow("slope, fourth digit refused") << "999" << "120" << 0 << 0 << "1355" << "135" << "135";
    // The sign replaces the digit at the cursor as any character would, turning 12.0 into -2.0.
    QTest::newRow("index, sign") << "999.9" << "12.0" << 0 << 0 << "-" << "-2.0" << "-2.0";
    QTest::newRow("money") << "999.99" << "25.00" << 0 << 0 << "4" << "45.00" << "45.00";
}

// A full box clicked into and typed over, as an input mask takes it: each character replaces the
// one at the cursor, the mask's own characters are stepped over, only what goes beyond the
// mask's last place is refused.
void tst_dialogs::masktypedover()
{
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, at);
    QFETCH(int, selected);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, left);
    QWidget form;
    auto* box = new QLineEdit(&form);
    auto* next = new QLineEdit(&form);
    // Both boxes start at the form's origin; moved down, next does not cover the box that is to be
    // clicked.
    next->move(0, 40);
    maskvalidator::apply(box, mask);
    box->setText(text);
    formtest::show(&form);
    if (selected > 0) {
        box->setFocus();
        box->setSelection(at, selected);
    } else {
        formtest::clickat(box, at);
    }
    // Created after the text is set, and textEdited reports user edits only, so it counts just the
    // typing. It must stay empty exactly when the text ends up as it began.
    QSignalSpy edited(box, &QLineEdit::textEdited);
    // Key by key; a character of two UTF-16 units comes as one key's text, as a keyboard sends it.
    for (qsizetype i = 0; i < typed.size();) {
        // keyClicks sends one QChar per key and would split a surrogate pair into two halves, so a
        // pair goes out as the text of a single key event.
        const qsizetype units = typed[i].isHighSurrogate() ? 2 : 1;
        if (units == 1)
            QTest::keyClicks(box, typed.mid(i, 1));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, typed.mid(i, units), Qt::NoModifier);
        i += units;
    }
    QCOMPARE(box->text(), shown);
    // Whoever follows the typing learns of it.
    QCOMPARE(edited.isEmpty(), shown == text);
    leave(box, next, left);
}

void tst_dialogs::maskstored_data()
{
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("phone") << "(999) 999-9999" << "5550104653" << "(555) 010-4653";
    QTest::newRow("padded phone with tail") << "(999) 999-9999XXXXXXXX" << "5550104653x12      " << "(555) 010-4653x12";
    QTest::newRow("no phone") << "(999) 999-9999" << "" << "";
    QTest::newRow("name") << "!XXXXXXXXXXXXXX" << "Smith          " << "Smith";
    QTest::newRow("number") << "99.9" << "5.2" << "5.2";
    // Placing a partial value also writes the mask's own characters up to the next free place, so
    // 555 gets its closing bracket and blank.
    QTest::newRow("part of a phone") << "(999) 999-9999" << "555" << "(555) ";
    QTest::newRow("phone up to its hyphen") << "(999) 999-9999" << "555010" << "(555) 010-";
}

// place() puts a stored value into the mask's form and strip() takes it back. Only the padding
// blanks are lost on the way, hence the comparison with the trimmed value.
void tst_dialogs::maskstored()
{
    QFETCH(QString, mask);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    const maskvalidator v(mask);
    QCOMPARE(v.place(stored), shown);
    QCOMPARE(v.strip(shown), stored.trimmed());
}

// What a box holds after a paste (or a character typed through an input method): places and
// widths count characters, a character is kept whole or not at all, control characters go.
void tst_dialogs::boxinput_data()
{
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::addColumn<QString>("mask"); // "" for a box of width characters without a mask
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    // The result is 40 characters but 41 UTF-16 units, so a limit counted in units would wrongly
    // refuse the last one.
    QTest::newRow("last place takes a whole character") << "" << 40 << QString(39, 'a') << smile << QString(39, 'a') + smile;
    QTest::newRow("full box takes none") << "" << 40 << QString(40, 'a') << smile << QString(40, 'a');
    QTest::newRow("paste cut to what fits") << "" << 40 << QString(39, 'a') << smile + smile + "b" << QString(39, 'a') + smile;
    QTest::newRow("controls dropped") << "" << 20 << "Oak" << "\tRun\r\n" << "OakRun";
    QTest::newRow("mask place takes a character") << "!XXXXXXXXXXXXXX" << 0 << "Smith jr" << smile << "Smith jr" + smile;
    // The mask has 15 places and 14 are filled, so the first pasted character fits whole and the
    // second is dropped.
    QTest::newRow("mask, last place") << "!XXXXXXXXXXXXXX" << 0 << QString(14, 'A') << smile + smile << QString(14, 'A') + smile;
    QTest::newRow("mask, paste cut") << "!XXXXXXXXXXXXXX" << 0 << "" << "abcdefghijklmnopqrst" << "Abcdefghijklmno";
    QTest::newRow("mask, controls dropped") << "!XXXXXXXXXXXXXX" << 0 << "" << "smith\tjones" << "Smithjones";
    QTest::newRow("phone, line break dropped") << "(999) 999-9999" << 0 << "" << "555\n0104653" << "(555) 010-4653";
    QTest::newRow("number, tab dropped") << "999" << 0 << "" << "1\t2" << "12";
}

void tst_dialogs::boxinput()
{
    QFETCH(QString, mask);
    QFETCH(int, width);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QLineEdit box;
    if (mask.isEmpty())
        widthvalidator::apply(&box, width);
    else
        maskvalidator::apply(&box, mask);
    QTest::keyClicks(&box, before);
    // Puts the cursor at the end with nothing selected, so insert(), which replaces a selection
    // and goes through the validator, adds to the text.
    box.end(false);
    box.insert(pasted);
    QCOMPARE(box.text(), shown);
    // What a masked box accepted must survive being stored and shown again, so stripping and
    // placing it has to give the same text.
    if (!mask.isEmpty()) {
        const maskvalidator v(mask);
        QCOMPARE(v.place(v.strip(shown)), shown);
    }
}

// The ok column tells the two kinds of null date apart: an empty text is a valid "no date", a
// malformed one is an error.
void tst_dialogs::dateparse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<bool>("ok");
    QTest::newRow("month first") << "01/05/2008" << QDate(2008, 1, 5) << true;
    QTest::newRow("empty is no date") << "" << QDate() << true;
    QTest::newRow("no such day") << "02/30/2008" << QDate() << false;
    QTest::newRow("leap day") << "02/29/2008" << QDate(2008, 2, 29) << true;
    QTest::newRow("month 13") << "13/01/2008" << QDate() << false;
    QTest::newRow("half typed") << "01/05/2" << QDate() << false;
    // Years are worked out from today so that the rows hold in any year.
    const int yy = QDate::currentDate().year() % 100;
    QTest::newRow("two-digit year this year")
        << QStringLiteral("01/05/%1").arg(yy, 2, 10, QLatin1Char('0')) << QDate(QDate::currentDate().year(), 1, 5) << true;
    // A two-digit year 30 ahead is read as 70 back. In 2025, for example, yy is 25, the text ends
    // in 55 and the date expected is in 1955.
    QTest::newRow("two-digit year long ago")
        << QStringLiteral("01/05/%1").arg((yy + 30) % 100, 2, 10, QLatin1Char('0'))
        << QDate(QDate::currentDate().year() - 70, 1, 5) << true;
}

void tst_dialogs::dateparse()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    QFETCH(bool, ok);
    // Starts as the opposite of the expected result, so a parse that never writes the flag fails.
    bool parsed = !ok;
    QCOMPARE(datebox::parse(text, &parsed), date);
    QCOMPARE(parsed, ok);
    // Written out and parsed again, a date must come back unchanged. This includes the null date,
    // whose text has to parse as no date.
    if (ok)
        QCOMPARE(datebox::parse(datebox::mdy(date)), date);
}

void tst_dialogs::dateboxediting()
{
    fixture::scripted boxes;
    datebox box;
    box.setdate(QDate(2008, 1, 5));
    QCOMPARE(box.text(), QStringLiteral("01/05/2008"));
    // Connected after the first setdate, so the counts below cover only what is typed.
    QSignalSpy changed(&box, &datebox::datechanged);

    box.clear();
    QTest::keyClicks(&box, QStringLiteral("07041999"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.text(), QStringLiteral("07/04/1999"));
    QCOMPARE(box.date(), QDate(1999, 7, 4));
    QCOMPARE(changed.size(), 1);

    // A date that does not exist: said, and the box goes back to its date.
    boxes.answer(messages::answer::ok);
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("02302008"));
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Invalid date")});
    QCOMPARE(box.text(), QStringLiteral("07/04/1999"));
    QCOMPARE(box.date(), QDate(1999, 7, 4));
    // A refused date is no change, so the count stays at 1. The cleared box below does change the
    // date and brings it to 2.
    QCOMPARE(changed.size(), 1);

    box.clear();
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.date(), QDate());
    QCOMPARE(changed.size(), 2);
}

// The then column lists steps separated by blanks. Esc gives back the starting blanks while the
// entry still has the focus, but the typed text once Tab has left it, so leaving the box is what
// commits the value.
void tst_dialogs::promptanswers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("answer");
    const QString blanks(10, QLatin1Char(' '));
    QTest::newRow("Enter takes the typed text") << "red" << "enter" << "RED";
    QTest::newRow("Ok takes the typed text") << "red" << "ok" << "RED";
    QTest::newRow("Esc right after typing") << "red" << "esc" << blanks;
    QTest::newRow("Esc after leaving the box") << "red" << "tab esc" << "RED";
    QTest::newRow("close box") << "red" << "close" << blanks;
    QTest::newRow("all blanks") << "" << "enter" << blanks;
}

void tst_dialogs::promptanswers()
{
    QFETCH(QString, typed);
    QFETCH(QString, then);
    QWidget main;
    main.resize(800, 600);
    main.show();
    // Queued before ask(), which does not return until the dialog closes. The row's strings are
    // captured by copy for the later call.
    whenshown<qicprompt>([typed, then](qicprompt* d) {
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("entry"));
        QVERIFY(entry);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QTest::keyClicks(entry, typed);
        for (const QString& step : then.split(QLatin1Char(' '))) {
            if (step == QLatin1String("enter"))
                QTest::keyClick(entry, Qt::Key_Return);
            else if (step == QLatin1String("ok"))
                QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            else if (step == QLatin1String("esc"))
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : entry, Qt::Key_Escape);
            else if (step == QLatin1String("tab"))
                QTest::keyClick(entry, Qt::Key_Tab);
            else
                d->close();
        }
        QVERIFY(!d->isVisible());
    });
    // QTEST compares the result with the answer column of the current row.
    QTEST(qicprompt::ask(&main, QStringLiteral("New Tee Color"), QString(10, QLatin1Char(' ')), QString(10, QLatin1Char('!')), 100),
          "answer");
}

void tst_dialogs::promptpassword()
{
    whenshown<qicprompt>([](qicprompt* d) {
        auto* entry = d->findChild<QLineEdit*>(QStringLiteral("entry"));
        QTest::keyClicks(entry, QStringLiteral("ab3"));
        // Only the display is masked; ask() below still returns the typed characters, upper-cased.
        QCOMPARE(entry->displayText(), QStringLiteral("***"));
        QTest::keyClick(entry, Qt::Key_Return);
    });
    QCOMPARE(qicprompt::ask(nullptr, QStringLiteral("Password"), QString(), QStringLiteral("*!!!!"), 100),
             QStringLiteral("AB3"));
}

void tst_dialogs::promptsizes_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("width");
    QTest::newRow("box wider") << "New Tee Color" << 300;
    QTest::newRow("prompt wider") << "Configuration Name of the course you are about to add" << 150;
}

void tst_dialogs::promptsizes()
{
    QFETCH(QString, prompt);
    QFETCH(int, width);
    const QFontMetrics fm(qicprompt::promptfont());
    const int textwidth = fm.horizontalAdvance(prompt);
    QWidget main;
    main.setGeometry(30, 40, 800, 600);
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // Built directly and shown without exec(), so its geometry can be measured with no modal loop
    // running.
    qicprompt d(&main, prompt, QString(), QStringLiteral("!!!!"), width);
    d.show();
    // The dialog is 20 pixels wider than the larger of entry and prompt.
    const int inner = d.width() - 20;
    if (textwidth < width) {
        QCOMPARE(inner, width);
    } else {
        // The label fits the prompt in whole average character widths, and no wider.
        QCOMPARE(inner % fm.averageCharWidth(), 0);
        // The prompt's width is rounded up to whole average characters. With a text of 333 pixels
        // and an average of 7, for example, inner is 336: divisible by 7 and 3 pixels over.
        QVERIFY(inner >= textwidth && inner - textwidth < fm.averageCharWidth());
    }
    auto* label = d.findChild<QLabel*>(QStringLiteral("prompt"));
    auto* entry = d.findChild<QLineEdit*>(QStringLiteral("entry"));
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("ok"));
    QCOMPARE(label->geometry().left(), 1);
    QCOMPARE(label->width(), d.width() - 2);
    QCOMPARE(entry->width(), width);
    // One pixel of slack covers the rounding of integer centres when the widths differ in parity.
    QVERIFY(qAbs(entry->geometry().center().x() - d.width() / 2) <= 1);
    QVERIFY(qAbs(ok->geometry().center().x() - d.width() / 2) <= 1);
    QVERIFY(entry->geometry().top() > label->geometry().bottom() && ok->geometry().top() > entry->geometry().bottom());
    QVERIFY((d.frameGeometry().center() - main.geometry().center()).manhattanLength() <= 2);
}

// Steps: "p" picks the next day from the keyboard, "n" shows the next month, "a" activates the
// selector again after the form moved, "o" Ok, "c" Cancel, "x" the close box.
void tst_dialogs::selector_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QDate>("after");
    const QDate jan5(2008, 1, 5);
    const QDate tomorrow = QDate::currentDate().addDays(1);
    QTest::newRow("pick then Ok") << jan5 << "po" << QDate(2008, 1, 6);
    QTest::newRow("two picks then Cancel") << jan5 << "ppc" << jan5;
    // Cancel undoes all picks since the selector was opened, though each was already written into
    // the box. The close box, in the next row, keeps them.
    QTest::newRow("pick then close box") << jan5 << "px" << QDate(2008, 1, 6);
    // Paging alone selects nothing. The pick then starts from the same day in the month shown, so
    // Right goes from February 5 to February 6.
    QTest::newRow("another month, a pick, Ok") << jan5 << "npo" << QDate(2008, 2, 6);
    // Activation takes the box's present date as the new start, so Cancel goes back to January 6
    // and not to January 5.
    QTest::newRow("Cancel after coming back") << jan5 << "pac" << QDate(2008, 1, 6);
    QTest::newRow("empty box, Ok") << QDate() << "o" << QDate();
    // With no date in the box the calendar starts from today, so the next day is tomorrow.
    QTest::newRow("empty box, pick then Ok") << QDate() << "po" << tomorrow;
    QTest::newRow("empty box, pick then Cancel") << QDate() << "pc" << QDate();
}

void tst_dialogs::selector()
{
    QFETCH(QDate, start);
    QFETCH(QString, steps);
    QFETCH(QDate, after);
    dateform f(start);
    dateselector d(&f.form);
    // Has to be set before open(), which takes the start date and the dialog's position from this
    // box.
    d.callingobject = f.box;
    d.open();
    QCOMPARE(d.origstartdate, start);
    // The selector sits 2 pixels to the right of the box, level with its top.
    QCOMPARE(d.pos(), f.box->mapToGlobal(QPoint(f.box->width() + 2, 0)));
    auto* calendar = d.findChild<QCalendarWidget*>(QStringLiteral("calendar"));
    // The calendar's inner table handles the arrow keys, so they are sent there.
    auto* view = calendar->findChild<QTableView*>();
    for (const QChar s : steps) {
        switch (s.unicode()) {
        case 'p': {
            const QDate before = f.box->date();
            QTest::keyClick(view, Qt::Key_Right);
            QVERIFY(calendar->selectedDate() != before);
            QCOMPARE(f.box->date(), calendar->selectedDate()); // written into the box at once
            QCOMPARE(d.thedate, calendar->selectedDate());
            break;
        }
        case 'n':
            QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_nextmonth")), Qt::LeftButton);
            break;
        case 'a': {
            f.form.move(f.form.pos() + QPoint(30, 20));
            // Sent by hand, so the test does not depend on the window system to activate the
            // dialog after the form has moved.
            QEvent activate(QEvent::WindowActivate);
            QApplication::sendEvent(&d, &activate);
            QCOMPARE(d.pos(), f.box->mapToGlobal(QPoint(f.box->width() + 2, 0)));
            break;
        }
        case 'o':
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
            break;
        case 'c':
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
            break;
        case 'x':
            d.close();
            break;
        }
    }
    QVERIFY(!d.isVisible());
    QCOMPARE(f.box->date(), after);
    QCOMPARE(f.box->text(), datebox::mdy(after));
}

void tst_dialogs::selectorokstate()
{
    dateform f(QDate(2008, 1, 5));
    dateselector d(&f.form);
    d.callingobject = f.box;
    d.open();
    auto* ok = d.findChild<QPushButton*>(QStringLiteral("ok"));
    auto* calendar = d.findChild<QCalendarWidget*>(QStringLiteral("calendar"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(d.focusWidget(), ok);
    // The month buttons are found by the object names Qt gives them. Paging leaves no date picked
    // in the month shown, so Ok stays disabled until the key press below picks one.
    QTest::mouseClick(calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_prevmonth")), Qt::LeftButton);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(f.box->date(), QDate(2008, 1, 5)); // a month change alone writes nothing
    QTest::keyClick(calendar->findChild<QTableView*>(), Qt::Key_Left);
    QVERIFY(ok->isEnabled());
    d.reject();
}

void tst_dialogs::screenprinttopdf()
{
    fixture::scripted boxes;
    fixture::errors errors;
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("screen.pdf")));
    printscreen::setprinter(&printer);

    // The picture is of the active window, not of the form the component is on.
    auto* form = new QWidget;
    form->setAttribute(Qt::WA_DeleteOnClose);
    form->resize(300, 200);
    printscreen* component = new printscreen(form);
    form->show();
    QWidget active;
    // Differs from the form's 300 by 200, so the picture's size below tells which of the two
    // windows was captured.
    active.resize(640, 480);
    new QLabel(QStringLiteral("Trends"), &active);
    active.show();
    active.activateWindow();
    // The capture takes whichever window is active, so it must not start before this one is.
    QVERIFY(QTest::qWaitForWindowActive(&active));

    component->screencapture();
    QVERIFY(component->screendone);
    QVERIFY(component->ScreenPrinted);
    // The size is compared in device-independent pixels, so a scaled screen does not change the
    // result.
    QCOMPARE(component->owordobj.deviceIndependentSize().toSize(), active.size());
    const pdfinfo pdf = readpdf(printer.outputFileName());
    QCOMPARE(pdf.pages, 1);
    QVERIFY(pdf.landscape);
    QVERIFY(pdf.picture);
    QVERIFY(boxes.shown.isEmpty());
    QVERIFY(errors.seen.empty());

    QPointer<printscreen> held(component);
    form->close(); // the component lets go with its form
    // WA_DeleteOnClose deletes through deleteLater(), so until the event loop runs the component
    // still exists and its state after the close can be read.
    QVERIFY(held);
    QVERIFY(!held->ScreenPrinted);
    QVERIFY(held->owordobj.isNull());
}

void tst_dialogs::screenprintwithoutprinter()
{
    fixture::scripted boxes;
    fixture::errors errors;
    printscreen::setprinterfinder([] { return false; });
    QWidget form;
    printscreen component(&form);
    form.show();
    boxes.answer(messages::answer::ok);
    component.screencapture();
    QVERIFY(component.error1733);
    QVERIFY(component.screendone);
    QCOMPARE(boxes.shown.size(), 1);
    QCOMPARE(boxes.shown[0].type, messages::kind::information);
    QCOMPARE(boxes.shown[0].title, QStringLiteral("Screen Print Error"));
    // Compared line by line; the empty strings are the blank lines of the message.
    QCOMPARE(boxes.shown[0].text.split(QLatin1Char('\n')),
             (QStringList{"No printer is available.", "", "So, from the screen you wish to print, do the following:", "",
                          "1. Press Alt-Print Screen", "2. From your desktop's applications, launch an image editor.",
                          "3. Click 'Edit', then 'Paste'", "4. Click 'File', then 'Print'", "",
                          "If you set up a printer, the print feature should work normally."}));
    QVERIFY(errors.seen.empty());

    // A printer set up while the form stays open: the next capture prints.
    printscreen::setprinterfinder([] { return true; });
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("next.pdf")));
    printscreen::setprinter(&printer);
    component.screencapture();
    // The flag belongs to the last capture, not to the component's lifetime: a capture that finds
    // a printer clears it.
    QVERIFY(!component.error1733);
    QCOMPARE(readpdf(printer.outputFileName()).pages, 1);
    // Still the one message from the first capture, so the second one printed without a word.
    QCOMPARE(boxes.shown.size(), 1);
}

void tst_dialogs::screenprintfails()
{
    fixture::scripted boxes;
    fixture::errors errors;
    QTemporaryDir dir;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folders in this path do not exist, so the printer cannot open its output file.
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/screen.pdf")));
    printscreen::setprinter(&printer);
    QWidget form;
    printscreen component(&form);
    form.show();
    boxes.answer(messages::answer::ok);
    // Any warning text is accepted, but one must arrive: QtTest fails a test whose ignored message
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".*")));
    component.screencapture();
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Screen Print Error")});
    QCOMPARE(boxes.texts(), QStringList{QStringLiteral("The picture could not be sent to the printer.")});
    // A failed print is told to the user in a message box and does not reach the error handler as
    // well.
    QVERIFY(errors.seen.empty());
    QVERIFY(component.screendone);
}

void tst_dialogs::trialform()
{
    fixture::scripted boxes;
    fixture::errors errors;
    QTemporaryDir dir;
    // The trailing slash is needed because the file name is joined straight onto this folder.
    globals::get().zzlocal = dir.path() + QLatin1Char('/');
    testpscrn form;
    form.show();
    QVERIFY(form.isWindow());
    QCOMPARE(form.windowTitle(), QStringLiteral("Form1"));
    const auto click = [&](const char* name) {
        auto* b = form.findChild<QPushButton*>(QLatin1String(name));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    };

    // savebmp writes the clipboard's picture itself.
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(QColor(32, 255, 32));
    QGuiApplication::clipboard()->setImage(picture);
    click("savebmp");
    // Read explicitly as BMP, so a file of another format under this name fails to load and has an
    // empty size.
    const QImage saved(dir.filePath(QStringLiteral("mybmp.bmp")), "BMP");
    QCOMPARE(saved.size(), picture.size());
    QCOMPARE(saved.pixelColor(5, 5), QColor(32, 255, 32));

    QGuiApplication::clipboard()->clear();
    boxes.answer(messages::answer::ok);
    click("savebmp");
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("savebmp")});

    // A folder it cannot write to, and the missing automation class, are errors for the handler.
    globals::get().zzlocal = dir.filePath(QStringLiteral("gone/"));
    QGuiApplication::clipboard()->setImage(picture);
    click("savebmp");
    click("command3");
    QCOMPARE(errors.seen.size(), size_t(2));
    // Errors are kept in the order they were raised: savebmp first, then command3.
    QCOMPARE(errors.numberat(0), int(store::err_denied));
    QCOMPARE(errors.numberat(1), 1733);

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("print.pdf")));
    printscreen::setprinter(&printer);
    click("print");
    QCOMPARE(readpdf(printer.outputFileName()).pages, 1);
}

// Provides a full QApplication, which the widgets, focus and clipboard used here need.
QTEST_MAIN(tst_dialogs)
#include "tst_dialogs.moc"
