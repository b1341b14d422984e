// Tools 56 to 58, the measurements a lesson is about: a press adds a live
// row for the pieces together, the angle sum or a part's share of a whole,
// or explains what to click.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Tool 56: the area of the temporary group's shapes when the press hits one
// of them, else of the shape hit.
void PressPiecesAreaTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Tool 57: the interior angle sum of the polygon hit.
void PressAngleSumTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Tool 58: the first press picks the whole (the shape, or the temporary
// group when the press hits one of its members), the second the part.
void PressShareTool(CanvasSession& session, int button, KeyMode keys, const Vertex& point);

// Which press of tool 58 this is: 1 picks the whole, 2 the part. The press
// line records it, so that the player never takes a whole the user dropped
// (with Esc, which the log does not see) for one still waiting.
int ShareClickForPress(const CanvasSession& session);

// How to use tool 56, 57 or 58, in the help box, when its menu item is chosen:
// tool 58's two presses in particular are not obvious.
void ShowLessonMeasureHelp(CanvasSession& session, ToolCode tool);

// Esc between tool 58's two presses drops the whole; the pointer is the
// default one again. Answers whether there was a whole to drop.
bool DropShareWhole(CanvasSession& session);

}  // namespace vz
