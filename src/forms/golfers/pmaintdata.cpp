/*
 * Prepares one golfer's figures for display and writes back changes to the golfer.
 * golferdata::open() reads the record, then load() recalculates the handicap index, has
 * calcspread() bring the rounds in line with it, and attaches a copy of the rounds, newest first.
 * round(), readperformance() and history() read that copy and so need load() to have succeeded;
 * chart(), spread(), stats() and holes() read the live tables. roundnav counts places from 1, as
 * round() does. The free functions turn sums and counts into text, working in whole tenths or
 * cents where they can.
 */
#include "pmaintdata.h"

#include "handicap/handicap.h"
#include "handicap/tables.h"
#include "store/decimal.h"
#include "store/fields.h"

#include <QLocale>

namespace pmaint {

namespace {

namespace plr = fields::player;
namespace hdr = fields::scorehdr;
namespace det = fields::scoredet;
namespace st = fields::scorestat;
namespace crs = fields::courseinfo;

// A null or missing value becomes 0, so callers need no test of their own.
qint64 num(const QVariant& v) { return v.toLongLong(); }

// Whole part of a / b to two decimals, as the chart takes its percentages (divided by 10).
double hundredths(qint64 a, qint64 b) { return b == 0 ? 0 : double(decimal::divround(a * 100, b)) / 100; }

double average(qint64 sum, qint64 n) { return n == 0 ? 0 : double(sum) / double(n); }

// The caller picks the unit: the sum is divided as it comes, so a sum in tenths gives tenths and a
// sum in cents gives cents. No records give 0.
qint64 averagetenths(qint64 sumtenths, qint64 n) { return n == 0 ? 0 : decimal::divround(sumtenths, n); }

// The records of one golfer (and optionally one round) in scoredet's order "hole": a range of
// its key, so that the order's index serves.
QString holerange() { return QStringLiteral("(%1) >= ? AND (%1) < ?").arg(store::table(det::table)->findorder(det::order::hole)->key); }
// "~" sorts after letters, digits and blanks in ASCII, so the half-open range from prefix to
// prefix + "~" takes in the keys that begin with prefix and go on with such characters.
QVariantList holebounds(const QString& prefix) { return {prefix, prefix + QLatin1Char('~')}; }

} // namespace

// The locale is fixed, so day and month names stay English whatever the system's language is.
QString longdate(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("dddd, MMM d, yyyy")); }
QString listdate(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("ddd, MMM d, yyyy")); }
QString fulldate(const QDate& d) { return QLocale(QLocale::English).toString(d, QStringLiteral("dddd, MMMM d, yyyy")); }

// Takes cents. The sign is split off first, so that it stands before the "$" and the remainder is
// not negative: -1234567 gives "-$12,345.67", and 5 gives "$0.05".
QString money(qint64 c)
{
    const qint64 a = c < 0 ? -c : c;
    const QString text = QLatin1Char('$') + QLocale(QLocale::English).toString(a / 100) + QLatin1Char('.') +
                         QStringLiteral("%1").arg(a % 100, 2, 10, QLatin1Char('0'));
    return c < 0 ? QLatin1Char('-') + text : text;
}

QString widestmoney(const QString& field)
{
    const store::field* f = store::table(plr::table)->findfield(field);
    // money() counts in cents, so the field must have exactly two decimals for its largest value
    // to fit. The negative is used because the minus sign makes the text one character longer.
    Q_ASSERT_X(f && f->decimals == 2, "pmaint::widestmoney", qPrintable(field));
    return money(-f->largest());
}

QString indexmask(double index) { return QString::number(decimal::round(index, 1), 'f', 1).rightJustified(4); }

QString tenthstext(qint64 tenths) { return QString::number(double(tenths) / 10, 'f', 1); }

// Rounds before the cast, which would otherwise drop the fraction: 19.99 * 100 can come out just
// below 1999 and would turn into 1998.
qint64 cents(double v) { return qint64(decimal::round(v * 100, 0)); }

