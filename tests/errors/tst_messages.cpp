// The real message boxes: icon, buttons and preset button by purpose; the captionless notice.
#include "errors/messages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using messages::answer;
using messages::kind;

// Qt Test keeps the values of a data column in a QVariant, so both enums must be known to the
// meta-type system before addColumn and QFETCH use them. The macro specializes a Qt template and
// therefore stands at global scope.
Q_DECLARE_METATYPE(messages::kind)
Q_DECLARE_METATYPE(messages::answer)

class tst_messages : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs a slot with its _data slot by name and runs it once for each row, so the two
    // must be renamed together.
    void boxes_data();
    void boxes();
    void timednotice();
    void noticeuntilkey();
    void noticenowait_data();
    void noticenowait();
    void noticewhileworking();
};

// The preset button and the pressed button are separate columns, so a row can press something
// other than the default. The confirm row expects No as the default, presses Yes and expects
// answer::yes.
void tst_messages::boxes_data()
{
    QTest::addColumn<messages::kind>("type");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("preset");
    QTest::addColumn<int>("press");
    QTest::addColumn<messages::answer>("result");
    // Button sets travel as plain ints and are compared as a whole, so a button too many fails as
    // surely as one missing.
    const int yesno = QMessageBox::Yes | QMessageBox::No;
    QTest::newRow("information") << kind::information << int(QMessageBox::Information) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << answer::ok;
    QTest::newRow("offer, Yes preset") << kind::offer << int(QMessageBox::Question) << yesno
                                       << int(QMessageBox::Yes) << int(QMessageBox::Yes) << answer::yes;
    QTest::newRow("confirm, No preset") << kind::confirm << int(QMessageBox::Question) << yesno
                                        << int(QMessageBox::No) << int(QMessageBox::Yes) << answer::yes;
    QTest::newRow("choice, No preset") << kind::choice << int(QMessageBox::Question)
                                       << int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)
                                       << int(QMessageBox::No) << int(QMessageBox::Cancel) << answer::cancel;
    QTest::newRow("exclamation") << kind::exclamation << int(QMessageBox::Warning) << int(QMessageBox::Ok)
                                 << int(QMessageBox::Ok) << int(QMessageBox::Ok) << answer::ok;
    QTest::newRow("stop") << kind::stop << int(QMessageBox::Critical) << int(QMessageBox::Ok) << int(QMessageBox::Ok)
                          << int(QMessageBox::Ok) << answer::ok;
}

// show() does not return until the box is answered, so the checks are queued first on a zero timer
// and run inside the box's own event loop. The click at their end is what lets show() return.
void tst_messages::boxes()
{
    QFETCH(messages::kind, type);
    QFETCH(int, icon);
    QFETCH(int, buttons);
    QFETCH(int, preset);
    QFETCH(int, press);
    QFETCH(messages::answer, result);
    // Proves that the checks ran against a real box. Without it, a show() that returned the right
    // answer and never put up a box would pass.
    bool looked = false;
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(m);
        looked = true;
        QCOMPARE(int(m->icon()), icon);
        QCOMPARE(int(m->standardButtons()), buttons);
        // The button Enter presses.
        const auto* def = qobject_cast<QPushButton*>(m->button(QMessageBox::StandardButton(preset)));
        QVERIFY(def && def->isDefault());
        QCOMPARE(m->windowTitle(), QStringLiteral("Delete"));
        // The text holds tags on purpose: as plain text they must stay visible as typed and not
        // turn "Name:" bold.
        QCOMPARE(m->textFormat(), Qt::PlainText);
        QCOMPARE(m->text(), QStringLiteral("<b>Name:</b> Pat"));
        m->button(QMessageBox::StandardButton(press))->click();
    });
    QCOMPARE(messages::current().show({type, QStringLiteral("<b>Name:</b> Pat"), QStringLiteral("Delete")}), result);
    QVERIFY(looked);
}

