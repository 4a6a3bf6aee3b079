// The statistics window on a heavy golfer: 5,000 rounds posted hole by hole (90,000 hole
// records). The figures alone, and the window from the click to its first paint.
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "forms/stats/statsdata.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

struct golfer {
    fixture::database db;

    golfer()
    {
        store::tableset s(db.folder());
        if (!history::generate(s, 1, 5000))
            std::abort();
        if (qEnvironmentVariableIsSet("KEEPDB")) QFile::copy(db.folder() + "golfdata.dbc", qEnvironmentVariable("KEEPDB"));
        globals::get().z_data = db.folder();
        globals::get().zzlocal = db.folder();
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

void figures(benchmark::State& st)
{
    store::tableset s(heavy().db.folder());
    stats::opentables(s);
    for (auto _ : st)
        if (stats::load(s, QStringLiteral("000001"), 2026).result != stats::loaded::ok)
            st.SkipWithError("load failed");
}
BENCHMARK(figures)->Unit(benchmark::kMillisecond);

} // namespace
