// The words the game draws into its pictures, in the language in force: the number fields'
// captions and the buttons.
#pragma once

#include <QtGlobal>

namespace kelvoro {

struct ScreenArt;

// The captions into the background, and the buttons' pictures made anew with their words, at
// the window's device pixel ratio.
void writeWords(ScreenArt& pictures, qreal ratio);

} // namespace kelvoro
