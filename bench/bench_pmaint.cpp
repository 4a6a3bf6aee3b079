// Opening the golfer form on a heavy golfer: 5,000 rounds posted hole by hole (90,000 hole
// records), with all the work the form does before its window shows, and its two lists.
#include "fixture.h"
#include "firstpaint.h"
#include "history.h"

#include "core/globals.h"
#include "forms/golfers/pmaintenance.h"

#include <QApplication>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct golfer {
    fixture::database db;
    qint64 recno = 0;
    int rounds = 5000;

    golfer()
    {
        store::tableset s(db.folder());
        if (!history::generate(s, 1, rounds))
            std::abort();
        recno = s.selectone("SELECT recno FROM player WHERE player = '000001'")->value("recno").toLongLong();
        globals::get().z_data = db.folder();
        globals::get().zzlocal = db.folder();
    }

    // A new round, a day after the newest, low enough to move the index: every round's course
    // handicap changes with it.
    void post()
    {
        store::tableset s(db.folder());
        s.open("scorehdr");
        ++rounds;
        s.append("scorehdr", {{"player", "000001"}, {"round", rounds}, {"date", QDate(2027, 1, 1).addDays(rounds)},
                              {"holes", 18}, {"posttype", "1"}, {"ags", 60 + rounds % 20}, {"rating", 71.2},
                              {"slope", 128}});
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

// The opening and the window built from it; null when the opening failed.
std::unique_ptr<pmaintenance> open()
{
    const QString folder = globals::get().z_data;
    auto data = pmaint::golferdata::open(std::make_unique<store::tableset>(folder), folder, heavy().recno);
    if (!data)
        return nullptr;
    auto f = std::make_unique<pmaintenance>(std::move(*data), pmaintenance::mode::performance);
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}

// Nothing changed since the last opening: the index and course handicaps are as stored.
void openingsteady(benchmark::State& st)
{
    open();
    for (auto _ : st)
        if (!open())
            st.SkipWithError("opening failed");
}
BENCHMARK(openingsteady)->Unit(benchmark::kMillisecond);

// After a posting: a new index, so every round gets a new course handicap and net score.
void openingafterpost(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        heavy().post();
        st.ResumeTiming();
        if (!open())
            st.SkipWithError("opening failed");
    }
}
BENCHMARK(openingafterpost)->Unit(benchmark::kMillisecond);

// From the click to the first paint, as the golfer lookup opens it.
void firstpaintsteady(benchmark::State& st)
{
    open();
    firstpaint(st, [] { return pmaintenance::open(heavy().recno, pmaintenance::mode::performance); });
}
BENCHMARK(firstpaintsteady)->Unit(benchmark::kMillisecond);

// Showing "Handicap Spread": every round in the list.
void spreadpage(benchmark::State& st)
{
    auto f = open();
    for (auto _ : st) {
        f->showpage(pmaintenance::spreadpage);
        f->showpage(pmaintenance::performancepage);
    }
}
BENCHMARK(spreadpage)->Unit(benchmark::kMillisecond);

// One step through "Round Detail": a round, its statistics and its 18 holes on the card.
void detailstep(benchmark::State& st)
{
    auto f = open();
    f->showpage(pmaintenance::detailpage);
    auto* next = f->findChild<QPushButton*>("next");
    auto* first = f->findChild<QPushButton*>("first");
    for (auto _ : st) {
        next->click();
        st.PauseTiming();
        first->click();
        st.ResumeTiming();
    }
}
BENCHMARK(detailstep)->Unit(benchmark::kMillisecond);

} // namespace
