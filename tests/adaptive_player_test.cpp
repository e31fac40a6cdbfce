// A simulated player through twenty adaptive games: the game records each target as the screens
// do, the practice learns from the finished games, and the player's weak keys get more targets
// until they improve.
#include "core/adaptive_draw.h"
#include "core/adaptive_practice.h"
#include "core/game_recorder.h"
#include "core/random.h"

#include <gtest/gtest.h>
#include <cstdio>
#include <map>
#include <random>

namespace kelvoro {
namespace {

constexpr int periodMs = 1000;
constexpr int targetsPerGame = 120;
constexpr double practisedMs = 380; // a key the player knows: confidence about 1.3 at this speed

// Every key at practisedMs but the weak ones, which come closer to it with every target typed,
// and fail more often the slower they are.
class SimulatedPlayer {
public:
    SimulatedPlayer() : reactionMs{{'v', 950}, {'q', 850}} {}

    double reactionOf(int code) const
    {
        const auto at = reactionMs.find(code);
        return at == reactionMs.end() ? practisedMs : at->second;
    }

    // Types the target shown at `shownAt`, as the game's recorder sees it.
    void answer(int code, uint32_t shownAt, GameRecorder& recorder)
    {
        const double usual = reactionOf(code);
        const double reaction = usual * (0.8 + 0.4 * uniform());
        if (uniform() < 0.02 + 0.25 * (usual - practisedMs) / 600)
            recorder.countWrong();
        if (reaction < periodMs)
            recorder.countRight(shownAt + uint32_t(reaction));
        if (auto at = reactionMs.find(code); at != reactionMs.end())
            at->second = practisedMs + (at->second - practisedMs) * 0.985;
    }

private:
    double uniform() { return double(noise()) / 4294967296.0; }

    std::map<int, double> reactionMs;
    std::mt19937 noise{2024};
};

struct GameSummary {
    std::size_t keysInPlay;
    int focus;
    double focusShare;      // as planned
    double focusDrawn;      // of the targets drawn
    double confidentShare;  // as planned for r, which the player types well throughout
    double vShare;          // as planned
    bool vHadReachedConfidence;
};

TEST(SimulatedPlayer, WeakKeysGetMoreTargetsUntilTheyImproveAndNewKeysFollow)
{
    AdaptivePractice practice(handWrittenLayout(LayoutId::UsQwerty));
    SimulatedPlayer player;
    Random random;
    random.seed(1);
    uint32_t now = 5000;
    std::vector<GameSummary> games;

    std::printf("game  keys in play  focus  focus share (drawn)  r's share  v's reaction  q's reaction\n");
    for (int g = 1; g <= 20; ++g) {
        AdaptiveDraw draw(practice, periodMs);
        GameRecorder recorder;
        recorder.start(QStringLiteral("us"), KeyboardShape::Ansi, periodMs, 1, now);
        int focusTargets = 0;
        for (int t = 0; t < targetsPerGame; ++t, now += periodMs) {
            const int code = int(draw.draw(random));
            focusTargets += code == draw.focus();
            recorder.showTarget(code, now);
            player.answer(code, now, recorder);
        }
        const std::optional<FinishedGame> game = recorder.finish(GameEnding::Aborted, 0, 1, now);
        ASSERT_TRUE(game);
        const GameSummary summary{practice.keysInPlay().size(), draw.focus(), draw.shareOf(draw.focus()),
                                  double(focusTargets) / targetsPerGame, draw.shareOf('r'), draw.shareOf('v'),
                                  practice.hasReachedConfidence('v')};
        std::printf("%4d  %12zu  %5c  %5.0f%% (%5.0f%%)  %9.0f%%  %9.0f ms  %9.0f ms\n", g, summary.keysInPlay,
                    char(summary.focus), 100 * summary.focusShare, 100 * summary.focusDrawn, 100 * summary.confidentShare,
                    player.reactionOf('v'), player.reactionOf('q'));
        games.push_back(summary);
        practice.addGame(*game);
    }

    EXPECT_EQ(games[0].keysInPlay, 7u) << "level 1's keys first";
    EXPECT_NEAR(games[0].vShare, 1.0 / 7, 1e-9) << "nothing is known before the first game";
    EXPECT_EQ(games[1].focus, 'v') << "the slow key is found after one game";
    EXPECT_GT(games[1].vShare, 2 * games[1].confidentShare);
    EXPECT_LT(games.back().vShare, games[1].vShare / 4) << "v improved, so it gets fewer targets";
    for (std::size_t g = 1; g < games.size(); ++g) {
        SCOPED_TRACE(g + 1);
        EXPECT_GE(games[g].keysInPlay, games[g - 1].keysInPlay) << "no key is taken away";
        if (games[g].keysInPlay > 7) {
            EXPECT_TRUE(games[g].vHadReachedConfidence) << "the next keys wait for the weak one";
        }
        EXPECT_LE(games[g].focusShare, 1.0 / 3 + 1e-9) << "no key takes over a game";
        EXPECT_LE(games[g].focusDrawn, 1.0 / 3) << "not even by chance";
    }
    EXPECT_GT(games.back().keysInPlay, 19u) << "once v is fast, the groups after it follow";

    // q comes with level 5's keys and is the weak one then.
    const auto qJoined = std::find_if(games.begin(), games.end(), [](const GameSummary& s) { return s.keysInPlay >= 31; });
    ASSERT_LT(qJoined - games.begin(), 18);
    EXPECT_EQ(qJoined[1].focus, 'q');
    EXPECT_GT(qJoined[1].focusShare, 3 * qJoined[1].confidentShare);
}

} // namespace
} // namespace kelvoro
