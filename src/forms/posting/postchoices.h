#pragma once
// What the post-round wizard chooses from and what follows from a choice: the golfer, course,
// configuration and tee lists, the default tee, rating, slope and par by gender, the course
// handicap and limit. Kept apart from the widgets so that it is tested without a window.
//
// The wizard holds its choices here as ids, not as current records of the shared tables, so
// that no other form of the common set moves them.
#include "handicap/handicap.h"
#include "newpost.h"
#include "postheader.h"
#include "store/rows.h"
#include "store/tableset.h"
#include "widgets/golferlist.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace posting {

// The wizard's posting types, as its option buttons number them.
enum class posttype { holebyhole = 1, quick = 2, onetime = 3 };

using golferitem = golferrow;

struct courseitem {
    QString course; // id
    QString name;
    bool named = false; // the course has named configurations
    int par = 0;
    int wpar = 0;
    int holes = 18; // 9: a nine-hole course
};

struct teeitem {
    QString cfigname; // as stored (padded)
    QString color;    // as stored (padded)
    double rating = 0;
    int slope = 0;
    double wrating = 0;
    int wslope = 0;
};

class postchoices {
public:
    // The variant of the index before the round that the wizard takes.
    static constexpr handicap::variant wizard = handicap::variant::B;
    // v: the variant of the index before the round.
    explicit postchoices(store::tableset& s, handicap::variant v = wizard);

    // The golfer's index before a round by the variant, from which the course handicap and the
    // limit follow; 0 when the golfer is not on file or the store failed (and has said so).
    static double indexbefore(store::tableset& s, const QString& player, handicap::variant v = wizard);

    // Opens the wizard's tables when they are not open yet (shared).
    static bool opentables(store::tableset& s);

    // Fills the golfer and course lists (the shared golfer list; courses in the order crslook
    // names, stored order when it names none) and makes the first of each current: the default
    // golfer defplyr instead when it is on file, and a passed golfer over both.
    void load(const QString& crslook, const QString& defplyr, const QString& passed);

    store::tableset& set() { return m_set; }
    const std::vector<golferitem>& golfers() const { return m_golfers; }
    const std::vector<courseitem>& courses() const { return m_courses; }
    const std::vector<teeitem>& tees() const { return m_tees; }
    QStringList configs() const { return m_configs; }

    int golfer() const { return m_golfer; }
    int course() const { return m_course; }
    int config() const { return m_config; }
    int tee() const { return m_tee; }
    const golferitem* currentgolfer() const;
    const courseitem* currentcourse() const;
    const teeitem* currenttee() const;
    bool hasconfigs() const; // the current course has named configurations

    // Each choice refreshes what follows from it.
    void choosegolfer(int i);  // index before, default tee
    void choosecourse(int i);  // configurations, tees, default tee
    void chooseconfig(int i);  // tees, default tee
    void choosetee(int i);
    void setholes(int holes);  // 18 or 9
    void setback(bool back);   // the side of a nine
    void setonepost(bool on, int oneslope); // the slope that a one-time posting typed
    // The first listed course of that name (trailing blanks ignored); -1 when none.
    int findcourse(const QString& name) const;
    int findgolfer(const QString& id) const;

    int holes() const { return m_holes; }
    bool back() const { return m_back; }
    store::sides sides() const;

    // What the choices give a posting: the golfer, the holes played, the index before, and the
    // course, configuration, tee, rating, slope and par (left alone for a one-time posting).
    void fill(roundpost& r) const;
    // What the hole-by-hole card is opened with once the header is posted.
    cardopening handoff(const posted& done, const roundpost& r) const;

    // Derived values.
    double pcap() const { return m_pcap; } // index before the round
    double rating() const { return m_rating; }
    int slope() const { return m_slope; }
    int par() const { return m_par; }      // par of the holes played
    int ccap() const { return m_ccap; }    // course handicap
    QString esc() const { return m_esc; }  // limit text

private:
    // What follows from a choice, in one fixed order; a refresh runs from the first step the
    // choice affects to the end. The index before the round follows the golfer alone.
    enum class from { course, config, golfer, tee, holes, slope };
    void refresh(from f);
    void loadconfigs();
    void loadtees();
    void defaulttee();
    void calcphi();
    void bygender();
    void setpar();
    void calccrsesc();

    store::tableset& m_set;
    handicap::variant m_variant;
    std::vector<golferitem> m_golfers;
    std::vector<courseitem> m_courses;
    QStringList m_configs;
    std::vector<teeitem> m_tees;
    int m_golfer = -1;
    int m_course = -1;
    int m_config = -1;
    int m_tee = -1;
    int m_holes = 18;
    bool m_back = false;
    bool m_onepost = false;
    int m_oneslope = 0;

    double m_pcap = 0;
    double m_rating = 0;
    int m_slope = 0;
    int m_par = 0;
    int m_ccap = 0;
    QString m_esc;
};

} // namespace posting
