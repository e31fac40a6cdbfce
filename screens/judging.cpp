// A typed character during a game: right or wrong, with its sprite, points, tune and accuracy.
#include "screens/game_window.h"

#include "core/deck.h"
#include "core/key_map.h"
#include "core/scoring.h"
#include "core/tunes.h"
#include "platform/services.h"
#include "platform/tone_player.h"
#include "screens/paint.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

namespace {
// Passes the counts and the previous accuracy to accuracyOf, then stores and draws the result.
// Callers raise rightCount or wrongCount first, so the keystroke just judged is included.
void showAccuracy(GameWindow& w, Canvas& dc)
{
    Play& play = w.state.play;
    play.accuracy = accuracyOf(play.rightCount, play.wrongCount, play.accuracy);
    drawAccuracy(dc, *w.textFont, play.accuracy);
}
} // namespace

// Judges one keystroke: the last sprite is erased, the right or wrong branch draws, scores and
// counts, and the score is rewritten after either.
void GameWindow::keyin_game(uint16_t key)
{
    if (state.play.over || !state.play.running || state.play.paused)
        return;
    Canvas dc = surface();
    // Working bitmap for this keystroke's masked sprites, made after the checks above so that an
    // ignored key creates none, and released at the end.
    scratch = newScratchBitmap(pictureRatio());

    // Codes without a key on the picture (Enter, Backspace, accented letters) get index -1: they
    // are judged wrong but draw no sprite, and the next keystroke erases the last sprite drawn.
    const int k = keyIndex(key);
    if (hasKey(state.play.lastTyped))
        restoreBlock(*this, dc, keySpriteCorner(state.play.layout, state.play.lastTyped), keySpriteSize);

    if (k >= 0 && k == state.play.target && state.play.targetOpen) {
        drawMaskedSprite(*this, dc, *scratch, keySpriteCorner(state.play.layout, k), keySpriteSize, *rightMask, *rightSprite);
        restoreBlock(*this, dc, earPatch.topLeft(), earPatch.size());
        state.play.score = state.play.score + scoreunit;
        if (state.settings.soundOn)
            music_right(state.melody, static_cast<int16_t>(state.play.rightCount % notes[melodyOf(state.play.level)]));
        // Raised only after the tune has picked its note from the old count: with a count of 0 the
        // first right key plays note 0.
        state.play.rightCount = state.play.rightCount + 1;
        state.recording.countRight();
        state.play.typedRight = true;
        // From here the same key counts as wrong: pressed again before another target opens, it
        // fails the targetOpen test and takes the else branch.
        state.play.targetOpen = false;
        showAccuracy(*this, dc);
        // Relies on the accuracy showAccuracy has just stored. Enough right keys with too low an
        // accuracy do not end the level; each further right key repeats the test.
        if (state.play.rightCount >= rights_per_card * state.deck.size && state.play.accuracy >= level_done_accuracy) {
            platform().timers->stop(target_timer);
            if (state.play.accuracy >= bonus_accuracy)
                bonusgame();
            else
                changelevel();
        }
    } else {
        if (k >= 0)
            drawMaskedSprite(*this, dc, *scratch, keySpriteCorner(state.play.layout, k), wrongSpriteSize, *wrongMask, *wrongSprite);
        dc.drawPicture(earArea.x(), earArea.y(), *earDown);
        state.play.score = state.play.score - scoreunit;
        state.play.wrongCount = state.play.wrongCount + 1;
        state.recording.countWrong();
        if (state.settings.soundOn)
            music_wrong();
        showAccuracy(*this, dc);
    }

    WriteScore(scoreAnchor.x(), scoreAnchor.y(), state.play.score);
    if (k >= 0)
        state.play.lastTyped = static_cast<int16_t>(k);
    // A right key wins back one step of the time-out bar: drawTimeoutBar blacks out less of the
    // strip for a larger gauge.
    if (state.play.typedRight) {
        state.play.timeGauge = state.play.timeGauge + 1;
        state.play.typedRight = false;
    }
    scratch.reset();
}

} // namespace kelvoro
