/*
 * Converts between the store's generic rows and the typed records the forms work with. For each
 * record type fromrow() reads the columns by name and torow() writes them back, while small
 * helpers translate the coded columns in both directions. Nothing here touches the database:
 * fetchas() and append() in the header join these conversions to a tableset. A new column
 * therefore needs its line in both fromrow() and torow(), or its value is lost when a record is
 * read and appended again.
 */
#include "rows.h"

#include <numeric>

namespace store {

namespace {

namespace plr = fields::player;
namespace hdr = fields::scorehdr;
namespace det = fields::scoredet;
namespace st = fields::scorestat;

// A stored date: ISO text or NULL (an invalid date).
QDate isodate(const QVariant& v) { return v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate); }

} // namespace

// The enumerators' own numbers are what gets stored, so renumbering them would change the meaning
// of existing rounds. sidesfrom() spells out the same 1 and 2 and must stay in step.
int sidescode(sides s) { return int(s); }

sides sidesfrom(const QVariant& stored)
{
    switch (stored.toInt()) {
    case 1:
        return sides::front;
    case 2:
        return sides::back;
    // NULL, blank and non-numeric values become 0 in toInt() and land here as well, so a round
    // without a code counts as 18 holes.
    default:
        return sides::all;
    }
}

// Anything but 2, an empty value included, means no named configurations; configcode() writes just
// 1 or 2.
bool namedconfigs(const QVariant& config) { return config.toInt() == 2; }
int configcode(bool named) { return named ? 2 : 1; }

QString posttypecode(bool counted) { return counted ? QStringLiteral("1") : QStringLiteral("0"); }
// The code is compared as text after trimming, so "1 " counts too, while NULL, blank and "0" do
// not.
bool counts(const QVariant& posttype) { return posttype.toString().trimmed() == QLatin1String("1"); }

QString sidecode(bool back) { return back ? QStringLiteral("2") : QStringLiteral("1"); }

// Zero padding gives the round a fixed width, so text order follows round order and one round's
// key is not the beginning of another's. Round 4 ends in "000004" and round 42 in "000042";
// unpadded, "4" would also match the start of "42".
QString holekey(const QString& player, int round)
{
    // As the order's printf('%06d', round) writes it.
    return key::player(player) + QStringLiteral("%1").arg(round, fields::scoredet::width::round, 10, QLatin1Char('0'));
}

QString playerrec::name() const { return firstname.trimmed() + QLatin1Char(' ') + lastname.trimmed(); }

// Every field is assigned, so the defaults in the struct do not survive for empty columns: a NULL
// gender becomes 0, not 1, and a NULL startphi becomes 0.
playerrec playerrec::fromrow(const row& r)
{
    playerrec x;
    x.recno = r.value(fields::recno).toLongLong();
    x.player = r.value(plr::player).toString();
    x.firstname = r.value(plr::firstname).toString();
    x.lastname = r.value(plr::lastname).toString();
    x.city = r.value(plr::city).toString();
    x.state = r.value(plr::state).toString();
    x.addr2 = r.value(plr::addr2).toString();
    x.gender = r.value(plr::gender).toInt();
    // Only a stored 1 switches this on. torow() writes 1 or 0, so any other number turns into 0
    // when the record is saved.
    x.useesc = r.value(plr::useesc).toInt() == 1;
    x.startphi = r.value(plr::startphi).toDouble();
    x.tee = r.value(plr::tee).toString();
    x.favname = r.value(plr::favname).toString();
    x.handicap = r.value(plr::handicap).toDouble();
    x.round = r.value(plr::round).toInt();
    x.fees = r.value(plr::fees).toDouble();
    // isodate() accepts a QDate as it is and parses anything else as ISO text. NULL or unreadable
    // text gives an invalid date, which callers can test with isValid().
    x.firstplayed = isodate(r.value(plr::firstplayed));
    x.lastplayed = isodate(r.value(plr::lastplayed));
    x.wagercnt = r.value(plr::wagercnt).toInt();
    x.wagerwon = r.value(plr::wagerwon).toDouble();
    x.wagerlost = r.value(plr::wagerlost).toDouble();
    x.sortrec = r.value(plr::sortrec).toInt();
    return x;
}

