#include "coursedata.h"

#include "forms/lookup/lookupdata.h"
#include "store/fields.h"

namespace coursedata {

namespace {

bool isphone(const QString& field) { return field == QLatin1String("phone") || field == QLatin1String("phone2"); }

} // namespace

added addconfig(store::tableset& s, const QString& course, const QString& name)
{
    const QString cfig = key::cfigname(name.trimmed().toUpper());
    if (cfig.trimmed().isEmpty())
        return added::failed;
    bool found = false;
    if (s.seek(QStringLiteral("coursecfig"), QStringLiteral("coursecfig"), key::coursecfig(course, cfig), &found) < 0)
        return added::failed;
    if (found)
        return added::exists;
    return s.append(QStringLiteral("coursecfig"), {{QStringLiteral("course"), course}, {QStringLiteral("cfigname"), cfig}}) > 0
               ? added::yes
               : added::failed;
}

QStringList configs(store::tableset& s, const QString& course)
{
    QStringList out;
    const auto rows = s.select(QStringLiteral("SELECT cfigname FROM coursecfig WHERE course = ? %1")
                                   .arg(store::tableset::orderby(QStringLiteral("coursecfig"), QStringLiteral("coursecfig"))),
                               {key::course(course)});
    for (const store::row& r : rows.value_or(std::vector<store::row>{}))
        out << key::cfigname(r.value(QStringLiteral("cfigname")).toString());
    return out;
}

added addtee(store::tableset& s, const QString& course, const QString& cfigname, const QString& color)
{
    const QString c = key::color(color.trimmed().toUpper());
    if (c.trimmed().isEmpty())
        return added::failed;
    const QString teekey = key::tee(course, cfigname, c);
    bool found = false;
    if (s.seek(QStringLiteral("tees"), QStringLiteral("crsslope"), teekey, &found) < 0)
        return added::failed;
    if (found)
        return added::exists;
    store::transaction t(s);
    if (!t.ok())
        return added::failed;
    const store::row id{{QStringLiteral("course"), course}, {QStringLiteral("cfigname"), cfigname}, {QStringLiteral("color"), c}};
    for (const char* side : {"1", "2"}) {
        store::row r = id;
        r.insert(QStringLiteral("side"), QString::fromLatin1(side));
        if (s.append(QStringLiteral("course"), r) <= 0)
            return added::failed;
    }
    if (s.append(QStringLiteral("tees"), id) <= 0)
        return added::failed;
    return t.commit() ? added::yes : added::failed;
}

std::vector<store::row> tees(store::tableset& s, const QString& course, const std::optional<QString>& cfigname)
{
    QString sql = QStringLiteral("SELECT * FROM tees WHERE course = ?");
    QVariantList binds{key::course(course)};
    if (cfigname) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(*cfigname);
    }
    sql += QLatin1Char(' ') + store::tableset::orderby(QStringLiteral("tees"), QStringLiteral("crsslope"));
    return s.select(sql, binds).value_or(std::vector<store::row>{});
}

QString maskof(const QString& field)
{
    if (isphone(field))
        return lookup::phonemask;
    if (field == QLatin1String("state"))
        return QStringLiteral("!!");
    if (field == QLatin1String("fees"))
        return QStringLiteral("999.99");
    if (field == QLatin1String("par") || field == QLatin1String("wpar"))
        return QStringLiteral("99");
    return {};
}

QVariant storedvalue(const QString& field, const QString& typed)
{
    if (isphone(field))
        return lookup::storephone(typed);
    if (field == QLatin1String("fees"))
        return typed.trimmed().toDouble();
    if (field == QLatin1String("par") || field == QLatin1String("wpar"))
        return typed.trimmed().toInt();
    return typed;
}

QString shownvalue(const QString& field, const QVariant& stored)
{
    if (isphone(field))
        return lookup::showphone(stored.toString());
    if (field == QLatin1String("fees"))
        return QString::number(stored.toDouble(), 'f', 2);
    return stored.toString().trimmed();
}

} // namespace coursedata
