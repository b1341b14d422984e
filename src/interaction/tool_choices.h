// What a palette button does when clicked, beyond making its code the
// current tool: the rows of the tool table name these as their Choose step.
// Each answers whether the hover markers are to be erased afterwards.
#pragma once

#include "interaction/canvas_session.h"

namespace vz {

// Button 0: the next grid mode, drawn at once; no tool is chosen.
bool CycleGrid(CanvasSession& session, ToolCode code);
// Button 10: a new pattern, through the window when there is one.
bool ChooseNewPattern(CanvasSession& session, ToolCode code);
// Button 4: the frame's band is dotted.
bool ChooseFrame(CanvasSession& session, ToolCode code);
// Button 6: with a temporary group, the group goes to the clipboard and the
// markers stay; otherwise the designate tool.
bool ChooseDesignate(CanvasSession& session, ToolCode code);
// Button 8: a polygon starts from no point.
bool ChooseNewPath(CanvasSession& session, ToolCode code);
// Button 9: the cut list opens on the free cut, and the cut starts afresh.
bool ChooseScissors(CanvasSession& session, ToolCode code);
// Button 11: nothing left of an earlier modify press.
bool ChooseModify(CanvasSession& session, ToolCode code);
// Buttons 12 and 27: the tool's first click comes next.
bool ChooseTwoClickTool(CanvasSession& session, ToolCode code);
// Button 13: the polyline, or while the symmetry tool waits the tool that
// ignores the canvas (kToolInert). A polygon under way goes on as a
// polyline: its points and click count stay.
bool ChoosePolyline(CanvasSession& session, ToolCode code);
// Button 14: a temporary group becomes a fixed group; otherwise the
// ungroup tool.
bool ChooseGroupButton(CanvasSession& session, ToolCode code);
// Buttons 15 and 16: their band is drawn solid.
bool ChooseWithSolidLine(CanvasSession& session, ToolCode code);
// Button 17: the sides list opens on three, the band is solid.
bool ChooseRegularPolygon(CanvasSession& session, ToolCode code);
// Button 22: the size list opens on 14.
bool ChooseText(CanvasSession& session, ToolCode code);
// Button 28: the angle list opens on 90 degrees, the outline is solid.
bool ChooseRotate(CanvasSession& session, ToolCode code);

// Button 14 with a temporary group: it becomes a fixed group.
void FixTemporaryGroup(CanvasSession& session);

}  // namespace vz
