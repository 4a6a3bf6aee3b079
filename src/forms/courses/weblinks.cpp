/*
 * Builds the two kinds of web address from stored or typed text; part(), place() and addressline()
 * encode the pieces directions() joins, while website() lets through only http and https addresses
 * with a host.
 */
#include "weblinks.h"

#include "platform/web.h"
#include "store/fields.h"

namespace weblinks {

namespace {

QByteArray part(const QString& v) { return QUrl::toPercentEncoding(v.trimmed()); }

// The address line: its words encoded one by one, every blank written "+".
QByteArray addressline(const QString& v)
{
    QByteArrayList words;
    // Encoding each word before the join keeps a "+" typed in the address apart from the
    // separators: "12 Main St" gives "12+Main+St", a typed "+" gives "%2B".
    for (const QString& w : v.trimmed().split(QLatin1Char(' ')))
        words << QUrl::toPercentEncoding(w);
    return words.join('+');
}

QByteArray place(const QString& city, const QString& state, const QString& zip)
{
    return part(city) + "%2C+" + part(state) + '+' + part(zip);
}

} // namespace

QUrl directions(const QString& host, const origin& from, const store::row& course)
{
    namespace crs = fields::courseinfo;
    auto field = [&](const QString& name) { return course.value(name).toString(); };
    return platform::webaddress(host, "/dd_result.php?q1=" + place(from.city, from.state, from.zip) + "&q2=" +
                                          addressline(field(crs::addr1)) + "%2C+" + part(field(crs::city)) + '+' +
                                          part(field(crs::state)) + '+' + part(field(crs::zip)) + "&q3=&q4=&q5=");
}

std::optional<QUrl> website(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    const QUrl url(t.contains(QLatin1String("://")) ? t : QStringLiteral("http://") + t, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return std::nullopt;
    return url;
}

} // namespace weblinks
