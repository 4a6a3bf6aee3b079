// Opening the score card and the handicap spread printout on a heavy golfer (5,000 rounds posted
// hole by hole, 90,000 hole records), from the click to the first paint: the opening's work,
// show() and grab().
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "forms/stats/handicapspread.h"
#include "forms/stats/scorecard.h"
#include "reports/runner.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct golfer {
    fixture::database db{fixture::database::shipped}; // the shipped courses to choose from
    std::unique_ptr<store::tableset> common;

    golfer()
    {
        {
            store::tableset s(db.folder());
            if (!history::generate(s, 1, 5000))
                std::abort();
        }
        common = std::make_unique<store::tableset>(db.folder());
        globals& g = globals::get();
        g.z_data = db.folder();
        g.zzlocal = db.folder();
        g.common = common.get();
        g.zs_defplyr = QStringLiteral("000001");
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

template <class Open>
void firstpaint(benchmark::State& st, Open open)
{
    heavy();
    for (auto _ : st) {
        QWidget* form = open();
        if (!form) {
            st.SkipWithError("opening failed");
            break;
        }
        form->show();
        benchmark::DoNotOptimize(form->grab());
        st.PauseTiming();
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        delete form;
        st.ResumeTiming();
    }
}

void scorecardopening(benchmark::State& st) { firstpaint(st, [] { return scorecard::open(QStringLiteral("000001")); }); }
BENCHMARK(scorecardopening)->Unit(benchmark::kMillisecond);

void spreadopening(benchmark::State& st) { firstpaint(st, [] { return handicapspread::open(); }); }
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
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        st.ResumeTiming();
    }
    reports::setpreviewhook({});
}
BENCHMARK(spreadprint)->Unit(benchmark::kMillisecond);

} // namespace
