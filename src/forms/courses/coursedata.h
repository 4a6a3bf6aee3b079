#pragma once
// What course maintenance reads and writes, apart from its widgets: configurations, tees and
// the course fields as typed.
#include "store/tableset.h"

#include <optional>

namespace coursedata {

enum class added { yes, exists, failed };

// Adds a named configuration to a course (upper case, 20 characters). The set must have
// coursecfig open.
added addconfig(store::tableset& s, const QString& course, const QString& name);

// The configuration names of a course in the order coursecfig, padded to 20.
QStringList configs(store::tableset& s, const QString& course);

// Adds a tee: its tees row and its two hole rows (sides "1" and "2"), all values 0. One
// transaction. The set must have tees and course open.
added addtee(store::tableset& s, const QString& course, const QString& cfigname, const QString& color);

// A course's tees in the order crsslope: all of them, or those of one configuration (20 blanks
// for the tees of no configuration).
std::vector<store::row> tees(store::tableset& s, const QString& course, const std::optional<QString>& cfigname);

// A course field as typed into its box, in the form it is stored: phones without the literal
// characters of their mask, numbers as numbers, other text as it stands.
QVariant storedvalue(const QString& field, const QString& typed);
// The text a box shows for a stored value.
QString shownvalue(const QString& field, const QVariant& stored);

// The mask of a course field's box, "" for none.
QString maskof(const QString& field);

// A shipped base course ("PL" in plbase): view-only outside the maintenance mode.
bool isbase(const store::row& course);

} // namespace coursedata
