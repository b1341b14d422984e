// The pictures of the window's picture buttons, painted at run time at the
// size they are shown at, so that they stay sharp and need no image files
// (reading one would load every image-format plugin at start-up).
#pragma once

#include <QIcon>

#include "interaction/tool_table.h"

namespace vz::platform {

// The picture of a tool palette button (its row's icon).
QIcon ToolButtonIcon(ToolIcon icon, QSize size);
// Music buttons Command7(0..3): store in pattern, listen, stop, record.
QIcon MusicButtonIcon(int index, QSize size);
// Animation buttons Command6(0..4): record, stop, play, delete, pause.
QIcon AnimationButtonIcon(int index, QSize size);
// Piece-library buttons Command3(0..2): take out, store, delete.
QIcon LibraryButtonIcon(int index, QSize size);
// The colour-pick button Command9.
QIcon ColourPickIcon(QSize size);
// Side-panel toggles Command2(0) (canvas size) and Command2(1) (library).
QIcon SidePanelIcon(int index, QSize size);
// The program's own picture, for the window and the desktop menu (64 pixels).
QIcon ProgramIcon();

}  // namespace vz::platform