QString percent(qint64 part, qint64 whole)
{
    // The factor 1000 gives tenths of a percent: 7 of 18 is 7000 / 18, rounded to 389, shown as
    // "38.9%". A whole of 0 shows "0.0%".
    return tenthstext(whole == 0 ? 0 : decimal::divround(part * 1000, whole)) + QLatin1Char('%');
}

int coursehandicap(double index, int slope, int holes)
{
    const int full = handicap::calccrsesc(index, slope).handicap;
    // The 18-hole handicap is worked out first and then halved for nine holes, so a full 16
    // becomes 8. Any hole count other than 9 gets the full figure.
    return int(holes == 9 ? decimal::divround(full, 2) : full);
}

bool calcspread(store::tableset& s, const QString& id, double handicap)
{
    const QString golfer = key::player(id);
    // The course handicap depends on the slope and the holes only: work it out once for each
    // pair the golfer's rounds have, then write every round in one pass.
    const auto pairs = s.select(QStringLiteral("SELECT DISTINCT coalesce(slope, 0) AS slope, holes FROM scorehdr "
                                               "WHERE player = ? AND holes IN (9, 18)"),
                                {golfer});
    // A failed read and an empty result are kept apart: a golfer without rounds of 9 or 18 holes
    // needs no writing and counts as success.
    if (!pairs)
        return false;
    if (pairs->empty())
        return true;
    // load() calls this while its own transaction is open, so store::transaction has to allow
    // nesting. Each early return below leaves without a commit.
    store::transaction t(s);
    // A temporary table lives as long as the connection, so one left over from before would make
    // the CREATE fail.
    if (!t.ok() || !s.exec(QStringLiteral("DROP TABLE IF EXISTS temp.spreadcap")) ||
        !s.exec(QStringLiteral("CREATE TEMP TABLE spreadcap (slope INTEGER, holes INTEGER, chcap INTEGER, "
                               "PRIMARY KEY (slope, holes))")))
        return false;
    for (const auto& p : *pairs) {
        const int slope = int(num(p.value(hdr::slope)));
        const int holes = int(num(p.value(hdr::holes)));
        if (!s.exec(QStringLiteral("INSERT INTO temp.spreadcap VALUES (?, ?, ?)"),
                    {slope, holes, coursehandicap(handicap, slope, holes)}))
            return false;
    }
    // A missing slope counts as 0 here as in the SELECT above, or those rounds would find no pair.
    // IS NOT also compares nulls, so a round with no chcap yet is written while one already right
    // is left alone. With ags 90 and chcap 16, net becomes 74.
    return s.exec(QStringLiteral("UPDATE main.scorehdr AS h SET chcap = c.chcap, net = h.ags - c.chcap "
                                 "FROM temp.spreadcap AS c WHERE h.player = ? AND h.deleted = 0 AND "
                                 "c.slope = coalesce(h.slope, 0) AND c.holes = h.holes AND "
                                 "(h.chcap IS NOT c.chcap OR h.net IS NOT h.ags - c.chcap)"),
                  {golfer}) &&
           s.exec(QStringLiteral("DROP TABLE temp.spreadcap")) && t.commit();
}

QString copyname(const QString& id) { return QLatin1Char('P') + key::player(id); }

// pick is text, so it is parsed: " 3 " counts as marked, while blank text, "0" and "11" do not.
bool spreadrow::marked() const
{
    bool ok = false;
    const int n = pick.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= 10;
}

QStringList statfigures(const store::scorestatrec& r)
{
    // The figures are known by their position, so the order must stay in step with whoever shows
    // them. Putts per hole are in tenths: 32 putts on 18 holes is 320 / 18, rounded to 18, shown
    // as "1.8".
    return {percent(r.gir, r.giravail),
            percent(r.fwyhit, r.fwyhithole),
            percent(r.updown, r.udchances),
            percent(r.sandsave, r.sschances),
            QString::number(r.avgdrvlen),
            tenthstext(r.hlsplayed == 0 ? 0 : decimal::divround(qint64(r.putts) * 10, r.hlsplayed)),
            percent(r.misshit, r.score),
            percent(r.penalty, r.score)};
}

