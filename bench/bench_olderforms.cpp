// Opening the forms that no menu opens on a heavy golfer (5,000 rounds posted hole by hole, 90,000
// hole records), from the click to the first paint in the main window's work area: the opening's
// work, show() and grab(). The single-form post score also posts a quick round.
#include "cardfixture.h"
#include "firstpaint.h"
#include "fixture.h"
#include "history.h"

#include "core/globals.h"
#include "core/workspace.h"
#include "forms/courses/coursemaint.h"
#include "forms/golfers/newplayerlookup.h"
#include "forms/posting/card.h"
#include "forms/posting/nextcard.h"
#include "forms/posting/pickcourse.h"
#include "forms/posting/scorestats.h"
#include "forms/posting/triangle.h"
#include "scripted.h"

#include <QApplication>
#include <QPushButton>
#include <QSpinBox>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

struct golfer : history::workarea {
    cardround round{QStringLiteral("000001"), QStringLiteral("000001"), QString(20, QLatin1Char(' ')),
                    QStringLiteral("WHITE")};

    // The header the wizard writes before a card opens.
    golfer() { cardfixture::header(*common, round, 72, QDate(2027, 1, 2)); }
    cardopening opening() const
    {
        cardopening o;
        o.round = round;
        o.date = QDate(2027, 1, 2);
        o.gross = 72;
        o.esc = QStringLiteral("8");
        o.hibefore = 12.0;
        return o;
    }
};

golfer& heavy()
{
    static golfer g;
    return g;
}

void pickcourseopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return pickcourse::open(); });
}
BENCHMARK(pickcourseopening)->Unit(benchmark::kMillisecond);

// "Quick Post": the header, the index after by variant A over the 5,000 rounds, one transaction.
void pickcoursequickpost(benchmark::State& st)
{
    heavy();
    fixture::scripted boxes;
    for (auto _ : st) {
        st.PauseTiming();
        pickcourse* form = pickcourse::open();
        form->findChild<QSpinBox*>(QStringLiteral("gross"))->setValue(84);
        st.ResumeTiming();
        form->quickpost();
        st.PauseTiming();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        st.ResumeTiming();
    }
}
BENCHMARK(pickcoursequickpost)->Unit(benchmark::kMillisecond);

void scorestatsopening(benchmark::State& st)
{
    golfer& g = heavy();
    fixture::scripted boxes;
    firstpaint(st, [&] { return scorestats::open(*g.common, g.opening()); });
}
BENCHMARK(scorestatsopening)->Unit(benchmark::kMillisecond);

void nextcardopening(benchmark::State& st)
{
    golfer& g = heavy();
    firstpaint(st, [&] { return nextcard::open(*g.common, g.round, store::sides::all, QDate(2027, 1, 2)); });
}
BENCHMARK(nextcardopening)->Unit(benchmark::kMillisecond);

void newplayerlookupopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return newplayerlookup::open(); });
}
BENCHMARK(newplayerlookupopening)->Unit(benchmark::kMillisecond);

void coursemaintopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return coursemaint::open(); });
}
BENCHMARK(coursemaintopening)->Unit(benchmark::kMillisecond);

void cardopening(benchmark::State& st)
{
    golfer& g = heavy();
    firstpaint(st, [&] { return card::open(g.round); });
}
BENCHMARK(cardopening)->Unit(benchmark::kMillisecond);

void triangleopening(benchmark::State& st)
{
    heavy();
    firstpaint(st, [] { return triangle::open(); });
}
BENCHMARK(triangleopening)->Unit(benchmark::kMillisecond);

} // namespace
