// The global error handler: its log entry, its boxes, the retry of a lock conflict.
#include "errors/poserror.h"
#include "errors/routine.h"
#include "fixture.h"
#include "scripted.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using messages::answer;

namespace {

// The line that closes a log entry; tworeports() also splits the log on it.
const QString equals(50, QLatin1Char('='));

// The scripted service, with something to do while a box is up (release a lock, raise an error).
class scriptedwith : public fixture::scripted {
public:
    // Runs before the next box is answered, and for that one box only.
    std::function<void()> onshow;
    messages::answer show(const messages::box& b) override
    {
        // The callback is taken out of the member before it is called, so a box that came up while
        // it runs would not start it again.
        if (auto f = std::exchange(onshow, nullptr))
            f();
        return scripted::show(b);
    }
};

// Holds a table's lock file the way another program would.
class otherprogram {
public:
    // flock() locks belong to the open file description, not to the process, so this separate
    // open() conflicts with the code under test just as another program's would. For the table
    // "player" the file is player.lck in the folder, created if absent. LOCK_NB keeps the test
    // from hanging on a lock already held.
    otherprogram(const QString& folder, const QString& table)
        : m_fd(::open(QFile::encodeName(folder + table + QStringLiteral(".lck")).constData(), O_RDWR | O_CREAT, 0666))
    {
        ::flock(m_fd, LOCK_EX | LOCK_NB);
    }
    ~otherprogram() { release(); }
    // Closing the descriptor drops the lock. The reset to -1 makes a second call do nothing, which
    // matters because the destructor calls this again after a test has released early, when the
    // number could already belong to another file.
    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd;
};

} // namespace

// Each test scripts the answers to the boxes it expects, raises an error through store::report()
// or a tableset, and then compares three traces: the boxes shown, the text of plerror.log, and the
// exit codes in m_ended. Qt Test calls init() and cleanup() around each test function and each
// data row, so none of these carry over.
class tst_poserror : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void mainlevelnotable();
    void deeperwithtable();
    void tworeports();
    void dispatch_data();
    void dispatch();
    void retryyes();
    void retryno();
    void continueno();
    void missingdatabase();
    void unwritablelog();
    void raisedunderitsownbox();

private:
    // Gives an empty string when no log was written. The file is opened without text translation,
    // so the "\r\n" line ends stay visible to the comparisons.
    QString log() const
    {
        QFile f(m_local + QStringLiteral("/plerror.log"));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Replaced in init(), which deletes the previous folder along with its log.
    std::unique_ptr<QTemporaryDir> m_localdir;
    QString m_local; // the program folder, without its closing "/"
    // Carries its closing "/", unlike m_local.
    QString m_data;
    // Exit codes the handler passed to the end callback. Empty means the program was allowed to go
    // on.
    std::vector<int> m_ended;
};

void tst_poserror::init()
{
    m_localdir = std::make_unique<QTemporaryDir>();
    m_local = m_localdir->path();
    m_data = QStringLiteral("/srv/golf/data/");
    m_ended.clear();
    errors::environment env;
    // A fixed clock lets the whole log entry be compared; it appears there as 03/07/24 and
    // 09:05:03.
    env.now = [] { return QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3)); };
    env.computer = QStringLiteral("GOLFPC");
    env.login = QStringLiteral("pat");
    // The paths are callbacks that read the members when called, so a test can change m_data or
    // m_local after init() and the handler sees the new value.
    env.datapath = [this] { return m_data; };
    env.localpath = [this] { return m_local + QLatin1Char('/'); };
    env.supportphone = QStringLiteral("(555) 123-0000");
    // Records the code and returns, so the test process survives what would end the real program.
    env.end = [this](int code) { m_ended.push_back(code); };
    errors::install(env);
}

void tst_poserror::cleanup() { errors::remove(); }

