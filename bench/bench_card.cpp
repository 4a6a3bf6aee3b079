// Posting one 18-hole round hole by hole into a heavy history: 5 golfers with 5,000 rounds each
// (450,000 hole rows), the posting golfer among them; and the wizard and the card from the click
// to their first paint on that history.
#include "cardfixture.h"
#include "firstpaint.h"
#include "history.h"

#include "core/globals.h"
#include "forms/posting/entercard.h"
#include "forms/posting/postscore.h"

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
        if (!history::generate(*set, 5, 5000) || !carddata::opentables(*set))
            std::abort();
        cardfixture::addcourse(*set, round);
        set->exec("UPDATE main.player SET useesc = 1, startphi = 20");
    }
};

heavy& world()
{
    static heavy h;
    return h;
}

void postround(benchmark::State& st)
{
    heavy& h = world();
    store::tableset& s = *h.set;
    for (auto _ : st) {
        st.PauseTiming();
        h.date = h.date.addDays(1);
        cardfixture::header(s, h.round, 72, h.date); // the wizard's part
        const carddata::cardpost p = cardfixture::fours(s, h.round, h.date);
        st.ResumeTiming();
        if (!carddata::newpost(s, p).ok)
            st.SkipWithError("posting failed");
    }
}
BENCHMARK(postround)->Unit(benchmark::kMillisecond);

// The wizard on the golfer with 5,000 rounds: its choices (the index among them) read, the window
// built, shown and painted.
void wizardopening(benchmark::State& st)
{
    heavy& h = world();
    globals::get().common = h.set.get();
    globals::get().z_data = h.db.folder();
    firstpaint(st, [&] { return postscore::open(h.round.player); });
    globals::get().common = nullptr;
}
BENCHMARK(wizardopening)->Unit(benchmark::kMillisecond);

// The card the wizard hands over: the golfer, course and tee read, the window built and painted.
void cardopening(benchmark::State& st)
{
    heavy& h = world();
    h.date = h.date.addDays(1);
    ::cardopening o;
    o.round = h.round;
    o.round.header = cardfixture::header(*h.set, o.round, 72, h.date);
    o.date = h.date;
    o.gross = 72;
    o.esc = QStringLiteral("double bogey");
    firstpaint(st, [&] { return entercard::open(*h.set, o); });
}
BENCHMARK(cardopening)->Unit(benchmark::kMillisecond);

} // namespace
