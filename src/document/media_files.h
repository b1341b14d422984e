// Finding the media files a pattern names. Patterns made on Windows store
// names with "\" and in any letter case, and earlier versions stored whole
// Windows paths; such names still find their file beside the pattern.
#pragma once

#include <string>

namespace vz {

struct MediaFile {
  std::string Path;            // the file found; empty when none
  bool FolderMissing = false;  // not even its folder exists
};

// `path` as stored (the pattern's folder joined with the marker's name, or
// an absolute name holding a colon), looked up exactly, with "/" for "\",
// then ignoring letter case; a Windows path that names no file here is
// looked for by its file name in `patternFolder`.
MediaFile FindMediaFile(const std::string& path, const std::string& patternFolder);

}  // namespace vz
