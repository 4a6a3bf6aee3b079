#include "handicap.h"

#include "store/decimal.h"

#include <algorithm>
#include <cmath>

namespace handicap {

namespace {

bool counts(const round& r) { return r.counted; }

bool newer(const round& a, const round& b)
{
    if (a.date != b.date)
        return a.date > b.date;
    return a.number > b.number;
}

} // namespace

bool takesonlycounting(variant v) { return v == variant::B || v == variant::D; }

bool clearsmarks(variant v) { return v == variant::C || v == variant::D || v == variant::E; }

tenths totenths(double v) { return std::llround(decimal::round(v, 1) * 10); }

double fromtenths(tenths t) { return double(t) / 10; }

tenths differential(int ags, tenths rating, int slope)
{
    // (ags - rating) in tenths, times 113 / slope, stays in tenths.
    return decimal::divround((tenths(ags) * 10 - rating) * 113, slope);
}

int used(int taken)
{
    static constexpr int table[newest + 1] = {0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 8, 9, 10};
    return table[std::clamp(taken, 0, newest)];
}

result compute(std::vector<round> rounds, variant v, tenths startphi)
{
    const bool onlycounted = takesonlycounting(v);
    const bool pickcounted = v == variant::C;
    const bool clear = clearsmarks(v);

    std::stable_sort(rounds.begin(), rounds.end(), newer);
    result out;
    out.rounds.reserve(rounds.size());
    for (const auto& r : rounds)
        out.rounds.push_back(mark{r.recno, r.diff, clear ? QString() : r.pick.trimmed(), false});

    // Taken: the rounds the count table counts; pickable: those of them with a differential.
    std::vector<size_t> taken;
    int counted = 0;
    for (size_t i = 0; i < rounds.size() && counted < newest; ++i) {
        const round& r = rounds[i];
        // Nines and, where the window admits only counting rounds, the others are passed over
        // without being counted.
        if (r.holes != 18 || (onlycounted && !counts(r)))
            continue;
        ++counted;
        out.rounds[i].pick.clear();
        // A round without a usable slope (never entered, or negative by a typing error) is taken
        // and counted, but has no differential: it keeps the one it holds and is never picked.
        if (r.slope <= 0)
            continue;
        out.rounds[i].diff = differential(r.ags, r.rating, r.slope);
        taken.push_back(i);
    }
    out.taken = counted;
    out.used = used(out.taken);

    tenths sum = 0;
    if (out.used > 0) {
        // Lowest differential first; equal ones in record order, as the diff order lists them.
        std::stable_sort(taken.begin(), taken.end(), [&](size_t a, size_t b) {
            if (out.rounds[a].diff != out.rounds[b].diff)
                return out.rounds[a].diff < out.rounds[b].diff;
            return out.rounds[a].recno < out.rounds[b].recno;
        });
        for (size_t i : taken) {
            if (out.picked == out.used)
                break;
            if (pickcounted && !counts(rounds[i]))
                continue;
            sum += out.rounds[i].diff;
            out.rounds[i].pick = QString::number(++out.picked);
        }
    }
    if (out.picked > 0) {
        // sum / picked x 0.96, in tenths: sum x 96 / (100 x picked).
        out.index = decimal::divround(sum * 96, tenths(100) * out.picked);
        out.fromstart = false;
    } else {
        out.index = startphi;
    }

    for (size_t i = 0; i < rounds.size(); ++i)
        out.rounds[i].changed = out.rounds[i].diff != rounds[i].diff || out.rounds[i].pick != rounds[i].pick.trimmed();
    return out;
}

QString esclimit(int handicap)
{
    if (handicap < 10)
        return QStringLiteral("double bogey");
    if (handicap >= 40)
        return QStringLiteral("10");
    return QString::number(7 + (handicap - 10) / 10);
}

coursehandicap calccrsesc(double index, int slope)
{
    coursehandicap out;
    // index x slope / 113 with the index in tenths: one division, rounded half away from zero.
    out.handicap = int(decimal::divround(totenths(index) * slope, 1130));
    out.limit = esclimit(out.handicap);
    return out;
}

int calcags(int strokes, int par, const QString& limit, int useesc)
{
    if (useesc != 1)
        return strokes;
    // The number the limit text begins with; "double bogey" has none.
    int n = 0;
    for (QChar c : limit.trimmed()) {
        if (!c.isDigit())
            break;
        n = n * 10 + c.digitValue();
    }
    const int cap = n == 0 ? par + 2 : n;
    return std::min(strokes, cap);
}

} // namespace handicap
