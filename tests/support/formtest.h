#pragma once
// What the form tests share: finding and using named controls, finding the window a form
// opened, and a fresh database as the data folder of each test function.
#include "controls.h"
#include "fixture.h"

#include "core/globals.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace formtest {

template <class T = QWidget> T* child(const QObject* form, const QString& name) { return fixture::control<T>(form, name); }

inline void click(QWidget* form, const char* name) { child<QPushButton>(form, QString::fromLatin1(name))->click(); }

// Chooses the entry text of a named list box as the user would; false when it has none.
inline bool pick(QWidget* form, const char* box, const QString& text)
{
    auto* b = child<QComboBox>(form, QString::fromLatin1(box));
    const int i = b ? b->findText(text) : -1;
    if (i >= 0)
        b->setCurrentIndex(i);
    return i >= 0;
}

// A click into a box just before its character at, as a golfer clicks there: in the middle of the
// stretch of the box where a click leaves the cursor at that place.
inline void clickat(QLineEdit* box, int at)
{
    const int y = box->height() / 2;
    int first = -1, last = -1;
    for (int x = 0; x < box->width(); ++x)
        if (box->cursorPositionAt(QPoint(x, y)) == at) {
            if (first < 0)
                first = x;
            last = x;
        }
    QVERIFY2(first >= 0, "no place in the box leaves the cursor there");
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint((first + last) / 2, y));
    QVERIFY(box->hasFocus());
    QCOMPARE(box->cursorPosition(), at);
}

inline void show(QWidget* form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The visible window of a form class, null when none is open.
template <class T> T* opened()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* f = qobject_cast<T*>(w); f && f->isVisible())
            return f;
    return nullptr;
}

// The global values at their defaults (no driving-distance reminder), an empty database in a
// folder that serves as data and program folder, and a set of tables to look into it.
struct data {
    std::unique_ptr<fixture::database> db;
    std::unique_ptr<store::tableset> set;

    void start()
    {
        globals::get().reset();
        globals::get().zs_runmiles = true;
        db = std::make_unique<fixture::database>();
        globals::get().z_data = db->folder();
        globals::get().zzlocal = db->folder(); // work tables and the settings file go there too
        set = std::make_unique<store::tableset>(db->folder());
    }
    // Every window goes before the database does.
    void finish()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            delete w;
        globals::get().common = nullptr;
        set.reset();
        db.reset();
    }
};

} // namespace formtest
