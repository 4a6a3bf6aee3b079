#pragma once
// Rounding half away from zero on the decimal value a number was meant to have: 5.65 held as
// the binary 5.6499999... still rounds to 5.7.
#include <cmath>
#include <cstdint>

namespace decimal {

// v to places decimals. The value is first read at 12 significant decimals, which removes the
// binary representation error of any value that was meant to carry few decimals.
double round(double v, int places);

// Half away from zero for a quotient of whole numbers: num / den rounded to a whole number.
std::int64_t divround(std::int64_t num, std::int64_t den);

} // namespace decimal
