// Whole-file reading and atomic saving for the program's document files.
#pragma once

#include <string>
#include <string_view>

#include "model/result.h"

namespace vz {

// Writes the bytes to a temporary file in the target's folder, flushes it to
// disk and renames it over the target, so a failure at any point leaves the
// old file whole. A write-protected target is refused (StatusCode::kReadOnly)
// rather than replaced: renaming over it would bypass its protection. A
// symbolic link is followed and the file it names is replaced. A new file
// gets the mode the process's umask gives new files; a replaced one keeps
// its mode.
Status SaveFileAtomically(const std::string& path, std::string_view bytes);

// What opening a file for reading would meet, before a reader decides what
// the bytes mean: a missing file (or a missing folder on its way) is told
// apart from one that is there but cannot be read (no permission, a folder).
enum class FileProbe { kReadable, kEmpty, kMissing, kUnreadable };
FileProbe ProbeFile(const std::string& path);

// The whole file, or the system's reason with the path.
Result<std::string> ReadWholeFile(const std::string& path);

// Reads the whole file into `buffer`, reusing the memory it already holds,
// and answers the bytes read; the buffer may be longer. Reading into a
// buffer kept from the last read is what makes a large file cheap: fresh
// memory costs it more in page faults than its decoding does.
Result<std::string_view> ReadFileInto(const std::string& path, std::string& buffer);

}  // namespace vz
