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

// The whole file, or the system's reason with the path.
Result<std::string> ReadWholeFile(const std::string& path);

}  // namespace vz
