// Finding and pairing the points where a cut path meets a shape.
#include "geometry/cut_points.h"

#include <utility>

#include "geometry/coordinate.h"
#include "geometry/hit_test.h"
#include "geometry/piece_tools.h"

namespace vz {
namespace {

constexpr float kCleanGap = 0.1f;
constexpr float kMergeGap = 0.1f;
constexpr float kTouchGap = 0.01f;
constexpr float kInsideGap = 0.2f;

bool OnOutline(const Vertex& p, const Shape& shape) {
  return VertexAt(p, shape) > 0 || EdgeAt(p, shape) > 0;
}

bool Outside(const Vertex& p, const Shape& shape, const PixelMapping& mapping) {
  return !OnOutline(p, shape) && !InShape(shape, p.X, p.Y, mapping);
}

// An end of a path segment as a cut point, or nothing when it lies outside.
bool ClassifyEnd(const Vertex& end, const Shape& shape, const PixelMapping& mapping,
                 std::vector<Vertex>& points) {
  Vertex point = end;
  if (OnOutline(end, shape)) {
    point.Mark = kCrossingMark;
  } else if (InShape(shape, end.X, end.Y, mapping)) {
    point.Mark = kInsideMark;
  } else {
    return false;
  }
  points.push_back(point);
  return true;
}

bool IsCrossing(const Vertex& v) { return v.Mark == kCrossingMark; }

}  // namespace

CutPath CleanPath(const CutPath& path) {
  CutPath kept;
  for (const Vertex& p : path)
    if (kept.empty() || Distance(p, kept.back()) > kCleanGap) kept.push_back(p);
  return kept;
}

CutPath RestartOutside(const CutPath& path, const Shape& shape, const PixelMapping& mapping) {
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (!Outside(path[k], shape, mapping)) continue;
    // The last point repeats the first, so the loop restarts at point k and
    // comes round to it again through points 2..k.
    CutPath restarted(path.begin() + k, path.end());
    restarted.insert(restarted.end(), path.begin() + 1, path.begin() + k + 1);
    return restarted;
  }
  return path;
}

std::vector<Vertex> SegmentCrossings(const Vertex& p, const Vertex& q, const Shape& raw,
                                     const PixelMapping& mapping) {
  const Shape shape = Normalized(raw);
  const int n = shape.VertexCount;
  std::vector<Vertex> points;
  ClassifyEnd(p, shape, mapping, points);
  for (int i = 1; i <= n; ++i) {
    const Vertex& a = shape.Vertices[i];
    const Vertex& b = shape.Vertices[i == n ? 1 : i + 1];
    // The edge goes first so that the crossing is computed on the outline
    // itself and lies on it within the edge tolerance.
    SegmentCrossing crossing = CrossOf2Seg(a, b, p, q);
    if (!crossing.Found) continue;
    crossing.Point.Mark = kCrossingMark;
    points.push_back(crossing.Point);
  }
  ClassifyEnd(q, shape, mapping, points);

  std::vector<float> distance;
  for (const Vertex& v : points) distance.push_back(Distance(p, v));
  for (std::size_t i = 0; i < points.size(); ++i)
    for (std::size_t j = i + 1; j < points.size(); ++j)
      if (distance[j] < distance[i]) {
        std::swap(points[i], points[j]);
        std::swap(distance[i], distance[j]);
      }

  std::vector<Vertex> merged;
  for (const Vertex& v : points)
    if (merged.empty() || Distance(v, merged.back()) > kMergeGap || v.Mark != merged.back().Mark)
      merged.push_back(v);
  return merged;
}

std::vector<Vertex> PairCrossings(const std::vector<Vertex>& points, const Shape& shape) {
  std::vector<Vertex> out;
  int taken = 0;
  for (const Vertex& x : points) {
    if (IsCrossing(x)) {
      const bool entering = (taken + 1) % 2 == 1;
      if (!entering && !out.empty() && IsCrossing(out.back()) &&
          (EdgeAt(out.back(), shape) == EdgeAt(x, shape) || Distance(out.back(), x) <= kTouchGap)) {
        continue;  // the path only touched the outline
      }
      out.push_back(x);
      ++taken;
    } else if (out.empty() || Distance(out.back(), x) > kInsideGap) {
      out.push_back(x);
    }
  }

  if (taken % 2 == 1) {
    // The path ends inside: one crossing becomes a bend of a longer chord.
    if (out.size() == 2) return {};
    const std::size_t size = out.size();
    bool turned = false;
    for (std::size_t k = 1; k <= size / 2 + 1 && k + 1 <= size && !turned; ++k)
      if (IsCrossing(out[k - 1]) && IsCrossing(out[k])) {
        out[k].Mark = kInsideMark;
        turned = true;
      }
    for (std::size_t l = size; l >= size / 2 + 1 && l >= 2 && !turned; --l)
      if (IsCrossing(out[l - 2]) && IsCrossing(out[l - 1])) {
        out[l - 2].Mark = kInsideMark;
        turned = true;
      }
  }

  std::size_t first = 0;
  while (first < out.size() && !IsCrossing(out[first])) ++first;
  std::size_t last = out.size();
  while (last > first && !IsCrossing(out[last - 1])) --last;
  std::vector<Vertex> trimmed(out.begin() + first, out.begin() + last);
  if (trimmed.size() == 1) return trimmed;
  if (trimmed.size() < 2) return {};
  return trimmed;
}

std::vector<Vertex> CutPoints(const CutPath& path, const Shape& shape, bool cutter,
                              const PixelMapping& mapping) {
  if (path.size() < 2 || !IsCuttableKind(shape.Kind)) return {};
  const Shape normal = Normalized(shape);
  const CutPath walked = cutter ? RestartOutside(path, normal, mapping) : path;
  std::vector<Vertex> points;
  for (std::size_t i = 0; i + 1 < walked.size(); ++i)
    for (const Vertex& v : SegmentCrossings(walked[i], walked[i + 1], normal, mapping))
      if (v.X != kNoSegmentCrossing) points.push_back(v);
  return PairCrossings(points, normal);
}

}  // namespace vz
