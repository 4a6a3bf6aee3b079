/*
 * Reads what the handicap spread shows and turns it into the layout's data. load() fetches the
 * golfers and the explanation for the form; prepare() then takes one golfer and that text, works
 * out the index, copies the rounds to a work table and reads them back from there. opentables()
 * opens the shared tables that these reads rest on.
 */
#include "spreaddata.h"

#include "handicap/tables.h"
#include "store/fields.h"
#include "store/rows.h"
#include "widgets/datebox.h"

namespace spreads {

namespace hdr = fields::scorehdr;

bool opentables(store::tableset& s)
{
    return s.openall({fields::terminology::table, fields::scorehdr::table, fields::player::table});
}

std::optional<QString> cexplain(store::tableset& s)
{
    const QString prefix = QStringLiteral("Golf Handicap");
    // The prefix's length is bound along with its text, so the two cannot drift apart when the
    // prefix changes.
    const auto r = s.selectone(QStringLiteral("SELECT \"desc\" FROM terminology WHERE substr(trim(term), 1, ?) = ? "
                                              "ORDER BY recno LIMIT 1"),
                               {prefix.size(), prefix});
    if (!r)
        return std::nullopt;
    return r->value(fields::terminology::desc).toString();
}

std::optional<opening> load(store::tableset& s)
{
    auto golfers = golferlist::load(s);
    if (!golfers)
        return std::nullopt;
    auto explain = cexplain(s);
    if (!explain)
        return std::nullopt;
    return opening{std::move(*golfers), std::move(*explain)};
}

std::optional<reports::spreadinfo> prepare(store::tableset& s, const golferrow& g, const QString& cexplain,
                                           const QString& spreadpath)
{
    // Comes before the query below, because the copied rows carry the pick marks, which this
    // calculation sets afresh.
    const auto index = handicap::calcphi(s, g.player, handicap::variant::D);
    if (!index)
        return std::nullopt;
    const store::tabledef* t = store::table(hdr::table);
    if (!s.queryto(spreadpath,
                   QStringLiteral("SELECT %1 FROM scorehdr WHERE player = ? %2 LIMIT 20")
                       .arg(t->selectlist(), store::tableset::orderby(hdr::table, hdr::order::datedown)),
                   {key::player(g.player)}))
        return std::nullopt;
    // The printout is read from the work table itself, so that it shows what the file holds.
    const QString alias = QStringLiteral("spreadfile");
    if (!s.attach(spreadpath, alias))
        return std::nullopt;
    // The query wrote the rounds newest first, and rowid keeps that order on the way back.
    const auto rows = s.select(QStringLiteral("SELECT * FROM %1.\"%2\" ORDER BY rowid")
                                   .arg(alias, store::freetablename(spreadpath)));
    // Detached before the result is tested, so that a failed read does not leave the alias
    // attached for the next print.
    s.detach(alias);
    if (!rows)
        return std::nullopt;

    reports::spreadinfo out;
    out.golfer = (g.firstname + QLatin1Char(' ') + g.lastname).trimmed();
    out.ncap = *index;
    out.cexplain = cexplain;
    for (const store::row& r : *rows) {
        const int chcap = r.value(hdr::chcap).toInt(), net = r.value(hdr::net).toInt();
        // The values go in by position, so their order has to follow the fields of a round in
        // reports::spreadinfo.
        out.rounds.push_back({datebox::mdy(QDate::fromString(r.value(hdr::date).toString(), Qt::ISODate)),
                              r.value(hdr::coursename).toString().trimmed(), r.value(hdr::holes).toInt(),
                              store::counts(r.value(hdr::posttype)), r.value(hdr::score).toInt(),
                              r.value(hdr::ags).toInt(), r.value(hdr::rating).toDouble(), r.value(hdr::slope).toInt(),
                              r.value(hdr::diff).toDouble(), r.value(hdr::pick).toString().trimmed(),
                              store::scorehdrrec::reckoned(chcap, net), chcap, net});
    }
    return out;
}

} // namespace spreads
