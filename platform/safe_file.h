// Reading the start of a small file, and replacing a file so that it is never left half-written.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kelvoro {

struct FileStart {
    enum class Status {
        read,    // `size` bytes were read
        missing, // there is no file of that name
        failed,  // there is one, but it cannot be read
    };
    Status status;
    std::size_t size;
};

// Reads up to `capacity` bytes from the start of the file at `path` into `buffer`.
FileStart readFileStart(const char* path, uint8_t* buffer, std::size_t capacity);

// Gives the file at `path` the contents `bytes`: they are written to a file beside it, flushed to
// the disk and then renamed over it, so whatever happens the file holds either its old or its new
// contents. Returns false when any step fails; the old file is then untouched.
bool replaceFile(const char* path, const uint8_t* bytes, std::size_t size);

} // namespace kelvoro
