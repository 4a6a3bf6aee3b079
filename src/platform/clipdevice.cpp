/*
 * Hands out clip devices from an installed factory, or else from the playback module, whose entry
 * function is looked up on first need and kept for later calls.
 */
#include "clipdevice.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QStringList>

namespace platform {

namespace {
std::function<std::unique_ptr<clipdevice>()>& factory()
{
    static std::function<std::unique_ptr<clipdevice>()> f;
    return f;
}

// Loaded once and never unloaded: devices made by the module run its code until they go.
ploom_clipdevice_fn maker(QString* problem)
{
    static ploom_clipdevice_fn fn = nullptr;
    static QString why;
    // One attempt serves the whole run: after a failure, later calls return null with the same
    // reason and do not search again.
    static bool tried = false;
    if (!tried) {
        tried = true;
        QStringList candidates;
        const QString env = qEnvironmentVariable("PLOOM_CLIPS");
        if (!env.isEmpty())
            candidates << env;
        candidates << QCoreApplication::applicationDirPath() + QStringLiteral("/libploomclips.so");
        for (const QString& path : candidates) {
            auto* lib = new QLibrary(path);
            if (lib->load()) {
                fn = reinterpret_cast<ploom_clipdevice_fn>(lib->resolve("ploom_clipdevice"));
                if (fn)
                    break;
            }
            // Overwritten by each candidate that fails, so the reason reported comes from the last
            // path tried.
            why = lib->errorString();
            delete lib;
        }
    }
    if (!fn && problem)
        *problem = why;
    return fn;
}
} // namespace

std::unique_ptr<clipdevice> makeclipdevice(QString* problem)
{
    // Tested first, so that an installed factory is used without loading the module.
    if (factory())
        return factory()();
    ploom_clipdevice_fn fn = maker(problem);
    return fn ? std::unique_ptr<clipdevice>(fn()) : nullptr;
}

void setclipfactory(std::function<std::unique_ptr<clipdevice>()> f) { factory() = std::move(f); }

} // namespace platform
