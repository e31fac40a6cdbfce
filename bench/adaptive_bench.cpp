// Adaptive practice with a history of 10,000 games: folding the games in (once a run, when the
// history is read), planning a game's targets (at its start), choosing one target (every tick),
// with and without a pinned key, and the keys' gauges the picture shows between games.
#include "core/adaptive_draw.h"
#include "core/adaptive_practice.h"
#include "core/key_gauges.h"
#include "core/random.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

using namespace kelvoro;

constexpr int recordedGames = 10'000;

// Games of 120 targets over 10 to 40 characters each, at 1000 ms; the player gets faster, so
// that the practice gives more and more keys.
std::vector<FinishedGame> playedGames()
{
    std::vector<FinishedGame> games(recordedGames);
    std::mt19937 random(32);
    for (int i = 0; i < recordedGames; ++i) {
        FinishedGame& game = games[i];
        game.layout = QStringLiteral("us-qwerty");
        game.speed = 1000;
        const int characters = 10 + int(random() % 31);
        for (int c = 0; c < characters; ++c) {
            CharacterTally& tally = game.perCharacter[random() % historyCodeCount];
            tally.targets += 120 / characters;
            tally.targetsFailed += random() % 2;
            tally.timedHits = tally.targets - std::min(tally.targets, tally.targetsFailed);
            tally.reactionMsTotal = uint64_t(tally.timedHits) * (650 - std::min(i / 15, 400) + random() % 100);
        }
    }
    return games;
}

const std::vector<FinishedGame>& history()
{
    static const std::vector<FinishedGame> games = playedGames();
    return games;
}

AdaptivePractice practiceOfAllGames()
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    for (const FinishedGame& game : history())
        practice.addGame(game);
    return practice;
}

void FoldHistory(benchmark::State& state)
{
    for (auto _ : state) {
        AdaptivePractice practice = practiceOfAllGames();
        benchmark::DoNotOptimize(practice.keysInPlay().data());
    }
}
BENCHMARK(FoldHistory)->Unit(benchmark::kMillisecond);

void PlanGame(benchmark::State& state)
{
    const AdaptivePractice practice = practiceOfAllGames();
    state.counters["keys in play"] = double(practice.keysInPlay().size());
    for (auto _ : state) {
        const AdaptiveDraw draw(practice, 1000);
        benchmark::DoNotOptimize(draw.focus());
    }
}
BENCHMARK(PlanGame)->Unit(benchmark::kMicrosecond);

// Argument 1: a key pinned as the focus.
void ChooseTarget(benchmark::State& state)
{
    const AdaptivePractice practice = practiceOfAllGames();
    AdaptiveDraw draw(practice, 1000, state.range(0) ? std::optional<int>('~') : std::nullopt);
    state.counters["keys in play"] = double(practice.keysInPlay().size());
    Random random;
    random.seed(1);
    for (auto _ : state)
        benchmark::DoNotOptimize(draw.draw(random));
}
BENCHMARK(ChooseTarget)->Arg(0)->Arg(1);

void KeyGauges(benchmark::State& state)
{
    const AdaptivePractice practice = practiceOfAllGames();
    for (auto _ : state)
        benchmark::DoNotOptimize(keyGauges(practice, handWrittenLayout(LayoutId::UsQwerty), 1000).keys.data());
}
BENCHMARK(KeyGauges)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
