#pragma once
// What the statistics windows share before they show: their private set of open tables and the
// golfer's name for their captions.
#include "store/tableset.h"

#include <memory>
#include <optional>

namespace statsdata {

// A private set over the data folder with the tables opened for shared use; null when the
// container or a table could not be opened (the store reported why).
std::unique_ptr<store::tableset> openset(const QStringList& tables);

// First and last name, each trimmed, joined by a blank; empty when the store failed, "" when the
// golfer is not on file.
std::optional<QString> fullname(store::tableset& s, const QString& player);

} // namespace statsdata
