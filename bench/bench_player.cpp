// Opening the video player: from the click to the first paint (construct, show, grab), with the
// real clip device module and a folder of clips. Loading the first clip follows the first paint.
#include "core/globals.h"
#include "forms/shell/myplayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

void opening(benchmark::State& st)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("video"));
    for (int i = 0; i < 40; ++i) {
        QFile f(dir.path() + QStringLiteral("/video/RULE_%1_CLIP.AVI").arg(i));
        f.open(QIODevice::WriteOnly);
    }
    globals::get().z_data = dir.path() + QLatin1Char('/');
    for (auto _ : st) {
        myplayer p;
        p.show();
        benchmark::DoNotOptimize(p.grab());
    }
}
BENCHMARK(opening)->Unit(benchmark::kMillisecond);

} // namespace
