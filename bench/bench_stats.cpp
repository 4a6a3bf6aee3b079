// The hole analysis and the putting statistics on a heavy golfer: 5,000 rounds on one course
// (90,000 hole records, 5,000 on each hole), from the click to the first paint, and each choice.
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

struct golfer {
    fixture::database db;

    golfer()
    {
        store::tableset s(db.folder());
        if (!history::generate(s, 2, 5000))
            std::abort();
        globals::get().z_data = db.folder();
        globals::get().zzlocal = db.folder();
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

// Construct, show and paint once, as a click on the button does before the golfer sees it.
template <class F> F* opened(F* form, benchmark::State& st)
{
    if (!form) {
        st.SkipWithError("opening failed");
        return nullptr;
    }
    form->grab();
    return form;
}

void approachopening(benchmark::State& st)
{
    heavy();
    for (auto _ : st) {
        QPointer<approach> f = opened(approach::open("000001", "Golfer1"), st);
        st.PauseTiming();
        delete f;
        st.ResumeTiming();
    }
}
BENCHMARK(approachopening)->Unit(benchmark::kMillisecond);

// A hole tab: the hole's figures and its 5,000 outcomes.
void approachhole(benchmark::State& st)
{
    heavy();
    QPointer<approach> f = approach::open("000001", "Golfer1");
    auto* tabs = f->findChild<QTabBar*>("holetabs");
    int i = 0;
    for (auto _ : st) {
        tabs->setCurrentIndex(++i % 18);
        f->grab();
    }
    delete f;
}
BENCHMARK(approachhole)->Unit(benchmark::kMillisecond);

// Another golfer: the course list, the hole and the course chart.
void approachgolfer(benchmark::State& st)
{
    heavy();
    QPointer<approach> f = approach::open("000001", "Golfer1");
    auto* golfers = f->findChild<QComboBox*>("Comboplayer");
    int i = 0;
    for (auto _ : st) {
        golfers->setCurrentIndex(++i % 2);
        f->grab();
    }
    delete f;
}
BENCHMARK(approachgolfer)->Unit(benchmark::kMillisecond);

void puttingopening(benchmark::State& st)
{
    heavy();
    for (auto _ : st) {
        QPointer<graphmisc> f = opened(graphmisc::open("000001", "Golfer1"), st);
        st.PauseTiming();
        delete f;
        st.ResumeTiming();
    }
}
BENCHMARK(puttingopening)->Unit(benchmark::kMillisecond);

void puttinggolfer(benchmark::State& st)
{
    heavy();
    QPointer<graphmisc> f = graphmisc::open("000001", "Golfer1");
    auto* golfers = f->findChild<QComboBox*>("Comboplayer");
    int i = 0;
    for (auto _ : st) {
        golfers->setCurrentIndex(++i % 2);
        f->grab();
    }
    delete f;
}
BENCHMARK(puttinggolfer)->Unit(benchmark::kMillisecond);

} // namespace