// recno is left out here as in the other torow() methods, because it addresses the record and is
// not part of its contents. Appending a record that was read before thus makes a new record; for
// an update the caller passes recno separately.
row playerrec::torow() const
{
    return {
        {plr::player, player},
        {plr::firstname, firstname},
        {plr::lastname, lastname},
        {plr::city, city},
        {plr::state, state},
        {plr::addr2, addr2},
        {plr::gender, gender},
        {plr::useesc, useesc ? 1 : 0},
        {plr::startphi, startphi},
        {plr::tee, tee},
        {plr::favname, favname},
        {plr::handicap, handicap},
        {plr::round, round},
        {plr::fees, fees},
        {plr::firstplayed, firstplayed},
        {plr::lastplayed, lastplayed},
        {plr::wagercnt, wagercnt},
        {plr::wagerwon, wagerwon},
        {plr::wagerlost, wagerlost},
        {plr::sortrec, sortrec},
    };
}

// Codes are translated on the way in: posttype becomes the flag counted and sides the enum. The
// other values are taken as stored, with no check that they agree with one another.
scorehdrrec scorehdrrec::fromrow(const row& r)
{
    scorehdrrec x;
    x.recno = r.value(fields::recno).toLongLong();
    x.round = r.value(hdr::round).toInt();
    x.player = r.value(hdr::player).toString();
    x.counted = counts(r.value(hdr::posttype));
    x.course = r.value(hdr::course).toString();
    x.coursename = r.value(hdr::coursename).toString();
    x.tee = r.value(hdr::tee).toString();
    x.rating = r.value(hdr::rating).toDouble();
    x.slope = r.value(hdr::slope).toInt();
    x.par = r.value(hdr::par).toInt();
    x.cfigname = r.value(hdr::cfigname).toString();
    x.sides = sidesfrom(r.value(hdr::sides));
    x.date = isodate(r.value(hdr::date));
    x.notes = r.value(hdr::notes).toString();
    // Read from its own column and not worked out from sides, so code that changes one of them has
    // to set the other itself.
    x.holes = r.value(hdr::holes).toInt();
    x.score = r.value(hdr::score).toInt();
    x.ags = r.value(hdr::ags).toInt();
    x.fee = r.value(hdr::fee).toDouble();
    x.hibefore = r.value(hdr::hibefore).toDouble();
    x.hiafter = r.value(hdr::hiafter).toDouble();
    x.wager = r.value(hdr::wager).toBool();
    x.wagerwon = r.value(hdr::wagerwon).toDouble();
    x.wagerlost = r.value(hdr::wagerlost).toDouble();
    x.diff = r.value(hdr::diff).toDouble();
    // Kept as text, since an empty string and a number from "1" to "10" are both meaningful;
    // toInt() would turn the empty one into 0.
    x.pick = r.value(hdr::pick).toString();
    x.chcap = r.value(hdr::chcap).toInt();
    x.net = r.value(hdr::net).toInt();
    x.isstrokes = r.value(hdr::isstrokes).toBool();
    x.isstats = r.value(hdr::isstats).toBool();
    return x;
}

// Mirrors fromrow() column by column. Inside this method the name sides means the member, not the
// enum type, so sidescode() receives this round's value.
row scorehdrrec::torow() const
{
    return {
        {hdr::round, round},
        {hdr::player, player},
        {hdr::posttype, posttypecode(counted)},
        {hdr::course, course},
        {hdr::coursename, coursename},
        {hdr::tee, tee},
        {hdr::rating, rating},
        {hdr::slope, slope},
        {hdr::par, par},
        {hdr::cfigname, cfigname},
        {hdr::sides, sidescode(sides)},
        {hdr::date, date},
        {hdr::notes, notes},
        {hdr::holes, holes},
        {hdr::score, score},
        {hdr::ags, ags},
        {hdr::fee, fee},
        {hdr::hibefore, hibefore},
        {hdr::hiafter, hiafter},
        {hdr::wager, wager},
        {hdr::wagerwon, wagerwon},
        {hdr::wagerlost, wagerlost},
        {hdr::diff, diff},
        {hdr::pick, pick},
        {hdr::chcap, chcap},
        {hdr::net, net},
        {hdr::isstrokes, isstrokes},
        {hdr::isstats, isstats},
    };
}

