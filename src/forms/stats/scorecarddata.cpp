/*
 * Deals a golfer's course handicap out over the holes and gathers the printed card from the
 * choices and the store. load() opens the tables and settles golfer and course; the functions that
 * take the choices build on that. holes() reads the hole data of the chosen tee, and card() calls
 * it, then sp_na(), which takes its counters from strokecounters(). Strokes are negative in the
 * stroke table and positive on the finished card.
 */
#include "scorecarddata.h"

namespace cards {

std::array<int, 18> strokecounters(int coursehandicap)
{
    std::array<int, 18> counters{};
    // Also keeps the counters from turning positive: -20 / 18 is -1, which the formula below would
    // make +1.
    if (coursehandicap <= 0)
        return counters;
    // Whole rounds of 18 first, then one more for the lowest indexes: a course handicap of 20
    // gives -2 on stroke indexes 1 and 2 and -1 on the other sixteen.
    for (int s = 1; s <= 18; ++s)
        counters[size_t(s - 1)] = -(coursehandicap / 18 + (s <= coursehandicap % 18 ? 1 : 0));
    return counters;
}

strokegrid sp_na(const std::array<int, 18>& strokeindexes, int coursehandicap, int courseholes)
{
    const std::array<int, 18> counters = strokecounters(coursehandicap);
    auto strokes = [&](int hole) {
        const int s = strokeindexes[size_t(hole)];
        return s >= 1 && s <= 18 ? counters[size_t(s - 1)] : 0;
    };
    strokegrid grid{};
    for (int n = 0; n < 9; ++n) {
        grid[size_t(n)][0] = strokes(n);
        grid[size_t(n)][1] = courseholes == 9 ? 0 : strokes(n + 9);
    }
    return grid;
}

QString sp_esc(const golferrow& g, const QString& limit)
{
    return g.useesc == 1 ? QStringLiteral("Equitable Stroke Control Max: ") + limit.trimmed() : QString();
}

std::unique_ptr<posting::postchoices> load(store::tableset& s, const QString& crslook, const QString& defplyr,
                                           const QString& player)
{
    if (!posting::postchoices::opentables(s))
        return nullptr;
    auto c = std::make_unique<posting::postchoices>(s);
    c->load(crslook, defplyr, player);
    // Given a golfer, the card starts on the golfer's home course; a name not listed keeps the first.
    if (!player.trimmed().isEmpty() && c->findgolfer(player) >= 0)
        if (const golferrow* g = c->currentgolfer())
            if (const int i = c->findcourse(g->favname); i >= 0)
                c->choosecourse(i);
    return c;
}

std::optional<handicap::card> holes(store::tableset& s, const posting::postchoices& c)
{
    const posting::courseitem* course = c.currentcourse();
    const posting::teeitem* tee = c.currenttee();
    // No tee is not a failure: the zeros come back as a value, so card() still fills in the rest.
    if (!course || !tee)
        return handicap::card{};
    return handicap::setparcard(s, {course->course, tee->cfigname, tee->color});
}

std::optional<reports::scorecardinfo> card(store::tableset& s, const posting::postchoices& c)
{
    const auto h = holes(s, c);
    if (!h)
        return std::nullopt;
    reports::scorecardinfo out;
    const golferrow* g = c.currentgolfer();
    const posting::courseitem* course = c.currentcourse();
    const posting::teeitem* tee = c.currenttee();
    if (g) {
        out.golfer = (g->firstname + QLatin1Char(' ') + g->lastname).trimmed();
        out.firstname = g->firstname;
        out.esc = sp_esc(*g, c.esc());
    }
    if (course) {
        out.course = course->name.trimmed();
        if (c.hasconfigs() && tee)
            out.cfigname = tee->cfigname.trimmed();
    }
    if (tee)
        out.tee = tee->color.trimmed();
    out.rating = c.rating();
    out.slope = c.slope();
    out.par = h->par;
    out.yards = h->yards;
    out.index = c.pcap();
    out.coursehandicap = c.ccap();
    out.limit = c.esc();

    std::array<int, 18> indexes{};
    for (size_t i = 0; i < 18; ++i)
        indexes[i] = h->holes[i].cap;
    const strokegrid grid = sp_na(indexes, c.ccap(), course ? course->holes : 18);
    for (size_t i = 0; i < 18; ++i) {
        reports::cardhole& hole = out.holes[i];
        hole.par = h->holes[i].par;
        hole.yards = h->holes[i].yards;
        hole.cap = h->holes[i].cap;
        // Undoes the table's layout and sign: i = 12, hole 13, is row 3, column 1, and a -2 there
        // becomes 2 strokes.
        hole.strokes = -grid[i % 9][i / 9];
    }
    return out;
}

} // namespace cards
