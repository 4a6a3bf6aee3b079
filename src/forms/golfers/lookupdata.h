#pragma once
// What the lookup windows compute, apart from their widgets.
#include "store/tableset.h"

#include <QStringList>

namespace lookup {

// The names of a table's index orders in upper case, in the table's own order of them.
QStringList ordernames(const QString& table);

// The key a search text stands for in an order: a number for an order on a numeric field (text
// that is no number counts as 0), else the trimmed text in upper case.
QVariant searchkey(const QString& table, const QString& order, const QString& text);

// Numbers every visible golfer 1, 2, 3, ... in sortrec, in the given order of player. One
// statement, so the numbering is never left half done.
bool renumbersortrec(store::tableset& s, const QString& order);

// A stored value shown through a mask whose literal characters are not stored ("9", "X", "!",
// "A" and "#" take a character each): "5551234567" through "(999) 999-9999" is "(555) 123-4567".
// An empty value shows empty.
QString showmasked(const QString& stored, const QString& mask);
// The other way: the characters typed at the mask's places, without its literals, trailing
// blanks dropped. "(555) 123-4567x12" through "(999) 999-9999XXXXXXXX" is "5551234567x12".
QString unmasked(const QString& shown, const QString& mask);

} // namespace lookup
