// The handicap index of a heavy golfer: one golfer with 5,000 rounds.
#include "fixture.h"
#include "handicap/tables.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

const QString id = QStringLiteral("000001");

struct golfer {
    fixture::database db;
    std::unique_ptr<store::tableset> set;
    int rounds = 0;
    QDate newest;

    explicit golfer(int n) : rounds(n), newest(2026, 12, 31)
    {
        set = std::make_unique<store::tableset>(db.folder());
        if (!set->open("player") || !set->open("scorehdr"))
            std::abort();
        store::transaction t(*set);
        set->append("player", {{"player", id}, {"startphi", 20}, {"round", n}});
        // Nines and rounds that do not count mixed in, differentials spread between about 3 and 30.
        for (int r = 1; r <= n; ++r)
            append(r, newest.addDays(r - n));
        if (!t.commit())
            std::abort();
    }

    void append(int r, const QDate& date)
    {
        const bool nine = r % 10 == 0;
        set->append("scorehdr", {{"player", id},
                                 {"round", r},
                                 {"date", date},
                                 {"holes", nine ? 9 : 18},
                                 {"posttype", r % 7 == 0 ? "0" : "1"},
                                 {"ags", (nine ? 38 : 75) + (r * 37) % 25},
                                 {"rating", (nine ? 35.0 : 70.0) + (r % 30) / 10.0},
                                 {"slope", 113 + r % 30},
                                 {"pick", QStringLiteral("")}});
    }

    // One more round, dated a day after the newest.
    void post()
    {
        newest = newest.addDays(1);
        append(++rounds, newest);
    }
};

golfer& heavy()
{
    static golfer g(5000);
    return g;
}

void run(benchmark::State& st, handicap::variant v)
{
    if (!handicap::calcphi(*heavy().set, id, v))
        st.SkipWithError("calcphi failed");
}

// Nothing to write: every diff and pick is as the last computation left it.
void steady(benchmark::State& st, handicap::variant v)
{
    run(st, v);
    for (auto _ : st)
        run(st, v);
}
void steadyB(benchmark::State& st) { steady(st, handicap::variant::B); }
void steadyC(benchmark::State& st) { steady(st, handicap::variant::C); }
BENCHMARK(steadyB)->Unit(benchmark::kMillisecond);
BENCHMARK(steadyC)->Unit(benchmark::kMillisecond);

// After a posting: the new round's differential and the marks that move.
void afterpostC(benchmark::State& st)
{
    run(st, handicap::variant::C);
    for (auto _ : st) {
        st.PauseTiming();
        heavy().post();
        st.ResumeTiming();
        run(st, handicap::variant::C);
    }
}
BENCHMARK(afterpostC)->Unit(benchmark::kMillisecond);

// The worst case: every round carries a mark of an earlier computation, all to be cleared.
void stalemarksC(benchmark::State& st)
{
    auto& s = *heavy().set;
    for (auto _ : st) {
        st.PauseTiming();
        s.exec("UPDATE main.scorehdr SET pick = '9'");
        st.ResumeTiming();
        run(st, handicap::variant::C);
    }
}
BENCHMARK(stalemarksC)->Unit(benchmark::kMillisecond);

} // namespace
