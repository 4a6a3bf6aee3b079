#pragma once
// Playing one video clip at a time, in a widget of the caller's. The real device lives in a module
// of its own (libploomclips, beside the program), loaded when the first player opens: the
// multimedia libraries it pulls in stay off the path of every start.
//
// The interface is header-only and holds no QObject, so that the module and the program share no
// compiled code but Qt's own.
#include <QString>
#include <functional>
#include <memory>

class QWidget;

namespace platform {

class clipdevice {
public:
    virtual ~clipdevice() = default;

    // Starts loading a clip whose picture fills screen; a clip still open is closed first. done(ok)
    // follows once, at once or from the event loop; on failure error() and errortext() say why.
    virtual void open(const QString& path, QWidget* screen, std::function<void(bool ok)> done) = 0;
    // Releases the clip; nothing is ready afterwards.
    virtual bool close() = 0;
    // A clip is loaded and can play.
    virtual bool ready() const = 0;
    // Milliseconds.
    virtual qint64 length() const = 0;
    virtual qint64 position() const = 0;
    virtual bool playing() const = 0;
    virtual bool play() = 0;
    virtual bool pause() = 0;
    virtual bool seek(qint64 ms) = 0;
    // The last failure: its number, 0 after a command that succeeded, and its text.
    virtual int error() const = 0;
    virtual QString errortext() const = 0;
};

// A new real device, or null with the reason in problem when the playback module cannot be loaded.
// The module is looked for in $PLOOM_CLIPS (a file), then beside the program.
std::unique_ptr<clipdevice> makeclipdevice(QString* problem = nullptr);

// Tests make their own devices; an empty factory goes back to the real one.
void setclipfactory(std::function<std::unique_ptr<clipdevice>()> f);

} // namespace platform

// What the module exports.
extern "C" {
using ploom_clipdevice_fn = platform::clipdevice* (*)();
}
