// The hole analysis and the putting statistics on a heavy golfer: 5,000 rounds on one course
// (90,000 hole records, 5,000 on each hole), from the click to the first paint, and each choice.
#include "firstpaint.h"
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "forms/stats/approach.h"
#include "forms/stats/graphmisc.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QTabBar>
#include <benchmark/benchmark.h>

namespace {

history::folder& heavy()
{
    static history::folder g(2, 5000);
    return g;
}

// Construct, show and paint once, as a click on the button does before the golfer sees it.
template <class F> void opening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return F::open("000001", "Golfer1"); });
}

// A choice in one of the window's lists or tabs (turn by turn its rows), until it is painted.
template <class F, class Control> void choosing(benchmark::State& st, const char* name, int rows)
{
    heavy();
    QPointer<F> f = F::open("000001", "Golfer1");
    auto* control = f->template findChild<Control*>(QLatin1String(name));
    int i = 0;
    for (auto _ : st) {
        control->setCurrentIndex(++i % rows);
        f->grab();
    }
    delete f;
}

void approachopening(benchmark::State& st) { opening<approach>(st); }
// A hole tab: the hole's figures and its 5,000 outcomes.
void approachhole(benchmark::State& st) { choosing<approach, QTabBar>(st, "holetabs", 18); }
// Another golfer: the course list, the hole and the course chart.
void approachgolfer(benchmark::State& st) { choosing<approach, QComboBox>(st, "Comboplayer", 2); }
void puttingopening(benchmark::State& st) { opening<graphmisc>(st); }
void puttinggolfer(benchmark::State& st) { choosing<graphmisc, QComboBox>(st, "Comboplayer", 2); }

BENCHMARK(approachopening)->Unit(benchmark::kMillisecond);
BENCHMARK(approachhole)->Unit(benchmark::kMillisecond);
BENCHMARK(approachgolfer)->Unit(benchmark::kMillisecond);
BENCHMARK(puttingopening)->Unit(benchmark::kMillisecond);
BENCHMARK(puttinggolfer)->Unit(benchmark::kMillisecond);

} // namespace