// The place counts from 1; 0 stands for a golfer without rounds, for whom press() refuses every
// button.
roundnav::roundnav(int rounds) : m_rounds(rounds), m_place(rounds > 0 ? 1 : 0) {}

void roundnav::enable(bool newer, bool older)
{
    m_enabled[first] = m_enabled[prior] = newer;
    m_enabled[next] = m_enabled[last] = older;
}

// With rounds present all four buttons are enabled, whatever the place. press() therefore has to
// cope with a step past either end.
void roundnav::shown() { enable(m_rounds > 0, m_rounds > 0); }

// True means the round at the current place is to be shown; false means the place did not change.
// With 3 rounds, two presses of next reach place 3 and leave next enabled; a third returns false
// and disables next and last.
bool roundnav::press(button b)
{
    if (m_rounds == 0 || !m_enabled[b])
        return false;
    switch (b) {
    case first:
        m_place = 1;
        enable(false, true);
        return true;
    case last:
        m_place = m_rounds;
        enable(true, false);
        return true;
    case prior:
        // Already at the newest round: the press only disables this direction. A step that does
        // move enables the opposite pair, since there is then a round to go back to.
        if (m_place <= 1) {
            m_enabled[first] = m_enabled[prior] = false;
            return false;
        }
        --m_place;
        m_enabled[next] = m_enabled[last] = true;
        return true;
    case next:
        if (m_place >= m_rounds) {
            m_enabled[next] = m_enabled[last] = false;
            return false;
        }
        ++m_place;
        m_enabled[first] = m_enabled[prior] = true;
        return true;
    }
    return false;
}

golferdata::golferdata(std::unique_ptr<store::tableset> set, const QString& workfolder)
    : m_set(std::move(set)), m_work(workfolder)
{
}

golferdata::~golferdata()
{
    // Runs before m_set is destroyed, so the set can still detach. The name is rebuilt from the
    // golfer's id, which must be the one load() attached under.
    if (m_attached)
        m_set->detach(copyname(m_golfer.player));
}

QString golferdata::copytable() const
{
    // The same name serves as the attached database and as the table inside it, hence the doubled,
    // quoted form.
    const QString copy = store::quoted(copyname(m_golfer.player));
    return copy + QLatin1Char('.') + copy;
}

store::result<std::unique_ptr<golferdata>> golferdata::open(std::unique_ptr<store::tableset> set,
                                                             const QString& workfolder, qint64 recno)
{
    // Owned from the start, so each failure below destroys the object, and its destructor detaches
    // the copy if load() got that far.
    std::unique_ptr<golferdata> d(new golferdata(std::move(set), workfolder));
    if (!d->m_set->valid())
        return store::failed;
    if (!d->m_set->openall({plr::table, hdr::table, det::table, st::table, crs::table}))
        return store::failed;
    const auto g = store::fetchas<store::playerrec>(*d->m_set, recno);
    // A golfer who is not there is reported as absent, apart from a store that failed, so the
    // caller can tell the two cases.
    if (!g)
        return g.isabsent() ? store::result<std::unique_ptr<golferdata>>(store::absent) : store::failed;
    d->m_golfer = *g;
    if (!d->load(recno))
        return store::failed;
    return d;
}

