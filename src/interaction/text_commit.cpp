// The commit of the canvas text box.
#include "interaction/text_commit.h"

#include <algorithm>
#include <cmath>

#include "interaction/text_separators.h"
#include "model/action_log.h"
#include "model/vertex_name.h"
#include "render/drawing_surface.h"

namespace vz {

namespace {

// Only spaces and tabs count as blank, so an empty text is blank. A blank text adds or changes no
// label.
bool IsBlank(const std::string& text) {
  return std::all_of(text.begin(), text.end(),
                     [](unsigned char c) { return c == ' ' || c == '\t'; });
}

// Non-finite sizes become 0. Other sizes are rounded half away from zero and clamped to the int16
// range, so 12.5 gives 13 and 1e6 gives 32767.
std::int16_t RoundedSize(float size) {
  if (!std::isfinite(size)) return 0;
  return static_cast<std::int16_t>(std::clamp(std::lround(size), -32768L, 32767L));
}

// Puts the box back to its defaults (bold, height 1, width 0.63, caret 0, no focus) and tells the
// window, which mirrors the box.
void HideEditor(CanvasSession& session) {
  TextEditorBox& box = session.Editor;
  box.Visible = false;
  box.Text.clear();
  box.Bold = true;
  box.Height = 1;
  box.Width = 0.63f;
  box.Caret = 0;
  box.Focused = false;
  if (session.Hooks.EditorChanged) session.Hooks.EditorChanged();
}

}  // namespace

// The pixel width is doubled, scaled by size/14 over the pixels per unit, and a 0.5 margin is
// added. With no surface the result is 0.5. Example: 70 pixels at size 14 and 20 pixels per unit
// give 0.5 + 2*14*70/(14*20) = 7.5.
float LabelWidth(const CanvasSession& session, const std::string& text, int size) {
  const int pixels = session.Surface != nullptr ? session.Surface->TextWidthPixels(text) : 0;
  return 0.5f + 2.0f * static_cast<float>(size) * static_cast<float>(pixels) /
                    (14.0f * session.View.PixelsPerUnitX);
}

void CommitText(CanvasSession& session, bool dragChanged) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const TextEditorBox& box = session.Editor;

  // The box keeps these out as they are typed; a text set any other way is
  // made safe here, so the label and its text line always agree.
  const bool naming = st.Text.NamingShape > 0 && st.Text.NamingVertex > 0;
  TextLabel label;
  label.Text = WithoutSeparators(box.Text, naming);
  label.FontSize = RoundedSize(box.FontSize);
  label.Width = LabelWidth(session, label.Text, label.FontSize);
  label.Top = box.Top;
  label.Left = box.Left;

  // A label under the pointer at commit time becomes the edit target. recordedIndex keeps that
  // index for the log line before AddLabel or clamping can rewrite it.
  if (st.Hit.LabelIndex > 0) st.Text.EditLabelIndex = st.Hit.LabelIndex;
  const int recordedIndex = st.Text.EditLabelIndex;

  // The name editor took the name off its vertex when it opened, so writing
  // it back is always a change.
  bool changed = dragChanged;
  if (naming) {
    if (Shape* shape = ShapeAtIndex(d, st.Text.NamingShape)) {
      // The vertex index must lie inside the vector. The name is stored with the box's offset from
      // the vertex, and the font size goes into Aux.
      if (st.Text.NamingVertex < static_cast<int>(shape->Vertices.size())) {
        Vertex& v = shape->Vertices[st.Text.NamingVertex];
        v.Name = VertexNameText(label.Text, box.Left - v.X, box.Top - v.Y);
        v.Aux = label.FontSize;
        changed = true;
      }
    }
  } else if (!IsBlank(label.Text)) {
    // With no target label, a new label is added in the box's colour. It counts as a change only
    // if AddLabel returned a positive index.
    if (st.Text.EditLabelIndex <= 0) {
      label.Color = static_cast<std::int32_t>(box.TextColor);
      st.Text.EditLabelIndex = static_cast<std::int16_t>(AddLabel(d, label));
      changed = changed || st.Text.EditLabelIndex > 0;
    } else {
      // An index past the count is pulled down to the last label. The existing Id and colour are
      // kept, and the drawing counts as changed only if some other field differs.
      const int index = std::min<int>(st.Text.EditLabelIndex, d.LabelCount);
      st.Text.EditLabelIndex = static_cast<std::int16_t>(index);
      if (index >= 1 && index <= ItemCount(d.LabelCount, d.Labels)) {
        label.Id = d.Labels[index].Id;
        label.Color = d.Labels[index].Color;
        changed = changed || !(d.Labels[index] == label);
        d.Labels[index] = label;
      }
    }
  }

  if (session.AnimationState == kAnimationIdle && session.Hooks.PlaybackTimer)
    session.Hooks.PlaybackTimer(false);
  // While recording, every commit appends a text line, even one that changed nothing.
  if (session.AnimationState == kAnimationRecording)
    AppendLogLine(session, FormatLogLine(LogText{label.FontSize, label.Left, label.Top, label.Color,
                                                 label.Text, recordedIndex}));
  if (session.AnimationState == kAnimationPlaying && session.Hooks.PlaybackTimer)
    session.Hooks.PlaybackTimer(true);

  // Only a real change takes an undo snapshot. Redraw, state reset and hiding the box happen on
  // every commit.
  if (changed) {
    TakeSnapshot(session);
    session.Modified = true;
  }
  RedrawCanvas(session);
  ResetCanvasState(st, session.Surface);
  HideEditor(session);
  session.Lists.Sizes.Visible = false;
}

}  // namespace vz
