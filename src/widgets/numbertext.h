#pragma once
// Figures as the charts and analyses show them: exact quotients of whole numbers, rounded half
// away from zero, and number masks of 9s ("999.9", "99.99") that right-align to their width.
#include <QString>

namespace numbertext {

// num / den in units of 10^-places (places 1: tenths), halves away from zero; 0 when den is 0.
qint64 scaled(qint64 num, qint64 den, int places);

// A scaled value as text with places decimals: (375, 1) gives "37.5", (-4, 1) "-0.4".
QString fixed(qint64 value, int places);

// A scaled value through a number mask: the mask's decimals, right-aligned to its width, so
// (375, "999.9") gives " 37.5". A value wider than the mask is shown whole.
QString masked(qint64 value, const QString& mask);

} // namespace numbertext
