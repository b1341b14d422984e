// The music library: the folders the music list is read from and in which a
// pattern's music name is looked up. On this desktop there is no writable
// folder beside an installed program, so the library is the user's own
// folder (where recordings land) followed by the folder of shipped tunes.
#pragma once

#include <string>
#include <vector>

namespace vz {

struct MusicLibrary {
  std::vector<std::string> Folders;  // read in this order; the first is the user's
};

// The user's music folder under the XDG data folder:
// $XDG_DATA_HOME/VZ_Kit/mid, else $HOME/.local/share/VZ_Kit/mid.
std::string UserMusicFolder(const std::string& xdgDataHome, const std::string& home);

// Names of the regular files in `folder`; empty when it cannot be read.
std::vector<std::string> FolderFileNames(const std::string& folder);

// Rows of the music list Combo1: "None", then each folder's files in the
// passes of MusicListRows. A name already listed from an earlier
// folder, in any letter case, is left out: the user's own file wins. Hidden
// files are left out too.
std::vector<std::string> MusicLibraryRows(const MusicLibrary& library);

// The file `name` in `folder`, or the only one that differs from it in
// letter case alone, since patterns made on case-blind systems store names in
// any case. Empty when neither exists.
std::string FindFileIgnoringCase(const std::string& folder, const std::string& name);

// The full path of the library file a pattern's music name means: the exact
// name in any folder first, then a letter-case variant. Only the name's last
// path part counts, so a stored name cannot reach outside the library.
// Empty when the library has no such file.
std::string FindMusicFile(const MusicLibrary& library, const std::string& name);

// ASCII lower case; other bytes (the Chinese of UTF-8 names) unchanged.
std::string AsciiLower(std::string text);

}  // namespace vz
