// Bringing a mode that holds the keyboard (the high-score list or name entry, the own key set
// entry, the bonus round) to a proper end before a command gives the keys to someone else.
#pragma once

namespace kelvoro {

class GameWindow;
struct GameState;

// Taken before a command opens a modal box. The targets keep ticking behind the box, so the
// game may end there; its game-over screen and name entry then belong to the player, and the
// command leaves them as they are once its box closes.
class GameEndWatch {
public:
    explicit GameEndWatch(const GameState& state);
    bool gameEndedBehindTheBox() const;

private:
    const GameState& state;
    bool wasOver;
};

// A name being typed is confirmed as it stands, so the score and the file stay whole.
void confirmTypedName(GameWindow& window);

// A name being typed is confirmed, then the list is left for the game screen. Does nothing
// unless the list has the keyboard.
void leaveHighScoreList(GameWindow& window);

// What GO does before a new game: every mode that holds the keyboard ends, so that the new
// game's keystrokes reach the game and not a list, an entry or a line nobody sees any more.
void handKeyboardToGame(GameWindow& window);

} // namespace kelvoro
