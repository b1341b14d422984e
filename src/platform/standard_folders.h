// The desktop's usual folders (home, documents, pictures, desktop) as the
// XDG user directories name them.
#pragma once

#include "document/folder_places.h"

namespace vz::platform {

// Each folder as the desktop names it; the documents folder is the home
// folder when the desktop names none that exists, since patterns must be
// saved somewhere.
StandardFolders DesktopFolders();

}  // namespace vz::platform
