// The settings file ploom.mem: created with the defaults, read over them, written whole.
#include "core/globals.h"
#include "core/install.h"
#include "core/settings.h"
#include "scripted.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Every saved setting by name, as text, so that tables of cases can name the one they check.
QString valueof(const QString& name)
{
    // The table is rebuilt from the live globals at each call, so a value asked for after
    // loadsettings() is the loaded one. Dates become ISO text, numbers plain decimals and the flag
    // "yes" or "no".
    const globals& g = globals::get();
    const QHash<QString, QString> all{
        {"zs_city", g.zs_city},
        {"zs_state", g.zs_state},
        {"zs_zip", g.zs_zip},
        {"zs_crslook", g.zs_crslook},
        {"zs_update", g.zs_update.toString(Qt::ISODate)},
        {"zs_lastlive", g.zs_lastlive.toString(Qt::ISODate)},
        {"zs_runcount", QString::number(g.zs_runcount)},
        {"zs_useimage", QString::number(g.zs_useimage)},
        {"zs_defplyr", g.zs_defplyr},
        {"zs_runmiles", g.zs_runmiles ? "yes" : "no"},
    };
    // An unknown name gives "?", which no row of damaged_data expects, so a misspelt name fails
    // instead of matching an empty setting.
    return all.value(name, QStringLiteral("?"));
}

// Same ISO form as valueof(), for the default dates that move with the calendar: today(-1) is
// yesterday.
QString today(int days) { return QDate::currentDate().addDays(days).toString(Qt::ISODate); }

} // namespace

