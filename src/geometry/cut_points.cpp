// Finding and pairing the points where a cut path meets a shape.
#include "geometry/cut_points.h"

#include <algorithm>
#include <cmath>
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
    MarkCrossing(point, true);
  } else if (InShape(shape, end.X, end.Y, mapping)) {
    MarkCrossing(point, false);
  } else {
    return false;
  }
  points.push_back(point);
  return true;
}

constexpr double kSamePlace = 1e-5;
constexpr double kOutlineMargin = 1e-4;
constexpr float kShortChord = 0.05f;

// Exact even-odd test in double precision; points on the outline or within a
// hair of it count as outside, so a path running along an edge is outside.
bool StrictlyInside(const Shape& shape, double x, double y) {
  bool inside = false;
  const int n = shape.VertexCount;
  for (int i = 1; i <= n; ++i) {
    const Vertex& a = shape.Vertices[i];
    const Vertex& b = shape.Vertices[i == n ? 1 : i + 1];
    const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y;
    const double length = dx * dx + dy * dy;
    double t = length > 0 ? ((x - a.X) * dx + (y - a.Y) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    if (std::hypot(a.X + t * dx - x, a.Y + t * dy - y) < kOutlineMargin) return false;
    if ((a.Y > y) != (b.Y > y) && x < dx * (y - a.Y) / dy + a.X) inside = !inside;
  }
  return inside;
}

// The path by arc length, so that any stretch of it can be tested.
class WalkedPath {
 public:
  explicit WalkedPath(const CutPath& path) : path_(path) {
    double length = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
      if (i > 0) length += Distance(path[i - 1], path[i]);
      starts_.push_back(length);
    }
  }
  double StartOf(std::size_t segment) const { return starts_[segment]; }
  double Length() const { return starts_.empty() ? 0 : starts_.back(); }
  void PointAt(double s, double& x, double& y) const {
    std::size_t i = std::upper_bound(starts_.begin(), starts_.end(), s) - starts_.begin();
    i = std::clamp<std::size_t>(i, 1, path_.size() - 1);
    const double span = starts_[i] - starts_[i - 1];
    const double t = span > 0 ? (s - starts_[i - 1]) / span : 0;
    x = path_[i - 1].X + t * (double(path_[i].X) - path_[i - 1].X);
    y = path_[i - 1].Y + t * (double(path_[i].Y) - path_[i - 1].Y);
  }

 private:
  const CutPath& path_;
  std::vector<double> starts_;
};

struct PlacedPoint {
  Vertex Point;
  double At = 0;  // arc length along the path
};

// Whether the path runs inside the shape just before or just after a place:
// tested halfway to the neighbouring place where the path bends or meets the
// outline, so the stretch tested is straight and crosses nothing.
class Sides {
 public:
  Sides(const WalkedPath& walk, const Shape& shape, std::vector<double> events)
      : walk_(walk), shape_(shape), events_(std::move(events)) {
    std::sort(events_.begin(), events_.end());
  }
  bool InsideBefore(double at) const {
    const auto it = std::lower_bound(events_.begin(), events_.end(), at - kSamePlace);
    if (it == events_.begin()) return false;
    return InsideAt((*(it - 1) + at) / 2);
  }
  bool InsideAfter(double at) const {
    const auto it = std::upper_bound(events_.begin(), events_.end(), at + kSamePlace);
    if (it == events_.end()) return false;
    return InsideAt((*it + at) / 2);
  }

 private:
  bool InsideAt(double s) const {
    double x = 0, y = 0;
    walk_.PointAt(s, x, y);
    return StrictlyInside(shape_, x, y);
  }
  const WalkedPath& walk_;
  const Shape& shape_;
  std::vector<double> events_;
};

// Keeps only what the pairing can read in step: chords that enter the shape,
// run inside and leave it again. The pairing counts crossings and takes every
// odd one as an entry; a path that starts inside or on the outline, touches
// the outline from inside or outside, or ends inside would otherwise put it
// out of step and join points through the outside of the shape.
std::vector<Vertex> WholeChords(const std::vector<PlacedPoint>& points, const Sides& sides,
                                const Shape& shape) {
  std::vector<Vertex> out;
  std::size_t chordStart = 0;
  bool open = false;
  for (const PlacedPoint& placed : points) {
    Vertex x = placed.Point;
    // The pairing drops an inside point close to the point before it; doing
    // the same here lets the chord check below see what the pairing will see.
    const auto addInside = [&](const Vertex& inside) {
      if (Distance(out.back(), inside) > kInsideGap) out.push_back(inside);
    };
    if (!IsCrossing(x)) {
      if (open) addInside(x);
      continue;
    }
    const bool before = sides.InsideBefore(placed.At);
    const bool after = sides.InsideAfter(placed.At);
    if (!before && after) {
      if (open) out.resize(chordStart);
      chordStart = out.size();
      out.push_back(x);
      open = true;
    } else if (before && !after && open) {
      out.push_back(x);
      open = false;
      const Vertex& a = out[chordStart];
      // A bare chord along one edge or shorter than the pairing and the
      // splitting accept would leave them out of step: it cuts nothing anyway.
      if (out.size() - chordStart == 2 &&
          (Distance(a, x) <= kShortChord || EdgeAt(a, shape) == EdgeAt(x, shape)))
        out.resize(chordStart);
    } else if (before && after && open) {
      MarkCrossing(x, false);  // touches the outline from inside: a bend of the chord
      addInside(x);
    }
  }
  if (open) out.resize(chordStart);
  return out;
}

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
    MarkCrossing(crossing.Point, true);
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
    if (merged.empty() || Distance(v, merged.back()) > kMergeGap ||
        IsCrossing(v) != IsCrossing(merged.back()))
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
        MarkCrossing(out[k], false);
        turned = true;
      }
    for (std::size_t l = size; l >= size / 2 + 1 && l >= 2 && !turned; --l)
      if (IsCrossing(out[l - 2]) && IsCrossing(out[l - 1])) {
        MarkCrossing(out[l - 2], false);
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
  const WalkedPath walk(walked);
  std::vector<PlacedPoint> points;
  std::vector<double> events;
  const int n = normal.VertexCount;
  for (std::size_t i = 0; i + 1 < walked.size(); ++i) {
    const Vertex& p = walked[i];
    events.push_back(walk.StartOf(i));
    for (const Vertex& v : SegmentCrossings(p, walked[i + 1], normal, mapping))
      if (v.X != kNoSegmentCrossing) points.push_back({v, walk.StartOf(i) + Distance(p, v)});
    // Every place the path meets the outline bounds a stretch, also the ones
    // merged away above.
    for (int e = 1; e <= n; ++e) {
      const auto crossing =
          CrossOf2Seg(normal.Vertices[e], normal.Vertices[e == n ? 1 : e + 1], p, walked[i + 1]);
      if (crossing.Found) events.push_back(walk.StartOf(i) + Distance(p, crossing.Point));
    }
  }
  events.push_back(walk.Length());
  const Sides sides(walk, normal, std::move(events));
  return PairCrossings(WholeChords(points, sides, normal), normal);
}

}  // namespace vz
