#include "newpost.h"
#include "handicap/tables.h"
#include "store/decimal.h"

namespace card {

namespace {

namespace crs = fields::courseinfo;
namespace hdr = fields::scorehdr;
namespace pc = fields::plrcourse;
namespace plr = fields::player;

// num / den to one decimal, halves away from zero; 0 when den is 0.
double onedecimal(std::int64_t num, std::int64_t den) { return den == 0 ? 0.0 : double(decimal::divround(num * 10, den)) / 10.0; }
double percentage(int part, int whole) { return onedecimal(std::int64_t(part) * 100, whole); }

} // namespace

QString teeholes::partext(bool back) const
{
    QString t;
    for (int i = 0; i < 9; ++i)
        t += QString::number(par[back ? i + 9 : i]);
    return t;
}

std::optional<teeholes> loadtee(store::tableset& s, const cardround& r, bool namedconfigs)
{
    namespace hole = fields::course;
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    QVariantList binds{key::course(r.course), key::color(r.tee)};
    if (namedconfigs) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(r.cfigname);
    }
    sql += QLatin1Char(' ') + store::tableset::orderby(hole::table, hole::order::courseside);
    auto rows = s.select(sql, binds);
    if (!rows)
        return std::nullopt;
    teeholes t;
    // By side, so that a tee missing its side "1" row does not pass its back nine off as the front.
    bool seen[2] = {false, false};
    for (const store::row& row : *rows) {
        const QString code = row.value(hole::side).toString();
        if (code != store::sidecode(false) && code != store::sidecode(true))
            continue;
        const auto side = store::siderec::fromrow(row);
        if (seen[side.back])
            continue;
        seen[side.back] = true;
        const size_t first = side.back ? 9 : 0;
        for (size_t i = 0; i < 9; ++i) {
            t.par[first + i] = side.par[i];
            t.yards[first + i] = side.yards[i];
            t.cap[first + i] = side.cap[i];
        }
    }
    return t;
}

std::optional<cardfacts> loadcard(store::tableset& s, const cardopening& o)
{
    if (!opentables(s))
        return std::nullopt;
    cardfacts f;
    const auto golfer = s.selectone(QStringLiteral("SELECT firstname, lastname, useesc FROM player WHERE player = ?"),
                                    {key::player(o.round.player)});
    const auto course = s.selectone(QStringLiteral("SELECT name, config FROM courseinfo WHERE course = ?"),
                                    {key::course(o.round.course)});
    if (!golfer || !course)
        return std::nullopt;
    const auto p = store::playerrec::fromrow(*golfer);
    if (!golfer->isEmpty()) {
        f.golfer = p.name();
        f.useesc = p.useesc;
    }
    f.course = course->value(crs::name).toString().trimmed();
    f.namedconfigs = store::namedconfigs(course->value(crs::config));
    const auto tee = loadtee(s, o.round, f.namedconfigs);
    if (!tee)
        return std::nullopt;
    f.tee = *tee;
    // A nine not played keeps no yards or stroke index.
    for (int i = 0; i < 18; ++i)
        if ((i < 9 && !store::playsfront(o.sides)) || (i >= 9 && !store::playsback(o.sides)))
            f.tee.yards[i] = f.tee.cap[i] = 0;
    return f;
}

cardsums summarise(const std::vector<holevalues>& holes, bool useesc, const QString& esc)
{
    cardsums s;
    cardcounts& c = s.counts;
    int drivetotal = 0;
    const bool bypar = esc.trimmed().toInt() == 0; // "double bogey"
    for (const holevalues& h : holes) {
        s.strokes += h.strokes;
        // A hole of unknown par (tee data never entered) is not capped at par + 2, which would
        // make every such hole a 2 and the round's differential meaningless.
        s.ags += h.par == 0 && bypar ? h.strokes : handicap::calcags(h.strokes, h.par, esc, useesc ? 1 : 0);
        c.putts += h.putts;
        ++c.giravail;
        c.gir += h.gir;
        if (h.par != 3) {
            ++c.fwyhithole;
            c.fwyhit += h.fwy;
            if (h.drvlen > 0) {
                ++c.totdrvhole;
                drivetotal += h.drvlen;
            }
        }
        c.udchances += h.updown != 0;
        c.updown += h.updown == 2;
        c.sschances += h.sandsave != 0;
        c.sandsave += h.sandsave == 2;
        c.penalty += h.pen;
        c.misshit += h.mhit;
    }
    c.avgdrvlen = c.totdrvhole ? int(decimal::divround(drivetotal, c.totdrvhole)) : 0;
    return s;
}

cardfigures calcfigures(const cardcounts& c, int score, int holesplayed)
{
    cardfigures f;
    f.girpct = percentage(c.gir, c.giravail);
    f.fwypct = percentage(c.fwyhit, c.fwyhithole);
    f.udpct = percentage(c.updown, c.udchances);
    f.sspct = percentage(c.sandsave, c.sschances);
    f.misshitpct = percentage(c.misshit, score);
    f.penaltypct = percentage(c.penalty, score);
    f.puttspct = percentage(c.putts, score);
    f.puttsavg = onedecimal(c.putts, holesplayed);
    return f;
}

bool opentables(store::tableset& s)
{
    return s.openall({plr::table, crs::table, fields::course::table, hdr::table, fields::scoredet::table,
                      fields::scorestat::table, pc::table});
}

