// Equal division of rectangles, circles, sectors and regular polygons.
#include "geometry/divide.h"

#include <cmath>
#include <vector>

#include "geometry/coordinate.h"
#include "geometry/link_descriptor.h"
#include "geometry/piece_tools.h"
#include "geometry/shape_metrics.h"
#include "model/color.h"

namespace vz {
namespace {

// Either side of a rectangle shorter than this refuses the division; the sides are divided by to
// get unit vectors, so a side near zero would blow them up.
constexpr float kShortSide = 0.005f;

bool PartsInRange(int parts) { return parts >= kMinParts && parts <= kMaxParts; }

// A piece with the shape's styles and outline colour and its own fill colour.
Shape PieceOf(const Shape& shape, int kind, Color fill, std::vector<Vertex> points) {
  Shape piece = BlankShape();
  piece.Kind = static_cast<std::int16_t>(kind);
  piece.FillColor = fill;
  piece.FillStyle = shape.FillStyle;
  piece.LineStyle = shape.LineStyle;
  piece.LineColor = shape.LineColor;
  piece.LineWidth = shape.LineWidth;
  piece.VertexCount = static_cast<std::int16_t>(points.size());
  // Slot 0 stays a blank header and the outline fills slots 1..VertexCount, the layout that every
  // loop here indexes from 1.
  piece.Vertices.assign(1, Vertex{});
  piece.Vertices.insert(piece.Vertices.end(), points.begin(), points.end());
  return piece;
}

// The shape stands in for the first piece (keeping its id and header) and
// the pieces go on top in order; its linked shapes then follow the first one.
void ReplaceByPieces(Drawing& drawing, int index, std::vector<Shape> pieces, bool clearMarks,
                     PropagationContext& context) {
  // Copied before removal so that the header in slot 0 survives: resize(1) below keeps it while
  // the outline is replaced by the first piece's. pieces must not be empty; each caller here
  // passes at least two.
  Shape shape = Normalized(drawing.Shapes[index]);
  RemoveShapeAt(drawing, index);
  shape.VertexCount = pieces[0].VertexCount;
  shape.Vertices.resize(1);
  shape.Vertices.insert(shape.Vertices.end(), pieces[0].Vertices.begin() + 1,
                        pieces[0].Vertices.end());
  if (clearMarks)
    for (int i = 1; i <= shape.VertexCount; ++i) shape.Vertices[i].Mark = 0;
  shape.Kind = pieces[0].Kind;
  shape.FillColor = pieces[0].FillColor;
  // The old shape goes back in with its id and the others go through AddShape; dependents are
  // updated only when its OutList is not empty.
  AppendShape(drawing, shape);
  for (std::size_t i = 1; i < pieces.size(); ++i) AddShape(drawing, std::move(pieces[i]));
  if (!OutList(shape).empty()) UpdateDependents(drawing, shape, context);
}

// Sector pieces of `parts` equal angles from `start` over `sweep`, each with
// e + 1 arc points and the centre.
std::vector<Shape> Sectors(const Shape& shape, const Vertex& centre, float radius, float start,
                           double sweep, int parts, int arcSteps) {
  std::vector<Shape> pieces;
  // Each piece spans sweep / parts, cut into arcSteps steps: a circle of 72 points in 4 parts
  // gives arcSteps 19, steps of π/38 and 20 arc points per piece.
  const float step = static_cast<float>(sweep / parts / arcSteps);
  float angle = start;
  for (int i = 1; i <= parts; ++i) {
    std::vector<Vertex> points;
    const float first = angle;
    for (int j = 0; j <= arcSteps; ++j) {
      // Measured from the piece's first angle, so rounding does not add up over j; after the loop
      // angle holds this piece's end, which starts the next piece, so neighbours share their
      // boundary point.
      angle = static_cast<float>(j * double(step) + first);
      points.push_back(MakePoint(centre.X + radius * std::cos(double(angle)),
                                 centre.Y + radius * std::sin(double(angle))));
    }
    points.push_back(centre);
    // Shades run from 0.5 + 0.5/parts up to 1.0 for the last piece: 0.625, 0.75, 0.875 and 1.0 for
    // four parts.
    pieces.push_back(PieceOf(shape, kSector,
                             ShadeColor(shape.FillColor, 0.5 + 0.5 * i / parts),
                             std::move(points)));
  }
  return pieces;
}

}  // namespace

bool DivideRectangle(Drawing& drawing, int index, int parts, PropagationContext& context) {
  const Shape* found = ShapeAtIndex(drawing, index);
  if (found == nullptr || !PartsInRange(parts) || IsLocked(*found)) return false;
  const Shape shape = Normalized(*found);
  if (shape.VertexCount < 4) return false;
  const Vertex& p1 = shape.Vertices[1];
  const Vertex& p2 = shape.Vertices[2];
  const Vertex& p3 = shape.Vertices[3];
  const Vertex& p4 = shape.Vertices[4];
  const float b = Distance(p1, p2);
  const float c = Distance(p2, p3);
  if (b < kShortSide || c < kShortSide) return false;
  // u points along the first side p1→p2 and v along the second p2→p3; both are unit vectors, so
  // their multiples measure lengths.
  const double ux = (p2.X - p1.X) / b, uy = (p2.Y - p1.Y) / b;
  const double vx = (p3.X - p2.X) / c, vy = (p3.Y - p2.Y) / c;
  const auto moved = [](const Vertex& from, double dx, double dy) {
    return MakePoint(from.X + dx, from.Y + dy);
  };

  std::vector<Shape> pieces;
  // The strip before the first: the two corners the first strip starts from.
  std::vector<Vertex> previous = {Vertex{}, Vertex{}, p1, p4, p1};
  // A taller rectangle (c > b) is cut across v instead, and its first strip takes p1 and p2 from
  // slots 4 and 3.
  if (c > b) previous = {Vertex{}, Vertex{}, Vertex{}, p2, p1};
  for (int i = 1; i <= parts; ++i) {
    std::vector<Vertex> strip(4);
    // For b = 6, c = 2 and 3 parts the first strip is p1, p1 + 2u, p1 + 2u + 2v, p4; each next
    // strip starts from the previous strip's second and third corners, so strips share edges.
    if (b >= c) {
      strip[0] = previous[2];
      strip[1] = moved(strip[0], b / parts * ux, b / parts * uy);
      strip[2] = moved(strip[1], c * vx, c * vy);
      strip[3] = previous[3];
    } else {
      strip[0] = previous[4];
      strip[1] = previous[3];
      strip[2] = moved(strip[1], c / parts * vx, c / parts * vy);
      strip[3] = moved(strip[2], -b * ux, -b * uy);
    }
    previous = {Vertex{}, strip[0], strip[1], strip[2], strip[3]};
    // The first strip keeps the fill colour (shade 1); the last of four gets 1 − 0.5·3/4 = 0.625.
    const Color fill = ShadeColor(shape.FillColor, 1 - 0.5 * (i - 1) / parts);
    pieces.push_back(PieceOf(shape, kPolygon, fill, std::move(strip)));
  }
  ReplaceByPieces(drawing, index, std::move(pieces), false, context);
  return true;
}

bool DivideCircle(Drawing& drawing, int index, int parts, PropagationContext& context) {
  const Shape* found = ShapeAtIndex(drawing, index);
  if (found == nullptr || found->Kind != kRegular || IsLocked(*found)) return false;
  const Shape shape = Normalized(*found);
  const int n = shape.VertexCount;
  const Vertex centre = ShapeCentre(shape);
  std::vector<Shape> pieces;
  // Regular shapes of 72 or 36 points are cut into sectors, with integer division for the steps:
  // 72 points in 5 parts give 72/5 + 1 = 15 steps per sector.
  if (n == 72 || n == 36) {
    if (!PartsInRange(parts)) return false;
    const float radius = Distance(centre, shape.Vertices[1]);
    const float start = DirAngle(centre, shape.Vertices[1]);
    pieces = Sectors(shape, centre, radius, start, kTwoPi, parts, n / parts + 1);
  } else {
    if (n < 3) return false;
    // A regular polygon falls into the triangles of its sides, whatever was asked.
    for (int i = 1; i <= n; ++i) {
      std::vector<Vertex> triangle = {shape.Vertices[i], shape.Vertices[i == n ? 1 : i + 1],
                                      centre};
      pieces.push_back(PieceOf(shape, kPolygon, ShadeColor(shape.FillColor, 0.5 + 0.5 * i / n),
                               std::move(triangle)));
    }
  }
  ReplaceByPieces(drawing, index, std::move(pieces), true, context);
  return true;
}

bool DivideSector(Drawing& drawing, int index, int parts, PropagationContext& context) {
  const Shape* found = ShapeAtIndex(drawing, index);
  if (found == nullptr || found->Kind != kSector || IsLocked(*found) || !PartsInRange(parts))
    return false;
  const Shape shape = Normalized(*found);
  const int n = shape.VertexCount;
  if (n < 3) return false;
  // The centre is the last point; points 1..n−1 form the arc.
  const Vertex centre = shape.Vertices[n];
  const float radius = Distance(centre, shape.Vertices[1]);
  const float start = DirAngle(centre, shape.Vertices[1]);
  float end = DirAngle(centre, shape.Vertices[n - 1]);
  // The end is lifted by a full turn when it lies below the start, which keeps the sweep positive:
  // a start of 5.9 and an end of 0.3 give a sweep of about 0.68.
  if (start > end) end = static_cast<float>(end + kTwoPi);
  // With 36 arc points plus the centre (n = 37) and 4 parts: 36/4 + 1 = 10 steps per piece.
  const int arcSteps = (n - 1) / parts + 1;
  std::vector<Shape> pieces =
      Sectors(shape, centre, radius, start, double(end) - start, parts, arcSteps);
  ReplaceByPieces(drawing, index, std::move(pieces), true, context);
  return true;
}

DivideRefusal DivideShape(Drawing& drawing, int index, int parts, PropagationContext& context) {
  const Shape* shape = ShapeAtIndex(drawing, index);
  // A missing shape still answers kDivisionDone, and so does any refusal inside the divisions
  // below (parts out of range, degenerate shape), since their results are not passed on.
  if (shape == nullptr) return kDivisionDone;
  if (IsLocked(*shape)) return kDivisionLocked;
  // Regular shapes are tested before IsRectangle, so a regular four-gon becomes four triangles,
  // not strips.
  if (shape->Kind == kRegular) {
    DivideCircle(drawing, index, parts, context);
  } else if (shape->Kind == kSector) {
    DivideSector(drawing, index, parts, context);
  } else if (IsRectangle(*shape)) {
    DivideRectangle(drawing, index, parts, context);
  } else {
    return kDivisionWrongKind;
  }
  return kDivisionDone;
}

}  // namespace vz
