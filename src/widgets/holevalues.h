#pragma once
// What one hole of a nine holds, in the codes of the hole records.
struct holevalues {
    int par = 0;      // the numeric value of the par label
    int strokes = 0;
    int putts = 0;
    int fwy = 0;      // 1 fairway hit
    int flr = 0;      // fairway missed 1 left, 2 right
    int gir = 0;      // 1 green in regulation
    int glr = 0;      // green missed 1 left, 2 right
    int gsl = 0;      // green missed 1 short, 2 long
    int p1dist = 0;   // feet, 0 not recorded
    int drvlen = 0;   // yards, 0 not recorded
    int updown = 0;   // 0 no chance, 1 missed, 2 made
    int sandsave = 0;
    int pen = 0;
    int mhit = 0;
};