// A hole is placed by player, round and hole together; course, tee, par and yards are copies held
// in the row itself, read without a look at the course tables.
scoredetrec scoredetrec::fromrow(const row& r)
{
    scoredetrec x;
    x.recno = r.value(fields::recno).toLongLong();
    x.round = r.value(det::round).toInt();
    x.hole = r.value(det::hole).toInt();
    x.player = r.value(det::player).toString();
    x.course = r.value(det::course).toString();
    x.date = isodate(r.value(det::date));
    x.tee = r.value(det::tee).toString();
    x.par = r.value(det::par).toInt();
    x.strokes = r.value(det::strokes).toInt();
    x.coursename = r.value(det::coursename).toString();
    x.cfigname = r.value(det::cfigname).toString();
    x.putts = r.value(det::putts).toInt();
    x.yards = r.value(det::yards).toInt();
    x.handicap = r.value(det::handicap).toInt();
    x.fwy = r.value(det::fwy).toInt();
    x.flr = r.value(det::flr).toInt();
    x.gir = r.value(det::gir).toInt();
    x.glr = r.value(det::glr).toInt();
    x.gsl = r.value(det::gsl).toInt();
    x.p1dist = r.value(det::p1dist).toInt();
    x.drvlen = r.value(det::drvlen).toInt();
    x.updown = r.value(det::updown).toInt();
    x.sandsave = r.value(det::sandsave).toInt();
    x.pen = r.value(det::pen).toInt();
    x.mhit = r.value(det::mhit).toInt();
    // These six columns stand beside the newer ones and are not aliases of them: fairway is
    // separate from fwy, and misshit from mhit.
    x.drive = r.value(det::drive).toInt();
    x.fairway = r.value(det::fairway).toInt();
    x.misshit = r.value(det::misshit).toInt();
    x.water = r.value(det::water).toInt();
    x.ob = r.value(det::ob).toInt();
    x.lostball = r.value(det::lostball).toInt();
    return x;
}

// Writes the older form's columns too, so a row that is read, changed and saved keeps the values
// it had in them.
row scoredetrec::torow() const
{
    return {
        {det::round, round},
        {det::hole, hole},
        {det::player, player},
        {det::course, course},
        {det::date, date},
        {det::tee, tee},
        {det::par, par},
        {det::strokes, strokes},
        {det::coursename, coursename},
        {det::cfigname, cfigname},
        {det::putts, putts},
        {det::yards, yards},
        {det::handicap, handicap},
        {det::fwy, fwy},
        {det::flr, flr},
        {det::gir, gir},
        {det::glr, glr},
        {det::gsl, gsl},
        {det::p1dist, p1dist},
        {det::drvlen, drvlen},
        {det::updown, updown},
        {det::sandsave, sandsave},
        {det::pen, pen},
        {det::mhit, mhit},
        {det::drive, drive},
        {det::fairway, fairway},
        {det::misshit, misshit},
        {det::water, water},
        {det::ob, ob},
        {det::lostball, lostball},
    };
}

// The round's figures are taken as stored and not added up again from the holes, so whoever
// changes scoredet rows has to bring this record up to date. Empty columns read as 0 and cannot be
// told from a real 0 afterwards.
scorestatrec scorestatrec::fromrow(const row& r)
{
    scorestatrec x;
    x.recno = r.value(fields::recno).toLongLong();
    x.round = r.value(st::round).toInt();
    x.player = r.value(st::player).toString();
    x.course = r.value(st::course).toString();
    x.coursename = r.value(st::coursename).toString();
    x.date = isodate(r.value(st::date));
    x.tee = r.value(st::tee).toString();
    x.cfigname = r.value(st::cfigname).toString();
    x.hlsplayed = r.value(st::hlsplayed).toInt();
    x.score = r.value(st::score).toInt();
    x.totdrvhole = r.value(st::totdrvhole).toInt();
    x.avgdrvlen = r.value(st::avgdrvlen).toInt();
    x.putts = r.value(st::putts).toInt();
    x.sschances = r.value(st::sschances).toInt();
    x.udchances = r.value(st::udchances).toInt();
    x.sandsave = r.value(st::sandsave).toInt();
    x.updown = r.value(st::updown).toInt();
    x.misshit = r.value(st::misshit).toInt();
    x.fwyhit = r.value(st::fwyhit).toInt();
    x.fwyhithole = r.value(st::fwyhithole).toInt();
    x.gir = r.value(st::gir).toInt();
    x.giravail = r.value(st::giravail).toInt();
    x.penalty = r.value(st::penalty).toInt();
    return x;
}