void tst_poserror::mainlevelnotable()
{
    fixture::scripted boxes;
    boxes.answer(answer::ok).answer(answer::yes);
    // The name stays on the calling chain for as long as this object lives.
    errors::routine top("main");
    // Captured once and used for both the report and the expected text, so edits above do not
    // break the line number.
    const auto where = std::source_location::current();
    // A result of false tells the caller not to run the failed statement again.
    QVERIFY(!store::report({2001, QStringLiteral("Syntax error."), QStringLiteral("SELECT nothing"), {}, 0, where}));

    const QString line = QString::number(where.line());
    // The full entry is compared, so the order of fields, the "\r\n" ends, the space after an
    // empty "Alias:" and the closing line are all fixed here. With only "main" open the level is 1
    // and the chain lists no names, since the running routine is not its own caller.
    QCOMPARE(log(), QStringLiteral("Parloom workstation settings\r\n"
                                   "Date: 03/07/24 Time: 09:05:03\r\n"
                                   "Network Id: GOLFPC # pat\r\n"
                                   "Database path: /srv/golf/data/\r\n"
                                   "Local path: ") +
                        m_local +
                        QStringLiteral("/\r\n"
                                       "Description: Syntax error.\r\n"
                                       "Error # 2001, Program level: 1\r\n"
                                       "Calling chain:\r\n"
                                       "Line # ") +
                        line +
                        QStringLiteral("\r\n"
                                       "Code: SELECT nothing\r\n"
                                       "Alias: \r\n"
                                       "\r\n") +
                        equals + QStringLiteral("\r\n"));
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Error!"), QStringLiteral("Continue Executing?")}));
    QCOMPARE(boxes.shown[0].type, messages::kind::exclamation);
    // The box repeats the entry from the description on, with "\n" for line ends and without the
    // workstation lines or the "Description:" label, and adds the support text.
    QCOMPARE(boxes.shown[0].text, QStringLiteral("Syntax error.\n\nError # 2001, Program level: 1\nCalling chain:\nLine # ") +
                                      line +
                                      QStringLiteral("\nCode: SELECT nothing\nAlias: \n\n"
                                                     "Report error to your system administrator.\n"
                                                     "For support, call: (555) 123-0000"));
    QCOMPARE(boxes.shown[1].type, messages::kind::confirm);
    QCOMPARE(boxes.shown[1].text, QStringLiteral("Continue?"));
    QVERIFY(m_ended.empty());
}

void tst_poserror::deeperwithtable()
{
    fixture::scripted boxes;
    boxes.answer(answer::ok).answer(answer::yes);
    errors::routine top("main");
    {
        errors::routine a("playerlookup.init");
        errors::routine b("playerlookup.opentables");
        // Reported inside the block while three routines are open: main, init and opentables.
        store::report({2001, QStringLiteral("Field 'x' does not exist."), QStringLiteral("UPDATE main.player SET x = ?"),
                       QStringLiteral("player"), 12, std::source_location::current()});
    }
    const QStringList lines = log().split(QStringLiteral("\r\n"));
    const int at = lines.indexOf(QStringLiteral("Calling chain:"));
    // Also guards the index at - 1 below.
    QVERIFY(at > 0);
    QCOMPARE(lines[at - 1], QStringLiteral("Error # 2001, Program level: 3"));
    // The callers follow from the nearest outwards. The routine that failed,
    // playerlookup.opentables, counts towards level 3 but is not listed.
    QCOMPARE(lines[at + 1], QStringLiteral("playerlookup.init"));
    QCOMPARE(lines[at + 2], QStringLiteral("main"));
    QVERIFY(lines[at + 3].startsWith(QStringLiteral("Line # ")));
    QCOMPARE(lines[at + 4], QStringLiteral("Code: UPDATE main.player SET x = ?"));
    QCOMPARE(lines[at + 5], QStringLiteral("Alias: player, record # 12"));
    QVERIFY(boxes.shown[0].text.contains(QStringLiteral("Calling chain:\nplayerlookup.init\nmain\nLine # ")));

    // Leaving the routines takes them off the chain.
    boxes.answer(answer::ok).answer(answer::yes);
    // Only "main" is left open, so the level falls from 3 to 1 and the line number follows the
    // heading directly. The log now holds both entries, hence the search for a text that only the
    // second can match.
    store::report({2001, QStringLiteral("again"), {}, {}, 0, std::source_location::current()});
    QVERIFY(log().contains(QStringLiteral("Error # 2001, Program level: 1\r\nCalling chain:\r\nLine # ")));
}

