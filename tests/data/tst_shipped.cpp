// The shipped data: the rows of data/*.csv against the schema, and the invariants of the base
// courses and terms that the forms rely on, read from a copy of the shipped database.
#include "csv.h"
#include "fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

using store::row;

namespace {

// What is wrong with a text value for a field, "" when it fits. The store cuts an overlong text
// and reads a malformed number as 0 without a word, so the build would not notice.
QString misfit(const store::field& f, const QString& v)
{
    const auto matches = [&v](const QString& pattern) { return QRegularExpression(pattern).match(v).hasMatch(); };
    switch (f.type) {
    case store::ftype::padded:
    case store::ftype::text:
        return v.size() > f.width ? QStringLiteral("longer than %1").arg(f.width) : QString();
    case store::ftype::memo:
        return {};
    case store::ftype::integer:
        return v.isEmpty() || (matches(QStringLiteral("^-?\\d+$")) && v.size() <= f.width)
                   ? QString()
                   : QStringLiteral("not a whole number of at most %1 places").arg(f.width);
    case store::ftype::real: {
        const QString fraction =
            f.decimals > 0 ? QStringLiteral("(\\.\\d{1,%1})?").arg(f.decimals) : QString();
        return v.isEmpty() || (matches(QStringLiteral("^-?\\d+%1$").arg(fraction)) && v.size() <= f.width)
                   ? QString()
                   : QStringLiteral("not a number of width %1 with %2 decimals").arg(f.width).arg(f.decimals);
    }
    case store::ftype::logical:
        return v.isEmpty() || v == QLatin1String("0") || v == QLatin1String("1") ? QString()
                                                                                  : QStringLiteral("not 0 or 1");
    case store::ftype::date:
        return v.isEmpty() || QDate::fromString(v, Qt::ISODate).isValid() ? QString()
                                                                           : QStringLiteral("not YYYY-MM-DD");
    }
    return {};
}

QString text(const row& r, const char* name) { return r.value(QLatin1String(name)).toString(); }
double number(const row& r, const char* name) { return r.value(QLatin1String(name)).toDouble(); }
int hole(const row& r, const char* what, int n)
{
    return r.value(QStringLiteral("h%1%2").arg(n).arg(QLatin1String(what))).toInt();
}

} // namespace

class tst_shipped : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_set.valid()); }
    void cleanup() { QCOMPARE(m_errors.seen.size(), size_t(0)); }
    void textrows();
    void terms();
    void courses();
    void tees();
    void ninehole();

private:
    std::vector<row> rows(const QString& sql, const QVariantList& binds = {})
    {
        return m_set.select(sql, binds).value_or(std::vector<row>{}); // a failure is in m_errors
    }
    qint64 count(const QString& sql, const QVariantList& binds = {})
    {
        return m_set.scalar(sql, binds).value_or(QVariant(-1)).toLongLong();
    }

    fixture::errors m_errors;
    fixture::database m_db{fixture::database::shipped};
    store::tableset m_set{m_db.folder()};
};

