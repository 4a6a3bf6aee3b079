#pragma once
// What the score card form works out, without a window: its choices (golfer, course,
// configuration, tee, as ids, the same as the post-round wizard's), the strokes a golfer
// receives on each hole, and the card it hands to the printed layouts.
#include "forms/posting/postchoices.h"
#include "handicap/tables.h"
#include "reports/scorecard.h"

#include <array>
#include <memory>
#include <optional>

namespace cards {

// A course handicap handed out one stroke at a time to stroke index 1, 2, ... 18 and round again:
// counter s - 1 holds minus the strokes on the hole of stroke index s. A course handicap of 0 or
// below gives none.
std::array<int, 18> strokecounters(int coursehandicap);

// The card's stroke table: row N - 1 holds hole N in column 0 and hole N + 9 in column 1, each 0
// or minus the strokes received there. A stroke index outside 1 to 18 (0: the holes were never
// entered) gives no stroke; a nine-hole course gets none on holes 10 to 18.
using strokegrid = std::array<std::array<int, 2>, 9>;
strokegrid sp_na(const std::array<int, 18>& strokeindexes, int coursehandicap, int courseholes);

// "Equitable Stroke Control Max: " and the limit for a golfer who uses it, "" otherwise.
QString sp_esc(const golferrow& g, const QString& limit);

// The opening: the tables opened in s when not open yet, the golfers and courses loaded, the
// golfer passed in chosen (else the default golfer) and, when one was passed, the golfer's home
// course. Empty when a table could not be opened (the store has reported why).
std::unique_ptr<posting::postchoices> load(store::tableset& s, const QString& crslook, const QString& defplyr,
                                           const QString& player);

// The hole data of the chosen tee, read from the tee's own configuration: zeros without a tee.
// Empty when the store failed.
std::optional<handicap::card> holes(store::tableset& s, const posting::postchoices& c);

// Everything the printed card shows. Empty when the store failed.
std::optional<reports::scorecardinfo> card(store::tableset& s, const posting::postchoices& c);

} // namespace cards
