#pragma once
// The driving-distance run of the setup form: for every course, the map service's printable
// directions page from the golfer's location, and the miles it gives stored in courseinfo.
#include "platform/webpage.h"
#include "store/tableset.h"

#include <QObject>
#include <QUrl>
#include <vector>

namespace distances {

constexpr double unknown = 9999; // the distance of a course whose page gave none

// Where the distances are measured from: the golfer's city, state and ZIP code.
struct origin {
    QString city, state, zip;
};

// The map page for one course: host + "/prnt.php?v3=0&&mvt=m&q2=" + the course's address +
// "&q1=" + the origin, the parts joined by "%20". Every part is trimmed and percent-encoded, so a
// blank is "%20" and "&" or "#" in an address cannot end or cut the query.
QUrl address(const QString& host, const origin& from, const store::row& course);

// The miles a page gives, to one decimal: the number before "mile" when "mile" stands within the 12
// characters after "Distance:" (0 when no number stands there), else unknown. A negative distance,
// or one wider than miles holds (9999.9), is unknown too.
double miles(const QString& page);

// The map service's host: the installation value, unless a test put its own server in its place
// ("" restores it).
QString host();
void sethost(const QString& h);

// One run over courseinfo in stored order, one request at a time. A failed request is tried once
// more; when that fails too the golfer is asked whether to go on (the course gets unknown) or
// abort. Each course's miles are one update of its record.
class run : public QObject {
    Q_OBJECT
public:
    enum class end { complete, aborted };

    // set must have courseinfo open; it outlives the run.
    run(store::tableset& set, const origin& from, QObject* parent = nullptr);

    void start();
    // Drops the request under way (that course keeps its distance) and writes nothing more;
    // ended() does not follow.
    void stop();
    bool running() const { return m_running; }

signals:
    void progress(const QString& course); // the course whose page is being fetched
    void ended(distances::run::end how);

private:
    struct course {
        qint64 recno;
        store::row fields;
    };
    void next();
    void fetched(const platform::page& p);
    bool write(double miles);
    void finish(end how);

    store::tableset& m_set;
    origin m_from;
    platform::pagefetch m_fetch;
    std::vector<course> m_courses;
    size_t m_at = 0;
    int m_try = 1;
    bool m_running = false;
};

} // namespace distances