// Read from the text itself: makedb passes over a file that names no table, and the store would
// silently cut or zero a value that does not fit its field.
void tst_shipped::textrows()
{
    const QDir dir(QStringLiteral(PLOOM_DATA_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.csv")}, QDir::Files);
    for (const char* needed : {"control", "courseinfo", "coursecfig", "tees", "course", "terminology"})
        QVERIFY2(files.contains(QLatin1String(needed) + QLatin1String(".csv")), needed);
    for (const QString& name : files) {
        const store::tabledef* t = store::table(QFileInfo(name).completeBaseName());
        QVERIFY2(t, qPrintable(name + QStringLiteral(" names no table")));
        QFile f(dir.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto lines = parsecsv(QString::fromUtf8(f.readAll()));
        QVERIFY2(!lines.empty(), qPrintable(name));
        std::vector<const store::field*> fields;
        for (const QString& h : lines.front()) {
            const store::field* fd = t->findfield(h);
            QVERIFY2(fd, qPrintable(name + QStringLiteral(": no field '") + h + QLatin1Char('\'')));
            QVERIFY2(std::find(fields.begin(), fields.end(), fd) == fields.end(),
                     qPrintable(name + QStringLiteral(": twice ") + h));
            fields.push_back(fd);
        }
        for (size_t r = 1; r < lines.size(); ++r) {
            const QString at = QStringLiteral("%1 row %2").arg(name).arg(r);
            QVERIFY2(size_t(lines[r].size()) == fields.size(),
                     qPrintable(at + QStringLiteral(": wrong number of fields")));
            for (size_t i = 0; i < fields.size(); ++i) {
                const QString problem = misfit(*fields[i], lines[r][qsizetype(i)]);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(at + QStringLiteral(", ") + fields[i]->name + QStringLiteral(": ") + problem));
            }
        }
    }
}

void tst_shipped::terms()
{
    const auto terms = rows(QStringLiteral("SELECT * FROM terminology"));
    QVERIFY(terms.size() >= 40);
    QStringList seen;
    int handicap = 0;
    for (const row& r : terms) {
        const QString term = text(r, "term").trimmed();
        QVERIFY2(!term.isEmpty() && !text(r, "desc").trimmed().isEmpty(), qPrintable(term));
        QVERIFY2(!seen.contains(term, Qt::CaseInsensitive), qPrintable(QStringLiteral("twice: ") + term));
        seen << term;
        // The printed handicap spread quotes the explanation of the first term that begins so.
        handicap += term.startsWith(QLatin1String("Golf Handicap"));
    }
    QCOMPARE(handicap, 1);
}

void tst_shipped::courses()
{
    const auto courses = rows(QStringLiteral("SELECT * FROM courseinfo"));
    QVERIFY(courses.size() >= 4);
    // New courses take the next counter value, which no base course may hold already.
    const qint64 counter = count(QStringLiteral("SELECT course FROM control"));
    const QRegularExpression id(QStringLiteral("^\\d{6}$")), phone(QStringLiteral("^\\d{10}.{0,8}$")),
        site(QStringLiteral("^https://([a-z0-9-]+\\.)+example\\.com(/\\S*)?$"));
    int configured = 0, nines = 0;
    for (const row& c : courses) {
        const QString course = text(c, "course");
        const QByteArray at = (course + QLatin1Char(' ') + text(c, "name")).toUtf8();
        const int holes = int(number(c, "holes")), config = int(number(c, "config"));
        QVERIFY2(id.match(course).hasMatch() && course.toLongLong() < counter, at);
        QVERIFY2(text(c, "plbase") == QLatin1String("PL"), at);
        QVERIFY2(holes == 9 || holes == 18, at);
        QVERIFY2(config == 1 || config == 2, at);
        QVERIFY2(int(number(c, "miles")) == 9999, at);
        QVERIFY2(phone.match(text(c, "phone")).hasMatch(), at);
        const QString phone2 = text(c, "phone2"), website = text(c, "website");
        QVERIFY2(phone2.isEmpty() || phone.match(phone2).hasMatch(), at);
        QVERIFY2(website.isEmpty() || site.match(website).hasMatch(), at);
        const qint64 cfigs = count(QStringLiteral("SELECT count(*) FROM coursecfig WHERE course = ?"), {course});
        QVERIFY2((config == 2) == (cfigs > 0), at);
        configured += config == 2;
        nines += holes == 9;
    }
    QVERIFY(configured > 0);
    QVERIFY(nines > 0);
}

void tst_shipped::tees()
{
    // Every course, and every configuration of a configured course, has tees to choose from.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM courseinfo i WHERE NOT EXISTS "
                                  "(SELECT 1 FROM tees t WHERE t.course = i.course)")),
             0);
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM coursecfig c WHERE NOT EXISTS "
                                  "(SELECT 1 FROM tees t WHERE t.course = c.course AND t.cfigname = c.cfigname)")),
             0);
    const auto tees = rows(QStringLiteral("SELECT t.*, i.config, i.par AS cpar, i.wpar AS cwpar FROM tees t "
                                          "LEFT JOIN courseinfo i ON i.course = t.course "
                                          "ORDER BY t.course, t.cfigname, t.rating"));
    QVERIFY(!tees.empty());
    // With exactly two rows for each tee below, no hole row belongs to no tee.
    QCOMPARE(count(QStringLiteral("SELECT count(*) FROM course")), qint64(2 * tees.size()));
    QList<int> indexes;
    for (int i = 1; i <= 18; ++i)
        indexes << i;
    QString group;
    int shorter = 0;
    for (const row& t : tees) {
        const QString course = text(t, "course"), cfig = text(t, "cfigname"), color = text(t, "color");
        const QByteArray at = QStringList{course, cfig.trimmed(), color.trimmed()}.join(QLatin1Char('/')).toUtf8();
        const int config = int(number(t, "config"));
        QVERIFY2(config == 1 || config == 2, at);
        if (config == 2)
            QVERIFY2(count(QStringLiteral("SELECT count(*) FROM coursecfig WHERE course = ? AND cfigname = ?"),
                           {course, cfig}) == 1,
                     at);
        else
            QVERIFY2(cfig == QString(20, QLatin1Char(' ')), at);

        const double rating = number(t, "rating"), wrating = number(t, "wrating");
        const double slope = number(t, "slope"), wslope = number(t, "wslope");
        QVERIFY2(rating > 55 && rating < 80 && wrating > rating && wrating < 80, at);
        QVERIFY2(slope >= 55 && slope <= 155 && wslope >= 55 && wslope <= 155, at);

        const auto sides = rows(QStringLiteral("SELECT * FROM course WHERE course = ? AND cfigname = ? AND color = ? "
                                               "ORDER BY side"),
                                {course, cfig, color});
        QVERIFY2(sides.size() == 2, at);
        QVERIFY2(text(sides[0], "side") == QLatin1String("1") && text(sides[1], "side") == QLatin1String("2"), at);
        int par = 0, yards = 0;
        QList<int> caps;
        for (const row& s : sides) {
            for (int n = 1; n <= 9; ++n) {
                QVERIFY2(hole(s, "par", n) >= 3 && hole(s, "par", n) <= 6, at);
                QVERIFY2(hole(s, "yards", n) >= 1 && hole(s, "yards", n) <= 999, at);
                par += hole(s, "par", n);
                yards += hole(s, "yards", n);
                caps << hole(s, "cap", n);
            }
        }
        std::sort(caps.begin(), caps.end());
        QVERIFY2(caps == indexes, at);
        // The forward tee carries the women's pars, every other tee the men's.
        QVERIFY2(par == int(number(t, color.trimmed() == QLatin1String("RED") ? "cwpar" : "cpar")), at);
        // Within a course and configuration (rows by rating), the higher-rated tee is the longer.
        if (group == course + cfig)
            QVERIFY2(yards > shorter, at);
        group = course + cfig;
        shorter = yards;
    }
}

