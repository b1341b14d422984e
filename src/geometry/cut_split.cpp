// Splitting shapes along the chords of a cut.
#include "geometry/cut_split.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "geometry/coordinate.h"
#include "geometry/cut_points.h"
#include "geometry/hit_test.h"
#include "geometry/piece_tools.h"
#include "geometry/vertex_edit.h"
#include "model/color.h"

namespace vz {
namespace {

constexpr float kShortChord = 0.05f;
constexpr double kFirstPieceShade = 0.9;
constexpr double kSecondPieceShade = 1.2;

Shape NewPiece(std::vector<Vertex> points, Color color) {
  Shape piece = BlankShape();
  piece.Kind = kPolygon;
  piece.FillStyle = kFillSolid;
  piece.LineStyle = kLineSolid;
  piece.LineWidth = 0;
  piece.FillColor = color;
  piece.LineColor = color;
  piece.VertexCount = static_cast<std::int16_t>(points.size());
  piece.Vertices.assign(1, Vertex{});
  piece.Vertices.insert(piece.Vertices.end(), points.begin(), points.end());
  return piece;
}

// A path end counts as on the outline up to 0.01 beside an edge; put it on
// the edge itself, or the outline gets a kink and a sliver of area goes.
Vertex OntoOutline(const Vertex& end, const Shape& s) {
  const int edge = EdgeAt(end, s);
  if (edge == 0 || VertexAt(end, s) != 0) return end;
  const int n = s.VertexCount;
  const Vertex foot = FootOnLine(end, s.Vertices[edge], s.Vertices[edge == n ? 1 : edge + 1]);
  if (foot.X == kNoCrossing) return end;
  Vertex moved = end;
  moved.X = foot.X;
  moved.Y = foot.Y;
  return moved;
}

// A chord end becomes a point of the outline, unless a point already lies
// there: inserting it again would leave a piece with that corner twice.
Shape WithOutlinePoint(const Shape& s, const Vertex& end) {
  if (VertexAt(end, s) != 0) return s;
  return Normalized(InsertVertexOnEdge(s, end));
}

}  // namespace

std::vector<Shape> SplitByChord(const Shape& original, const std::vector<Vertex>& given) {
  Shape s = Normalized(original);
  if (given.size() < 2) return {s};
  std::vector<Vertex> chord = given;
  chord.front() = OntoOutline(chord.front(), s);
  s = WithOutlinePoint(s, chord.front());
  chord.back() = OntoOutline(chord.back(), s);
  s = WithOutlinePoint(s, chord.back());
  const int n = s.VertexCount;
  const int c = VertexAt(chord.front(), s);
  const int e = VertexAt(chord.back(), s);
  // A straight chord between neighbouring points runs along an edge, the
  // closing edge from the last point to point 1 included.
  const bool alongEdge = chord.size() == 2 && (std::abs(c - e) == 1 || std::abs(c - e) == n - 1);
  if (c == 0 || e == 0 || alongEdge) return {s};
  // An end may have been caught by an older point up to 0.05 away; both
  // pieces must share exactly that point, or a sliver between them is lost.
  for (auto [end, index] : {std::pair{&chord.front(), c}, std::pair{&chord.back(), e}}) {
    end->X = s.Vertices[index].X;
    end->Y = s.Vertices[index].Y;
  }

  if (c == e) {
    // A loop leaving and reaching the same outline point: turn it so that it
    // leaves on the side of the point before it. Point 1's predecessor on the
    // closed outline is the last point.
    const Vertex& before = s.Vertices[e == 1 ? n : e - 1];
    if ((before.X - chord[0].X) * (chord[1].X - chord[0].X) < 0)
      std::reverse(chord.begin(), chord.end());
  } else if (c > e) {
    std::reverse(chord.begin(), chord.end());
  }
  const int g = std::min(c, e);
  const int h = std::max(c, e);
  const std::size_t m = chord.size();

  std::vector<Vertex> first(s.Vertices.begin() + 1, s.Vertices.begin() + g + 1);
  first.insert(first.end(), chord.begin() + 1, chord.end());
  first.insert(first.end(), s.Vertices.begin() + h + 1, s.Vertices.begin() + n + 1);

  std::vector<Vertex> second(s.Vertices.begin() + g, s.Vertices.begin() + h + 1);
  for (std::size_t k = m - 1; k >= 2; --k) second.push_back(chord[k - 1]);

  std::vector<Shape> pieces;
  if (first.size() > 1)
    pieces.push_back(NewPiece(std::move(first), ShadeColor(s.FillColor, kFirstPieceShade)));
  if (second.size() > 1)
    pieces.push_back(NewPiece(std::move(second), ShadeColor(s.FillColor, kSecondPieceShade)));
  if (pieces.empty()) return {s};
  return pieces;
}

std::vector<Shape> SplitByChords(const std::vector<Vertex>& cutPoints, const Shape& shape) {
  if (cutPoints.size() < 2 || !IsCuttableKind(shape.Kind)) return {shape};
  std::vector<Shape> pieces;
  bool applied = false;
  std::vector<Vertex> chord;
  int crossings = 0;
  for (std::size_t i = 0; i < cutPoints.size(); ++i) {
    const Vertex& x = cutPoints[i];
    const bool crossing = IsCrossing(x);
    // Inside points before the chord's first crossing cannot belong to it.
    if (crossings == 0 && !crossing) continue;
    chord.push_back(x);
    if (crossing) ++crossings;
    if (crossings < 2) continue;

    const Vertex a = chord.front();
    const Vertex b = chord.back();
    if (Distance(a, b) <= kShortChord && chord.size() <= 2) {
      // Two crossings close together with nothing between: b may start the next chord.
      chord.assign(1, b);
      crossings = 1;
      continue;
    }
    if (!applied) {
      pieces = SplitByChord(shape, chord);
      applied = true;
    } else {
      const auto target = std::find_if(pieces.begin(), pieces.end(), [&](const Shape& piece) {
        return EdgeAt(a, piece) > 0 && EdgeAt(b, piece) > 0;
      });
      if (target != pieces.end()) {
        const Shape piece = *target;
        pieces.erase(target);
        for (Shape& part : SplitByChord(piece, chord)) pieces.push_back(std::move(part));
      }
    }
    chord.clear();
    crossings = 0;
  }
  if (!applied) return {shape};
  return pieces;
}

}  // namespace vz