postoutcome newpost(store::tableset& s, const cardpost& p)
{
    postoutcome out;
    std::vector<holevalues> holes;
    std::vector<int> numbers;
    if (store::playsfront(p.sides))
        for (int n = 0; n < 9 && n < int(p.front.size()); ++n) {
            holes.push_back(p.front[n]);
            numbers.push_back(n + 1);
        }
    if (store::playsback(p.sides))
        for (int n = 0; n < 9 && n < int(p.back.size()); ++n) {
            holes.push_back(p.back[n]);
            numbers.push_back(n + 10);
        }
    out.sums = summarise(holes, p.useesc, p.esc);
    const auto fail = [&out](const QString& why) {
        out.ok = false;
        out.problem = why;
        return out;
    };
    // A store call that failed has reported its error to this set.
    const auto failed = [&] {
        const QString why = s.lastfailure().message;
        return fail(why.isEmpty() ? QStringLiteral("The database could not be read or written.") : why);
    };
    if (out.sums.strokes == 0)
        return fail(QStringLiteral("No strokes have been recorded on any hole."));
    if (!opentables(s))
        return fail(QStringLiteral("The round's tables could not be opened."));

    store::transaction t(s);
    if (!t.ok())
        return fail(QStringLiteral("The database could not be locked for the posting."));
    const cardround& r = p.round;
    const auto header = store::fetchas<store::scorehdrrec>(s, r.header);
    if (header.isfailed())
        return failed();
    const store::scorehdrrec& h = *header;
    if (header.isabsent() || h.player != key::player(r.player))
        return fail(QStringLiteral("The round's header is no longer in the database."));
    if (h.isstrokes)
        return fail(QStringLiteral("The round's holes have already been posted."));
    bool found = false;
    const qint64 golfer = s.seek(plr::table, plr::order::player, key::player(r.player), &found);
    if (golfer < 0)
        return failed();
    if (golfer == 0 || !found)
        return fail(QStringLiteral("The golfer is no longer in the database."));
    const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {key::course(r.course)});
    if (!config)
        return failed();
    const QDate date = p.date;

    // The golfer's history at the course.
    const qint64 history = s.seek(pc::table, pc::order::plrcourse, key::plrcourse(r.player, r.course), &found);
    if (history < 0)
        return failed();
    if (found) {
        const auto was = s.fetch(pc::table, history);
        if (!was)
            return failed();
        if (!s.update(pc::table, history,
                      {{pc::lastplayed, date},
                       {pc::rounds, was->value(pc::rounds).toInt() + 1},
                       {pc::tee, r.tee},
                       {pc::fees, decimal::round(was->value(pc::fees).toDouble() + h.fee, 2)},
                       {pc::totalscore, was->value(pc::totalscore).toInt() + out.sums.strokes},
                       {pc::lastscore, out.sums.strokes}}))
            return failed();
    } else if (!s.append(pc::table, {{pc::player, r.player},
                                      {pc::course, r.course},
                                      {pc::lastplayed, date},
                                      {pc::rounds, 1},
                                      {pc::tee, r.tee},
                                      {pc::fees, h.fee},
                                      {pc::totalscore, out.sums.strokes},
                                      {pc::lastscore, out.sums.strokes}})) {
        return failed();
    }

    // One hole record per hole played, in hole order.
    const QString holecfig = store::namedconfigs(*config) ? r.cfigname : QString();
    for (size_t i = 0; i < holes.size(); ++i) {
        const holevalues& v = holes[i];
        store::scoredetrec d;
        d.round = h.round;
        d.hole = numbers[i];
        d.player = r.player;
        d.course = r.course;
        d.date = date;
        d.tee = r.tee;
        d.par = v.par;
        d.strokes = v.strokes;
        d.putts = v.putts;
        d.coursename = h.coursename;
        d.cfigname = holecfig;
        d.yards = p.tee.yards[d.hole - 1];
        d.handicap = p.tee.cap[d.hole - 1];
        d.fwy = v.fwy;
        d.flr = v.flr;
        d.gir = v.gir;
        d.glr = v.glr;
        d.gsl = v.gsl;
        d.p1dist = v.p1dist;
        d.drvlen = v.drvlen;
        d.updown = v.updown;
        d.sandsave = v.sandsave;
        d.pen = v.pen;
        d.mhit = v.mhit;
        if (store::append(s, d) <= 0)
            return failed();
    }

    // The adjusted score first: the index reads it.
    if (!s.update(hdr::table, r.header,
                  {{hdr::isstrokes, true}, {hdr::isstats, true}, {hdr::score, p.score}, {hdr::ags, out.sums.ags}}))
        return failed();
    const auto index = handicap::calcphi(s, r.player, handicap::variant::A);
    if (!index)
        return failed();
    out.index = *index;
    if (!s.update(hdr::table, r.header, {{hdr::hiafter, out.index}}) ||
        !s.update(plr::table, golfer, {{plr::handicap, out.index}}))
        return failed();

    // The statistics record holds what was counted.
    store::scorestatrec stat;
    stat.round = h.round;
    stat.course = h.course;
    stat.coursename = h.coursename;
    stat.player = h.player;
    stat.date = h.date;
    stat.tee = h.tee;
    stat.cfigname = h.cfigname;
    stat.hlsplayed = store::holes(p.sides);
    stat.score = p.score;
    for (const countfield& f : countfields)
        stat.*f.stored = out.sums.counts.*f.value;
    if (store::append(s, stat) <= 0)
        return failed();
    if (!t.commit())
        return fail(QStringLiteral("The posting could not be written to the database."));
    out.ok = true;
    return out;
}

} // namespace card