// Each test works on a ploom.mem in a temporary folder of its own and on freshly reset globals,
// both prepared by init(). The fulldisk and cannotwrite tests then point zzlocal elsewhere, which
// path() does not follow.
class tst_settings : public QObject {
    Q_OBJECT
private slots:
    void init();
    void createdwithdefaults();
    void roundtrip();
    void damaged_data();
    void damaged();
    void cannotwrite();
    void fulldisk();

private:
    void writefile(const QByteArray& bytes)
    {
        // WriteOnly without Text empties the file first and translates nothing, so CR LF and
        // invalid bytes reach the reader exactly as a row gives them.
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString path() const { return m_dir->path() + QStringLiteral("/ploom.mem"); }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_settings::init()
{
    // Qt Test calls init() before each test function and each data row. Assigning the new folder
    // deletes the former one with its ploom.mem, so no file is there at the start.
    m_dir = std::make_unique<QTemporaryDir>();
    globals::get().reset();
    // Set after reset(), and with the slash at the end, because the file name is appended to it
    // directly.
    globals::get().zzlocal = m_dir->path() + QLatin1Char('/');
}

void tst_settings::createdwithdefaults()
{
    // No file exists yet, so this load has to create it and still report success.
    QVERIFY(loadsettings());
    QVERIFY(QFile::exists(path()));
    globals& g = globals::get();
    // Values unlike the defaults, so that the second load must really put back what the first one
    // wrote; a run count left at 9 would show that it did not.
    g.zs_city = QStringLiteral("ELSEWHERE");
    g.zs_runcount = 9;
    g.zs_update = QDate(2001, 1, 1);
    QVERIFY(loadsettings());
    QCOMPARE(valueof("zs_city"), QStringLiteral(PLOOM_DEFAULT_CITY));
    QCOMPARE(valueof("zs_state"), QStringLiteral(PLOOM_DEFAULT_STATE));
    QCOMPARE(valueof("zs_zip"), QStringLiteral(PLOOM_DEFAULT_ZIP));
    QCOMPARE(valueof("zs_crslook"), QStringLiteral("CITY"));
    QCOMPARE(valueof("zs_update"), today(-1));
    QCOMPARE(valueof("zs_lastlive"), today(10));
    QCOMPARE(valueof("zs_runcount"), QStringLiteral("0"));
    QCOMPARE(valueof("zs_useimage"), QStringLiteral("1"));
    QCOMPARE(valueof("zs_defplyr"), QString());
    QCOMPARE(valueof("zs_runmiles"), QStringLiteral("no"));
}

void tst_settings::roundtrip()
{
    // An old line that the save must replace, not append to.
    writefile("zs_unknown text left over from before\n");
    globals& g = globals::get();
    g.zs_city = QStringLiteral("ST. LOUIS  \\ N\nSIDE"); // blanks, a backslash, a line break: 19 of 20
    g.zs_state = QStringLiteral("MO");
    g.zs_zip = QStringLiteral("63101");
    g.zs_crslook = QStringLiteral("MILES");
    g.zs_update = QDate(2023, 2, 28);
    g.zs_lastlive = QDate(2024, 12, 31);
    g.zs_runcount = 41;
    g.zs_useimage = 0;
    g.zs_defplyr = QStringLiteral("000012");
    g.zs_runmiles = true;
    // The line break inside the city has to be escaped in the file; written raw, it would give a
    // twelfth line in the count below.
    QVERIFY(savesettings());

    QFile f(path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 11); // a heading and the ten settings, nothing left of the old file
    QVERIFY(lines.contains(QStringLiteral("zs_update date 2023-02-28")));
    QVERIFY(lines.contains(QStringLiteral("zs_runmiles yes/no yes")));

    // Copied first because g refers to the one set of globals that reset() clears.
    const QString city = g.zs_city;
    g.reset();
    g.zzlocal = m_dir->path() + QLatin1Char('/');
    QVERIFY(loadsettings());
    QCOMPARE(g.zs_city, city);
    QCOMPARE(g.zs_state, QStringLiteral("MO"));
    QCOMPARE(g.zs_zip, QStringLiteral("63101"));
    QCOMPARE(g.zs_crslook, QStringLiteral("MILES"));
    QCOMPARE(g.zs_update, QDate(2023, 2, 28));
    QCOMPARE(g.zs_lastlive, QDate(2024, 12, 31));
    QCOMPARE(g.zs_runcount, 41);
    QCOMPARE(g.zs_useimage, 0);
    QCOMPARE(g.zs_defplyr, QStringLiteral("000012"));
    QCOMPARE(g.zs_runmiles, true);
}

void tst_settings::damaged_data()
{
    // A row holds the bytes of the file, the one setting to look at, and its value as valueof()
    // words it.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    const QByteArray city = "zs_city text PARIS\n";
    QTest::newRow("good line among bad") << city + "%%% \x01\xff garbage\nzs_zip\n" << "zs_city" << "PARIS";
    QTest::newRow("cut-off line") << city + "zs_zip\n" << "zs_zip" << PLOOM_DEFAULT_ZIP;
    // The type word has to fit the setting: a 5 marked as text is refused and the count stays 0.
    QTest::newRow("number given as text") << city + "zs_runcount text 5\n" << "zs_runcount" << "0";
    QTest::newRow("number not a number") << city + "zs_runcount number five\n" << "zs_runcount" << "0";
    // The form is right but there is no month 13, so the default, yesterday, stays.
    QTest::newRow("impossible date") << city + "zs_update date 2024-13-45\n" << "zs_update" << today(-1);
    QTest::newRow("date given as number") << city + "zs_lastlive number 20240101\n" << "zs_lastlive" << today(10);
    QTest::newRow("yes/no neither") << city + "zs_runmiles yes/no maybe\n" << "zs_runmiles" << "no";
    // One unknown escape spoils the whole value; neither ROME nor ROMEq is kept.
    QTest::newRow("broken escape") << QByteArray("zs_city text ROME\\q\n") << "zs_city" << PLOOM_DEFAULT_CITY;
    // The unknown name is passed over and the line after it still counts.
    QTest::newRow("unknown name") << QByteArray("zs_colour text RED\nzs_state text TX\n") << "zs_state" << "TX";
    QTest::newRow("order that is none") << QByteArray("zs_crslook text BOGUS\n") << "zs_crslook" << "CITY";
    // Case is forgiven and the value is stored in capitals, while a word that is no order falls
    // back to CITY.
    QTest::newRow("order in lower case") << QByteArray("zs_crslook text zip\n") << "zs_crslook" << "ZIP";
    // The CR must go before the value is judged, or TX would be three characters and "2\r" no
    // number.
    QTest::newRow("CR LF lines") << QByteArray("zs_state text TX\r\nzs_useimage number 2\r\n") << "zs_useimage" << "2";
    // The same file serves two rows: the setting it names is taken, and one it leaves out keeps
    // its default.
    QTest::newRow("partial file") << QByteArray("zs_runcount number 7\n") << "zs_runcount" << "7";
    QTest::newRow("partial file, the rest") << QByteArray("zs_runcount number 7\n") << "zs_useimage" << "1";
    QTest::newRow("empty file") << QByteArray() << "zs_lastlive" << today(10);
    // A value wider than its setting is damaged.
    QTest::newRow("state too wide") << city + "zs_state text ILLINOIS\n" << "zs_state" << PLOOM_DEFAULT_STATE;
    QTest::newRow("ZIP of six") << city + "zs_zip text 627011\n" << "zs_zip" << PLOOM_DEFAULT_ZIP;
    QTest::newRow("city of 21") << QByteArray("zs_city text ") + QByteArray(21, 'A') + "\n" << "zs_city" << PLOOM_DEFAULT_CITY;
    QTest::newRow("city of a megabyte") << QByteArray("zs_city text ") + QByteArray(1 << 20, 'A') + "\n" << "zs_city"
                                        << PLOOM_DEFAULT_CITY;
    // Width counts characters, not bytes: 19 letters and one two-byte É make 21 bytes but 20
    // characters, which fit. The row of 21 letters does not.
    QTest::newRow("city of 20 characters") << QByteArray("zs_city text ") + QByteArray(19, 'A') + "\xC3\x89\n" << "zs_city"
                                           << QString(19, 'A') + QChar(0xC9);
    // Refused, not cut: the first six characters would be 000001, a different id.
    QTest::newRow("golfer id of seven") << city + "zs_defplyr text 0000012\n" << "zs_defplyr" << "";
}

void tst_settings::damaged()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QString, expected);
    writefile(file);
    // Damage is no failure: the load returns true in every row, and the setting is then checked on
    // its own.
    QVERIFY(loadsettings());
    QCOMPARE(valueof(name), expected);
}