void tst_poserror::tworeports()
{
    fixture::scripted boxes;
    // Two answers per report: OK to the error, Yes to going on.
    boxes.answer(answer::ok).answer(answer::yes).answer(answer::ok).answer(answer::yes);
    store::report({2001, QStringLiteral("first"), {}, {}, 0, std::source_location::current()});
    store::report({2002, QStringLiteral("second"), {}, {}, 0, std::source_location::current()});
    const QStringList entries = log().split(equals + QStringLiteral("\r\n"));
    // Two closing lines cut the text into three parts, the last one empty. That shows the second
    // report was appended and that nothing follows its closing line.
    QCOMPARE(entries.size(), 3);
    QVERIFY(entries[0].contains(QStringLiteral("Description: first\r\n")));
    QVERIFY(entries[1].startsWith(QStringLiteral("Parloom workstation settings\r\n")));
    QVERIFY(entries[1].contains(QStringLiteral("Description: second\r\n")));
    QVERIFY(entries[2].isEmpty());
}

// Numbers 108, 109 and 130 offer a retry, the last two under the same title. Numbers 3 and 1 are
// reported as ordinary errors.
void tst_poserror::dispatch_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("closing");
    QTest::newRow("file lock") << 108 << "Retry file lock!" << "Try lock again?";
    QTest::newRow("record lock") << 109 << "Retry record lock!" << "Try lock again?";
    QTest::newRow("record not locked") << 130 << "Retry record lock!" << "Try lock again?";
    QTest::newRow("in use here") << 3 << "Error!" << "For support, call: (555) 123-0000";
    QTest::newRow("missing table") << 1 << "Error!" << "For support, call: (555) 123-0000";
}

void tst_poserror::dispatch()
{
    QFETCH(int, number);
    QFETCH(QString, title);
    QFETCH(QString, closing);
    fixture::database db;
    m_data = db.folder(); // golfdata.dbc is there: a missing table is an ordinary error
    fixture::scripted boxes;
    // The test tells lock conflicts from ordinary errors by number > 100: the first are answered
    // No, the others OK. Both then reach the question whether to continue, answered Yes.
    boxes.answer(number > 100 ? answer::no : answer::ok).answer(answer::yes);
    QVERIFY(!store::report({number, QStringLiteral("trouble"), {}, {}, 0, std::source_location::current()}));
    QCOMPARE(boxes.titles(), (QStringList{title, QStringLiteral("Continue Executing?")}));
    QVERIFY(boxes.shown[0].text.startsWith(QStringLiteral("trouble\n\n")));
    // For 108 the text must end in "Try lock again?" alone; for 3 the line about the system
    // administrator comes before the phone number.
    QVERIFY(boxes.shown[0].text.endsWith(QStringLiteral("\n\n") + (number > 100 ? closing : QStringLiteral("Report error to your system administrator.\n") + closing)));
    // The comma is part of the search so that "Error # 1," cannot match an entry for 108, 109 or
    // 130.
    QCOMPARE(log().count(QStringLiteral("Error # %1,").arg(number)), 1);
    QVERIFY(m_ended.empty());
}

void tst_poserror::retryyes()
{
    fixture::database db;
    store::tableset s(db.folder());
    // The lock must be held before open() is called, or there would be no conflict to retry.
    otherprogram other(db.folder(), QStringLiteral("player"));
    scriptedwith boxes;
    // The lock goes away while the question is on screen, so the Yes that follows meets a free
    // table.
    boxes.onshow = [&] { other.release(); };
    boxes.answer(answer::yes);
    QVERIFY(s.open(QStringLiteral("player"))); // the failed open ran again and now succeeds
    QCOMPARE(boxes.titles(), QStringList{QStringLiteral("Retry file lock!")});
    QVERIFY(boxes.shown[0].text.contains(QStringLiteral("\nCode: USE player\nAlias: player, record # 0\n\nTry lock again?")));
    // A conflict solved by retrying leaves no trace in the log.
    QVERIFY(!QFile::exists(m_local + QStringLiteral("/plerror.log")));
}

