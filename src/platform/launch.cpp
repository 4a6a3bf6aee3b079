/*
 * Starts a detached process, unless an installed starter takes the call in its place.
 */
#include "launch.h"

#include <QProcess>

namespace launch {

namespace {
starter& installed()
{
    static starter s;
    return s;
}
} // namespace

void setstarter(starter s) { installed() = std::move(s); }

bool start(const QString& program, const QStringList& args, const QString& folder, QString* why)
{
    if (installed())
        return installed()(program, args, why);
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    p.setWorkingDirectory(folder);
    // The child reads end of file at once instead of sharing this program's standard input.
    p.setStandardInputFile(QProcess::nullDevice());
    if (p.startDetached())
        return true;
    if (why)
        *why = p.errorString();
    return false;
}

} // namespace launch
