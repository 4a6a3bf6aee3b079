#pragma once
// Where the menu bar and start-up open the forms of the other areas. A function whose form has
// not landed yet does nothing; wiring a form in is one line in opens.cpp, plus its library in
// ploommain's link list in CMakeLists.txt.
#include <QString>

namespace opens {

void setup(const QString& mode); // modal: "M" from the menu, "F" on the first run
void dataupdate();               // the course-data update
void rebuild();
void weatherforecast();
void scorecard(const QString& player); // the default golfer, "" for none
void handicapspread();
void reportcard();
void playerlookup();
void courselookup();
void postscore(const QString& player); // "" from the menu
void valdane();                        // the about box
void courselinks();
void myplayer(); // the rules-of-golf video player, a window of its own
void terminology();

} // namespace opens
