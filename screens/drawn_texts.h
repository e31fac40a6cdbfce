// The words the painters draw on the game screen, each with the text style it is drawn in and
// the room it has in its panel: the widest any language may make it. A translation too wide for
// its room is worded shorter; the fit test measures every shipped language against these rooms.
#pragma once

#include "core/player_texts.h"
#include "screens/screen_art.h"

#include <memory>

namespace kelvoro {

struct DrawnText {
    QString (*text)();
    std::unique_ptr<GameFont> ScreenArt::*style;
    int room; // in game units: around its x when centred, from its x when left-aligned

    const GameFont& font(const ScreenArt& art) const { return *(art.*style); }
};

// The countdown panel's black, 400 wide.
inline const DrawnText placeFingersText{&CountdownTexts::placeFingers, &ScreenArt::textFont, 390};
inline const DrawnText onKeyboardText{&CountdownTexts::onKeyboard, &ScreenArt::textFont, 390};
// The game-over panel's black, 390 wide.
inline const DrawnText mottoText{&GameOverTexts::motto, &ScreenArt::mottoFont, 380};
inline const DrawnText gameOverText{&GameOverTexts::gameOver, &ScreenArt::headlineFont, 380};
// Under the game-over panel's headline and under the list, whose black is 273 wide.
inline const DrawnText pressAnyKeyText{&GameOverTexts::pressAnyKey, &ScreenArt::textFont, 260};
inline const DrawnText listTitleText{&HighScoreListTexts::title, &ScreenArt::listTitleFont, 263};
inline const DrawnText newHighScoreText{&HighScoreListTexts::newHighScore, &ScreenArt::textFont, 260};
inline const DrawnText enterNameText{&HighScoreListTexts::enterName, &ScreenArt::textFont, 263};
// The bonus round's call, from its left over the strip's black; its clock's caption, from its left
// to the seconds in the accuracy's field.
inline const DrawnText bonusCallText{&BonusRoundTexts::call, &ScreenArt::textFont, 520};
inline const DrawnText bonusTimeText{&BonusRoundTexts::time, &ScreenArt::textFont, 120};
// The own key set's call across the screen.
inline const DrawnText ownKeySetPromptText{&OwnKeySetTexts::prompt, &ScreenArt::keyFont, 620};

inline const DrawnText* const allDrawnTexts[] = {
    &placeFingersText, &onKeyboardText, &mottoText,     &gameOverText,  &pressAnyKeyText,     &listTitleText,
    &newHighScoreText, &enterNameText,  &bonusCallText, &bonusTimeText, &ownKeySetPromptText,
};

} // namespace kelvoro
