#include "teedata.h"
#include "coursedata.h"
#include "store/fields.h"

namespace teedata {

namespace {

const QString keywhere = QStringLiteral("WHERE course = ? AND cfigname = ? AND color = ?");

QVariantList binds(const teekey& k)
{
    return {key::course(k.course), key::cfigname(k.cfigname), key::color(k.color)};
}

QString holefield(const char* what, int k) { return QStringLiteral("h%1%2").arg(k).arg(QLatin1String(what)); }

} // namespace

tee readtee(store::tableset& s, const teekey& key)
{
    tee t;
    if (auto r = s.selectone(QStringLiteral("SELECT * FROM tees %1 ORDER BY recno LIMIT 1").arg(keywhere), binds(key));
        r && !r->isEmpty()) {
        t.teerec = r->value(QStringLiteral("recno")).toLongLong();
        t.rating = r->value(QStringLiteral("rating")).toDouble();
        t.slope = r->value(QStringLiteral("slope")).toInt();
        t.wrating = r->value(QStringLiteral("wrating")).toDouble();
        t.wslope = r->value(QStringLiteral("wslope")).toInt();
    }
    const auto rows = s.select(QStringLiteral("SELECT * FROM course %1 %2")
                                   .arg(keywhere, store::tableset::orderby(QStringLiteral("course"), QStringLiteral("courseside"))),
                               binds(key));
    for (const store::row& r : rows.value_or(std::vector<store::row>{})) {
        // The side decides which nine a row holds: field K of side "2" is hole K + 9.
        const QString side = r.value(QStringLiteral("side")).toString().trimmed();
        const int s0 = side == QLatin1String("1") ? 0 : side == QLatin1String("2") ? 1 : -1;
        if (s0 < 0 || t.side[size_t(s0)] != 0)
            continue;
        t.side[size_t(s0)] = r.value(QStringLiteral("recno")).toLongLong();
        for (int k = 1; k <= 9; ++k) {
            const size_t h = size_t(s0 * 9 + k - 1);
            t.par[h] = r.value(holefield("par", k)).toInt();
            t.yards[h] = r.value(holefield("yards", k)).toInt();
            t.cap[h] = r.value(holefield("cap", k)).toInt();
        }
    }
    return t;
}

bool savetee(store::tableset& s, const tee& t)
{
    store::transaction tr(s);
    if (!tr.ok())
        return false;
    if (t.teerec > 0 && !s.update(QStringLiteral("tees"), t.teerec,
                                  {{QStringLiteral("rating"), t.rating},
                                   {QStringLiteral("slope"), t.slope},
                                   {QStringLiteral("wrating"), t.wrating},
                                   {QStringLiteral("wslope"), t.wslope}}))
        return false;
    for (int s0 = 0; s0 < 2; ++s0) {
        if (t.side[size_t(s0)] == 0)
            continue;
        store::row values;
        for (int k = 1; k <= 9; ++k) {
            const size_t h = size_t(s0 * 9 + k - 1);
            values.insert(holefield("par", k), t.par[h]);
            values.insert(holefield("yards", k), t.yards[h]);
            values.insert(holefield("cap", k), t.cap[h]);
        }
        if (!s.update(QStringLiteral("course"), t.side[size_t(s0)], values))
            return false;
    }
    return tr.commit();
}

entered entertee(store::tableset& s, const teekey& k, tee values)
{
    store::transaction t(s);
    if (!t.ok())
        return entered::failed;
    const auto known = s.scalar(QStringLiteral("SELECT count(*) FROM courseinfo WHERE course = ?"), {key::course(k.course)});
    if (!known)
        return entered::failed;
    if (known->toInt() == 0)
        return entered::nocourse;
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
    values.teerec = made.teerec;
    values.side = made.side;
    return savetee(s, values) && t.commit() ? entered::yes : entered::failed;
}

int holesum(const std::array<int, 18>& v, int first, int last)
{
    int sum = 0;
    for (int h = first; h <= last; ++h)
        sum += v[size_t(h - 1)];
    return sum;
}

} // namespace teedata
