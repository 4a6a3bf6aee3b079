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

// Phones are stored without the literal characters of their mask: ten digits, then up to eight
// characters of any kind.
inline const QString phonemask = QStringLiteral("(999) 999-9999XXXXXXXX");
QString showphone(const QString& stored); // "5550104653" shows "(555) 010-4653"
QString storephone(const QString& shown); // and back, trailing blanks dropped

} // namespace lookup
