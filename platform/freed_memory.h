// Giving memory that the program has freed back to the system.
#pragma once

namespace kelvoro {

// The C library keeps freed memory for later allocations, and gives back only what lies at the
// top of its heap. After a large window is gone, its freed pages are scattered through the heap:
// this returns them, so that opening and closing the window leaves the program no larger.
void returnFreedMemory();

} // namespace kelvoro
