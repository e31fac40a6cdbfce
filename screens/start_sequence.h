// The program's start on its window: the set-up before the event loop, the title's three
// seconds, and the rest of the start, which runs behind the title or at the player's first input.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvoro {

class Canvas;
class EffectRunner;
class GameWindow;

class StartSequence {
public:
    StartSequence(EffectRunner& runner, GameWindow& window);

    // Reads the record file (its boxes come before the title) and asks for the title screen;
    // unless a box has shown the window already, its first frame carries the title.
    void setUp();
    // The rest of the start: what was added to it, the keyboard's layout and the game's pictures.
    // It runs once; later calls return at once.
    void finish();
    // Has `work` done as the first step of the rest of the start, or at once if that has run.
    void addToRest(std::function<void()> work);
    // The whole screen drawn again: the title while it is due, else the game screen as it stands.
    void paintScreen(Canvas& dc);

private:
    void showTitleOnce(Canvas& dc);
    int titleTimeLeft() const;

    EffectRunner& runner;
    GameWindow& window;
    bool titleInFirstFrame = false;
    // The tick count at which the title went on the screen, from which its three seconds count.
    std::optional<uint32_t> titleShownAt;
    bool finished = false;
    std::vector<std::function<void()>> rest; // what others added to it
};

} // namespace kelvoro
