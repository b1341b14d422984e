// Completed changes and refused targets.
#include "interaction/tool_endings.h"

#include "interaction/hover_markers.h"
#include "texts/show_message.h"

namespace vz {

void FinishChange(CanvasSession& session) {
  TakeSnapshot(session);
  session.Modified = true;
}

void FinishDrag(CanvasSession& session) {
  const History& history = session.UndoHistory;
  // An equal drawing means the drag changed nothing, so no snapshot is taken and the modified flag
  // is left as it was.
  if (session.CurrentDrawing == history.Snapshots[history.HistoryPos]) return;
  FinishChange(session);
}

void RefuseTarget(CanvasSession& session, MessageNumber message) {
  ShowMessage(VoiceOf(session), message);
  EraseHoverMarkers(session);
  ResetCanvasState(session.State, session.Surface);
}

}  // namespace vz
