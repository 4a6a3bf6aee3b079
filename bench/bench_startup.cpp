// Start-up: how long until the main window is viewable, side by side with an empty Qt main window
// started the same way, and what the steps before the first paint cost in the process itself.
// Needs a display (xvfb-run -s "-screen 0 1024x768x24" build/bench/bench_startup); PLOOMAPP=path
// measures another build of the program instead.
#include "fixture.h"

#include "app/mainwindow.h"
#include "core/globals.h"
#include "core/settings.h"
#include "core/startup.h"
#include "store/tableset.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>
#include <xcb/xcb.h>

extern char** environ;

namespace {

// The program measured: this build's, or another build's named by PLOOMAPP; PLOOMAPP_OTHER names
// a further build measured in the same turns (before and after a change).
QByteArray program()
{
    return qEnvironmentVariableIsSet("PLOOMAPP") ? qgetenv("PLOOMAPP") : QByteArray(PLOOMAPP);
}

// A program folder as the installation leaves it, with settings that put the live update off.
struct folder {
    fixture::database db{fixture::database::shipped};
    QTemporaryDir local;

    folder()
    {
        QDir(local.path()).mkdir(QStringLiteral("data"));
        QFile::copy(db.path(QStringLiteral("golfdata.dbc")), local.path() + QStringLiteral("/data/golfdata.dbc"));
        QFile::link(QString::fromLocal8Bit(program()), local.path() + QStringLiteral("/ploomapp"));
        {
        QFile mem(local.path() + QStringLiteral("/ploom.mem"));
        if (mem.open(QIODevice::WriteOnly))
            mem.write("zs_lastlive date 2099-01-01\nzs_update date 2099-01-01\nzs_runmiles yes/no yes\n");
        }
        if (qEnvironmentVariableIsSet("PLOOMAPP_OTHER")) {
            QDir(local.path()).mkdir(QStringLiteral("other"));
            QDir(local.path()).mkdir(QStringLiteral("other/data"));
            QFile::copy(db.path(QStringLiteral("golfdata.dbc")), local.path() + QStringLiteral("/other/data/golfdata.dbc"));
            QFile::copy(local.path() + QStringLiteral("/ploom.mem"), local.path() + QStringLiteral("/other/ploom.mem"));
            QFile::link(qEnvironmentVariable("PLOOMAPP_OTHER"), local.path() + QStringLiteral("/other/ploomapp"));
        }
    }
    QString data() const { return local.path() + QStringLiteral("/data/"); }
};

folder& installed()
{
    static folder f;
    return f;
}

// The environment of the programs started: the display's own platform, whatever this process uses.
std::vector<char*>& childenv()
{
    static std::vector<QByteArray> keep;
    static std::vector<char*> env;
    if (env.empty()) {
        for (char** e = environ; *e; ++e)
            if (!QByteArray(*e).startsWith("QT_QPA_PLATFORM="))
                keep.emplace_back(*e);
        keep.emplace_back("QT_QPA_PLATFORM=xcb");
        for (QByteArray& k : keep)
            env.push_back(k.data());
        env.push_back(nullptr);
    }
    return env;
}

// Starts program in cwd and returns the seconds until the window system maps its first
// top-level window; the program is then killed.
double viewable(xcb_connection_t* c, xcb_window_t root, const QByteArray& program, const QByteArray& cwd)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(c))
        free(e);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.constData());
    char* argv[] = {const_cast<char*>(program.constData()), nullptr};
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.constData(), &fa, nullptr, argv, childenv().data()) != 0)
        std::abort();
    double seconds = -1;
    while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
        const auto type = e->response_type & ~0x80;
        if (type == XCB_MAP_NOTIFY) {
            auto* m = reinterpret_cast<xcb_map_notify_event_t*>(e);
            if (m->event == root && !m->override_redirect)
                seconds = t.nsecsElapsed() / 1e9;
        }
        free(e);
        if (seconds >= 0)
            break;
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&fa);
    return seconds;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// The two programs in turn, so that the machine's load falls on both alike.
void sidebyside(benchmark::State& st)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        st.SkipWithError("no display");
        return;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    const QByteArray cwd = installed().local.path().toLocal8Bit();
    const bool other = qEnvironmentVariableIsSet("PLOOMAPP_OTHER");
    std::vector<double> app, empty, others;
    for (auto _ : st) {
        empty.push_back(viewable(c, root, EMPTYWINDOW, cwd));
        app.push_back(viewable(c, root, cwd + "/ploomapp", cwd));
        if (other)
            others.push_back(viewable(c, root, cwd + "/other/ploomapp", cwd + "/other"));
    }
    xcb_disconnect(c);
    st.counters["app_ms"] = median(app) * 1000;
    st.counters["empty_ms"] = median(empty) * 1000;
    st.counters["ratio"] = median(app) / median(empty);
    if (other) {
        st.counters["other_ms"] = median(others) * 1000;
        st.counters["other_ratio"] = median(others) / median(empty);
    }
}
BENCHMARK(sidebyside)->Iterations(41)->Unit(benchmark::kMillisecond);

// The steps of a start inside the process, each on its own.
void usefolder()
{
    globals& g = globals::get();
    g.reset();
    g.zzlocal = installed().local.path() + QLatin1Char('/');
    g.z_data = installed().data();
}

void readsettings(benchmark::State& st)
{
    usefolder();
    for (auto _ : st)
        loadsettings();
}
BENCHMARK(readsettings)->Unit(benchmark::kMicrosecond);

void savingsettings(benchmark::State& st)
{
    usefolder();
    loadsettings();
    for (auto _ : st)
        savesettings();
}
BENCHMARK(savingsettings)->Unit(benchmark::kMicrosecond);

void opencommonset(benchmark::State& st)
{
    usefolder();
    for (auto _ : st)
        store::tableset s(globals::get().z_data);
}
BENCHMARK(opencommonset)->Unit(benchmark::kMicrosecond);

void structurecheck(benchmark::State& st)
{
    usefolder();
    store::tableset s(globals::get().z_data);
    for (auto _ : st)
        startup::checkstructures(s);
}
BENCHMARK(structurecheck)->Unit(benchmark::kMicrosecond);

void buildmainwindow(benchmark::State& st)
{
    usefolder();
    for (auto _ : st)
        mainwindow w;
}
BENCHMARK(buildmainwindow)->Unit(benchmark::kMicrosecond);

// Constructing, dressing and showing the main window up to its first paint.
void firstpaint(benchmark::State& st)
{
    usefolder();
    for (auto _ : st) {
        mainwindow w;
        w.setbackgroundpicture(true);
        w.show();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(firstpaint)->Unit(benchmark::kMillisecond);

// The whole in-process start: settings, common set, structure check and checks, then the window.
void wholestart(benchmark::State& st)
{
    usefolder();
    for (auto _ : st) {
        mainwindow w;
        startup::run(false, {});
        w.setbackgroundpicture(true);
        w.show();
        benchmark::DoNotOptimize(w.grab());
        startup::finish();
    }
}
BENCHMARK(wholestart)->Unit(benchmark::kMillisecond);

} // namespace
