// File names as the documents use them: titles for captions and lists, and
// names stored by earlier versions on Windows resolved on this system. Paths
// in memory use "/"; a stored name may use "\" and may differ in letter case
// from the file on disk, as files made on case-insensitive systems do.
#pragma once

#include <string>

#include "document/pattern_document.h"  // FileTitle

namespace vz {

// folder + "/" + name, without doubling a separator; the name alone when the
// folder is empty.
std::string JoinPath(const std::string& folder, const std::string& name);

// A name a courseware stored, as a path on this system: "\" becomes "/", a
// relative name lies in `folder`, and a Windows absolute name ("C:\x\a.vzl")
// is taken by its file name in `folder`, where saving copied the file.
std::string ResolveStoredName(const std::string& folder, const std::string& stored);

// The path itself when it exists; otherwise the path whose folders and file
// name differ from it only in letter case, when there is exactly such a one
// at each step; otherwise the path unchanged.
std::string FindFileIgnoringCase(const std::string& path);

// A path in `folder` for a new file that replaces nothing: stem + extension
// when no file there has that name in any letter case, else the first free
// of "stem (2)", "stem (3)" ... with the extension.
std::string UnusedFileName(const std::string& folder, const std::string& stem,
                           const std::string& extension);

// Whether two paths name the same file when letter case is ignored.
bool SamePathIgnoringCase(const std::string& a, const std::string& b);

}  // namespace vz
