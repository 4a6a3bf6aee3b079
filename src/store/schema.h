#pragma once
// The tables of the database as data/schema.txt declares them.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace store {

enum class ftype { padded, text, memo, integer, real, date, logical };

struct field {
    QString name;
    ftype type = ftype::text;
    int width = 0;
    int decimals = 0;

    // The largest magnitude a number field holds, counted in its last decimal (99999 for 9999.9):
    // the point takes a place of the width, and so does a minus sign when negative.
    qint64 largest(bool negative = false) const;
};

struct order {
    QString name;
    QString key;  // the expression a seek compares with
    QString sort; // the ORDER BY it gives (recno appended)
};

struct tabledef {
    QString name;
    std::vector<field> fields;
    std::vector<order> orders;
    QStringList indexes; // further indexes: column lists

    const field* findfield(QStringView name) const;
    const order* findorder(QStringView name) const;
    // CREATE TABLE for this table under another name and schema, e.g. a free table.
    QString createsql(const QString& schema, const QString& as) const;
    QString createsql() const { return createsql(QStringLiteral("main"), name); }
    QString indexname(const order& o) const { return name + QLatin1Char('_') + o.name; }
    QString createindexsql(const order& o, const QString& schema = QStringLiteral("main")) const;
    // A further index is named after its columns ("scoredet_x_player_par_strokes_putts"), so a file
    // made by an older build is told what it lacks whatever was declared before or after.
    QString furtherindexname(int i) const;
    QString createfurthersql(int i) const;
    // Every index this table's file should hold: name -> CREATE INDEX.
    std::vector<std::pair<QString, QString>> indexsql() const;
    QStringList createallsql() const; // table and every index
    // Every field in its order, quoted, for the column list of a SELECT (a copy of the table's fields).
    QString selectlist() const;
};

// Every table of the container, in declaration order.
const std::vector<tabledef>& tables();
const tabledef* table(QStringView name);

// Parses schema text; returns false and a message on the first bad line.
bool parseschema(const QString& text, std::vector<tabledef>& out, QString* problem);

// A value as the field stores it: padded or cut text, rounded numbers, ISO dates, 0/1.
QVariant normalize(const field& f, const QVariant& v);
// Text padded with blanks (or cut) to width: the form in which keys compare.
QString pad(const QString& s, int width);

// Widths count characters, as SQLite's length() does: a character outside the Basic Multilingual
// Plane (a surrogate pair in UTF-16) is one and is never cut in half. A lone surrogate, which no
// UTF-8 can hold, is dropped.
qsizetype characters(QStringView s);
QString wellformed(QStringView s);
// The first width characters of s, well formed.
QString cut(QStringView s, qsizetype width);

} // namespace store
