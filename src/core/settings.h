#pragma once
// The settings file ploom.mem in the program folder: the ten zs_ global values, one a line as
// "name type value" (types text, date, number, yes/no; dates as YYYY-MM-DD).
#include <QStringList>

// The course-list orders zs_crslook may name, in the order the setup form offers them.
const QStringList& courseorders();

// Reads zzlocal + "ploom.mem" over the current values, or writes them to it when it is missing.
// A line that cannot be read leaves its value as it was; false (after saying why) when the file
// can be neither read nor created.
bool loadsettings();

// Writes all ten values as they stand, replacing the file whole. False, after saying why through
// the message service, when it could not be written.
bool savesettings();
