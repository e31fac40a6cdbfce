// The painters: each draws one kind of effect from the effect's own values, on the window's
// picture, with the window's pictures and fonts. None reads the game state.
#pragma once

#include "core/effects.h"

namespace kelvoro {

class Canvas;
class GameWindow;

void paint(GameWindow& w, Canvas& dc, const RestoreBackground& effect);
void paint(GameWindow& w, Canvas& dc, const ShowKeySprite& effect);
void paint(GameWindow& w, Canvas& dc, const ShowEarDown& effect);
void paint(GameWindow& w, Canvas& dc, const ShowFigure& effect);
void paint(GameWindow& w, Canvas& dc, const ShowAccuracy& effect);
void paint(GameWindow& w, Canvas& dc, const ShowTimeoutBar& effect);
void paint(GameWindow& w, Canvas& dc, const ShowPreview& effect);
void paint(GameWindow& w, Canvas& dc, const ShowTarget& effect);
void paint(GameWindow& w, Canvas& dc, const ShowShiftKeys& effect);
void paint(GameWindow& w, Canvas& dc, const FillArea& effect);
void paint(GameWindow& w, Canvas& dc, const ShowGameScreen& effect);
void paint(GameWindow& w, Canvas& dc, const ShowButtons& effect);
void paint(GameWindow& w, Canvas& dc, const ShowKeyboard& effect);
void paint(GameWindow& w, Canvas& dc, const ShowLayout& effect);
void paint(GameWindow& w, Canvas& dc, const ShowAbortButton& effect);
void paint(GameWindow& w, Canvas& dc, const ShowCountdownPanel& effect);
void paint(GameWindow& w, Canvas& dc, const LightLamp& effect);
void paint(GameWindow& w, Canvas& dc, const ShowOwnKeySetPrompt& effect);
void paint(GameWindow& w, Canvas& dc, const ShowOwnKey& effect);
void paint(GameWindow& w, Canvas& dc, const ShowBonusLine& effect);
void paint(GameWindow& w, Canvas& dc, const ShowBonusProgress& effect);
void paint(GameWindow& w, Canvas& dc, const ShowBonusClock& effect);
void paint(GameWindow& w, Canvas& dc, const ShowGameOver& effect);
void paint(GameWindow& w, Canvas& dc, const ShowFinalAccuracy& effect);
void paint(GameWindow& w, Canvas& dc, const ShowHighScoreList& effect);
void paint(GameWindow& w, Canvas& dc, const ShowNameRequest& effect);
void paint(GameWindow& w, Canvas& dc, const ShowNewScoreNotice& effect);
void paint(GameWindow& w, Canvas& dc, const ShowNameCursor& effect);
void paint(GameWindow& w, Canvas& dc, const ShowNameCharacter& effect);
void paint(GameWindow& w, Canvas& dc, const ShowNameConfirmed& effect);

} // namespace kelvoro