void tst_settings::cannotwrite()
{
    // The parent folder does not exist either, so the file cannot be created, whatever rights the
    // user running the test has.
    globals::get().zzlocal = QStringLiteral("/nonexistent/parloom/");
    fixture::scripted boxes;
    // Queued ahead, one answer for the box of the failed save and one for that of the failed load.
    boxes.answer(messages::answer::ok).answer(messages::answer::ok);
    QVERIFY(!savesettings());
    QVERIFY(!loadsettings()); // missing, and cannot be created
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Settings"), QStringLiteral("Settings")}));
    QVERIFY(boxes.shown[0].text.contains(QStringLiteral("/nonexistent/parloom/ploom.mem")));
}

// A save is whole or does not happen: on a disk that is full the old file stays as it was.
void tst_settings::fulldisk()
{
    QTemporaryDir mnt;
    const QByteArray where = QFile::encodeName(mnt.path());
    // Mounting needs privileges that an ordinary user lacks, so the test is skipped there, not
    // failed.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
        QSKIP(qPrintable(QStringLiteral("a small filesystem cannot be mounted here (%1); run as root to test a full disk")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    // Declared after mnt and so destroyed before it: the filesystem is unmounted before the
    // temporary folder is removed, also when a QVERIFY returns early. MNT_DETACH works even while
    // a file on it is still open.
    struct unmount {
        QByteArray path;
        ~unmount() { ::umount2(path.constData(), MNT_DETACH); }
    } guard{where};
    globals& g = globals::get();
    g.zzlocal = mnt.path() + QLatin1Char('/');
    g.zs_defplyr = QStringLiteral("000012");
    QVERIFY(savesettings());
    QFile mem(g.zzlocal + "ploom.mem");
    QVERIFY(mem.open(QIODevice::ReadOnly));
    const QByteArray good = mem.readAll();
    // Closed here so that the same QFile can be opened again after the failed save.
    mem.close();
    QVERIFY(good.contains("zs_defplyr text 000012"));
    {
        // Fill what is left.
        const int fd = ::open(QFile::encodeName(g.zzlocal + "filler").constData(), O_WRONLY | O_CREAT, 0600);
        QVERIFY(fd >= 0);
        const QByteArray block(512, 'x');
        // A short write still counts as progress; the loop ends at the first call that stores
        // nothing.
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        ::close(fd);
    }
    // A changed value, so that a file rewritten in whole or in part would differ from the good
    // copy.
    g.zs_city = QStringLiteral("SOMEWHERE ELSE");
    fixture::scripted boxes;
    boxes.answer(messages::answer::ok);
    QVERIFY(!savesettings());
    QCOMPARE(boxes.titles(), QStringList{"Settings"});
    // The box has to carry the system's own reason, here the text for ENOSPC.
    QVERIFY2(boxes.shown[0].text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(boxes.shown[0].text));
    QVERIFY(mem.open(QIODevice::ReadOnly));
    QCOMPARE(mem.readAll(), good);
    mem.close();
    // Clears the golfer id from memory, so that the value checked below can only come from the
    // file.
    g.reset();
    g.zzlocal = mnt.path() + QLatin1Char('/');
    QVERIFY(loadsettings());
    QCOMPARE(g.zs_defplyr, QStringLiteral("000012"));
    // The failed save may leave no half-written helper file in the listing beside the two expected
    // ones.
    QCOMPARE(QDir(mnt.path()).entryList(QDir::Files), (QStringList{"filler", "ploom.mem"}));
}

QTEST_MAIN(tst_settings)
#include "tst_settings.moc"
