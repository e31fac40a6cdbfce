// Drawing with faces the screen does not keep.
#pragma once

#include <functional>

namespace kelvoro {

// Runs work on a thread of its own and waits for it to end. Qt keeps the faces and shaping
// tables that a thread has drawn or measured with in that thread's font cache, and empties it
// only above 4 MB; drawing the words into the pictures once and measuring the text styles would
// otherwise keep open, for the whole game, faces that the screen never draws with.
void withOwnFontCache(const std::function<void()>& work);

} // namespace kelvoro
