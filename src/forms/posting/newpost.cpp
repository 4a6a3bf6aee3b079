#include "newpost.h"
#include "handicap/tables.h"
#include "store/decimal.h"

namespace card {

namespace {

// Keys compare as padded text: a value is searched at its field's full width.
QString padded(const QString& v, int width) { return v.leftJustified(width, QLatin1Char(' '), true); }

// num / den to one decimal, halves away from zero; 0 when den is 0.
double onedecimal(std::int64_t num, std::int64_t den) { return den == 0 ? 0.0 : double(decimal::divround(num * 10, den)) / 10.0; }
double percentage(int part, int whole) { return onedecimal(std::int64_t(part) * 100, whole); }

const char* const tables[] = {"player", "courseinfo", "course", "scorehdr", "scoredet", "scorestat", "plrcourse"};

} // namespace

QString teeholes::partext(bool back) const
{
    QString t;
    for (int i = 0; i < 9; ++i)
        t += QString::number(par[back ? i + 9 : i]);
    return t;
}

std::optional<teeholes> loadtee(store::tableset& s, const cardround& r, int config)
{
    QString sql = QStringLiteral("SELECT * FROM course WHERE course = ? AND color = ?");
    QVariantList binds{padded(r.course, 6), padded(r.tee, 10)};
    if (config != 1) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << padded(r.cfigname, 20);
    }
    sql += QLatin1Char(' ') + store::tableset::orderby(QStringLiteral("course"), QStringLiteral("courseside"));
    auto rows = s.select(sql, binds);
    if (!rows)
        return std::nullopt;
    teeholes t;
    // By side, so that a tee missing its side "1" row does not pass its back nine off as the front.
    bool seen[2] = {false, false};
    for (const store::row& row : *rows) {
        const QString side = row.value(QStringLiteral("side")).toString().trimmed();
        const int k = side == QLatin1String("1") ? 0 : side == QLatin1String("2") ? 1 : -1;
        if (k < 0 || seen[k])
            continue;
        seen[k] = true;
        for (int i = 0; i < 9; ++i) {
            const QString n = QString::number(i + 1);
            t.par[k * 9 + i] = row.value(QStringLiteral("h%1par").arg(n)).toInt();
            t.yards[k * 9 + i] = row.value(QStringLiteral("h%1yards").arg(n)).toInt();
            t.cap[k * 9 + i] = row.value(QStringLiteral("h%1cap").arg(n)).toInt();
        }
    }
    return t;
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
    for (const char* t : tables) {
        const QString name = QLatin1String(t);
        if (!s.isopen(name) && !s.open(name))
            return false;
    }
    return true;
}

