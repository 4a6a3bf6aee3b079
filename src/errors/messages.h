#pragma once
// Every message box and short notice the program shows goes through here, so that tests can
// script the answers and see which boxes appeared.
#include <QPointer>
#include <QString>

namespace messages {

enum class kind {
    information, // OK: validation messages and notices
    offer,       // Yes/No, Yes preset: offers
    confirm,     // Yes/No, No preset: deleting, leaving unposted data, going on after an error
    choice,      // Yes/No/Cancel, No preset: the strokes and score mismatch
    exclamation, // OK: error reports
    stop,        // OK: the work cannot go on
    notice,      // no caption, no buttons: shown for a time, or until a key or click
};

enum class answer { ok, yes, no, cancel };

struct box {
    kind type = kind::information;
    QString text;
    QString title;
    int ms = 0; // notices: how long it shows; 0 until a key or click
    bool nowait = false; // notices: shown without waiting, until a key, click or mouse move
};

class service {
public:
    virtual ~service() = default;
    virtual answer show(const box& b) = 0;
};

// The service in use: the real boxes unless a test installed its own. install(nullptr) goes back
// to the real boxes. The caller keeps ownership.
void install(service* s);
service& current();

// Shorthands. Only Yes counts as consent.
void information(const QString& text, const QString& title);
bool offer(const QString& text, const QString& title);
bool confirm(const QString& text, const QString& title);
answer choice(const QString& text, const QString& title);
void exclamation(const QString& text, const QString& title);
void stop(const QString& text, const QString& title);
void notice(const QString& text, int ms = 0);
// A notice that does not wait and blocks nothing: the window under it stays usable, and the notice
// goes when the user presses a key, clicks or moves the mouse.
void noticenowait(const QString& text);

// The notice that does not wait, shown while the caller works: it goes when the work is done (this
// goes out of scope), or sooner at a key, click or mouse move.
class working {
public:
    explicit working(const QString& text);
    ~working();
    working(const working&) = delete;
    working& operator=(const working&) = delete;

private:
    QPointer<QObject> m_notice; // null under a service that shows no window
};

} // namespace messages
