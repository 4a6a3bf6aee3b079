/*
 * Reads and adds the configurations and tees of a course through a tableset the caller has opened,
 * and converts course fields between stored value and box text. The add functions bring the name
 * to upper case, seek it under its padded key and append only when nothing is found, so a
 * duplicate comes back as exists with nothing written. The field functions choose by field name
 * and have to agree with one another, as storedvalue() takes back the text that shownvalue() and
 * maskof() shaped.
 */
#include "coursedata.h"

#include "forms/lookup/lookupdata.h"
#include "store/fields.h"
#include "store/rows.h"

namespace coursedata {

namespace {

namespace crs = fields::courseinfo;
namespace cfg = fields::coursecfig;
namespace tees = fields::tees;

bool isphone(const QString& field) { return field == crs::phone || field == crs::phone2; }

} // namespace

added addconfig(store::tableset& s, const QString& course, const QString& name)
{
    const QString cfig = key::cfigname(name.trimmed().toUpper());
    // The key is padded to 20, so an empty name arrives here as blanks and has to be trimmed again
    // to be recognised.
    if (cfig.trimmed().isEmpty())
        return added::failed;
    bool found = false;
    if (s.seek(cfg::table, cfg::order::coursecfig, key::coursecfig(course, cfig), &found) < 0)
        return added::failed;
    if (found)
        return added::exists;
    return s.append(cfg::table, {{cfg::course, course}, {cfg::cfigname, cfig}}) > 0
               ? added::yes
               : added::failed;
}

QStringList configs(store::tableset& s, const QString& course)
{
    QStringList out;
    const auto rows = s.select(QStringLiteral("SELECT cfigname FROM coursecfig WHERE course = ? %1")
                                   .arg(store::tableset::orderby(cfg::table, cfg::order::coursecfig)),
                               {key::course(course)});
    // A failed select yields the same empty list as a course without configurations.
    for (const store::row& r : rows.value_or(std::vector<store::row>{}))
        out << key::cfigname(r.value(cfg::cfigname).toString());
    return out;
}

added addtee(store::tableset& s, const QString& course, const QString& cfigname, const QString& color)
{
    const QString c = key::color(color.trimmed().toUpper());
    if (c.trimmed().isEmpty())
        return added::failed;
    const QString teekey = key::tee(course, cfigname, c);
    bool found = false;
    if (s.seek(tees::table, tees::order::crsslope, teekey, &found) < 0)
        return added::failed;
    if (found)
        return added::exists;
    // The two hole rows and the tees row belong together, so each early return below leaves before
    // commit() and no partial tee is committed.
    store::transaction t(s);
    if (!t.ok())
        return added::failed;
    for (const bool back : {false, true}) {
        store::siderec side;
        side.course = course;
        side.cfigname = cfigname;
        side.color = c;
        side.back = back;
        if (store::append(s, side) <= 0)
            return added::failed;
    }
    if (s.append(tees::table, {{tees::course, course}, {tees::cfigname, cfigname}, {tees::color, c}}) <= 0)
        return added::failed;
    return t.commit() ? added::yes : added::failed;
}

std::vector<store::row> tees(store::tableset& s, const QString& course, const std::optional<QString>& cfigname)
{
    QString sql = QStringLiteral("SELECT * FROM tees WHERE course = ?");
    QVariantList binds{key::course(course)};
    // No value means the tees of all configurations, while a value of blanks is a real filter that
    // matches tees without one. The condition and its bind are added together to keep placeholders
    // and values in step.
    if (cfigname) {
        sql += QStringLiteral(" AND cfigname = ?");
        binds << key::cfigname(*cfigname);
    }
    sql += QLatin1Char(' ') + store::tableset::orderby(tees::table, tees::order::crsslope);
    return s.select(sql, binds).value_or(std::vector<store::row>{});
}

QString maskof(const QString& field)
{
    if (isphone(field))
        return lookup::phonemask;
    if (field == crs::state)
        return QStringLiteral("!!");
    if (field == crs::fees)
        return QStringLiteral("999.99");
    if (field == crs::par || field == crs::wpar)
        return QStringLiteral("99");
    return {};
}

QVariant storedvalue(const QString& field, const QString& typed)
{
    if (isphone(field))
        return lookup::storephone(typed);
    // Text that is no number converts to 0, so an emptied fees box stores 0; 25.50 is stored as
    // 25.5 and shown as 25.50 again.
    if (field == crs::fees)
        return typed.trimmed().toDouble();
    if (field == crs::par || field == crs::wpar)
        return typed.trimmed().toInt();
    return typed;
}

QString shownvalue(const QString& field, const QVariant& stored)
{
    if (isphone(field))
        return lookup::showphone(stored.toString());
    if (field == crs::fees)
        return QString::number(stored.toDouble(), 'f', 2);
    return stored.toString().trimmed();
}

bool isbase(const store::row& course) { return course.value(crs::plbase).toString().trimmed() == QLatin1String("PL"); }

} // namespace coursedata
