#pragma once
// What the form tests of this folder share: finding and using named controls, and a fresh
// database as the data folder of each test function.
#include "controls.h"
#include "fixture.h"

#include "core/globals.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace formtest {

template <class T = QWidget> T* child(QWidget* form, const QString& name) { return fixture::control<T>(form, name); }

inline void click(QWidget* form, const char* name) { child<QPushButton>(form, QString::fromLatin1(name))->click(); }

inline void show(QWidget* form)
{
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

// The visible window of a form class, null when none is open.
template <class T> T* opened()
{
    for (QWidget* w : QApplication::topLevelWidgets())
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
