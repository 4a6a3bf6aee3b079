// Opening the score card and the handicap spread printout on a heavy golfer (5,000 rounds posted
// hole by hole, 90,000 hole records), from the click to the first paint in the main window's work
// area: the opening's work, show() and grab().
#include "firstpaint.h"
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/stats/handicapspread.h"
#include "forms/stats/scorecard.h"
#include "reports/runner.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct golfer : history::workarea {
    golfer() { globals::get().zs_defplyr = QStringLiteral("000001"); }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

void scorecardopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return scorecard::open(QStringLiteral("000001")); });
}
BENCHMARK(scorecardopening)->Unit(benchmark::kMillisecond);

void spreadopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return handicapspread::open(); });
}
BENCHMARK(spreadopening)->Unit(benchmark::kMillisecond);

// "Print" up to the preview: the index afresh, the work table and the pages read from it.
void spreadprint(benchmark::State& st)
{
    heavy();
    reports::setpreviewhook([](const reports::layout&) { return false; });
    for (auto _ : st) {
        st.PauseTiming();
        handicapspread* form = handicapspread::open();
        st.ResumeTiming();
        form->findChild<QPushButton*>(QStringLiteral("print"))->click();
        st.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the form and its frame
        st.ResumeTiming();
    }
    reports::setpreviewhook({});
}
BENCHMARK(spreadprint)->Unit(benchmark::kMillisecond);

} // namespace