// A nine-hole course ships its nine as side "1" and, as side "2", the same nine played a second
// time: the same pars and yards, each stroke index one higher (odd on the first time round, even
// on the second). A round on either side thus finds real hole data, and the course's par is
// twice the nine's.
void tst_shipped::ninehole()
{
    const auto sides = rows(QStringLiteral("SELECT c.* FROM course c JOIN courseinfo i ON i.course = c.course "
                                           "WHERE i.holes = 9 ORDER BY c.course, c.cfigname, c.color, c.side"));
    QVERIFY(!sides.empty());
    QCOMPARE(sides.size() % 2, size_t(0));
    for (size_t i = 0; i < sides.size(); i += 2) {
        const row &first = sides[i], &second = sides[i + 1];
        const QByteArray at = (text(first, "course") + QLatin1Char('/') + text(first, "color").trimmed()).toUtf8();
        QVERIFY2(text(first, "color") == text(second, "color") && text(second, "side") == QLatin1String("2"), at);
        for (int n = 1; n <= 9; ++n) {
            QVERIFY2(hole(second, "par", n) == hole(first, "par", n), at);
            QVERIFY2(hole(second, "yards", n) == hole(first, "yards", n), at);
            QVERIFY2(hole(second, "cap", n) == hole(first, "cap", n) + 1, at);
        }
    }
}

QTEST_GUILESS_MAIN(tst_shipped)
#include "tst_shipped.moc"
