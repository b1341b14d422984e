// What the folder choosers (the open dialog, the courseware editor) offer
// besides their lists: the desktop's usual folders as places, and a path
// field into which a folder or a file can be typed or pasted.
#pragma once

#include <string>
#include <vector>

#include "texts/text_tables.h"

namespace vz {

// The desktop's folders, as the window finds them; empty when unknown.
struct StandardFolders {
  std::string Home;
  std::string Documents;
  std::string Pictures;
  std::string Desktop;
};

struct FolderPlace {
  std::string Caption;  // in the script
  std::string Folder;
};

// Home, documents, pictures, desktop and the last folder used, with their
// captions in the script. A folder that does not exist is left out, as is
// the last folder when it is one of the others (it would be listed twice).
std::vector<FolderPlace> FolderPlaces(const StandardFolders& folders,
                                      const std::string& lastFolder, Script script);

// What a path typed or pasted into a path field names.
struct TypedPath {
  std::string Path;      // the path as understood, for the message when missing
  std::string Folder;    // the folder to show
  std::string FileName;  // the file named in it; empty when a folder was typed
  bool Found = false;
};

// "~" stands for `home`, a relative path lies in `currentFolder`, a file
// address ("file:///...", as file managers paste) is taken by its path, and
// blanks and quotes around the text are dropped. A path that is neither a
// folder nor a file is not found.
TypedPath ResolveTypedPath(const std::string& text, const std::string& currentFolder,
                           const std::string& home);

// The first folder of the candidates that can be listed; else the last one.
std::string FirstReadableFolder(const std::vector<std::string>& candidates);

}  // namespace vz
