// Opening the information forms and setup from the click to the first paint (construct, show,
// grab), in the main window's work area, over the shipped database with a golfer of 5,000 rounds
// (90,000 hole records).
#include "firstpaint.h"
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/shell/courselinks.h"
#include "forms/shell/setup.h"
#include "forms/shell/terminology.h"
#include "forms/shell/valdane.h"
#include "forms/shell/weatherforecast.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <benchmark/benchmark.h>

namespace {

using world = history::workarea;

world& heavy()
{
    static world w;
    return w;
}

template <class Open> void opening(benchmark::State& st, Open open)
{
    heavy();
    firstpaint(st, open);
}

void about(benchmark::State& st) { opening(st, [] { return valdane::open(); }); }
BENCHMARK(about)->Unit(benchmark::kMillisecond);

void links(benchmark::State& st) { opening(st, [] { return courselinks::open(); }); }
BENCHMARK(links)->Unit(benchmark::kMillisecond);

void terms(benchmark::State& st) { opening(st, [] { return terminology::open(); }); }
BENCHMARK(terms)->Unit(benchmark::kMillisecond);

// The weather page never paints: its opening is making it.
void weather(benchmark::State& st) { opening(st, [] { return weatherforecast::open(); }); }
BENCHMARK(weather)->Unit(benchmark::kMillisecond);

// Setup is modal; shown without its event loop, the rest is the same.
void setupform(benchmark::State& st)
{
    heavy();
    for (auto _ : st) {
        setup f(QStringLiteral("M"), heavy().area.window());
        f.show();
        benchmark::DoNotOptimize(f.grab());
        st.PauseTiming();
        f.hide();
        st.ResumeTiming();
    }
}
BENCHMARK(setupform)->Unit(benchmark::kMillisecond);

} // namespace
