// The pictures of the window's picture buttons, painted at run time so that
// they stay sharp at any size and need no image files.
#pragma once

#include <QIcon>

namespace vz::platform {

// Tool button Command10(button), button 0..32.
QIcon ToolIcon(int button);
// Music buttons Command7(0..3): store in pattern, listen, stop, record.
QIcon MusicButtonIcon(int index);
// Animation buttons Command6(0..4): record, stop, play, delete, pause.
QIcon AnimationButtonIcon(int index);
// Piece-library buttons Command3(0..2): take out, store, delete.
QIcon LibraryButtonIcon(int index);
// The colour-pick button Command9.
QIcon ColourPickIcon();
// Side-panel toggles Command2(0) (canvas size) and Command2(1) (library).
QIcon SidePanelIcon(int index);
// The program's own picture, for the window and the desktop menu.
QIcon ProgramIcon();

}  // namespace vz::platform
