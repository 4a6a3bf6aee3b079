/*
 * Asks a map page for the distance from the golfer to each course and stores it in the course's
 * record. run::start() reads the list, next() requests one page, and fetched() takes the answer,
 * writes the miles and calls next() again, so one request is under way at a time. m_at is the
 * course in hand and moves on only after its write. finish() reports completion or an abort
 * through ended, while stop() ends the run without that signal.
 */
#include "distances.h"
#include "errors/messages.h"
#include "core/install.h"
#include "platform/web.h"
#include "store/decimal.h"
#include "store/fields.h"
#include "store/schema.h"

#include <QRegularExpression>
#include <cmath>

namespace distances {

namespace ci = fields::courseinfo;

namespace {

// Encoding keeps characters of an address from ending the query value early: "A&B" becomes
// "A%26B". The result goes into the address as it is and must not be encoded again.
QByteArray part(const QVariant& v) { return QUrl::toPercentEncoding(v.toString().trimmed()); }

QString& hostoverride()
{
    static QString h;
    return h;
}

// The number a text begins with, as a golfer would read it: "12.3 " gives 12.3, "abc" gives 0.
double leadingnumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = number.match(text);
    return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

} // namespace

// q2 carries the course and q1 the starting point; the parts of each are joined by spaces already
// written as %20.
QUrl address(const QString& host, const origin& from, const store::row& course)
{
    auto field = [&](const QString& name) { return part(course.value(name)); };
    return platform::webaddress(host, "/prnt.php?v3=0&&mvt=m&q2=" + field(ci::addr1) + "%20" + field(ci::city) + "%20" +
                                          field(ci::state) + "%20" + field(ci::zip) + "&q1=" + part(from.city) + "%20" +
                                          part(from.state) + "%20" + part(from.zip));
}

double miles(const QString& page)
{
    static const QString label = QStringLiteral("Distance:");
    const qsizetype at = page.indexOf(label);
    if (at < 0)
        return unknown;
    // Only the 12 characters after the label are searched, so a "mile" further down the page does
    // not count. From "Distance: 12.3 miles" the text before "mile" is " 12.3 ", trimmed because
    // the number must stand at the very start.
    const QString after = page.mid(at + label.size(), 12);
    const qsizetype mile = after.indexOf(QLatin1String("mile"));
    if (mile < 0)
        return unknown;
    // Judged as stored, to the field's decimal: 9999.95 would be 10000.0, which it cannot hold.
    const store::field& f = *store::table(ci::table)->findfield(ci::miles);
    const double m = leadingnumber(after.left(mile).trimmed());
    const double stored = decimal::round(m, f.decimals);
    // The limit is compared in units of the last decimal: 9999.9 with one decimal scales to 99999,
    // and std::round removes the binary error of the multiplication.
    return m < 0 || std::round(stored * std::pow(10.0, f.decimals)) > double(f.largest()) ? unknown : stored;
}

// An empty override means the built-in host, so sethost() with an empty string goes back to it.
QString host() { return hostoverride().isEmpty() ? QStringLiteral(PLOOM_MAP_HOST) : hostoverride(); }
void sethost(const QString& h) { hostoverride() = h; }

run::run(store::tableset& set, const origin& from, QObject* parent) : QObject(parent), m_set(set), m_from(from)
{
    connect(&m_fetch, &platform::pagefetch::done, this, &run::fetched);
}

// With no courses, or when the query fails, ended is emitted before start() returns, so connect to
// it first.
void run::start()
{
    m_running = true;
    m_courses.clear();
    m_at = 0;
    const auto rows =
        m_set.select(QStringLiteral("SELECT recno, name, addr1, city, state, zip FROM courseinfo ORDER BY recno"));
    if (!rows) {
        finish(end::aborted);
        return;
    }
    for (const store::row& r : *rows)
        m_courses.push_back({r.value(fields::recno).toLongLong(), r});
    next();
}

void run::stop()
{
    // Cleared before the cancel, so that a page still reported finds the run stopped and is
    // ignored.
    m_running = false;
    m_fetch.cancel();
}

void run::next()
{
    if (!m_running)
        return;
    if (m_at >= m_courses.size()) {
        finish(end::complete);
        return;
    }
    m_try = 1;
    const store::row& c = m_courses[m_at].fields;
    emit progress(c.value(ci::name).toString().trimmed());
    m_fetch.get(address(host(), m_from, c));
}

void run::fetched(const platform::page& p)
{
    if (!m_running)
        return;
    const course& c = m_courses[m_at];
    const QString name = c.fields.value(ci::name).toString().trimmed();
    if (!p.ok) {
        // The first failure is retried silently with the same address; only the second one asks
        // the user. next() sets the count back to 1 for each course.
        if (m_try == 1) {
            m_try = 2;
            m_fetch.get(address(host(), m_from, c.fields));
            return;
        }
        const bool goon = messages::offer(
            QStringLiteral("Could not determine distance to: ") + name +
                QStringLiteral("\n\nMake sure you have an internet connection.\n"
                               "Make sure your firewall allows this program access.\n"
                               "Make sure the address is correct and retry 'Set driving distance' again.\n\n"
                               "Continue setting distances for the remaining courses?"),
            QStringLiteral("Course distance error"));
        // stop() may have been called while the question was open.
        if (!m_running)
            return;
        if (!goon) {
            finish(end::aborted);
            return;
        }
        if (!write(unknown))
            return;
    } else {
        // A page that arrived but names no usable distance stores "unknown" without a question.
        if (!write(miles(QString::fromUtf8(p.body))))
            return;
    }
    ++m_at;
    next();
}

// A write the store could not make (the error handler has spoken) ends the run as aborted, so it
// is never reported complete.
bool run::write(double value)
{
    // On false the run has already been finished, so the caller must return at once and not go on
    // to next().
    if (m_set.update(ci::table, m_courses[m_at].recno, {{ci::miles, value}}))
        return true;
    finish(end::aborted);
    return false;
}

void run::finish(end how)
{
    // Cleared before the signal, so that a receiver finds the run already over.
    m_running = false;
    emit ended(how);
}

} // namespace distances
