// Events a form receives run as routines of the calling chain.
#include "app/application.h"
#include "errors/routine.h"

#include "app/mainwindow.h"
#include "core/workspace.h"
#include "forms/shell/valdane.h"
#include "platform/web.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <QtTest>

class golferform : public QWidget {
    Q_OBJECT
public:
    golferform()
    {
        auto* add = new QPushButton(QStringLiteral("Add"), this);
        add->setObjectName(QStringLiteral("cmdadd"));
        (new QVBoxLayout(this))->addWidget(add);
        connect(add, &QPushButton::clicked, this, [this] {
            depth = errors::depth();
            errors::routine inner("golferform.addgolfer");
            chain = errors::callers();
        });
    }
    int depth = 0;
    QStringList chain;
};

class tst_application : public QObject {
    Q_OBJECT
private slots:
    // Enter on a focused button presses it, as Space does: Tab to the about box's Exit, Enter.
    void enterpressesbutton()
    {
        QStringList opened;
        platform::setwebhook([&](const QUrl& u) {
            opened << u.toString();
            return true;
        });
        QPointer<valdane> box = valdane::open();
        QVERIFY(box);
        box->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(box));
        auto* exit = box->findChild<QPushButton*>("exit");
        for (int i = 0; i < 5 && QApplication::focusWidget() != exit; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box.data(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), exit);
        QTest::keyClick(exit, Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!box || !box->isVisible());
        QVERIFY(opened.isEmpty()); // the other button stayed unpressed
        platform::setwebhook({});
    }
    // In a dialog Enter presses the focused button when none is the default, as in the setup form;
    // a default button keeps its Enter.
    void enterindialog_data()
    {
        QTest::addColumn<bool>("withdefault");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("no default button, keypad Enter") << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("a default button") << true << int(Qt::Key_Return) << int(Qt::NoModifier);
    }
    void enterindialog()
    {
        QFETCH(bool, withdefault);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QDialog d;
        auto* preset = new QPushButton(QStringLiteral("OK"), &d);
        auto* focused = new QPushButton(QStringLiteral("Exit"), &d);
        for (QPushButton* b : {preset, focused})
            b->setAutoDefault(false);
        preset->setDefault(withdefault);
        auto* lay = new QVBoxLayout(&d);
        lay->addWidget(preset);
        lay->addWidget(focused);
        int presets = 0, focuseds = 0;
        connect(preset, &QPushButton::clicked, &d, [&] { ++presets; });
        connect(focused, &QPushButton::clicked, &d, [&] { ++focuseds; });
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(presets, withdefault ? 1 : 0);
        QCOMPARE(focuseds, withdefault ? 0 : 1);
    }
    // Enter stays with a box that has the focus.
    void enterleftalone()
    {
        golferform form;
        auto* entry = new QLineEdit(&form);
        form.layout()->addWidget(entry);
        int entered = 0;
        connect(entry, &QLineEdit::returnPressed, &form, [&] { ++entered; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(entered, 1);
        QVERIFY(form.chain.isEmpty()); // "Add" was not pressed
    }

    void clickisaroutine()
    {
        golferform form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.findChild<QPushButton*>("cmdadd"), Qt::LeftButton);
        QCOMPARE(form.depth, 2);
        QCOMPARE(form.chain, (QStringList{"golferform.cmdadd.click", "main"}));
        QCOMPARE(errors::depth(), 1); // left again when the event is done
    }
    void namesoftheform()
    {
        golferform form;
        QEvent close(QEvent::Close), paint(QEvent::Paint);
        QCOMPARE(application::routinename(&form, &close), QByteArray("golferform.close"));
        QCOMPARE(application::routinename(form.findChild<QPushButton*>("cmdadd"), &close),
                 QByteArray("golferform.cmdadd.close"));
        QVERIFY(application::routinename(&form, &paint).isEmpty()); // drawing is no handler
    }
    // Routines are named after our forms and controls, never after Qt's own classes: the window
    // that hands the event on is no routine, a popup belongs to the form it opens from, and an
    // unnamed part of a control is that control.
    void nameswithoutqtclasses()
    {
        mainwindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        auto* form = new golferform;
        form->setAttribute(Qt::WA_DeleteOnClose);
        auto* grid = new QTableView(form);
        grid->setObjectName(QStringLiteral("EMPLOOKGRID"));
        form->layout()->addWidget(grid);
        QMdiSubWindow* sub = workspace::show(form);
        QMenu* file = w.findChild<QMenu*>(QStringLiteral("file"));
        QVERIFY(file && sub);
        QEvent click(QEvent::MouseButtonRelease);
        QCOMPARE(application::routinename(w.windowHandle(), &click), QByteArray());
        QCOMPARE(application::routinename(w.menuBar(), &click), QByteArray("mainwindow.menubar.click"));
        QCOMPARE(application::routinename(file, &click), QByteArray("mainwindow.file.click"));
        QCOMPARE(application::routinename(grid->viewport(), &click), QByteArray("golferform.EMPLOOKGRID.click"));
        QCOMPARE(application::routinename(sub, &click), QByteArray("golferform.click"));
        QWidget plain; // a window of Qt's own class without a name: no form of ours
        QCOMPARE(application::routinename(&plain, &click), QByteArray());
        // A real click on a button reaches it through its window: one routine, the button's.
        QTest::mouseClick(form->findChild<QPushButton*>("cmdadd"), Qt::LeftButton);
        QCOMPARE(form->chain, (QStringList{"golferform.cmdadd.click", "main"}));
        auto* add = form->findChild<QPushButton*>("cmdadd");
        form->chain.clear();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, add->mapTo(&w, add->rect().center()));
        QCOMPARE(form->chain, (QStringList{"golferform.cmdadd.click", "main"}));
    }
};

int main(int argc, char** argv)
{
    application app(argc, argv);
    errors::routine top("main");
    tst_application t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_application.moc"
