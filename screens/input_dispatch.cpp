// What the player and the clock did, handed to the core's entry point that decides it; EXIT,
// closing the window and a request to end all end the program the same way.
#include "screens/game_session.h"

#include "core/buttons.h"
#include "core/game_start_up.h"
#include "core/game_timers.h"
#include "core/player_input.h"
#include "platform/game_font.h"
#include "platform/glyph_coverage.h"
#include "screens/game_window.h"

namespace kelvoro {

GameSession::GameSession(GameState& state, GameWindow& gameWindow)
    : effects(state, gameWindow)
    , startSequence(effects, gameWindow)
    , attachedTo(&gameWindow)
{
    gameWindow.attachEvents(this);
}

GameSession::~GameSession()
{
    if (attachedTo)
        attachedTo->attachEvents(nullptr);
}

void GameSession::finishStart()
{
    startSequence.finish();
}

void GameSession::typeKey(char32_t key)
{
    // Whatever reaches the game before the rest of the start has run (a key or click handed on,
    // a tick, the keyboard lost) finds its pictures loaded.
    finishStart();
    // The list draws names in the text font: a name takes only what that font draws.
    const auto textFontDraws = [this](char32_t c) {
        const ScreenArt& art = effects.window().art();
        return art.textFont && fontDraws(art.textFont->font, c);
    };
    effects.decide([key, textFontDraws](GameState& state, uint32_t nowMs) {
        return kelvoro::typeKey(state, key, nowMs, textFontDraws);
    });
}

void GameSession::click(QPoint point)
{
    finishStart();
    effects.decide([point](GameState& state, uint32_t nowMs) { return kelvoro::click(state, point, nowMs); });
}

void GameSession::tick(uint16_t timerId)
{
    finishStart();
    effects.decide([timerId](GameState& state, uint32_t nowMs) { return kelvoro::tick(state, timerId, nowMs); });
}

// A game pauses when the player's keyboard goes to another program, so that the time-out bar
// cannot run out while the player is away; PAUSE (or F3) resumes it.
void GameSession::keyboardLost()
{
    finishStart();
    const bool targetsComing = platform().timers->isRunning(targetTimer);
    effects.decide([targetsComing](GameState& state, uint32_t nowMs) { return loseKeyboard(state, targetsComing, nowMs); });
}

void GameSession::paintScreen(Canvas& dc)
{
    startSequence.paintScreen(dc);
}

void GameSession::endProgram()
{
    effects.decide([](GameState& state, uint32_t nowMs) { return closeGame(state, nowMs); });
}

} // namespace kelvoro
