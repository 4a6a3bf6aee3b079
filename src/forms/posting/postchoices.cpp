/*
 * Keeps the golfer, course, configuration and tee as list positions and recomputes what hangs on
 * them. A chooser stores its position and calls refresh, which reruns the steps from that point
 * on; load reads the golfer and course lists and then runs the whole chain. The results stay in
 * members until fill copies them into a roundpost, before the header is written; handoff builds
 * the card's opening after that. Position -1 means no choice, and the steps then fall back to zero
 * or empty values.
 */
#include "postchoices.h"

#include "handicap/handicap.h"
#include "handicap/tables.h"
#include "store/fields.h"
#include "store/schema.h"

namespace posting {

namespace {

namespace crs = fields::courseinfo;
namespace cfg = fields::coursecfig;
namespace tee = fields::tees;
namespace pc = fields::plrcourse;

} // namespace

// Keeps a reference to the set, so the set must outlive this object. The lists stay empty until
// load runs.
postchoices::postchoices(store::tableset& s, handicap::variant v) : m_set(s), m_variant(v) {}

bool postchoices::opentables(store::tableset& s)
{
    // Besides the tables read for the lists, this opens player and scorehdr, which postheader
    // needs open, and plrcourse, in which defaulttee seeks.
    return s.openall({crs::table, cfg::table, fields::course::table, fields::player::table, tee::table,
                      fields::scorehdr::table, fields::scorestat::table, fields::scoredet::table, fields::control::table,
                      pc::table});
}

void postchoices::load(const QString& crslook, const QString& defplyr, const QString& passed)
{
    m_golfers = golferlist::load(m_set).value_or(std::vector<golferrow>{});
    m_courses.clear();
    const QString by = store::tableset::orderby(crs::table, crslook.trimmed().toLower());
    const auto c = m_set.select(QStringLiteral("SELECT course, name, config, par, wpar, holes FROM courseinfo ") +
                                (by.isEmpty() ? QStringLiteral("ORDER BY recno") : by));
    // A failed read leaves the list empty; m_course then becomes -1 and the steps after it give no
    // tees, rating 0 and par 0.
    if (c)
        for (const auto& r : *c)
            m_courses.push_back({r.value(crs::course).toString(), r.value(crs::name).toString(),
                                 store::namedconfigs(r.value(crs::config)), r.value(crs::par).toInt(),
                                 r.value(crs::wpar).toInt(), r.value(crs::holes).toInt()});

    m_golfer = golferlist::start(m_golfers, defplyr, passed);
    m_course = m_courses.empty() ? -1 : 0;
    m_holes = 18;
    m_back = false;
    // Must come before refresh: its last step, calccrsesc, reads m_pcap, and refresh itself does
    // not compute it.
    calcphi();
    refresh(from::course);
}

// The tests rely on the order of the enumerators in from. choosetee passes from::tee, so
// loadconfigs, loadtees and defaulttee are skipped and the picked tee survives, while bygender,
// setpar and calccrsesc run. setonepost passes from::slope and reaches calccrsesc alone.
void postchoices::refresh(from f)
{
    // Each step reads what the steps before it set.
    if (f <= from::course)
        loadconfigs();
    if (f <= from::config)
        loadtees();
    if (f <= from::golfer)
        defaulttee();
    if (f <= from::tee)
        bygender();
    if (f <= from::holes)
        setpar();
    calccrsesc();
}

const golferitem* postchoices::currentgolfer() const
{
    return m_golfer >= 0 && m_golfer < int(m_golfers.size()) ? &m_golfers[m_golfer] : nullptr;
}

const courseitem* postchoices::currentcourse() const
{
    return m_course >= 0 && m_course < int(m_courses.size()) ? &m_courses[m_course] : nullptr;
}

// The pointer goes into m_tees and is dead once loadtees refills the list, so fetch it again after
// a new course or configuration.
const teeitem* postchoices::currenttee() const
{
    return m_tee >= 0 && m_tee < int(m_tees.size()) ? &m_tees[m_tee] : nullptr;
}

bool postchoices::hasconfigs() const
{
    const courseitem* c = currentcourse();
    return c && c->named;
}

int postchoices::findgolfer(const QString& id) const { return golferlist::find(m_golfers, id); }

int postchoices::findcourse(const QString& name) const
{
    const QString want = name.trimmed();
    // Without this a golfer with no home course would match a course whose name is blank.
    if (want.isEmpty())
        return -1;
    for (int i = 0; i < int(m_courses.size()); ++i)
        if (m_courses[i].name.trimmed() == want)
            return i;
    return -1;
}

void postchoices::fill(roundpost& r) const
{
    if (const golferitem* g = currentgolfer())
        r.player = g->player;
    r.sides = sides();
    r.hibefore = m_pcap;
    // The caller must set r.onepost before calling. A listed course stays current during a
    // one-time posting, and without this return its course, rating and par would go into the
    // round.
    if (r.onepost)
        return;
    if (const courseitem* c = currentcourse()) {
        r.course = c->course;
        r.coursename = c->name;
        if (hasconfigs() && m_config >= 0)
            r.cfigname = m_configs[m_config];
    }
    if (const teeitem* t = currenttee())
        r.tee = t->color;
    r.rating = m_rating;
    r.slope = m_slope;
    r.par = m_par;
}

// The card gets the ids of what it works on, never the tables' current records.
cardopening postchoices::handoff(const posted& done, const roundpost& r) const
{
    const teeitem* t = currenttee();
    cardopening o;
    o.round.player = r.player;
    o.round.course = r.course;
    // Taken from the tee rather than from m_configs, so the configuration and colour handed over
    // come from the same tees record.
    o.round.cfigname = hasconfigs() && t ? t->cfigname : key::nocfig();
    o.round.tee = t ? t->color : QString();
    o.round.header = done.header;
    o.sides = r.sides;
    o.date = r.date;
    o.gross = r.score;
    o.esc = m_esc;
    o.hibefore = r.hibefore;
    return o;
}

store::sides postchoices::sides() const
{
    // m_back counts only for nine holes: with 18 holes and m_back still true from an earlier nine,
    // the answer is all.
    return m_holes == 18 ? store::sides::all : (m_back ? store::sides::back : store::sides::front);
}

void postchoices::choosegolfer(int i)
{
    // A position outside the list clears the choice instead of keeping the old one. The other
    // choosers do the same.
    m_golfer = i >= 0 && i < int(m_golfers.size()) ? i : -1;
    calcphi();
    refresh(from::golfer);
}

void postchoices::choosecourse(int i)
{
    m_course = i >= 0 && i < int(m_courses.size()) ? i : -1;
    refresh(from::course);
}

void postchoices::chooseconfig(int i)
{
    m_config = i >= 0 && i < int(m_configs.size()) ? i : -1;
    refresh(from::config);
}

void postchoices::choosetee(int i)
{
    m_tee = i >= 0 && i < int(m_tees.size()) ? i : -1;
    refresh(from::tee);
}

void postchoices::setholes(int holes)
{
    m_holes = holes == 9 ? 9 : 18;
    refresh(from::holes);
}

void postchoices::setback(bool back)
{
    m_back = back;
    refresh(from::holes);
}

void postchoices::setonepost(bool on, int oneslope)
{
    m_onepost = on;
    m_oneslope = oneslope;
    refresh(from::slope);
}

void postchoices::loadconfigs()
{
    m_configs.clear();
    m_config = -1;
    const courseitem* c = currentcourse();
    if (!c || !c->named)
        return;
    const auto rows = m_set.select(QStringLiteral("SELECT cfigname FROM coursecfig WHERE course = ? ") +
                                       store::tableset::orderby(cfg::table, cfg::order::coursecfig),
                                   {c->course});
    if (rows)
        for (const auto& r : *rows)
            m_configs << r.value(cfg::cfigname).toString();
    m_config = m_configs.isEmpty() ? -1 : 0;
}

void postchoices::loadtees()
{
    m_tees.clear();
    m_tee = -1;
    const courseitem* c = currentcourse();
    if (!c)
        return;
    QString sql = QStringLiteral("SELECT cfigname, color, rating, slope, wrating, wslope FROM tees WHERE course = ?");
    QVariantList binds{c->course};
    if (c->named) {
        // A course whose configurations are all gone lists no tees rather than every tee.
        sql += QStringLiteral(" AND cfigname = ?");
        binds << (m_config >= 0 ? m_configs[m_config] : key::nocfig());
    }
    const auto rows = m_set.select(sql + QLatin1Char(' ') + store::tableset::orderby(tee::table, tee::order::crsslope), binds);
    if (rows)
        for (const auto& r : *rows)
            m_tees.push_back({r.value(tee::cfigname).toString(), r.value(tee::color).toString(),
                              r.value(tee::rating).toDouble(), r.value(tee::slope).toInt(),
                              r.value(tee::wrating).toDouble(), r.value(tee::wslope).toInt()});
}

// The tee of the golfer's last hole-by-hole round here, else the preferred tee; a colour this
// course does not have falls back to the first tee, so that tee, rating and slope belong together.
void postchoices::defaulttee()
{
    m_tee = m_tees.empty() ? -1 : 0;
    const golferitem* g = currentgolfer();
    const courseitem* c = currentcourse();
    if (!g || !c || m_tees.empty())
        return;
    QString want = g->tee;
    bool found = false;
    const qint64 rec = m_set.seek(pc::table, pc::order::plrcourse, key::plrcourse(g->player, c->course), &found);
    // A plrcourse record replaces the preferred tee even when its own tee is blank; the first tee
    // then stays.
    if (rec > 0 && found)
        want = m_set.fetch(pc::table, rec)->value(pc::tee).toString().trimmed();
    if (want.isEmpty())
        return;
    for (int i = 0; i < int(m_tees.size()); ++i)
        if (m_tees[i].color.trimmed() == want) {
            m_tee = i;
            return;
        }
}

double postchoices::indexbefore(store::tableset& s, const QString& player, handicap::variant v)
{
    return handicap::calcphi(s, player, v).value_or(0);
}

void postchoices::calcphi()
{
    const golferitem* g = currentgolfer();
    m_pcap = g ? indexbefore(m_set, g->player, m_variant) : 0;
}

void postchoices::bygender()
{
    const teeitem* t = currenttee();
    const golferitem* g = currentgolfer();
    // Gender 1 takes the men's figures and every other value the women's. With no golfer the men's
    // are used, which agrees with the gender 1 that setpar passes in that case.
    const bool men = !g || g->gender == 1;
    m_rating = t ? (men ? t->rating : t->wrating) : 0;
    m_slope = t ? (men ? t->slope : t->wslope) : 0;
}

void postchoices::setpar()
{
    m_par = 0;
    const courseitem* c = currentcourse();
    if (!c)
        return;
    const golferitem* g = currentgolfer();
    const teeitem* t = currenttee();
    // The configuration is left empty unless the course has named ones and one is chosen. A par
    // that can't be found becomes 0.
    const handicap::tee tee{c->course, c->named && m_config >= 0 ? m_configs[m_config] : QString(),
                            t ? t->color : QString()};
    m_par = handicap::setpar(m_set, m_holes, m_back ? handicap::side::back : handicap::side::front,
                             g ? g->gender : 1, tee)
                .value_or(0);
}

void postchoices::calccrsesc()
{
    // A one-time posting has no tee record, so the typed slope replaces m_slope. With m_slope 113
    // and a typed 125, turning m_onepost on computes with 125, and turning it off goes back to
    // 113.
    const auto r = handicap::calccrsesc(m_pcap, m_onepost ? m_oneslope : m_slope);
    m_ccap = r.handicap;
    m_esc = r.limit;
}

} // namespace posting
