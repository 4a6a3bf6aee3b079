#pragma once
// Start-up: the start parameter, the program and data folders, and the checks that run before the
// main window shows (settings file, structure check, course-data update, rebuild, live update).
#include <QString>
#include <functional>

namespace store {
class tableset;
}

namespace startup {

struct parameter {
    bool first = false;   // begins with "FIRST" (upper case): the first run after installation
    bool special = false; // "SPECIAL" in any case, blanks around it allowed: maintenance mode
    QString text;         // the parameter itself; "" on a first run
};
parameter readparameter(const QString& text);

// The program folder (ending in "/"): the current folder, unless it holds no ploomapp while the
// folder of the running executable does.
QString programfolder(const QString& current, const QString& exefolder);
// The data folder (ending in "/"): the parameter when it names an existing folder, else
// zzlocal + "data/".
QString datafolder(const parameter& p, const QString& zzlocal);

// newcourse.dbf in the program folder was modified on a later day than zs_update.
bool checkupdate();
// zs_lastlive is today or earlier.
bool checkliveupdate();
// Creates the order date of scorestat when it is missing, under an exclusive open, then
// addindexes.
bool checkstructures(store::tableset& s);
// Brings every table's indexes to what the schema declares (a database made by an older build
// lacks the newer ones), quietly: a table in use elsewhere waits for the next start.
void addindexes(store::tableset& s);
// The rebuild flag of control; false, silently, when the database has no control table.
bool rebuildflag(store::tableset& s);

// Starts ploomupdate from the program folder when it is there. True when it runs (the caller then
// ends the program); when it cannot be started the user is told why and false is returned.
bool startliveupdate();

// The forms start-up opens; each does nothing until its form is wired in.
struct forms {
    std::function<void()> setupfirst; // the setup form in mode "F", modal
    std::function<void()> dataupdate; // the course-data update, modeless
    std::function<void()> rebuild;    // the rebuild, modeless
    std::function<void()> hidelogo;
};

enum class outcome { run, end };

// With zzlocal and z_data set: reads or creates the settings file, opens the common set of tables
// (globals::get().common), runs the structure check, then on a first run only the setup form,
// otherwise the update question, the rebuild test and the live-update test. end: the live-update
// program was started and the program ends without showing its window.
outcome run(bool first, const forms& f);

// What start-up leaves until the main window has shown: saving the settings with the raised start
// count. Done at the latest by finish().
void settle();

// After the event loop: settles what is left and closes the common set.
void finish();

} // namespace startup
