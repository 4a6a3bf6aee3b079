// Trend graphs on a heavy golfer: 5,000 rounds posted hole by hole (90,000 hole records) with
// every statistic recorded, so that each kind has a point per round or per hole.
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "forms/stats/linearset.h"
#include "forms/stats/reportcard.h"
#include "widgets/lineargraph.h"

#include <QComboBox>

#include <benchmark/benchmark.h>

namespace {

struct golfer {
    fixture::database db;
    std::unique_ptr<store::tableset> set;
    qint64 recno = 0;

    golfer()
    {
        set = std::make_unique<store::tableset>(db.folder());
        if (!history::generate(*set, 1, 5000) ||
            !set->exec("UPDATE main.scorestat SET putts = 28 + round % 9, fwyhit = round % 14, fwyhithole = 14, "
                       "gir = round % 18, giravail = 18, udchances = 4, updown = round % 5, sschances = 2, "
                       "sandsave = round % 3, penalty = round % 4, misshit = round % 3, avgdrvlen = 200 + round % 60") ||
            !set->exec("UPDATE main.scorehdr SET hiafter = 10 + (round % 50) / 10.0, net = score - 12, chcap = 12") ||
            !set->exec("UPDATE main.scoredet SET p1dist = 3 + (round * hole) % 40"))
            std::abort();
        if (!linearset::opentables(*set))
            std::abort();
        globals::get().z_data = db.folder();
        globals::get().zzlocal = db.folder();
        recno = set->selectone("SELECT recno FROM player WHERE player = '000001'")->value("recno").toLongLong();
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

// One graph drawn anew for a kind, read from the tables and painted.
void draw(benchmark::State& st, const trends::kind& k)
{
    lineargraph g;
    heavy();
    for (auto _ : st) {
        if (!g.setup(*heavy().set, k.code, "000001", k.ycaption))
            st.SkipWithError("read failed");
        benchmark::DoNotOptimize(g.grab());
    }
    st.counters["points"] = double(g.points().size());
}

// The report run: all 26 kinds computed unseen.
void reportrun(benchmark::State& st)
{
    heavy();
    for (auto _ : st)
        if (!trends::report(*heavy().set, "000001"))
            st.SkipWithError("report failed");
}
BENCHMARK(reportrun)->Unit(benchmark::kMillisecond);

// The report card's "Print" up to the preview: the report run in its own set, the index by
// variant E (every round's marks cleared and rewritten), the grades.
void reportcardrun(benchmark::State& st)
{
    heavy();
    for (auto _ : st)
        if (!reportcard::prepare(*heavy().set, "000001", QDate(2027, 1, 1)))
            st.SkipWithError("report card failed");
}
BENCHMARK(reportcardrun)->Unit(benchmark::kMillisecond);

// The trends window from the click to its first paint: the golfer and his rounds read, four graphs
// drawn, the window shown and painted.
void opentrends(benchmark::State& st)
{
    heavy();
    for (auto _ : st) {
        auto d = linearset::load(*heavy().set, heavy().recno);
        linearset w(*heavy().set, *std::move(d));
        w.show();
        benchmark::DoNotOptimize(w.grab());
    }
}
BENCHMARK(opentrends)->Unit(benchmark::kMillisecond);

// Choosing a kind in an open window: the graph drawn anew and painted. The hole records are read
// at the first hole kind chosen (the first iteration of D3) and kept.
void choose(benchmark::State& st, int position)
{
    auto d = linearset::load(*heavy().set, heavy().recno);
    linearset w(*heavy().set, *std::move(d));
    w.show();
    for (auto _ : st) {
        w.list(0)->setCurrentIndex(position);
        benchmark::DoNotOptimize(w.grab());
        st.PauseTiming();
        w.list(0)->setCurrentIndex(position == 0 ? 1 : 0);
        st.ResumeTiming();
    }
}

// What the window does once it has painted: the golfer's hole records read for the hole kinds.
void holerecords(benchmark::State& st)
{
    heavy();
    for (auto _ : st)
        if (!trends::load(*heavy().set, "000001", {trends::source::holes}))
            st.SkipWithError("read failed");
}
BENCHMARK(holerecords)->Unit(benchmark::kMillisecond);

const bool registered = [] {
    for (const trends::kind& k : trends::kinds())
        benchmark::RegisterBenchmark(("draw/" + k.code).toStdString().c_str(), draw, k)->Unit(benchmark::kMillisecond);
    for (const trends::kind& k : trends::kinds())
        benchmark::RegisterBenchmark(("choose/" + k.code).toStdString().c_str(), choose, k.position - 1)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
