#pragma once
// Starting another program without waiting for it (the live-update program, the rules script).
#include <QString>
#include <QStringList>
#include <functional>

namespace launch {

// False, with the reason in why, when the program could not be started.
// folder: the working folder it starts in.
bool start(const QString& program, const QStringList& args, const QString& folder, QString* why);

// Tests put their own starter in place of the real one; an empty function restores it.
using starter = std::function<bool(const QString& program, const QStringList& args, QString* why)>;
void setstarter(starter s);

} // namespace launch
