/*
 * Formats whole numbers that carry an implied count of decimals, so the text is built by integer
 * division.
 */
#include "numbertext.h"

#include "store/decimal.h"

namespace numbertext {

namespace {

qint64 power(int places)
{
    qint64 p = 1;
    for (int i = 0; i < places; ++i)
        p *= 10;
    return p;
}

} // namespace

qint64 scaled(qint64 num, qint64 den, int places)
{
    // Scaling before dividing keeps the decimals: 1 / 3 with one place is 10 / 3, giving 3.
    return den == 0 ? 0 : decimal::divround(num * power(places), den);
}

QString fixed(qint64 value, int places)
{
    const qint64 p = power(places);
    // The sign is put back at the end, since -4 / 10 is 0 and would lose it.
    const qint64 a = value < 0 ? -value : value;
    QString t = QString::number(a / p);
    if (places > 0)
        t += QLatin1Char('.') + QString::number(a % p).rightJustified(places, QLatin1Char('0'));
    return value < 0 ? QLatin1Char('-') + t : t;
}

QString masked(qint64 value, const QString& mask)
{
    const qsizetype point = mask.indexOf(QLatin1Char('.'));
    const int places = point < 0 ? 0 : int(mask.size() - point - 1);
    return fixed(value, places).rightJustified(mask.size());
}

} // namespace numbertext
