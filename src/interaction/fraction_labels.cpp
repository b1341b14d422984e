// Labelling the parts of an equal division.
#include "interaction/fraction_labels.h"

#include <string>

#include "geometry/hit_test.h"
#include "geometry/shape_metrics.h"
#include "interaction/canvas_hit.h"
#include "interaction/text_commit.h"
#include "interaction/text_editor.h"
#include "model/action_log.h"
#include "model/log_numbers.h"

namespace vz {

namespace {

// The sizes tried are 20, 18, …, 8, seven in all.
constexpr int kLargestSize = 20;
constexpr int kSmallestSize = 8;
constexpr int kSizeStep = 2;

// Left and Top are in drawing units, and Size is a font size.
struct LabelBox {
  float Left = 0;
  float Top = 0;
  int Size = kSmallestSize;
};

// The place as the text line writes it, so that the label a player makes
// from the line stands exactly where this one does.
float AsRecorded(float value) { return LogCoordinate(std::stod(LogNumber(value))); }

LabelBox FittingBox(const CanvasSession& session, const Shape& part, const std::string& text) {
  const Vertex centre = ShapeCentre(part);
  const PixelMapping mapping = ViewMapping(session.View);
  LabelBox box;
  // Largest first, the loop stops at the first size whose four box corners all pass InShape under
  // the current view. If none fits, the last attempt, size 8, stays in box.
  for (int size = kLargestSize; size >= kSmallestSize; size -= kSizeStep) {
    const float width = CanvasTextWidth(session, text, static_cast<float>(size));
    // The height is size/14 units: size 14 stands 1 unit tall, centred on the part's centre.
    const float height = static_cast<float>(size) / 14.0f;
    box = {centre.X - width / 2, centre.Y + height / 2, size};
    const float right = box.Left + width;
    const float bottom = box.Top - height;
    if (InShape(part, box.Left, box.Top, mapping) && InShape(part, right, box.Top, mapping) &&
        InShape(part, box.Left, bottom, mapping) && InShape(part, right, bottom, mapping))
      break;
  }
  // Rounding comes after the fit test, so the test used the unrounded place.
  box.Left = AsRecorded(box.Left);
  box.Top = AsRecorded(box.Top);
  return box;
}

}  // namespace

void AddFractionLabels(CanvasSession& session, int parts) {
  Drawing& d = session.CurrentDrawing;
  const int shapes = ItemCount(d.ShapeCount, d.Shapes);
  // Fewer than two parts, or more parts than shapes, adds nothing.
  if (parts < 2 || parts > shapes) return;
  const std::string text = "1/" + std::to_string(parts);
  // With 10 shapes and 4 parts, shapes 7 to 10 are labelled.
  for (int i = shapes - parts + 1; i <= shapes; ++i) {
    const LabelBox box = FittingBox(session, d.Shapes[i], text);
    TextLabel label;
    label.Text = text;
    label.FontSize = static_cast<std::int16_t>(box.Size);
    // The width is computed at the chosen size, not the largest one.
    label.Width = LabelWidth(session, text, box.Size);
    label.Left = box.Left;
    label.Top = box.Top;
    label.Color = static_cast<std::int32_t>(kNameColor);
    AddLabel(d, label);
    // Only while recording; at other times the labels exist in the drawing alone.
    if (session.AnimationState == kAnimationRecording)
      AppendLogLine(session, FormatLogLine(LogText{label.FontSize, label.Left, label.Top,
                                                   label.Color, label.Text, 0}));
  }
}

}  // namespace vz
