#pragma once
// Record rules shared by the forms: new golfer and course ids, and the deletion cascades.
#include "tableset.h"

namespace store {

// The id of a counter value: the last six digits of 1,000,000 + counter.
QString idtext(qint64 counter);

enum class idkind { player, course };
struct newid {
    enum status { added, inuse, failed } result = failed;
    QString id;
    qint64 recno = 0; // the new record, when added
};

// Raises the counter in control and stores it, then appends the new record with its defaults
// (a golfer: gender 1, startphi 20, useesc 1; a course: config 1) unless the id is already
// present. One immediate transaction, so two programs never issue the same id. The set must have
// control and player (or courseinfo) open.
newid makenew(tableset& s, idkind kind);

// Cascades (each one transaction). The set must have the named tables open.
// A golfer: scorehdr, scoredet, scorestat, plrcourse, then player; sets control.rebuild.
bool deleteplayer(tableset& s, const QString& player);
// A course: plrcourse, course, tees, then courseinfo; sets control.rebuild. Configurations and
// rounds stay.
bool deletecourse(tableset& s, const QString& course);
// A tee and its two hole rows; the rebuild flag is not set.
bool deletetee(tableset& s, const QString& course, const QString& cfigname, const QString& color);

} // namespace store
