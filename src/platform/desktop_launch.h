// Starting the desktop's own programs: the browser for the handbook and a
// calculator. Neither waits for the program it starts.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace vz::platform {

// Whether the desktop knows a browser: one on the search path, or an
// application its MIME tables name for web pages.
bool DesktopHasBrowser();

// Opens the web page with the desktop's opener (xdg-open) when the desktop
// knows a browser. `failed` runs, at once or when the opener gives up, when
// nothing could show it: the file is missing, no browser is known, or the
// opener found none that would start. The opener lives under `owner`.
void OpenWebPage(const QString& path, QObject* owner, std::function<void()> failed);

// Starts the program detached; false when it cannot be started.
bool StartDetached(const QString& program);

}  // namespace vz::platform
