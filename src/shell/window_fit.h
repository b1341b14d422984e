// The layout pass places every region for the whole screen, as the window
// shows maximised. When the window's client area is smaller than that (a
// window manager's panels taller than the reserve, or the user shrinking
// the window), the bottom row moves up and the right column moves in, and
// the canvas and the help box give up the room, so every control stays on
// the window. The drawing scale never changes; the canvas centres its view
// again at its new size.
#pragma once

#include "shell/layout.h"

namespace vz {

inline constexpr int kMinimumCanvasHeight = 160;

// The regions of `placed` (the layout pass's result, side panel applied)
// fitted into a client area of the given size. A client area at least as
// large as the layout needs leaves every region where it is.
MainLayout FitToClient(const MainLayout& placed, bool noteShown, int clientWidth, int clientHeight);

struct PixelSize {
  int Width = 0;
  int Height = 0;
};

// The smallest client area at which every control keeps its full size: the
// bottom row, a help box of kMinimumHelpWidth, the note column when shown
// and a canvas of kMinimumCanvasHeight.
PixelSize MinimumClientSize(const MainLayout& placed, bool noteShown);

}  // namespace vz