bool golferdata::load(qint64 recno)
{
    const QString id = m_golfer.player;
    {
        // The index, the player record and the rounds' course handicaps are committed together; if
        // any step fails, none of them is kept. The copy is made after this block, so it holds the
        // new figures.
        store::transaction t(*m_set);
        if (!t.ok())
            return false;
        const auto index = handicap::calcphi(*m_set, id, handicap::variant::C);
        if (!index)
            return false;
        m_handicap = *index;
        if (!m_set->update(plr::table, recno, {{plr::handicap, m_handicap}}) || !calcspread(*m_set, id, m_handicap) ||
            !t.commit())
            return false;
    }
    // The golfer was read before the new handicap was stored, so the record is read again to keep
    // m_golfer in step with the table.
    const auto g = store::fetchas<store::playerrec>(*m_set, recno);
    if (!g)
        return false;
    m_golfer = *g;

    // The copy holds every field of scorehdr in its order, the rounds newest first; its record
    // numbers (rowid) are their places in that order.
    const QString path = m_work + copyname(id) + QStringLiteral(".dbf");
    if (!m_set->queryto(path,
                        QStringLiteral("SELECT %1 FROM scorehdr WHERE player = ? %2")
                            .arg(store::table(hdr::table)->selectlist(), store::tableset::orderby(hdr::table, hdr::order::datedown)),
                        {id}) ||
        !m_set->attach(path, copyname(id)))
        return false;
    // Set as soon as the attach succeeds and before the count, so that a failed count still leads
    // to a detach in the destructor.
    m_attached = true;
    const auto n = m_set->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(copytable()));
    if (!n)
        return false;
    m_rounds = int(n->toLongLong());
    return true;
}

store::result<store::scorehdrrec> golferdata::round(int pos)
{
    // Places run from 1, the newest round, to m_rounds; anything outside is absent without asking
    // the store.
    if (pos < 1 || pos > m_rounds)
        return store::absent;
    const auto r = m_set->selectone(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(copytable()), {pos});
    if (!r)
        return store::failed;
    if (r->isEmpty())
        return store::absent;
    return store::scorehdrrec::fromrow(*r);
}

std::optional<performance> golferdata::readperformance()
{
    // One pass over the copy gathers everything. Only 18-hole rounds enter the averages, since the
    // CASE gives null for others and sum() skips nulls, while total counts every round. The outer
    // coalesce turns the null of an empty sum into 0. hiafter and fee are rounded to whole tenths
    // and cents per round, so the sums are exact integers.
    const auto r = m_set->selectone(
        QStringLiteral("SELECT count(*) AS total, "
                       "coalesce(sum(holes = 9), 0) AS nines, "
                       "coalesce(sum(holes = 18 AND isstrokes), 0) AS holebyhole, "
                       "coalesce(sum(holes = 18 AND NOT coalesce(isstrokes, 0) AND NOT coalesce(isstats, 0)), 0) AS quick, "
                       "coalesce(sum(holes = 18), 0) AS n, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN score END), 0) AS score, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN ags END), 0) AS ags, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN net END), 0) AS net, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN chcap END), 0) AS chcap, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN CAST(round(hiafter * 10) AS INTEGER) END), 0) AS hiafter, "
                       "coalesce(sum(CASE WHEN holes = 18 THEN CAST(round(fee * 100) AS INTEGER) END), 0) AS fee "
                       "FROM %1")
            .arg(copytable()));
    if (!r)
        return std::nullopt;
    auto v = [&r](const char* f) { return num(r->value(QLatin1String(f))); };
    const qint64 n = v("n");
    performance p;
    // Scores are whole numbers, so the sum is multiplied by 10 to give tenths: 85, 90 and 88 add
    // up to 263, and 2630 / 3 rounds to 877, meaning 87.7. hiafter is already summed in tenths and
    // fee in cents, so those go in unscaled.
    p.gross = averagetenths(v("score") * 10, n);
    p.adjusted = averagetenths(v("ags") * 10, n);
    p.net = averagetenths(v("net") * 10, n);
    p.coursehcp = averagetenths(v("chcap") * 10, n);
    p.handicap = averagetenths(v("hiafter"), n);
    p.fee = averagetenths(v("fee"), n);
    p.total = int(v("total"));
    p.nines = int(v("nines"));
    p.holebyhole = int(v("holebyhole"));
    p.quick = int(v("quick"));
    return p;
}