// Several names, such as putts, gir and updown, also exist in scoredet; the st:: prefix picks this
// table's columns.
row scorestatrec::torow() const
{
    return {
        {st::round, round},
        {st::player, player},
        {st::course, course},
        {st::coursename, coursename},
        {st::date, date},
        {st::tee, tee},
        {st::cfigname, cfigname},
        {st::hlsplayed, hlsplayed},
        {st::score, score},
        {st::totdrvhole, totdrvhole},
        {st::avgdrvlen, avgdrvlen},
        {st::putts, putts},
        {st::sschances, sschances},
        {st::udchances, udchances},
        {st::sandsave, sandsave},
        {st::updown, updown},
        {st::misshit, misshit},
        {st::fwyhit, fwyhit},
        {st::fwyhithole, fwyhithole},
        {st::gir, gir},
        {st::giravail, giravail},
        {st::penalty, penalty},
    };
}

namespace {
namespace hole = fields::course;
using nine = std::array<const QString*, 9>;
// The three tables list the column names by position, so loops can reach columns that are named
// one by one. Entry i is hole i + 1 of the side: entry 3 is h4par, which means hole 4 on the front
// and hole 13 on the back. They hold addresses, not copies, so they do not depend on the strings
// being constructed first.
const nine parfields{&hole::h1par, &hole::h2par, &hole::h3par, &hole::h4par, &hole::h5par,
                &hole::h6par, &hole::h7par, &hole::h8par, &hole::h9par};
const nine yardfields{&hole::h1yards, &hole::h2yards, &hole::h3yards, &hole::h4yards, &hole::h5yards,
                 &hole::h6yards, &hole::h7yards, &hole::h8yards, &hole::h9yards};
const nine capfields{&hole::h1cap, &hole::h2cap, &hole::h3cap, &hole::h4cap, &hole::h5cap,
                &hole::h6cap, &hole::h7cap, &hole::h8cap, &hole::h9cap};
} // namespace

// Adds up this side alone: nine holes of par 4 give 36. A figure for 18 holes needs the sums of
// both side records.
int siderec::parsum() const { return std::accumulate(par.begin(), par.end(), 0); }
int siderec::yardsum() const { return std::accumulate(yards.begin(), yards.end(), 0); }

// Reads one side of a tee; the other nine holes are in a row of their own with the same course,
// configuration and colour.
siderec siderec::fromrow(const row& r)
{
    siderec x;
    x.recno = r.value(fields::recno).toLongLong();
    x.course = r.value(hole::course).toString();
    x.cfigname = r.value(hole::cfigname).toString();
    x.color = r.value(hole::color).toString();
    // Compared untrimmed with the code for the back, so any other value, blank included, reads as
    // the front nine.
    x.back = r.value(hole::side).toString() == sidecode(true);
    for (size_t i = 0; i < 9; ++i) {
        x.par[i] = r.value(*parfields[i]).toInt();
        x.yards[i] = r.value(*yardfields[i]).toInt();
        x.cap[i] = r.value(*capfields[i]).toInt();
    }
    return x;
}

// The key columns stay out, so an update with this row cannot move the holes to another tee or
// side.
row siderec::holes() const
{
    row r;
    for (size_t i = 0; i < 9; ++i) {
        r.insert(*parfields[i], par[i]);
        r.insert(*yardfields[i], yards[i]);
        r.insert(*capfields[i], cap[i]);
    }
    return r;
}

// Starts from holes() and adds the four key columns, 31 values in all, so a change to the hole
// fields is made in one place for appends and updates alike.
row siderec::torow() const
{
    row r = holes();
    r.insert(hole::course, course);
    r.insert(hole::cfigname, cfigname);
    r.insert(hole::color, color);
    r.insert(hole::side, sidecode(back));
    return r;
}

} // namespace store
