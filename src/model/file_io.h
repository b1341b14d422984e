// Whole-file reading and atomic saving for the program's document files.
#pragma once

#include <string>
#include <string_view>

namespace vz {

enum class SaveStatus {
  Saved,
  ReadOnly,  // the target exists and is write-protected; nothing was changed
  Failed,    // any other failure; the previous file is left as it was
};

struct SaveResult {
  SaveStatus Status = SaveStatus::Saved;
  std::string Error;  // the system's reason, with the path
  bool Ok() const { return Status == SaveStatus::Saved; }
};

// Writes the bytes to a temporary file in the target's folder, flushes it to
// disk and renames it over the target, so a failure at any point leaves the
// old file whole. A write-protected target is refused rather than replaced:
// renaming over it would bypass its protection. A symbolic link is followed
// and the file it names is replaced.
SaveResult SaveFileAtomically(const std::string& path, std::string_view bytes);

// Reads the whole file; false with the system's reason in `error`.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string& error);

}  // namespace vz
