// The list values a press reads. While the player replays a press it reads
// the value recorded with the press instead, because the lists show whatever
// the viewer left them at.
#pragma once

#include <optional>

#include "interaction/canvas_session.h"
#include "interaction/tool_table.h"

namespace vz {

int RegularPolygonSidesForPress(const CanvasSession& session);  // tool 45, 3..36
int FontSizeForPress(const CanvasSession& session);             // tool 22
int AngleRowForPress(const CanvasSession& session);             // tool 16, row of List3
int CutRowForPress(const CanvasSession& session);               // tool 39, row of List4
double RotationAngleForPress(const CanvasSession& session);     // tool 16, degrees
int CutPartsForPress(const CanvasSession& session);             // tool 39, 2..36, 0 free cut
// Tool 10: the palette's line width, 1..4. The line style is not recorded,
// so the player applies the style the palette shows.
int LineWidthForPress(const CanvasSession& session);

// The other side: the value a press or release line records, read from the
// lists and the palette as they stand (nothing for RecordedValue::None).
std::optional<double> RecordedValueOf(const CanvasSession& session, RecordedValue value);

}  // namespace vz
