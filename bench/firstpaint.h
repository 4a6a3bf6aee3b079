#pragma once
// Opening a form from the click to its first paint: what open() does (construct, show in the work
// area) and a grab of its sub-window; the form is closed outside the timing.
#include <QWidget>
#include <benchmark/benchmark.h>

template <class Open> void firstpaint(benchmark::State& st, Open open)
{
    for (auto _ : st) {
        QWidget* form = open();
        if (!form) {
            st.SkipWithError("opening failed");
            break;
        }
        QWidget* frame = form->parentWidget() ? form->parentWidget() : form;
        benchmark::DoNotOptimize(frame->grab());
        st.PauseTiming();
        delete frame;
        st.ResumeTiming();
    }
}
