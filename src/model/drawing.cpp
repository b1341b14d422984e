#include "model/drawing.h"

namespace vz {

Shape BlankShape() { return Shape{}; }

Drawing MakeBlankDrawing() {
  Drawing d;
  d.Shapes.assign(1, BlankShape());
  d.Groups.assign(1, ShapeGroup{});
  d.Labels.assign(1, TextLabel{});
  d.BackColor = kWhite;
  d.MusicName = "None";
  return d;
}

}  // namespace vz
