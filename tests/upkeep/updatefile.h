#pragma once
// Writes course update files as the update program leaves them: a SQLite file NAME.dbf holding one
// table NAME (newcourse.dbf holds newcourse).
#include "store/tableset.h"

#include <QStringList>
#include <vector>

namespace fixture {

// columns empty: the table has the fields of our table like, with recno and deleted, as the store
// writes free tables. Otherwise exactly the columns given, without types. Values are written as
// given, unpadded and unrounded. Replaces an older file.
bool writeupdate(const QString& path, const QString& like, const std::vector<store::row>& rows,
                 const QStringList& columns = {});

} // namespace fixture
