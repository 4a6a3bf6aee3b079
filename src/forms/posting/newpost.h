#pragma once
// What the hole-by-hole card reads, counts and writes, apart from its window: the tee's holes,
// the adjusted hole score, the round's counts and figures, and the posting itself.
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

namespace card {

// The hole data of a tee: par, yards and stroke index of holes 1 to 18 (index 0 is hole 1); 0 for
// holes whose row is missing or was never entered.
struct teeholes {
    std::array<int, 18> par{};
    std::array<int, 18> yards{};
    std::array<int, 18> cap{};
    // The nine par digits of a side (false front, true back), each number without blanks.
    QString partext(bool back) const;
};
// The first two rows of the tee in courseside order: side "1", then side "2". The configuration
// takes part unless the course has none (config 1).
std::optional<teeholes> loadtee(store::tableset& s, const cardround& r, int config);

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

// Each count by its name: the scorestat field, and the Statistics page's box.
struct countfield {
    const char* name;
    int cardcounts::*value;
};
inline constexpr countfield countfields[] = {
    {"giravail", &cardcounts::giravail},     {"gir", &cardcounts::gir},
    {"fwyhithole", &cardcounts::fwyhithole}, {"fwyhit", &cardcounts::fwyhit},
    {"udchances", &cardcounts::udchances},   {"updown", &cardcounts::updown},
    {"sschances", &cardcounts::sschances},   {"sandsave", &cardcounts::sandsave},
    {"totdrvhole", &cardcounts::totdrvhole}, {"avgdrvlen", &cardcounts::avgdrvlen},
    {"misshit", &cardcounts::misshit},       {"putts", &cardcounts::putts},
    {"penalty", &cardcounts::penalty},
};

struct cardsums {
    int strokes = 0;
    int ags = 0;
    cardcounts counts;
};
// Sums over the holes written.
cardsums summarise(const std::vector<holevalues>& holes, bool useesc, const QString& esc);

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
    int sides = 0; // 0 all 18, 1 front nine, 2 back nine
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
    QString problem; // why nothing was stored, when not ok
    cardsums sums;
    double index = 0;
};

// Posts the round as one transaction: the header's flags, score and adjusted score, the golfer's
// history at the course (plrcourse), one scoredet record per hole played, the index into the
// header's hiafter and the golfer's handicap, and the scorestat record. All of it is stored, or
// none of it. A round without strokes is refused.
postoutcome newpost(store::tableset& s, const cardpost& p);

// The tables the posting works on, opened shared where not open yet.
bool opentables(store::tableset& s);

} // namespace card
