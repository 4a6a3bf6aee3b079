#pragma once
// poserror: the one handler for every error that a form does not handle itself. It describes the
// error, offers a retry on a lock conflict, appends a report to plerror.log in the program folder
// and asks whether to go on. Installed with store::seterrorhandler by start-up.
#include "store/error.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace errors {

// What the handler takes from its surroundings; the start-up passes the real ones, tests their own.
struct environment {
    std::function<QDateTime()> now;
    QString computer;                   // the workstation's network name
    QString login;                      // the user's login name
    std::function<QString()> datapath;  // z_data at the moment of the error
    std::function<QString()> localpath; // zzlocal
    QString logpath;                    // "" for localpath() + "plerror.log"
    QString supportphone;
    std::function<void(int code)> end;  // ends the program; must not return in the real program
};

// The real clock, computer name and login name; ending is immediate.
environment systemenvironment();

class poserror {
public:
    explicit poserror(environment env);
    // The handler: true runs the failed statement again.
    bool operator()(const store::error& e) const;

    // The log entry (CR LF lines) and the on-screen description, as of now.
    QString report(const store::error& e) const;
    QString description(const store::error& e) const;
    QString logfile() const;

private:
    struct parts;
    parts gather(const store::error& e) const;
    bool append(const QString& text, QString* why) const;

    environment m_env;
    // Shared by the copies the store makes, so that an error raised while a box of the handler is
    // open (a timer firing under it) is logged without a second round of boxes.
    std::shared_ptr<bool> m_running = std::make_shared<bool>(false);
};

// Installs poserror as the store's handler; remove() takes it away again.
void install(environment env);
void remove();

} // namespace errors
