// Scaling and shearing by dragging, for one shape, the temporary group and
// the background picture.
#include "interaction/transform_tools.h"

#include <algorithm>
#include <cmath>

#include "geometry/coordinate.h"
#include "geometry/piece_tools.h"
#include "geometry/scale_drag.h"
#include "geometry/shape_metrics.h"
#include "geometry/transform.h"
#include "interaction/canvas_hit.h"
#include "interaction/hover_markers.h"
#include "interaction/picture_drags.h"
#include "interaction/rotation_tools.h"
#include "interaction/symmetry_tool.h"
#include "interaction/tool_endings.h"
#include "interaction/tool_table.h"
#include "model/picture_placement.h"
#include "render/renderer.h"
#include "render/xor_outline.h"

namespace vz {

namespace {

// A shear pressed closer than this to its fixed line changes nothing.
constexpr float kShearPixels = 3;
// The picture's scale is kept in thousandths in a 16-bit field.
constexpr int kLargestPictureScale = 32767;
constexpr std::int16_t kPictureScaleOne = 1000;

// Alt and the mouse buttons do not choose a variant.
int KeyModeOf(KeyMode keys) { return keys & kShiftCtrlKey; }

void XorShape(CanvasSession& session, const Shape& shape) {
  if (session.Surface != nullptr) XorOutline(*session.Surface, shape, session.XorColor);
}

// Every played step starts from a full redraw, which has already replaced
// the previous preview; erasing it again would leave its XOR ghost.
void EraseShape(CanvasSession& session, const Shape& shape) {
  if (!session.Replay.Active) XorShape(session, shape);
}

void StartXorPreview(CanvasSession& session) {
  if (session.Surface == nullptr) return;
  session.Surface->SetLineStyle(kLineSolid);
  session.Surface->SetDrawMode(kDrawXor);
}

// The start copy o transformed as the current move asks: the drag mode and
// the press records decide which transformation, the key mode its variant.
Shape Transformed(const CanvasSession& session, const Shape& o, const ShearFrame& frame,
                  KeyMode keys, const Vertex& pointer) {
  const CanvasState& st = session.State;
  const int mode = KeyModeOf(keys);
  const float shearOffset = PixelsToUnits(ToleranceView(session), kShearPixels);
  switch (st.DragMode) {
    case kDragUniformScale:
      return UniformScaleMove(o, st.Pivot, st.DragStart, pointer, false);
    case kDragGroupUniformScale:
      return UniformScaleMove(o, st.Pivot, st.DragStart, pointer, true);
    case kDragVerticalScale:
    case kDragGroupVerticalScale:
      return VerticalScaleMove(o, st.Pivot, st.DragStart, pointer, mode,
                               st.DragMode == kDragGroupVerticalScale);
    case kDragHorizontalScale:
    case kDragGroupHorizontalScale:
      return HorizontalScaleMove(o, st.Pivot, st.DragStart, pointer, mode,
                                 st.DragMode == kDragGroupHorizontalScale);
    case kDragObliqueScale:
    case kDragGroupObliqueScale:
      return ObliqueScaleMove(o, st.Pivot, st.StartAngle, st.DragStart, pointer, mode);
    case kDragVerticalShear:
    case kDragGroupVerticalShear:
      return ShearVertical(o, frame, st.DragStart, pointer, mode, shearOffset);
    case kDragHorizontalShear:
    case kDragGroupHorizontalShear:
      return ShearHorizontal(o, frame, st.DragStart, pointer, mode, shearOffset);
    default:
      return o;
  }
}

void FollowLinks(CanvasSession& session, int index) {
  Drawing& d = session.CurrentDrawing;
  const Shape changed = d.Shapes[index];
  UpdateDependents(d, changed, LinkPropagation(session));
}

void StartGroupDrag(CanvasSession& session, DragModeCode mode, const Vertex& point) {
  CanvasState& st = session.State;
  StartXorPreview(session);
  st.DragStart = st.PressPoint;
  st.Pivot = GroupCentre(session.CurrentDrawing, st.ActiveGroup);
  if (mode == kDragGroupObliqueScale) st.StartAngle = DirAngle(st.Pivot, point);
  st.DragMode = mode;
}

void StartShapeDrag(CanvasSession& session, DragModeCode mode, const Vertex& point) {
  CanvasState& st = session.State;
  const Shape& shape = session.CurrentDrawing.Shapes[st.Hit.ShapeIndex];
  if (IsLocked(shape)) {
    RefuseTarget(session, kLockedMessage);
    return;
  }
  st.Drag.ShapeAtPress = shape;
  if (session.Surface != nullptr) DrawShape(*session.Surface, shape, kPickedShapeFill);
  StartXorPreview(session);
  st.DragStart = st.PressPoint;
  st.WorkShape = st.Drag.ShapeAtPress;
  const bool oblique = mode == kDragObliqueScale;
  st.Pivot = ScalePivot(shape, oblique ? ScaleTool::kOblique : ScaleTool::kUniform);
  if (oblique) st.StartAngle = DirAngle(st.Pivot, point);
  // The first move erases the preview outline; it must be there to erase.
  XorShape(session, st.WorkShape);
  st.DragMode = mode;
}

void StartPictureScale(CanvasSession& session) {
  CanvasState& st = session.State;
  std::int16_t thousandths = PictureScaleThousandths(session.PicturePlacement);
  // A placement that never recorded its scale shows the picture at its
  // fitted size.
  if (thousandths <= 0) thousandths = kPictureScaleOne;
  st.DragStart = st.PressPoint;
  st.Picture.PictureScaleAtPress = thousandths / 100.0f;
  st.DragMode = kDragPictureScale;
  st.Tool = kToolNone;
}

}  // namespace

void PressScaleOrShear(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  const ToolRow* row = RowOfTool(st.Tool);
  if (row == nullptr || row->Drags.Shape == kDragNone) return;
  if (st.TempGroupActive) {
    StartGroupDrag(session, row->Drags.Group, point);
  } else if (ShapeAtIndex(session.CurrentDrawing, st.Hit.ShapeIndex) != nullptr) {
    StartShapeDrag(session, row->Drags.Shape, point);
  } else if (st.Tool == kToolUniformScale && st.Hit.OnPicture == 1) {
    StartPictureScale(session);
  }
  // Anything else: nothing happens and the tool stays.
}

namespace {

bool DragShape(CanvasSession& session, KeyMode keys, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const int index = st.Hit.ShapeIndex;
  if (ShapeAtIndex(d, index) == nullptr || st.Drag.ShapeAtPress.Vertices.empty()) return true;
  ShearFrame frame = ShapeShearFrame(st.Drag.ShapeAtPress);
  // With Shift a shear keeps the far side of the whole group fixed.
  if (st.Hit.GroupIndex > 0 && st.Hit.GroupIndex <= ItemCount(d.GroupCount, d.Groups))
    frame = GroupShearFrame(d, d.Groups[st.Hit.GroupIndex], st.Pivot);
  frame.Pivot = st.Pivot;

  EraseShape(session, st.WorkShape);
  st.WorkShape = Transformed(session, st.Drag.ShapeAtPress, frame, keys, point);
  d.Shapes[index] = st.WorkShape;
  XorShape(session, st.WorkShape);
  FollowLinks(session, index);
  return true;
}

bool DragGroup(CanvasSession& session, KeyMode keys, const Vertex& point) {
  CanvasState& st = session.State;
  Drawing& d = session.CurrentDrawing;
  const Drawing& start = st.GroupAtStart;
  const ShapeGroup& group = st.ActiveGroup;
  const bool shear =
      st.DragMode == kDragGroupVerticalShear || st.DragMode == kDragGroupHorizontalShear;
  const ShearFrame frame = shear ? GroupShearFrame(start, group, st.Pivot) : ShearFrame{};
  const int members = ItemCount(group.MemberCount, group.Members);
  for (int m = 1; m <= members; ++m) {
    const int member = group.Members[m];
    if (IsLabelMember(member) || m >= static_cast<int>(start.Shapes.size())) continue;
    const Shape& o = start.Shapes[m];
    const int index = FindShape(d, member);
    if (index == 0 || o.Vertices.empty()) continue;
    EraseShape(session, d.Shapes[index]);
    d.Shapes[index] = Transformed(session, o, frame, keys, point);
    XorShape(session, d.Shapes[index]);
    // A shape linked to two members (a mirror image whose source and axis
    // are both in the group) must see the second one moved too.
    session.Links.Visited.clear();
    FollowLinks(session, index);
  }
  return true;
}

}  // namespace

bool DragShapeShear(CanvasSession& session, int, KeyMode keys, const Vertex& point) {
  return DragShape(session, keys, point);
}

bool DragShapeScale(CanvasSession& session, int, KeyMode keys, const Vertex& point) {
  return DragShape(session, keys, point);
}

bool DragGroupShear(CanvasSession& session, int, KeyMode keys, const Vertex& point) {
  return DragGroup(session, keys, point);
}

bool DragGroupScale(CanvasSession& session, int, KeyMode keys, const Vertex& point) {
  return DragGroup(session, keys, point);
}

void ReleaseGroupTransform(CanvasSession& session, int, KeyMode, const Vertex&) {
  FinishDrag(session);
  RedrawCanvas(session);
  ResetCanvasState(session.State, session.Surface);
}

bool DragPictureScale(CanvasSession& session, int, KeyMode, const Vertex& point) {
  CanvasState& st = session.State;
  Segment& picture = session.PicturePlacement;
  if (st.PictureFrameShown) TogglePictureFrame(session);
  const Vertex corner = MakePoint(picture.From.X, picture.From.Y);
  const double reach = Distance(corner, st.DragStart);
  if (reach > 0) {
    const double scaled = 100.0 * st.Picture.PictureScaleAtPress * Distance(corner, point) / reach;
    // Dragged onto the corner the picture keeps a sliver to grab again; far
    // away it stops at the largest scale the field holds.
    const double thousandths =
        std::clamp(std::nearbyint(scaled), 1.0, double(kLargestPictureScale));
    SetPictureScaleThousandths(picture, static_cast<std::int16_t>(thousandths));
  }
  TogglePictureFrame(session);
  return true;
}

void ReleasePictureScale(CanvasSession& session, int, KeyMode, const Vertex&) {
  // The scale is saved with the pattern, so a new one is a change to ask
  // about at the exit; the undo history keeps drawings only.
  const double atPress = std::nearbyint(100.0 * session.State.Picture.PictureScaleAtPress);
  if (PictureScaleThousandths(session.PicturePlacement) != atPress) session.Modified = true;
  PlacePicture(session);
}

}  // namespace vz
