// Posting one 18-hole round hole by hole into a heavy history: 5 golfers with 5,000 rounds each
// (450,000 hole rows), the posting golfer among them.
#include "cardfixture.h"
#include "history.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct heavy {
    fixture::database db;
    std::unique_ptr<store::tableset> set;
    cardround round{QStringLiteral("000003"), QStringLiteral("000001"), QString(20, QLatin1Char(' ')),
                    QStringLiteral("WHITE")};
    QDate date{2027, 1, 1};
    heavy()
    {
        set = std::make_unique<store::tableset>(db.folder());
        if (!history::generate(*set, 5, 5000) || !card::opentables(*set))
            std::abort();
        cardfixture::addcourse(*set, round);
        set->exec("UPDATE main.player SET useesc = 1, startphi = 20");
    }
};

void postround(benchmark::State& st)
{
    static heavy h;
    store::tableset& s = *h.set;
    for (auto _ : st) {
        st.PauseTiming();
        h.date = h.date.addDays(1);
        cardfixture::header(s, h.round, 72, h.date); // the wizard's part
        const card::cardpost p = cardfixture::fours(s, h.round, h.date);
        st.ResumeTiming();
        if (!card::newpost(s, p).ok)
            st.SkipWithError("posting failed");
    }
}
BENCHMARK(postround)->Unit(benchmark::kMillisecond);

} // namespace