std::optional<std::vector<played>> golferdata::history()
{
    // Rounds on courses that are not in the database have a blank id and so make one row.
    const auto rows = m_set->select(QStringLiteral("SELECT course, min(coursename) AS name, count(*) AS times FROM %1 "
                                                   "WHERE holes IN (9, 18) GROUP BY course "
                                                   "ORDER BY times DESC, upper(trim(name)), course")
                                        .arg(copytable()));
    if (!rows)
        return std::nullopt;
    std::vector<played> out;
    out.reserve(rows->size());
    for (const auto& r : *rows)
        out.push_back({r.value(hdr::course).toString(), r.value(QStringLiteral("name")).toString().trimmed(),
                       int(num(r.value(QStringLiteral("times"))))});
    return out;
}

std::optional<chartinputs> golferdata::chart()
{
    // By par: the golfer's hole records are read from an index that holds these fields.
    const auto pars = m_set->select(QStringLiteral("SELECT par, count(*) AS n, sum(strokes) AS strokes, sum(putts) AS putts "
                                                   "FROM scoredet WHERE player = ? GROUP BY par"),
                                    {id()});
    const auto st = m_set->selectone(
        QStringLiteral("SELECT count(*) AS n, coalesce(sum(gir), 0) AS gir, coalesce(sum(giravail), 0) AS giravail, "
                       "coalesce(sum(fwyhit), 0) AS fwyhit, coalesce(sum(fwyhithole), 0) AS fwyhithole, "
                       "coalesce(sum(sandsave), 0) AS sandsave, coalesce(sum(sschances), 0) AS sschances, "
                       "coalesce(sum(updown), 0) AS updown, coalesce(sum(udchances), 0) AS udchances, "
                       "coalesce(sum(misshit), 0) AS misshit, coalesce(sum(penalty), 0) AS penalty "
                       "FROM scorestat WHERE player = ?"),
        {id()});
    if (!pars || !st)
        return std::nullopt;
    // Slots 0 to 2 hold pars 3 to 5. Holes of another par have no slot but still count in the
    // totals, so the totals can exceed the three slots together.
    struct sums {
        qint64 n = 0, strokes = 0, putts = 0;
    } bypar[3], all;
    qint64 par = 0;
    for (const auto& r : *pars) {
        const sums s{num(r.value(QStringLiteral("n"))), num(r.value(QStringLiteral("strokes"))), num(r.value(QStringLiteral("putts")))};
        const qint64 p = num(r.value(hdr::par));
        if (p >= 3 && p <= 5)
            bypar[p - 3] = s;
        all.n += s.n;
        all.strokes += s.strokes;
        all.putts += s.putts;
        // Par is summed over holes, not over groups: 4 holes of par 3 and 10 of par 4 add 12 + 40
        // = 52.
        par += p * s.n;
    }
    auto w = [&st](const char* f) { return num(st->value(QLatin1String(f))); };
    const qint64 rows = w("n");
    // The values are matched to the fields of chartinputs by position. The percentages are passed
    // as a tenth of their size: 7 greens of 18 gives 70 / 18 = 3.89, which stands for 38.9%.
    // Misses and penalties are averages per statistics record.
    return chartinputs{average(bypar[0].strokes, bypar[0].n),
                       average(bypar[1].strokes, bypar[1].n),
                       average(bypar[2].strokes, bypar[2].n),
                       average(all.putts, all.n),
                       double(all.n),
                       double(all.strokes),
                       double(par),
                       double(all.putts),
                       hundredths(w("gir") * 10, w("giravail")),
                       hundredths(w("fwyhit") * 10, w("fwyhithole")),
                       hundredths(w("sandsave") * 10, w("sschances")),
                       hundredths(w("updown") * 10, w("udchances")),
                       average(w("misshit"), rows),
                       average(w("penalty"), rows)};
}

