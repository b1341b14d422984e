// Presentation mode's places: the canvas takes the whole screen, and the
// courseware's page buttons (Command5, Command4, Command8) stay at its bottom
// right, twice their size, so a teacher at a whiteboard can still turn
// pages. Everything else of the window is hidden meanwhile.
#pragma once

#include "shell/layout.h"

namespace vz {

inline constexpr int kPresentationButtonScale = 2;

// `layout` with the canvas at (0, 0) filling width x height and the page
// buttons enlarged in its corner; the other regions keep their places,
// since they are not shown.
MainLayout PresentationPlaces(const MainLayout& layout, int width, int height);

}  // namespace vz
