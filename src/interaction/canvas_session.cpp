// Session start-up, redraw and the undo commands that need the canvas.
#include "interaction/canvas_session.h"

#include "interaction/palettes.h"
#include "render/drawing_surface.h"
#include "render/renderer.h"
#include "render/xor_outline.h"
#include "texts/text_tables.h"

namespace vz {

void StartSession(CanvasSession& session) {
  session.CurrentDrawing = session.BlankDrawing;
  ResetHistory(session.UndoHistory, session.CurrentDrawing);
  ResetPalette(session.Palette);
  FillParameterLists(session.Lists, session.Language);
  ScrollParameterList(session.Lists.Sides, kSidesRowOfThree);
  ScrollParameterList(session.Lists.Sizes, kSizesRowOf14);
  ScrollParameterList(session.Lists.Angles, kAnglesRowOf90);
  ScrollParameterList(session.Lists.Cuts, kCutsRowFreeCut);
  HideParameterLists(session.Lists);
  session.Grid = BackgroundGrid{};
  if (!session.MeasureStrings.UiText) {
    // The window binds the live language; a session on its own keeps the
    // script it started with.
    const Script script = session.Language;
    session.MeasureStrings.UiText = [script](int number) { return UiText(script, number); };
  }
  session.State = CanvasState{};
  RestoreCopyMode(session.Surface);
}

void RedrawCanvas(CanvasSession& session) {
  RefreshBackgroundPicture(session);
  if (session.Surface != nullptr)
    vz::RedrawCanvas(*session.Surface, session.CurrentDrawing, session.View, session.Grid,
                     session.Readout);
  // The redraw wiped the XOR hover markers. Their flags must follow, or the
  // next hover toggles a ghost marker onto the fresh canvas (after Undo, a
  // ratio change or a side-panel toggle, all redrawn outside pointer events).
  session.State.SnapMarkerShown = false;
  session.State.EdgeMarkerShown = false;
  session.State.PictureFrameShown = false;
  session.TemporaryGroupFrame.Shown = false;
  session.DesignationShown = false;
  if (session.Hooks.Redrawn) session.Hooks.Redrawn();
}

void ClearEndedDesignation(CanvasSession& session) {
  const CanvasState& st = session.State;
  if (!session.DesignationShown || st.DragMode != kDragNone) return;
  if (st.DesignatedShape > 0 || st.DesignatedGroup > 0 || st.DesignatedLabel > 0) return;
  RedrawCanvas(session);
}

PropagationContext& LinkPropagation(CanvasSession& session) {
  PropagationContext& links = session.Links;
  DrawingSurface* surface = session.Surface;
  const bool drawn = surface != nullptr && session.AnimationState != kAnimationPaused &&
                     session.AnimationState != kAnimationPlaying;
  if (!drawn) {
    links.Moved = nullptr;
    return links;
  }
  links.Moved = [surface, pen = session.XorColor](const Shape& before, const Shape& after) {
    if (IsInvisible(before)) return;
    XorOutline(*surface, before, pen);
    XorOutline(*surface, after, pen);
  };
  return links;
}

bool IsRecording(const CanvasSession& session) {
  return session.AnimationState == kAnimationRecording;
}

void AppendLogLine(CanvasSession& session, const std::string& line) {
  if (IsRecording(session)) session.ActionLog += line;
}

static void MenusChanged(CanvasSession& session) {
  if (session.Hooks.MenusChanged) session.Hooks.MenusChanged();
}

void TakeSnapshot(CanvasSession& session) {
  PushSnapshot(session.UndoHistory, session.CurrentDrawing);
  MenusChanged(session);
}

namespace {

// An undo or redo that moved through the history shows a drawing other than
// the one last saved or opened, as far as anyone can tell without comparing
// them: it is a change to save. Only a step that stayed put (the lagging
// Redo restoring the newest snapshot again) changes nothing.
void StepThroughHistory(CanvasSession& session, void (*step)(History&, Drawing&)) {
  const std::int16_t before = session.UndoHistory.HistoryPos;
  step(session.UndoHistory, session.CurrentDrawing);
  if (session.UndoHistory.HistoryPos != before) session.Modified = true;
  if (session.Surface != nullptr) session.Surface->Clear();
  RedrawCanvas(session);
  MenusChanged(session);
}

}  // namespace

void UndoCommand(CanvasSession& session) { StepThroughHistory(session, UndoStep); }

void RedoCommand(CanvasSession& session) { StepThroughHistory(session, RedoStep); }

void ClearCanvasCommand(CanvasSession& session) {
  ClearCanvasHistory(session.UndoHistory, session.CurrentDrawing, session.BlankDrawing);
  session.CurrentDrawing = session.BlankDrawing;
  RedrawCanvas(session);
  MenusChanged(session);
}

}  // namespace vz
