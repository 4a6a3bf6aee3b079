/*
 * Gathers one tee from its tees row and its two nine-hole rows of course into a single struct of
 * 18 holes, and writes it back. readtee() keeps the record numbers it found and savetee() updates
 * just those records, so a tee is read before it is saved. entertee() joins the two for a new tee:
 * it adds the rows, reads them for their numbers and saves the typed values into them.
 */
#include "teedata.h"
#include "coursedata.h"

#include "store/fields.h"
#include "store/rows.h"

namespace teedata {

namespace {

namespace tees = fields::tees;

const QString keywhere = QStringLiteral("WHERE course = ? AND cfigname = ? AND color = ?");

// The order must match the placeholders of keywhere. The values are put in key form here, so
// callers may pass them trimmed.
QVariantList binds(const teekey& k)
{
    return {key::course(k.course), key::cfigname(k.cfigname), key::color(k.color)};
}

} // namespace

tee readtee(store::tableset& s, const teekey& key)
{
    tee t;
    if (auto r = s.selectone(QStringLiteral("SELECT * FROM tees %1 ORDER BY recno LIMIT 1").arg(keywhere), binds(key));
        r && !r->isEmpty()) {
        t.teerec = r->value(fields::recno).toLongLong();
        t.rating = r->value(tees::rating).toDouble();
        t.slope = r->value(tees::slope).toInt();
        t.wrating = r->value(tees::wrating).toDouble();
        t.wslope = r->value(tees::wslope).toInt();
    }
    const auto rows = s.select(QStringLiteral("SELECT * FROM course %1 %2")
                                   .arg(keywhere, store::tableset::orderby(fields::course::table, fields::course::order::courseside)),
                               binds(key));
    // A failed select counts as no rows, which leaves the holes at zero and the side numbers at 0.
    for (const store::row& r : rows.value_or(std::vector<store::row>{})) {
        // The side decides which nine a row holds: field K of side "2" is hole K + 9.
        const QString code = r.value(fields::course::side).toString();
        if (code != store::sidecode(false) && code != store::sidecode(true))
            continue;
        const auto side = store::siderec::fromrow(r);
        const size_t s0 = side.back ? 1 : 0;
        // The first row of a side wins; a second one with the same code is passed over and is not
        // written by savetee() either.
        if (t.side[s0] != 0)
            continue;
        t.side[s0] = side.recno;
        for (size_t k = 0; k < 9; ++k) {
            t.par[s0 * 9 + k] = side.par[k];
            t.yards[s0 * 9 + k] = side.yards[k];
            t.cap[s0 * 9 + k] = side.cap[k];
        }
    }
    return t;
}

bool savetee(store::tableset& s, const tee& t)
{
    // Leaving early skips the commit, so the ratings are not committed without the holes.
    store::transaction tr(s);
    if (!tr.ok())
        return false;
    if (t.teerec > 0 && !s.update(tees::table, t.teerec,
                                  {{tees::rating, t.rating}, {tees::slope, t.slope}, {tees::wrating, t.wrating},
                                   {tees::wslope, t.wslope}}))
        return false;
    for (size_t s0 = 0; s0 < 2; ++s0) {
        if (t.side[s0] == 0)
            continue;
        store::siderec side;
        for (size_t k = 0; k < 9; ++k) {
            side.par[k] = t.par[s0 * 9 + k];
            side.yards[k] = t.yards[s0 * 9 + k];
            side.cap[k] = t.cap[s0 * 9 + k];
        }
        if (!s.update(fields::course::table, t.side[s0], side.holes()))
            return false;
    }
    return tr.commit();
}

entered entertee(store::tableset& s, const teekey& k, tee values)
{
    // Spans the adding and the filling of the rows; savetee() opens its own transaction inside
    // this one, and this commit comes last.
    store::transaction t(s);
    if (!t.ok())
        return entered::failed;
    const auto course = s.selectone(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {key::course(k.course)});
    if (!course)
        return entered::failed;
    if (course->isEmpty())
        return entered::nocourse;
    // A tee without a configuration on such a course is one that no other form can reach.
    if (store::namedconfigs(course->value(fields::courseinfo::config)))
        return entered::namedconfigs;
    switch (coursedata::addtee(s, k.course, k.cfigname, k.color)) {
    case coursedata::added::exists:
        return entered::exists;
    case coursedata::added::failed:
        return entered::failed;
    case coursedata::added::yes:
        break;
    }
    // The rows just made, filled as one tee.
    const tee made = readtee(s, k);
    // values is a copy that brings the numbers typed but no record numbers; without these two
    // lines savetee() would find nothing to update.
    values.teerec = made.teerec;
    values.side = made.side;
    return savetee(s, values) && t.commit() ? entered::yes : entered::failed;
}

// Both ends count, as hole numbers: 10 to 18 adds the elements 9 to 17. The result is 0 when first
// is greater than last.
int holesum(const std::array<int, 18>& v, int first, int last)
{
    int sum = 0;
    for (int h = first; h <= last; ++h)
        sum += v[size_t(h - 1)];
    return sum;
}

} // namespace teedata
