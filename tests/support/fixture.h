#pragma once
// Small databases for tests: each lives in a temporary folder of its own.
#include "store/tableset.h"

#include <QTemporaryDir>
#include <functional>
#include <vector>

namespace fixture {

// A data folder with a database: empty tables (plus the one control record), or a copy of the
// shipped golfdata.dbc.
class database {
public:
    enum contents { empty, shipped };
    explicit database(contents c = empty);
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString path(const QString& name) const { return folder() + name; }

private:
    QTemporaryDir m_dir;
};

// Records every store error while it lives and declines each one (no retry), or retries a given
// number of times first, or lets decide say (it may free what was in the way before it retries).
class errors {
public:
    explicit errors(int retries = 0);
    explicit errors(std::function<bool(const store::error&)> decide);
    ~errors();
    std::vector<store::error> seen;
    int numberat(size_t i) const { return i < seen.size() ? seen[i].number : 0; }

private:
    int m_retries = 0;
    std::function<bool(const store::error&)> m_decide;
};

// A connection of another program that holds the whole database, as "BEGIN EXCLUSIVE" in the
// sqlite3 shell does, until it is released.
class exclusiveholder {
public:
    explicit exclusiveholder(const QString& container);
    ~exclusiveholder();
    exclusiveholder(const exclusiveholder&) = delete;
    exclusiveholder& operator=(const exclusiveholder&) = delete;
    bool holding() const { return m_holding; }
    void release();

private:
    QString m_name;
    bool m_holding = false;
};

// Inserts rows straight into a table, bypassing the forms (values normalised like append()).
qint64 put(store::tableset& s, const QString& table, const store::row& values);

} // namespace fixture
