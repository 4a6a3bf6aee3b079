#pragma once
// What the hole-by-hole card reads, counts and writes, apart from its window: the tee's holes,
// the adjusted hole score, the round's counts and figures, and the posting itself.
#include "store/rows.h"
#include "store/tableset.h"
#include "widgets/holevalues.h"

#include <QDate>
#include <QString>
#include <array>
#include <vector>

// The round the card posts, by its ids: the golfer, course, configuration (20 blanks for a
// course without configurations), tee colour and the record number of the scorehdr record the
// wizard has just written.
struct cardround {
    QString player;
    QString course;
    QString cfigname;
    QString tee;
    qint64 header = 0;
};

// What the wizard hands the card when it opens it, besides the round's ids.
struct cardopening {
    cardround round;
    store::sides sides = store::sides::all;
    QDate date;
    int gross = 0;   // the gross score the wizard posted
    QString esc;     // the limit text: "double bogey", "7" .. "10"
    double hibefore = 0; // the index before the round
};

namespace carddata {

// The hole data of a tee: par, yards and stroke index of holes 1 to 18 (index 0 is hole 1); 0 for
// holes whose row is missing or was never entered.
struct teeholes {
    std::array<int, 18> par{};
    std::array<int, 18> yards{};
    std::array<int, 18> cap{};
    // The nine par digits of a side (false front, true back), each number without blanks.
    QString partext(bool back) const;
};
// The tee's two hole rows by side. The configuration takes part when the course has named ones.
std::optional<teeholes> loadtee(store::tableset& s, const cardround& r, bool namedconfigs);

// A tee as the test score card shows it: the course's name and the tee's holes, read for the
// course, configuration and colour given (the player and header are not used). A course or tee
// that is not on file reads as an empty name and holes of 0.
struct teecard {
    QString name;
    teeholes tee;
};
std::optional<teecard> loadteecard(store::tableset& s, const cardround& r);

// What the card shows of the golfer and the course, read before its window is built. A golfer or
// course no longer on file leaves its part blank; empty when the store failed (already reported).
struct cardfacts {
    QString golfer; // "First Last"
    bool useesc = false;
    int gender = 1;
    bool courseonfile = false;
    QString course; // the course's name
    bool namedconfigs = false;
    teeholes tee;   // only the nines played
};
std::optional<cardfacts> loadcard(store::tableset& s, const cardopening& o);

// What a card window shows of its round: its caption, "First Last, round played on " and the
// date, and its course line, the course, the tee colour with each word capitalised and " tees",
// and for a course with named configurations the configuration alike.
QString caption(const cardfacts& f, const QDate& date);
QString courseline(const cardfacts& f, const cardround& r);
QString capitalised(const QString& text); // "NORTH WOODS" -> "North Woods"

// The holes played by their strokes against par. A hole in one is never an eagle or a double
// eagle as well; anything above a triple bogey is other.
struct scoretypes {
    int pars = 0, birdies = 0, bogeys = 0, doubles = 0, triples = 0;
    int eagles = 0, dbleagles = 0, holesinone = 0, other = 0;
};
scoretypes classify(const std::vector<holevalues>& holes);
// Each count's caption ("Pars ", "Birdies ", ...) and its control's name, in the order the cards
// show them.
struct scoreline {
    const char* name;
    const char* caption;
    int scoretypes::*count;
};
inline const scoreline scorelines[] = {
    {"pars", "Pars ", &scoretypes::pars},
    {"birdies", "Birdies ", &scoretypes::birdies},
    {"bogies", "Bogies ", &scoretypes::bogeys},
    {"doubles", "Doubles ", &scoretypes::doubles},
    {"triples", "Triples ", &scoretypes::triples},
    {"eagles", "Eagles ", &scoretypes::eagles},
    {"dbleagles", "Dbl Eagles ", &scoretypes::dbleagles},
    {"holesinone", "Holes in one ", &scoretypes::holesinone},
    {"other", "Other ", &scoretypes::other},
};
// Strokes against par as the cards write it: "-2", "+1", "Even".
QString topar(int diff);

// The values of the Statistics page: exactly what a scorestat record holds besides its ids.
struct cardcounts {
    int giravail = 0;
    int gir = 0;
    int fwyhithole = 0; // holes with a drive (par other than 3)
    int fwyhit = 0;
    int udchances = 0;
    int updown = 0;
    int sschances = 0;
    int sandsave = 0;
    int totdrvhole = 0; // holes with a drive length recorded
    int avgdrvlen = 0;
    int misshit = 0;
    int putts = 0;
    int penalty = 0;
};

// Each count with its place in the statistics record; the Statistics page's box carries the
// field's name.
struct countfield {
    const QString& name;
    int cardcounts::*value;
    int store::scorestatrec::*stored;
};
inline const countfield countfields[] = {
    {fields::scorestat::giravail, &cardcounts::giravail, &store::scorestatrec::giravail},
    {fields::scorestat::gir, &cardcounts::gir, &store::scorestatrec::gir},
    {fields::scorestat::fwyhithole, &cardcounts::fwyhithole, &store::scorestatrec::fwyhithole},
    {fields::scorestat::fwyhit, &cardcounts::fwyhit, &store::scorestatrec::fwyhit},
    {fields::scorestat::udchances, &cardcounts::udchances, &store::scorestatrec::udchances},
    {fields::scorestat::updown, &cardcounts::updown, &store::scorestatrec::updown},
    {fields::scorestat::sschances, &cardcounts::sschances, &store::scorestatrec::sschances},
    {fields::scorestat::sandsave, &cardcounts::sandsave, &store::scorestatrec::sandsave},
    {fields::scorestat::totdrvhole, &cardcounts::totdrvhole, &store::scorestatrec::totdrvhole},
    {fields::scorestat::avgdrvlen, &cardcounts::avgdrvlen, &store::scorestatrec::avgdrvlen},
    {fields::scorestat::misshit, &cardcounts::misshit, &store::scorestatrec::misshit},
    {fields::scorestat::putts, &cardcounts::putts, &store::scorestatrec::putts},
    {fields::scorestat::penalty, &cardcounts::penalty, &store::scorestatrec::penalty},
};

struct cardsums {
    int strokes = 0;
    int ags = 0;
    cardcounts counts;
};
// Sums over the holes written.
cardsums summarise(const std::vector<holevalues>& holes, bool useesc, const QString& esc);
cardsums summarise(const std::vector<std::pair<int, holevalues>>& holes, bool useesc, const QString& esc);

// The computed boxes of the Statistics page, each to one decimal (halves away from zero); a base
// of 0 gives 0. score is the base of the shares of the strokes.
struct cardfigures {
    double girpct = 0;
    double fwypct = 0;
    double udpct = 0;
    double sspct = 0;
    double misshitpct = 0;
    double penaltypct = 0;
    double puttspct = 0;
    double puttsavg = 0;
};
cardfigures calcfigures(const cardcounts& c, int score, int holesplayed);

// Everything the posting takes from the card.
struct cardpost {
    cardround round;
    store::sides sides = store::sides::all;
    QDate date;
    int score = 0; // the gross score, after a forced correction
    bool useesc = false;
    QString esc;
    teeholes tee;
    std::vector<holevalues> front; // nine entries each, used for the nines played
    std::vector<holevalues> back;
};

struct postoutcome {
    bool ok = false;
    int round = 0; // the round number the posting gave, when it gave one
    QString problem; // why nothing was stored, when not ok: the check that failed or the store's error
    cardsums sums;
    double index = 0;
};

// The holes played, by number (1 to 18), from the nines' entries (nine each).
std::vector<std::pair<int, holevalues>> played(store::sides sides, const std::vector<holevalues>& front,
                                               const std::vector<holevalues>& back);
// A hole record of a round: its ids, the hole's values, and the tee's yards and stroke index.
// The course name and configuration are the caller's to set.
store::scoredetrec holerecord(const cardround& r, int round, const QDate& date, int hole, const holevalues& v,
                              const teeholes& tee);
// The golfer's history at the course after a round: appended for the first round there.
bool history(store::tableset& s, const cardround& r, const QDate& date, double fee, int strokes);
// The statistics record of a round with its header's ids.
store::scorestatrec statrecord(const store::scorehdrrec& h, int holesplayed, int score, const cardcounts& c);

// Posts the round as one transaction: the header's flags, score and adjusted score, the golfer's
// history at the course (plrcourse), one scoredet record per hole played, the index into the
// header's hiafter and the golfer's handicap, and the scorestat record. All of it is stored, or
// none of it. A round without strokes is refused.
postoutcome newpost(store::tableset& s, const cardpost& p);

// The older hole-by-hole entry form also needs for its header the tee's rating and slope by the
// golfer's gender, and the limit on that slope of the index the wizard would take before the
// round, so that its adjusted score is the one every other form stores.
struct nextfacts {
    cardfacts card;
    double rating = 0;
    int slope = 0;
    QString esc;
    QString notonfile; // why no round can be posted: the course or its tee is not on file
};
std::optional<nextfacts> loadnext(store::tableset& s, const cardopening& o);

// Its posting, one transaction: the golfer's next round number (player.round raised), the header,
// the golfer's history at the course and the hole records, each given all but the round number.
struct nextpost {
    cardround round; // no header yet
    store::scorehdrrec header;
    std::vector<store::scoredetrec> holes;
};
postoutcome postnext(store::tableset& s, nextpost p);

// The strokes and putts card posts in two steps, each one transaction on the header it reads
// again by its record number. First the strokes: the header's score, adjusted score, index
// after (the golfer's handicap stays) and isstrokes, the golfer's history at the course and the
// hole records (strokes and putts, no course name, no shot details).
struct strokespost {
    cardround round;
    QDate date;
    int score = 0; // the strokes total
    bool useesc = false;
    QString esc;
    teeholes tee;
    std::vector<std::pair<int, holevalues>> holes; // by hole number
};
postoutcome poststrokes(store::tableset& s, const strokespost& p);
// Then the statistics as typed: the scorestat record and isstats, once, after the strokes. A made
// count above its chances, or a count of holes above the holes played, is refused.
postoutcome poststatistics(store::tableset& s, const cardround& r, int holesplayed, int score, const cardcounts& c);
// Why typed counts cannot be stored; empty when they can.
std::optional<QString> checkcounts(const cardcounts& c, int holesplayed);

// The tables the posting works on, opened shared where not open yet.
bool opentables(store::tableset& s);

} // namespace carddata
