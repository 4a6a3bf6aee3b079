/*
 * Turns one golfer's hole records into putting figures and the texts about them. load() has the
 * database group the records by first-putt distance and putt count, then adds each group to the
 * bands, columns and totals of one figures object. Chart values, captions and summary are worked
 * out from that object without reading again. A record without a distance counts toward holes and
 * putts but stays out of the first-putt bands.
 */
#include "putting.h"

#include "store/fields.h"
#include "widgets/datebox.h"
#include "widgets/numbertext.h"

namespace putting {

namespace {

using numbertext::masked;
using numbertext::scaled;

namespace det = fields::scoredet;

QString whole(qint64 sum, qint64 count) { return QString::number(scaled(sum, count, 0)); }

} // namespace

int bandof(int feet)
{
    if (feet <= 0)
        return -1;
    // 10 feet gives 9 / 5 = 1 and 11 feet gives 10 / 5 = 2. The formula would reach 5 at 26 feet,
    // past the last band, so everything over 20 is set to 4.
    return feet > 20 ? 4 : (feet - 1) / 5;
}

// Negative counts fall into column 0 and counts over 3 into column 4, so the result is a valid
// index into putted for any input.
int puttcolumn(int putts) { return putts < 0 ? 0 : (putts > 3 ? 4 : putts); }

// The test on whole keeps a band without attempts from dividing by zero. 3 of 12 gives 2.5, which
// stands for 25 per cent.
double share(qint64 part, qint64 whole) { return part == 0 || whole == 0 ? 0 : double(part) * 10 / double(whole); }

qint64 figures::allattempts() const
{
    qint64 n = 0;
    for (qint64 a : attempts)
        n += a;
    return n;
}

qint64 figures::allholed() const
{
    qint64 n = 0;
    for (qint64 h : holed)
        n += h;
    return n;
}

std::array<double, bands> figures::conversions() const
{
    std::array<double, bands> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = share(holed[i], attempts[i]);
    return v;
}

// Each record was added to exactly one column, so the five values add up to 10, apart from
// rounding, once there are records.
std::array<double, bands> figures::distribution() const
{
    std::array<double, bands> v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = share(putted[i], records);
    return v;
}

std::optional<figures> load(store::tableset& s, const QString& player)
{
    const QString id = key::player(player);
    // A golfer's records hold few distinct distances and putt counts: the bands and columns are
    // summed here from their groups.
    const auto groups = s.select(QStringLiteral("SELECT p1dist, putts, count(*) AS n FROM scoredet WHERE player = ?"
                                   " GROUP BY p1dist, putts"),
                                 {id});
    if (!groups)
        return std::nullopt;
    figures f;
    for (const store::row& g : *groups) {
        const int feet = g.value(det::p1dist).toInt();
        const int putts = g.value(det::putts).toInt();
        const qint64 n = g.value(QStringLiteral("n")).toLongLong();
        // n weights the whole group: 3 records at 12 feet with 2 putts add 3 to records, 6 to
        // putts, 3 to column 2, 3 to the attempts of band 2 and 36 to firstputtlength.
        f.records += n;
        f.putts += qint64(putts) * n;
        f.putted[size_t(puttcolumn(putts))] += n;
        const int band = bandof(feet);
        if (band < 0)
            continue;
        f.attempts[size_t(band)] += n;
        f.firstputts += n;
        f.firstputtlength += qint64(feet) * n;
        if (putts == 1) {
            f.holed[size_t(band)] += n;
            f.holedfirst += n;
            f.holedlength += qint64(feet) * n;
        }
    }
    // Asked only when the groups held a holed first putt. A row is then expected, so getting none
    // counts as a failure of the load.
    if (f.holedfirst > 0) {
        const auto r = s.selectone(QStringLiteral("SELECT p1dist, hole, coursename, date FROM scoredet WHERE player = ?"
                                     " AND p1dist > 0 AND putts = 1 ORDER BY p1dist DESC, date DESC, recno DESC LIMIT 1"),
                                   {id});
        if (!r)
            return std::nullopt;
        f.longest = figures::holedputt{r->value(det::p1dist).toInt(), r->value(det::hole).toInt(),
                                       r->value(det::coursename).toString().trimmed(), r->value(det::date).toDate()};
    }
    return f;
}

QString conversioncaption(const figures& f)
{
    const qint64 attempts = f.allattempts(), holed = f.allholed();
    return QStringLiteral("1st putt conversions ( ") + QString::number(holed) + QStringLiteral(" for ") + QString::number(attempts) +
           QStringLiteral(" attempts ") + masked(scaled(holed * 100, attempts, 1), QStringLiteral("999.9")).trimmed() + QStringLiteral("% )");
}

QString percentcaption(const figures& f)
{
    // A round is simply 18 hole records, whichever rounds they came from, so 27 records read as
    // 1.5 rounds.
    return QStringLiteral("Putting percentages ( ") + masked(scaled(f.records, 18, 1), QStringLiteral("999.9")).trimmed() + QStringLiteral(" rounds, ") +
           QString::number(f.records) + QStringLiteral(" holes )");
}

QString summary(const figures& f)
{
    // Each average has its own divisor: records with a distance, first putts holed, and all
    // records.
    QString text = QStringLiteral("Average 1st putt distance - ") + whole(f.firstputtlength, f.firstputts) + QStringLiteral(" feet. ") +
                   QStringLiteral("Average holed 1st putt - ") + whole(f.holedlength, f.holedfirst) + QStringLiteral(" feet. ") + QStringLiteral("Average ") +
                   masked(scaled(f.putts, f.records, 2), QStringLiteral("99.99")).trimmed() + QStringLiteral(" putts per hole.") + QStringLiteral("\r\n");
    if (!f.longest)
        return text + QStringLiteral("No holed 1st putt recorded");
    const auto& l = *f.longest;
    return text + QStringLiteral("Longest holed 1st putt - ") + QString::number(l.feet) + QStringLiteral(" feet, on hole ") +
           QString::number(l.hole) + QStringLiteral(" at ") + l.course + QStringLiteral(", on ") + datebox::mdy(l.date);
}

} // namespace putting
