// The table store on a heavy history: 5 golfers with 5,000 rounds of 18 holes each.
#include "fixture.h"
#include "history.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Times keyed seeks and a newest-rounds query, which only read and so share one large history,
// then packing and golfer deletion, which use up their rows and so build a fresh history with the
// timer paused in each iteration. The database is declared before the table set, so the set is
// destroyed first.
struct heavy {
    fixture::database db;
    std::unique_ptr<store::tableset> set;
    explicit heavy(int golfers, int rounds)
    {
        set = std::make_unique<store::tableset>(db.folder());
        if (!history::generate(*set, golfers, rounds))
            std::abort();
    }
};

heavy& big()
{
    static heavy h(5, 5000);
    return h;
}

void seekhole(benchmark::State& st)
{
    auto& s = *big().set;
    int r = 1;
    for (auto _ : st) {
        // Golfer, round padded to six digits, hole padded to two: round 1 gives 00000300000109.
        const QString key = QStringLiteral("000003%1%2").arg(r, 6, 10, QLatin1Char('0')).arg(9, 2, 10, QLatin1Char('0'));
        bool found = false;
        benchmark::DoNotOptimize(s.seek("scoredet", "hole", key, &found));
        if (!found)
            st.SkipWithError("not found");
        // Steps through rounds 1 to 5000 and wraps, 5000 % 5000 + 1 being 1, so the key stays
        // within the generated rounds.
        r = r % 5000 + 1;
    }
}
BENCHMARK(seekhole)->Unit(benchmark::kMicrosecond);

void newest20(benchmark::State& st)
{
    auto& s = *big().set;
    const QString sql = "SELECT recno, date, round, ags, rating, slope FROM scorehdr WHERE player = ? " +
                        store::tableset::orderby("scorehdr", "datedown") + " LIMIT 20";
    for (auto _ : st) {
        auto rows = s.select(sql, {"000004"});
        if (!rows || rows->size() != 20)
            st.SkipWithError("wrong count");
    }
}
BENCHMARK(newest20)->Unit(benchmark::kMicrosecond);

// Marks every tenth hole row and packs, on histories of growing size.
void markandpack(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        heavy h(1, int(st.range(0)));
        h.set->open("scoredet", store::tableset::exclusive);
        st.ResumeTiming();
        h.set->markwhere("scoredet", "recno % 10 = 0", {});
        if (!h.set->pack("scoredet"))
            st.SkipWithError("pack failed");
    }
    // The fit is against hole rows, 18 a round: 1250 rounds count as 22,500.
    st.SetComplexityN(st.range(0) * 18);
}
// Between the two ends the library inserts powers of two: 2048, 4096, 8192 and 16384 rounds.
BENCHMARK(markandpack)->RangeMultiplier(2)->Range(1250, 20000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// Deleting a golfer with 5,000 rounds: every round, hole and statistics record is marked.
void deletegolfer(benchmark::State& st)
{
    for (auto _ : st) {
        st.PauseTiming();
        heavy h(1, 5000);
        for (auto t : {"plrcourse", "control"})
            h.set->open(t);
        st.ResumeTiming();
        if (!store::deleteplayer(*h.set, "000001"))
            st.SkipWithError("delete failed");
    }
}
// A fixed count keeps the untimed rebuilding of 90,000 hole rows to three per run.
BENCHMARK(deletegolfer)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