std::optional<std::vector<spreadrow>> golferdata::spread()
{
    // Reads scorehdr itself and not the attached copy, so picks and figures changed since load()
    // show up here but not in round().
    const auto rows = m_set->select(QStringLiteral("SELECT round, date, coursename, par, score, ags, rating, slope, diff, chcap, "
                                                   "pick FROM scorehdr WHERE player = ? %1")
                                        .arg(store::tableset::orderby(hdr::table, hdr::order::datedown)),
                                    {id()});
    if (!rows)
        return std::nullopt;
    std::vector<spreadrow> out;
    out.reserve(rows->size());
    for (const auto& r : *rows) {
        spreadrow s;
        s.round = int(num(r.value(hdr::round)));
        // Text that is no ISO date gives an invalid QDate, not an error.
        s.date = QDate::fromString(r.value(hdr::date).toString(), Qt::ISODate);
        s.coursename = r.value(hdr::coursename).toString().trimmed();
        s.par = int(num(r.value(hdr::par)));
        s.score = int(num(r.value(hdr::score)));
        s.ags = int(num(r.value(hdr::ags)));
        s.rating = r.value(hdr::rating).toDouble();
        s.slope = int(num(r.value(hdr::slope)));
        s.diff = r.value(hdr::diff).toDouble();
        s.chcap = int(num(r.value(hdr::chcap)));
        s.pick = r.value(hdr::pick).toString();
        out.push_back(std::move(s));
    }
    return out;
}

store::result<store::scorestatrec> golferdata::stats(int round)
{
    // round is the round's own number, not its place in the list that golferdata::round() takes.
    const auto r = m_set->selectone(QStringLiteral("SELECT * FROM scorestat WHERE player = ? AND round = ? LIMIT 1"),
                                    {id(), round});
    if (!r)
        return store::failed;
    if (r->isEmpty())
        return store::absent;
    return store::scorestatrec::fromrow(*r);
}

std::vector<store::scoredetrec> golferdata::holes(int round)
{
    const auto rows = m_set->select(QStringLiteral("SELECT * FROM scoredet WHERE %1 %2")
                                        .arg(holerange(), store::tableset::orderby(det::table, det::order::hole)),
                                    holebounds(store::holekey(id(), round)));
    std::vector<store::scoredetrec> out;
    // A failed read returns an empty list, which the caller cannot tell from a round without hole
    // records.
    if (rows) {
        out.reserve(rows->size());
        for (const auto& r : *rows)
            out.push_back(store::scoredetrec::fromrow(r));
    }
    return out;
}

QStringList golferdata::coursenames()
{
    QStringList out;
    const auto rows = m_set->select(
        QStringLiteral("SELECT name FROM courseinfo %1").arg(store::tableset::orderby(crs::table, crs::order::name)));
    // As in holes(), a failed read simply leaves the list empty.
    if (rows)
        for (const auto& r : *rows)
            out << r.value(crs::name).toString().trimmed();
    return out;
}

bool golferdata::write(const QString& field, const QVariant& value)
{
    // Leaving a box without a change writes nothing.
    if (const store::field* f = store::table(plr::table)->findfield(field))
        if (store::normalize(*f, value).toString() == store::normalize(*f, m_golfer.torow().value(field)).toString())
            return true;
    // Reached only when the value differs from the stored one after both are normalized to the
    // field.
    if (!m_set->update(plr::table, m_golfer.recno, {{field, value}}))
        return false;
    // Reads the record back so that the next call compares with what the table now holds.
    if (const auto g = store::fetchas<store::playerrec>(*m_set, m_golfer.recno))
        m_golfer = *g;
    return true;
}

// Marks the player record alone, found by its number; the attached copy stays until the destructor
// runs.
bool golferdata::cancelnew() { return m_set->mark(plr::table, m_golfer.recno); }

} // namespace pmaint
