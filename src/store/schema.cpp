/*
 * Turns a line-based schema text into table definitions, builds the SQL that creates those tables
 * and their indexes, and brings values into the form their columns store. The built-in text is
 * parsed once, on the first call of tables(), and table() returns pointers into that one list.
 * sqltype() and normalize() must agree, since what normalize() returns has to be accepted by the
 * column sqltype() declares. Text is cut and padded by characters, not by UTF-16 units.
 */
#include "schema.h"
#include "tableset.h"
#include "decimal.h"

#include <QDate>
#include <algorithm>
#include <QFile>
#include <QRegularExpression>

// Resources of a static library must be registered by hand, outside any namespace.
static void initstoreresources() { Q_INIT_RESOURCE(store); }

namespace store {

// Width 6 with one decimal leaves 5 digits, so 10^5 - 1 = 99999, or 9999 when a minus sign takes a
// place. A width that leaves no digits skips the loop and gives 0.
qint64 field::largest(bool negative) const
{
    const int places = type == ftype::real ? decimals : 0;
    const int digits = width - (places > 0 ? 1 : 0) - (negative ? 1 : 0);
    qint64 most = 1;
    for (int i = 0; i < digits; ++i)
        most *= 10;
    return most - 1;
}

// The pointer leads into fields and is good only until that vector changes; nullptr means no such
// field.
const field* tabledef::findfield(QStringView n) const
{
    for (const auto& f : fields)
        if (f.name.compare(n, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

const order* tabledef::findorder(QStringView n) const
{
    for (const auto& o : orders)
        if (o.name.compare(n, Qt::CaseInsensitive) == 0)
            return &o;
    return nullptr;
}

static QString sqltype(const field& f)
{
    switch (f.type) {
    case ftype::integer:
    case ftype::logical:
        return QStringLiteral("INTEGER NOT NULL DEFAULT 0");
    case ftype::real:
        return QStringLiteral("REAL NOT NULL DEFAULT 0");
    // Dates alone may be NULL, which is how normalize() stores an empty or invalid date.
    case ftype::date:
        return QStringLiteral("TEXT");
    case ftype::padded:
        // The default is a full width of blanks, the value pad() makes of an empty text, so a row
        // inserted without this field compares equal to one given an empty value.
        return QStringLiteral("TEXT NOT NULL DEFAULT '%1'").arg(QString(f.width, QLatin1Char(' ')));
    case ftype::text:
    case ftype::memo:
        break;
    }
    return QStringLiteral("TEXT NOT NULL DEFAULT ''");
}

// Copies made with SELECT * rely on this column order: recno, the declared fields, deleted. The
// schema goes in as given, so the caller quotes it where needed; the table name is quoted here.
QString tabledef::createsql(const QString& schema, const QString& as) const
{
    QStringList cols{QStringLiteral("recno INTEGER PRIMARY KEY")};
    for (const auto& f : fields)
        cols << QStringLiteral("\"%1\" %2").arg(f.name, sqltype(f));
    cols << QStringLiteral("deleted INTEGER NOT NULL DEFAULT 0");
    return QStringLiteral("CREATE TABLE %1.\"%2\" (%3)").arg(schema, as, cols.join(QStringLiteral(", ")));
}

QString tabledef::selectlist() const
{
    QStringList cols;
    for (const auto& f : fields)
        cols << quoted(f.name);
    return cols.join(QStringLiteral(", "));
}

QString tabledef::createindexsql(const order& o, const QString& schema) const
{
    // The index covers the whole sort, which begins with the key, so it can serve both the
    // comparison and the ordering of a seek.
    return QStringLiteral("CREATE INDEX %1.\"%2\" ON \"%3\" (%4)").arg(schema, indexname(o), name, o.sort);
}

// Only the columns form the name: for a table card, "player, par WHERE par > 0" gives
// card_x_player_par. Indexes of one table must therefore differ in their columns, not just in
// their condition.
QString tabledef::furtherindexname(int i) const
{
    const qsizetype w = indexes[i].indexOf(QLatin1String(" WHERE "));
    QString cols = (w < 0 ? indexes[i] : indexes[i].left(w)).simplified();
    cols.replace(QLatin1String(", "), QLatin1String("_")).replace(QLatin1Char(','), QLatin1Char('_'));
    return name + QStringLiteral("_x_") + cols;
}

QString tabledef::createfurthersql(int i) const
{
    // "cols WHERE condition" makes a partial index.
    const qsizetype w = indexes[i].indexOf(QLatin1String(" WHERE "));
    const QString cols = w < 0 ? indexes[i] : indexes[i].left(w);
    const QString cond = w < 0 ? QString() : indexes[i].mid(w);
    return QStringLiteral("CREATE INDEX main.\"%1\" ON \"%2\" (%3)%4").arg(furtherindexname(i), name, cols, cond);
}

std::vector<std::pair<QString, QString>> tabledef::indexsql() const
{
    std::vector<std::pair<QString, QString>> out;
    for (const auto& o : orders)
        out.emplace_back(indexname(o), createindexsql(o));
    for (int i = 0; i < indexes.size(); ++i)
        out.emplace_back(furtherindexname(i), createfurthersql(i));
    return out;
}

QStringList tabledef::createallsql() const
{
    QStringList out{createsql()};
    for (const auto& [index, sql] : indexsql())
        out << sql;
    return out;
}

// Order, index and field lines belong to the last table line above them. On failure, out still
// holds what was parsed before the bad line.
bool parseschema(const QString& text, std::vector<tabledef>& out, QString* problem)
{
    out.clear();
    const QStringList lines = text.split(QLatin1Char('\n'));
    auto fail = [&](int n, const QString& why) {
        if (problem)
            *problem = QStringLiteral("line %1: %2").arg(n).arg(why);
        return false;
    };
    for (int n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // The keywords are tested before field lines, so a field cannot be named table, order or
        // index.
        if (line.startsWith(QLatin1String("table "))) {
            out.push_back(tabledef{line.mid(6).trimmed(), {}, {}, {}});
            continue;
        }
        if (out.empty())
            return fail(n + 1, QStringLiteral("field before any table"));
        tabledef& t = out.back();
        if (line.startsWith(QLatin1String("order "))) {
            QStringList parts = line.mid(6).split(QLatin1Char(';'));
            if (parts.size() < 2)
                return fail(n + 1, QStringLiteral("order needs a name and a key"));
            order o{parts[0].trimmed(), parts[1].trimmed(), parts.size() > 2 ? parts[2].trimmed() : QString()};
            if (o.sort.isEmpty())
                o.sort = o.key;
            // seek() takes the first row in sort order whose key is not below the wanted one; that
            // is the smallest such key only if the sort starts with the key.
            if (!o.sort.startsWith(o.key))
                return fail(n + 1, QStringLiteral("the sort must begin with the key"));
            t.orders.push_back(o);
            continue;
        }
        if (line.startsWith(QLatin1String("index "))) {
            t.indexes << line.mid(6).trimmed();
            continue;
        }
        const QStringList w = line.split(QRegularExpression(QStringLiteral("\\s+")));
        // The position of a letter is the value of its ftype, so P gives 0 (padded) and L gives 6
        // (logical). Letters and enumerators must stay in the same order.
        static const QString codes = QStringLiteral("PCMIRDL");
        if (w.size() < 2 || w[1].size() != 1 || !codes.contains(w[1]))
            return fail(n + 1, QStringLiteral("bad field line"));
        // A width or decimals that is not a number becomes 0, which the next check refuses for
        // padded and text fields.
        field f{w[0], ftype(codes.indexOf(w[1])), w.size() > 2 ? w[2].toInt() : 0, w.size() > 3 ? w[3].toInt() : 0};
        if ((f.type == ftype::padded || f.type == ftype::text) && f.width <= 0)
            return fail(n + 1, QStringLiteral("text needs a width"));
        t.fields.push_back(f);
    }
    return true;
}

const std::vector<tabledef>& tables()
{
    // A static local is built once, even with several threads, and is not changed afterwards, so
    // pointers to its tables and fields stay good until the program ends.
    static const std::vector<tabledef> all = [] {
        initstoreresources();
        std::vector<tabledef> t;
        QFile f(QStringLiteral(":/store/schema.txt"));
        QString problem;
        if (!f.open(QIODevice::ReadOnly) || !parseschema(QString::fromUtf8(f.readAll()), t, &problem))
            qFatal("built-in schema unreadable: %s", qPrintable(problem));
        return t;
    }();
    return all;
}

const tabledef* table(QStringView name)
{
    for (const auto& t : tables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// A pair is counted at its low half, so a letter followed by one pair has size 3 and counts 2. A
// lone surrogate counts as one here although cut() drops it, which is why pad() cuts before it
// counts.
qsizetype characters(QStringView s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (!(s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()))
            ++n;
    return n;
}

QString cut(QStringView s, qsizetype width)
{
    QString out;
    out.reserve(std::min(s.size(), 2 * width));
    for (qsizetype i = 0, n = 0; i < s.size() && n < width; ++i) {
        if (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            out += s[i];
            out += s[++i];
            ++n;
        } else if (!s[i].isSurrogate()) {
            out += s[i];
            ++n;
        }
    }
    return out;
}

// There are at most as many characters as units, so this width cuts nothing off and just lone
// surrogates go.
QString wellformed(QStringView s) { return cut(s, s.size()); }

QString pad(const QString& s, int width)
{
    QString out = cut(s, width);
    const qsizetype n = characters(out);
    return n < width ? out + QString(width - n, QLatin1Char(' ')) : out;
}

QVariant normalize(const field& f, const QVariant& v)
{
    switch (f.type) {
    case ftype::padded:
        return pad(v.toString(), f.width);
    // An empty text must stay text: a null QString binds as NULL, which the columns refuse.
    case ftype::text:
        return QString(cut(v.toString(), f.width) + QStringLiteral(""));
    case ftype::memo:
        return QString(wellformed(v.toString()) + QStringLiteral(""));
    case ftype::integer: {
        // Doubles take the same rounding as real fields instead of QVariant's own conversion.
        if (v.typeId() == QMetaType::Double)
            return qint64(decimal::round(v.toDouble(), 0));
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (ok || v.isNull())
            return n;
        // Text such as "128.0" or " 133 " is a number too.
        const double d = v.toString().trimmed().toDouble(&ok);
        // Text that is no number at all, the empty one included, is stored as 0.
        return ok ? qint64(decimal::round(d, 0)) : qint64(0);
    }
    case ftype::logical:
        return v.toBool() ? 1 : 0;
    case ftype::real:
        return decimal::round(v.toDouble(), f.decimals);
    case ftype::date: {
        // A null QString binds as NULL; text that is not an ISO date ends the same way below.
        if (v.isNull())
            return QVariant(QMetaType(QMetaType::QString));
        const QDate d = v.typeId() == QMetaType::QDate ? v.toDate() : QDate::fromString(v.toString(), Qt::ISODate);
        return d.isValid() ? QVariant(d.toString(Qt::ISODate)) : QVariant(QMetaType(QMetaType::QString));
    }
    }
    return v;
}

} // namespace store
