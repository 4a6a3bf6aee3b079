#pragma once
// What each printing test starts from: a small database in a temporary folder (which is the
// program folder too), the scripted message service, the store's errors recorded, and every
// printout captured instead of shown.
#include "fixture.h"
#include "pdftext.h"
#include "scripted.h"

#include "core/globals.h"

#include <QtTest>
#include <initializer_list>

struct printworld {
    fixture::database db;
    store::tableset set{db.folder()};
    fixture::scripted boxes;
    fixture::errors errors;
    fixture::printcapture print;

    // Opens tables in set and fills them with seed; the global values start afresh on db.
    template <class Seed> printworld(std::initializer_list<const char*> tables, Seed seed)
    {
        for (const char* t : tables)
            set.open(QString::fromLatin1(t));
        seed(set);
        globals& g = globals::get();
        g.reset();
        g.z_data = db.folder();
        g.zzlocal = db.folder();
    }
    ~printworld() { globals::get().common = nullptr; }

    // After each test: no store error, and every answer queued was asked for.
    void check()
    {
        QVERIFY(errors.seen.empty());
        QCOMPARE(boxes.left(), 0);
    }
};
