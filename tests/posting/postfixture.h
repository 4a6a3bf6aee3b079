#pragma once
// Golfers, courses and rounds every posting test starts from, and what a posting changed.
#include "fixture.h"

#include <QStringList>

namespace postfixture {

// Golfers: Ann (woman, home course Pine Hills, preferred tee BLUE), Bob (played Oak Creek hole by
// hole from WHITE, prefers BLUE), Cal (six rounds: five counted 18-hole rounds on rating 72.0 and
// slope 113, the newest one not counted), Dee (prefers a tee no course has).
// Courses: Oak Creek (no configurations, BLUE and WHITE with hole rows), Pine Hills
// (configurations EAST and WEST). The course list goes by city: Pine Hills (ALTON) first.
void seed(store::tableset& s);

// Every record of every table the wizard opens, as text, optionally without some fields.
QStringList snapshot(store::tableset& s, const QStringList& skip = {});

// The tables whose records differ between two snapshots, each named once per changed record.
QStringList changedtables(const QStringList& before, const QStringList& after);

} // namespace postfixture
