// Drawing with faces the screen does not keep.
#pragma once

#include <functional>

namespace kelvoro {

// Runs work on a thread of its own and waits for it to end. Qt keeps the faces and shaping
// tables that a thread has drawn or measured with in that thread's font cache, and empties it
// only above several megabytes; the words drawn once into the pictures and the measuring of the
// text styles would otherwise keep faces open for the whole game that it never draws with again.
void withOwnFontCache(const std::function<void()>& work);

} // namespace kelvoro
