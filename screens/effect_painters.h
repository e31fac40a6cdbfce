// The painters: each draws one kind of effect from the effect's own values, on the window's
// picture, with the pictures and fonts of ScreenArt. None reads the game state.
#pragma once

#include "core/effects.h"

namespace kelvoro {

// Only references to these two appear below, so declaring them is enough; a source file that draws
// needs their full headers.
class Canvas;
struct ScreenArt;

// The overloads form one set: EffectRunner::performOne ends in a single paint call, and the
// effect's static type picks the function. An effect kind with neither a branch of its own there
// nor an overload here leaves that call without a match and stops the build.
void paint(const ScreenArt& art, Canvas& dc, const RestoreBackground& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowKeySprite& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowEarDown& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowFigure& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowAccuracy& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowTimeoutBar& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowPreview& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowTarget& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowShiftKeys& effect);
void paint(const ScreenArt& art, Canvas& dc, const FillArea& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowGameScreen& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowButtons& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowKeyboard& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowLayout& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowKeyGauges& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowAbortButton& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowCountdownPanel& effect);
void paint(const ScreenArt& art, Canvas& dc, const LightLamp& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowOwnKeySetPrompt& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowOwnKey& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowBonusLine& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowBonusProgress& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowBonusClock& effect);
// Draws over whatever the window shows; the line asking for a key appears only when the effect's
// pressAnyKey is set.
void paint(const ScreenArt& art, Canvas& dc, const ShowGameOver& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowFinalAccuracy& effect);
// Redraws the whole list from the effect, with the key prompt under it. The name request and the
// confirmation write on that same line, so they must come after it.
void paint(const ScreenArt& art, Canvas& dc, const ShowHighScoreList& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowNameRequest& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowNewScoreNotice& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowNameCursor& effect);
// A character of 0 blanks the cell instead of drawing a letter.
void paint(const ScreenArt& art, Canvas& dc, const ShowNameCharacter& effect);
void paint(const ScreenArt& art, Canvas& dc, const ShowNameConfirmed& effect);

} // namespace kelvoro
