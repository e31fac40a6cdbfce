// The keyboard that following the desktop gives at every GO: on X11 the live keymap, named
// through the system's list of layouts. Run under an X server (an Xvfb with setxkbmap de, for
// instance); elsewhere it times the Wayland settings or the US fallback.
#include "platform/layout_source.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

using namespace kelvoro;

void FollowTheDesktopAtGo(benchmark::State& state)
{
    const LayoutChoice followDesktop;
    for (auto _ : state)
        benchmark::DoNotOptimize(systemLayoutFor(followDesktop));
}
BENCHMARK(FollowTheDesktopAtGo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