postoutcome newpost(store::tableset& s, const cardpost& p)
{
    postoutcome out;
    std::vector<holevalues> holes;
    std::vector<int> numbers;
    if (p.sides != 2)
        for (int n = 0; n < 9 && n < int(p.front.size()); ++n) {
            holes.push_back(p.front[n]);
            numbers.push_back(n + 1);
        }
    if (p.sides != 1)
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
    if (out.sums.strokes == 0)
        return fail(QStringLiteral("No strokes have been recorded on any hole."));
    if (!opentables(s))
        return fail(QStringLiteral("The round's tables could not be opened."));

    store::transaction t(s);
    if (!t.ok())
        return fail(QStringLiteral("The database could not be locked for the posting."));
    const cardround& r = p.round;
    const store::row hdr = s.fetch(QStringLiteral("scorehdr"), r.header);
    if (hdr.isEmpty() || hdr.value(QStringLiteral("player")).toString() != padded(r.player, 6))
        return fail(QStringLiteral("The round's header is no longer in the database."));
    if (hdr.value(QStringLiteral("isstrokes")).toBool())
        return fail(QStringLiteral("The round's holes have already been posted."));
    bool found = false;
    const qint64 golfer = s.seek(QStringLiteral("player"), QStringLiteral("player"), padded(r.player, 6), &found);
    if (golfer <= 0 || !found)
        return fail(QStringLiteral("The golfer is no longer in the database."));
    const auto config = s.scalar(QStringLiteral("SELECT config FROM courseinfo WHERE course = ?"), {padded(r.course, 6)});
    if (!config)
        return fail({});
    const int round = hdr.value(QStringLiteral("round")).toInt();
    const QString date = p.date.toString(Qt::ISODate);

    // The golfer's history at the course.
    const qint64 history =
        s.seek(QStringLiteral("plrcourse"), QStringLiteral("plrcourse"), padded(r.player, 6) + padded(r.course, 6), &found);
    if (history < 0)
        return fail({});
    const double fee = hdr.value(QStringLiteral("fee")).toDouble();
    if (found) {
        const store::row h = s.fetch(QStringLiteral("plrcourse"), history);
        if (!s.update(QStringLiteral("plrcourse"), history,
                      {{QStringLiteral("lastplayed"), date},
                       {QStringLiteral("rounds"), h.value(QStringLiteral("rounds")).toInt() + 1},
                       {QStringLiteral("tee"), r.tee},
                       {QStringLiteral("fees"), decimal::round(h.value(QStringLiteral("fees")).toDouble() + fee, 2)},
                       {QStringLiteral("totalscore"), h.value(QStringLiteral("totalscore")).toInt() + out.sums.strokes},
                       {QStringLiteral("lastscore"), out.sums.strokes}}))
            return fail({});
    } else if (!s.append(QStringLiteral("plrcourse"), {{QStringLiteral("player"), r.player},
                                                      {QStringLiteral("course"), r.course},
                                                      {QStringLiteral("lastplayed"), date},
                                                      {QStringLiteral("rounds"), 1},
                                                      {QStringLiteral("tee"), r.tee},
                                                      {QStringLiteral("fees"), fee},
                                                      {QStringLiteral("totalscore"), out.sums.strokes},
                                                      {QStringLiteral("lastscore"), out.sums.strokes}})) {
        return fail({});
    }

    // One hole record per hole played, in hole order.
    const QString coursename = hdr.value(QStringLiteral("coursename")).toString();
    const QString holecfig = config->toInt() == 2 ? r.cfigname : QString();
    for (size_t i = 0; i < holes.size(); ++i) {
        const holevalues& h = holes[i];
        const int n = numbers[i];
        if (!s.append(QStringLiteral("scoredet"),
                      {{QStringLiteral("round"), round},
                       {QStringLiteral("hole"), n},
                       {QStringLiteral("player"), r.player},
                       {QStringLiteral("course"), r.course},
                       {QStringLiteral("date"), date},
                       {QStringLiteral("tee"), r.tee},
                       {QStringLiteral("par"), h.par},
                       {QStringLiteral("strokes"), h.strokes},
                       {QStringLiteral("putts"), h.putts},
                       {QStringLiteral("coursename"), coursename},
                       {QStringLiteral("cfigname"), holecfig},
                       {QStringLiteral("yards"), p.tee.yards[n - 1]},
                       {QStringLiteral("handicap"), p.tee.cap[n - 1]},
                       {QStringLiteral("fwy"), h.fwy},
                       {QStringLiteral("flr"), h.flr},
                       {QStringLiteral("gir"), h.gir},
                       {QStringLiteral("glr"), h.glr},
                       {QStringLiteral("gsl"), h.gsl},
                       {QStringLiteral("p1dist"), h.p1dist},
                       {QStringLiteral("drvlen"), h.drvlen},
                       {QStringLiteral("updown"), h.updown},
                       {QStringLiteral("sandsave"), h.sandsave},
                       {QStringLiteral("pen"), h.pen},
                       {QStringLiteral("mhit"), h.mhit}}))
            return fail({});
    }

    // The adjusted score first: the index reads it.
    if (!s.update(QStringLiteral("scorehdr"), r.header,
                  {{QStringLiteral("isstrokes"), true},
                   {QStringLiteral("isstats"), true},
                   {QStringLiteral("score"), p.score},
                   {QStringLiteral("ags"), out.sums.ags}}))
        return fail({});
    const auto index = handicap::calcphi(s, r.player, handicap::variant::A);
    if (!index)
        return fail({});
    out.index = *index;
    if (!s.update(QStringLiteral("scorehdr"), r.header, {{QStringLiteral("hiafter"), out.index}}) ||
        !s.update(QStringLiteral("player"), golfer, {{QStringLiteral("handicap"), out.index}}))
        return fail({});

    // The statistics record holds what was counted.
    const cardcounts& c = out.sums.counts;
    store::row stat;
    for (const char* f : {"round", "course", "coursename", "player", "date", "tee", "cfigname"})
        stat.insert(QLatin1String(f), hdr.value(QLatin1String(f)));
    stat.insert(QStringLiteral("hlsplayed"), p.sides == 0 ? 18 : 9);
    stat.insert(QStringLiteral("score"), p.score);
    for (const countfield& f : countfields)
        stat.insert(QLatin1String(f.name), c.*f.value);
    if (!s.append(QStringLiteral("scorestat"), stat))
        return fail({});
    if (!t.commit())
        return fail(QStringLiteral("The posting could not be written to the database."));
    out.ok = true;
    return out;
}

} // namespace card
