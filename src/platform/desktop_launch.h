// Starting the desktop's own programs: the document viewer for the handbook
// and a calculator. Neither waits for the program it starts.
#pragma once

#include <QString>

namespace vz::platform {

// Opens the file with the desktop's viewer (xdg-open). False when the file is
// missing or the viewer cannot be started.
bool OpenWithDesktopViewer(const QString& path);

// Starts the program detached; false when it cannot be started.
bool StartDetached(const QString& program);

}  // namespace vz::platform
