// The game on its window: what the window hands on goes to the rules in the core, whose outcomes
// the runner performs, and to the start while it is under way. Made by the state's owner (the
// application, a test) with the state and the window it plays on.
#pragma once

#include "screens/effect_runner.h"
#include "screens/start_sequence.h"
#include "screens/window_events.h"

#include <QPointer>

namespace kelvoro {

class GameSession final : public WindowEvents {
public:
    GameSession(GameState& state, GameWindow& window);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void finishStart() override;
    void typeKey(char32_t key) override;
    void click(QPoint point) override;
    void tick(uint16_t timerId) override;
    // Pauses a game whose targets are coming, as PAUSE does.
    void keyboardLost() override;
    void paintScreen(Canvas& dc) override;
    // The orderly end of the program, for EXIT, the window's close box and the quit signals.
    void endProgram();

    EffectRunner& runner() { return effects; }
    StartSequence& start() { return startSequence; }
    GameWindow& window() { return effects.window(); }

private:
    EffectRunner effects;
    StartSequence startSequence;
    // Whichever of the two goes first, the window hands nothing on to a game that has gone.
    QPointer<GameWindow> attachedTo;
};

} // namespace kelvoro