void tst_poserror::retryno()
{
    fixture::database db;
    store::tableset s(db.folder());
    otherprogram other(db.folder(), QStringLiteral("player"));
    fixture::scripted boxes;
    // Yes runs the open again against the lock still held, No gives up, and the last Yes answers
    // the question about continuing.
    boxes.answer(answer::yes).answer(answer::no).answer(answer::yes);
    QVERIFY(!s.open(QStringLiteral("player")));
    // Yes while the lock is still held asks again; No logs once and asks whether to go on.
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Retry file lock!"), QStringLiteral("Retry file lock!"),
                                          QStringLiteral("Continue Executing?")}));
    // Two retry boxes but one entry: the log is written when the user gives up, not at each
    // attempt.
    QCOMPARE(log().count(QStringLiteral("Error # 108, Program level: 1\r\n")), 1);
    QVERIFY(log().contains(QStringLiteral("Code: USE player\r\n")));
    QVERIFY(m_ended.empty());
}

void tst_poserror::continueno()
{
    fixture::scripted boxes;
    boxes.answer(answer::ok).answer(answer::no);
    store::report({2001, QStringLiteral("trouble"), {}, {}, 0, std::source_location::current()});
    // Answering No to "Continue?" ends the program with code 1, after the error has been logged.
    QCOMPARE(m_ended, std::vector<int>{1});
    QCOMPARE(log().count(QStringLiteral("Error # 2001")), 1);
}

void tst_poserror::missingdatabase()
{
    QTemporaryDir empty;
    // The folder exists but holds no golfdata.dbc. That separates this case from the row for
    // number 1 in dispatch_data(), where the database is present and the user may continue.
    m_data = empty.path() + QLatin1Char('/');
    fixture::scripted boxes;
    boxes.answer(answer::ok).answer(answer::ok);
    // The constructor itself reports the error, so both boxes have come up before valid() is
    // asked.
    store::tableset s(m_data);
    QVERIFY(!s.valid());
    // There is no question about continuing here: the second box only announces the end, and the
    // exit code follows.
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Error!"), QStringLiteral("Program will End")}));
    QCOMPARE(boxes.shown[1].type, messages::kind::stop);
    QCOMPARE(boxes.shown[1].text, QStringLiteral("Unable to locate the database (%1).").arg(m_data));
    QCOMPARE(log().count(QStringLiteral("Error # 1, Program level: 1\r\n")), 1);
    // Like every report, it names the statement that failed.
    QVERIFY2(log().contains(QStringLiteral("\r\nCode: OPEN DATABASE %1golfdata.dbc\r\n").arg(m_data)), qPrintable(log()));
    QCOMPARE(m_ended, std::vector<int>{1});
}

void tst_poserror::unwritablelog()
{
    // Replaces the folder chosen in init() with one that does not exist, so the log cannot be
    // created.
    m_local = QStringLiteral("/nonexistent/parloom");
    fixture::scripted boxes;
    // The extra OK in the middle is for the box about the log. Failing to write it must not stop
    // the handler from asking whether to continue.
    boxes.answer(answer::ok).answer(answer::ok).answer(answer::yes);
    store::report({2001, QStringLiteral("trouble"), {}, {}, 0, std::source_location::current()});
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Error!"), QStringLiteral("Error Log"),
                                          QStringLiteral("Continue Executing?")}));
    QVERIFY(boxes.shown[1].text.contains(QStringLiteral("/nonexistent/parloom/plerror.log")));
    QVERIFY(m_ended.empty());
}

void tst_poserror::raisedunderitsownbox()
{
    scriptedwith boxes;
    // Starts as true so that the false checked below can only come from the nested report.
    bool inner = true;
    // Raises a second error while the box of the first is being shown.
    boxes.onshow = [&] { inner = store::report({2002, QStringLiteral("inner"), {}, {}, 0, std::source_location::current()}); };
    // Answers for the outer report only. The nested one must put up no box of its own, which the
    // two titles below confirm.
    boxes.answer(answer::ok).answer(answer::yes);
    store::report({2001, QStringLiteral("outer"), {}, {}, 0, std::source_location::current()});
    QVERIFY(!inner);
    QCOMPARE(boxes.titles(), (QStringList{QStringLiteral("Error!"), QStringLiteral("Continue Executing?")}));
    // Both errors are logged, though only the outer one was shown.
    QCOMPARE(log().count(QStringLiteral("Parloom workstation settings")), 2);
    QVERIFY(log().contains(QStringLiteral("Description: inner")));
}

// The class is declared in a .cpp file, so the moc output included below must come after it for
// the slots to be found.
QTEST_MAIN(tst_poserror)
#include "tst_poserror.moc"
