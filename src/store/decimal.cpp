#include "decimal.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace decimal {

double round(double v, int places)
{
    if (!std::isfinite(v))
        return 0;
    // Twelve significant digits, exactly as text, then decimal rounding on the digits.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.12e", std::fabs(v));
    // buf: d.dddddddddddde[+-]xx
    char* e = std::strchr(buf, 'e');
    const int exp10 = std::atoi(e + 1);
    *e = 0;
    char digits[16];
    int n = 0;
    for (char* p = buf; *p; ++p)
        if (*p >= '0' && *p <= '9')
            digits[n++] = *p;
    // value = 0.d1d2...d13 * 10^(exp10+1); keep the digits up to 'places' decimals.
    const int keep = exp10 + 1 + places; // number of digits before the cut
    if (keep < 0)
        return 0;
    std::int64_t whole = 0;
    for (int i = 0; i < keep && i < n; ++i)
        whole = whole * 10 + (digits[i] - '0');
    for (int i = n; i < keep; ++i)
        whole *= 10;
    if (keep < n && digits[keep] >= '5')
        ++whole;
    double scale = 1;
    for (int i = 0; i < places; ++i)
        scale *= 10;
    // One division of exact values gives the double nearest to the decimal result.
    const double r = double(whole) / scale;
    return v < 0 ? -r : r;
}

std::int64_t divround(std::int64_t num, std::int64_t den)
{
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const std::int64_t q = num / den;
    const std::int64_t r = num % den;
    if (2 * (r < 0 ? -r : r) >= den)
        return num < 0 ? q - 1 : q + 1;
    return q;
}

} // namespace decimal
