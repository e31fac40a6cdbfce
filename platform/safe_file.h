// Small files of one fixed size, read and replaced so that copies of the game sharing one take
// turns, a write is never seen half done, and nothing but such a file is read as one or written
// over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace kelvoro {

struct FixedFile {
    enum class Status {
        Read,    // `bytes` holds the file: empty, or exactly the fixed size
        Missing, // there is nothing at the name
        Failed,  // there is something, but not such a file, or it cannot be read
    };
    Status status = Status::Missing;
    std::vector<uint8_t> bytes;
};

// Reads the file at `path` when it is a plain file of `size` bytes or an empty one. Anything else
// there fails: a file of another size, a pipe, a device, a directory, a link to nothing, and a
// link in a world-writable sticky directory (such as /tmp) that belongs neither to the player nor
// to the directory's owner, which the kernel itself would refuse to follow.
FixedFile readFixedFile(const char* path, std::size_t size);

struct FileReplacement {
    std::vector<uint8_t> bytes;
    bool keepOld = false; // keep the contents replaced beside the file, at its name and the kept suffix
};

enum class FileUpdate { Replaced, Left, Failed };

// Under the lock that every writer takes: reads the file as readFixedFile does and gives it
// (read or missing) to `decide`, which returns what replaces it, or nothing to leave it. The new
// contents are written to a file beside it, flushed and renamed over it, so the file always holds
// either its old or its new contents; a link at the name is followed and kept, the file keeps its
// permissions and owner. A file that failed to read, or that may not be written, is never
// replaced. Temporary files that writers which died left beside the file are removed.
FileUpdate updateFixedFile(const char* path, std::size_t size, const char* keptSuffix,
                           const std::function<std::optional<FileReplacement>(const FixedFile& now)>& decide);

} // namespace kelvoro
