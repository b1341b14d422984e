// The side panel beside the canvas: the note box, with the piece-library pane
// above it. Hiding the note box gives its width to the canvas; the scroll
// bars, page buttons, help box and measurement table follow.
#pragma once

#include "shell/layout.h"

namespace vz {

struct SidePanel {
  bool NoteShown = true;      // Text2, and with it the whole column
  bool LibraryShown = false;  // Frame5, at the top of the column
};

// Command2(0): the note box comes or goes. The library pane goes with the
// column and comes back with it if it was open.
SidePanel ToggleNoteBox(SidePanel panel);

// Command2(1): works only while the note box is shown.
SidePanel ToggleLibraryPane(SidePanel panel);

// The regions of `start` (the layout pass's result) moved for the panel
// state. The scale stays; the view is centred on the new canvas size.
MainLayout PlaceSidePanel(const MainLayout& start, const SidePanel& panel);

}  // namespace vz