// Nothing here presses a key or button, so the call can come back only through its own time limit.
void tst_messages::timednotice()
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        looked = true;
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(w->findChildren<QPushButton*>().isEmpty());
        QCOMPARE(w->findChild<QLabel*>()->text(), QStringLiteral("Posted"));
    });
    QElapsedTimer t;
    t.start();
    messages::notice(QStringLiteral("Posted"), 300);
    QVERIFY(looked);
    // Coarse Qt timers may fire about 5 percent early, so 300 ms can end near 285. The bound of
    // 250 leaves room for that and still catches a notice that does not wait.
    QVERIFY(t.elapsed() >= 250);
}

void tst_messages::noticeuntilkey()
{
    // The widget is looked up when the timer fires, not when it is set, because the notice does
    // not exist yet at this point.
    QTimer::singleShot(50, [] { QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Space); });
    QElapsedTimer t;
    t.start();
    messages::notice(QStringLiteral("Tee already exists"));
    // No time was given to the notice, so a return well within five seconds is credited to the
    // space key sent after 50 ms.
    QVERIFY(t.elapsed() < 5000);
}

// The words are matched by the test: "key" and "click" have their own branches and anything else
// moves the mouse, so a new way to end the notice needs a new branch.
void tst_messages::noticenowait_data()
{
    QTest::addColumn<QString>("ends");
    QTest::newRow("key") << "key";
    QTest::newRow("click") << "click";
    QTest::newRow("mouse move") << "move";
}

// The notice shows without waiting over a window that stays usable, and goes at the first key,
// click or mouse move there.
void tst_messages::noticenowait()
{
    QFETCH(QString, ends);
    QWidget form;
    auto* box = new QLineEdit(&form);
    form.resize(300, 200);
    form.show();
    // The later checks on the active window and the typed key depend on the form really being
    // active first.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    box->setFocus();
    messages::noticenowait(QStringLiteral("Reminder: Start 'Setup'"));
    // A QPointer turns null when its widget is deleted, which lets the checks below tell a hidden
    // notice from a destroyed one.
    QPointer<QWidget> notice;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("notice"))
            notice = w;
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->findChild<QLabel*>()->text(), QStringLiteral("Reminder: Start 'Setup'"));
    // Neither modal nor active: the notice must leave the form the window that receives keys.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(QApplication::activeWindow(), &form);
    // The pointer standing still is no move.
    QMouseEvent still(QEvent::MouseMove, QPointF(10, 10), QPointF(QCursor::pos()), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers before it returns, so the next line already sees the outcome.
    QApplication::sendEvent(box, &still);
    QVERIFY(notice && notice->isVisible());
    if (ends == QLatin1String("key"))
        QTest::keyClicks(box, "a");
    else if (ends == QLatin1String("click"))
        QTest::mouseClick(box, Qt::LeftButton);
    else
        QTest::mouseMove(box, QPoint(5, 5));
    // The null test comes first because the notice may be deleted as well as hidden by now.
    QTRY_VERIFY(!notice || !notice->isVisible());
    // What the form was doing goes on: the key reached the box.
    if (ends == QLatin1String("key"))
        QCOMPARE(box->text(), QStringLiteral("a"));
    // Hiding is not enough, the widget must be destroyed too. QTRY_VERIFY keeps the event loop
    // running, which gives a deferred deletion the chance to happen.
    QTRY_VERIFY(!notice);
}

// The notice shown while work goes on: there at once, over a window that nothing blocks, and gone
// when the work is done.
void tst_messages::noticewhileworking()
{
    QWidget form;
    form.resize(300, 200);
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QPointer<QWidget> notice;
    {
        // The object must have a name: its life is the block, and an unnamed temporary would end
        // the notice in this same statement.
        const messages::working busy(QStringLiteral("Preparing Report...Please Wait"));
        // No events are processed between the constructor and this search, so the notice has to be
        // visible as soon as the constructor returns.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("notice") && w->isVisible())
                notice = w;
        QVERIFY(notice);
        QCOMPARE(notice->findChild<QLabel*>()->text(), QStringLiteral("Preparing Report...Please Wait"));
        QVERIFY(!QApplication::activeModalWidget());
    }
    // Checked once without waiting, since leaving the block must take the notice away at once.
    QVERIFY(!notice || !notice->isVisible());
}

QTEST_MAIN(tst_messages)
#include "tst_messages.moc"
