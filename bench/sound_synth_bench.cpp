// What the synthesizer costs before a phrase can start: one melody note and the longest fanfare.
#include "core/synth.h"

#include <benchmark/benchmark.h>

namespace {

using kelvoro::Phrase;

void synthesizePhrase(benchmark::State& state, const Phrase& phrase)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(kelvoro::synthesize(phrase));
}

const Phrase melodyNote{kelvoro::gameAccent, {{42, 16}}};
const Phrase bonusFanfare{kelvoro::gameAccent, {{50, 8}, {45, 16}, {42, 16}, {38, 8}, {50, 8}, {45, 4}}};

BENCHMARK_CAPTURE(synthesizePhrase, melody_note, melodyNote)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(synthesizePhrase, bonus_fanfare, bonusFanfare)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
