/*
 * Turns a store error into a report and a few questions, and tells the store by its return value
 * whether to run the failed statement again. One gathering step supplies the lines of both the CR
 * LF log entry and the LF screen text, including the routine chain. The entry is built before a
 * box opens, and a flag shared by the handler's copies sends an error raised meanwhile straight to
 * the log. Only an accepted lock retry gives true, and it leaves no log entry.
 */
#include "poserror.h"
#include "messages.h"
#include "routine.h"

#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace errors {

namespace {

QString call(const std::function<QString()>& f) { return f ? f() : QString(); }

QString loginname()
{
    // The password entry of the real user id comes first; USER, which can be set to anything,
    // serves only when that entry is absent.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_name)
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

} // namespace

// The lines both the log entry and the on-screen description are made of.
struct poserror::parts {
    QString message;
    QString numberline;
    QStringList chain;
    QString lineline;
    QString codeline;
    QString aliasline;
};

environment systemenvironment()
{
    environment env;
    env.now = [] { return QDateTime::currentDateTime(); };
    env.computer = QSysInfo::machineHostName();
    env.login = loginname();
    env.end = [](int code) {
        // _Exit() runs no destructors or atexit handlers and need not flush stdio, so buffered
        // output is pushed out first.
        std::fflush(nullptr);
        std::_Exit(code);
    };
    return env;
}

poserror::poserror(environment env) : m_env(std::move(env)) {}

QString poserror::logfile() const
{
    // The file name is joined on without a separator, so localpath() has to end in one: /opt/pl/
    // gives /opt/pl/plerror.log.
    return m_env.logpath.isEmpty() ? call(m_env.localpath) + QStringLiteral("plerror.log") : m_env.logpath;
}

poserror::parts poserror::gather(const store::error& e) const
{
    parts p;
    p.message = e.message;
    p.numberline = QStringLiteral("Error # %1, Program level: %2").arg(e.number).arg(depth());
    p.chain = callers();
    p.lineline = QStringLiteral("Line # %1").arg(e.where.line());
    p.codeline = QStringLiteral("Code: ") + e.statement;
    p.aliasline = QStringLiteral("Alias: ") + e.table;
    // With table tees and recno 12 the line reads Alias: tees, record # 12; an error tied to no
    // table leaves just the word Alias and its colon.
    if (!e.table.isEmpty())
        p.aliasline += QStringLiteral(", record # %1").arg(e.recno);
    return p;
}

QString poserror::report(const store::error& e) const
{
    const parts p = gather(e);
    const QDateTime now = m_env.now ? m_env.now() : QDateTime::currentDateTime();
    QStringList lines{
        QStringLiteral("Parloom workstation settings"),
        QStringLiteral("Date: ") + now.toString(QStringLiteral("MM/dd/yy")) + QStringLiteral(" Time: ") +
            now.toString(QStringLiteral("HH:mm:ss")),
        QStringLiteral("Network Id: ") + m_env.computer + QStringLiteral(" # ") + m_env.login,
        QStringLiteral("Database path: ") + call(m_env.datapath),
        QStringLiteral("Local path: ") + call(m_env.localpath),
        QStringLiteral("Description: ") + p.message,
        p.numberline,
        QStringLiteral("Calling chain:"),
    };
    lines << p.chain << p.lineline << p.codeline << p.aliasline << QString() << QString(50, QLatin1Char('='));
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString poserror::description(const store::error& e) const
{
    // On screen the lines break with LF: Qt's labels do not break at a bare CR.
    const parts p = gather(e);
    QStringList lines{p.message, QString(), p.numberline, QStringLiteral("Calling chain:")};
    lines << p.chain << p.lineline << p.codeline << p.aliasline << QString();
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool poserror::append(const QString& text, QString* why) const
{
    QFile f(logfile());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        *why = f.errorString();
        return false;
    }
    // One write, so that programs sharing the folder do not interleave their reports.
    const QByteArray bytes = text.toUtf8();
    // QFile buffers writes, so a full disk may show up only at flush(); both results are checked
    // before the entry counts as written.
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        *why = f.errorString();
        return false;
    }
    return true;
}

bool poserror::operator()(const store::error& e) const
{
    const QString entry = report(e);
    QString why;
    if (*m_running) {
        // Raised while one of our boxes is open: keep it in the log, ask nothing more.
        if (!append(entry, &why))
            std::fprintf(stderr, "plerror.log: %s\n%s", qPrintable(why), qPrintable(entry));
        return false;
    }
    *m_running = true;
    // Clears the flag on each way out, including the early return after an accepted retry; left
    // set, it would keep later errors from showing a box.
    struct reset {
        bool& flag;
        ~reset() { flag = false; }
    } guard{*m_running};

    const QString text = description(e);
    bool missingdatabase = false;
    if (store::lockconflict(e.number)) {
        const QString title = e.number == store::err_fileinuse ? QStringLiteral("Retry file lock!")
                                                                : QStringLiteral("Retry record lock!");
        // A Yes returns at once, unlogged. A No falls through to the log and the question whether
        // to continue, without the support text.
        if (messages::offer(text + QStringLiteral("Try lock again?"), title))
            return true;
    } else {
        // A missing file counts as a missing database only when golfdata.dbc itself is absent from
        // the data folder; another lost file still leaves the user the choice to go on.
        missingdatabase = e.number == store::err_nofile &&
                          !QFileInfo::exists(call(m_env.datapath) + QStringLiteral("golfdata.dbc"));
        messages::exclamation(text + QStringLiteral("Report error to your system administrator.\n"
                                                    "For support, call: ") +
                                  m_env.supportphone,
                              QStringLiteral("Error!"));
    }

    if (!append(entry, &why))
        messages::exclamation(QStringLiteral("The error could not be written to the log %1:\n%2").arg(logfile(), why),
                              QStringLiteral("Error Log"));

    // Comes after the log entry, since end() does not return in the real program.
    if (missingdatabase) {
        messages::stop(QStringLiteral("Unable to locate the database (%1).").arg(call(m_env.datapath)),
                       QStringLiteral("Program will End"));
        if (m_env.end)
            m_env.end(1);
        return false;
    }
    if (!messages::confirm(QStringLiteral("Continue?"), QStringLiteral("Continue Executing?"))) {
        if (m_env.end)
            m_env.end(1);
    }
    return false;
}

void install(environment env) { store::seterrorhandler(poserror(std::move(env))); }
void remove() { store::seterrorhandler({}); }

} // namespace errors
