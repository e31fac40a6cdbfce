// Reading the start of a small file, and replacing a file so that it is never left half-written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kelvoro {

// Reads up to `capacity` bytes from the start of the file at `path` into `buffer`. Returns how
// many were read, or nothing when the file cannot be opened or read.
std::optional<std::size_t> readFileStart(const char* path, uint8_t* buffer, std::size_t capacity);

// Gives the file at `path` the contents `bytes`: they are written to a file beside it, flushed to
// the disk and then renamed over it, so whatever happens the file holds either its old or its new
// contents. Returns false when any step fails; the old file is then untouched.
bool replaceFile(const char* path, const uint8_t* bytes, std::size_t size);

} // namespace kelvoro
