// The statistics window on a heavy golfer: 5,000 rounds posted hole by hole (90,000 hole
// records). The figures alone, and the window from the click to its first paint.
#include "firstpaint.h"
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "forms/stats/statistics.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

history::folder& heavy()
{
    static history::folder g(1, 5000);
    return g;
}

void figures(benchmark::State& st)
{
    store::tableset s(heavy().db.folder());
    stats::opentables(s);
    for (auto _ : st)
        if (!stats::load(s, QStringLiteral("000001"), 2026))
            st.SkipWithError("load failed");
}
BENCHMARK(figures)->Unit(benchmark::kMillisecond);

// From the click to the first paint: the figures, the window built, shown and painted.
void window(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return statistics::open(QStringLiteral("000001")); });
}
BENCHMARK(window)->Unit(benchmark::kMillisecond);

// A golfer picked in the list: every page refilled.
void pick(benchmark::State& st)
{
    heavy();
    store::tableset s(heavy().db.folder());
    s.open(QStringLiteral("player"));
    s.append(QStringLiteral("player"), {{"player", "000002"}, {"firstname", "Other"}});
    statistics* w = statistics::open(QStringLiteral("000001"));
    auto* box = w->findChild<QComboBox*>(QStringLiteral("Comboplayer"));
    for (auto _ : st) {
        box->setCurrentIndex(1);
        box->setCurrentIndex(0);
    }
    delete w;
}
BENCHMARK(pick)->Unit(benchmark::kMillisecond);

} // namespace
