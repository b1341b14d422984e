#include "web/scan_converter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace vz {
namespace {

constexpr std::int32_t kOne = 1 << 16;  // 1.0 in 16.16
// An outline within this many pixels of the origin is scan converted as it
// is; one reaching further is cut to the surface first. Between 2^15 and
// this limit the engine's 16.16 arithmetic wraps around, and so does ours.
constexpr double kCoordinateLimit = (1 << 23) - 1;
// Far beyond any surface; keeps the 26.6 conversion defined.
constexpr double kFar = 1 << 24;
// Curves are flattened until their control points lie within this many
// pixels (times the chord) of the chord.
constexpr double kFlatness = 0.25;

// 32-bit arithmetic that wraps around as the engine's does on overflow.
std::int32_t Wrap(std::int64_t v) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(v)); }

std::int32_t RoundHalfAway(double v) {
  v = std::clamp(v, -kFar * 64, kFar * 64);
  return v >= 0 ? static_cast<std::int32_t>(v + 0.5) : static_cast<std::int32_t>(v - 0.5);
}

struct Bezier {
  double X1, Y1, X2, Y2, X3, Y3, X4, Y4;
};

// Halves a curve at t = 1/2, in the engine's order of operations.
void Split(const Bezier& b, Bezier& first, Bezier& second) {
  const double cx = (b.X2 + b.X3) * .5;
  const double cy = (b.Y2 + b.Y3) * .5;
  const Bezier in = b;
  first.X1 = in.X1;
  first.Y1 = in.Y1;
  first.X2 = (in.X1 + in.X2) * .5;
  first.Y2 = (in.Y1 + in.Y2) * .5;
  second.X4 = in.X4;
  second.Y4 = in.Y4;
  second.X3 = (in.X3 + in.X4) * .5;
  second.Y3 = (in.Y3 + in.Y4) * .5;
  first.X3 = (first.X2 + cx) * .5;
  first.Y3 = (first.Y2 + cy) * .5;
  second.X2 = (second.X3 + cx) * .5;
  second.Y2 = (second.Y3 + cy) * .5;
  first.X4 = second.X1 = (first.X3 + second.X2) * .5;
  first.Y4 = second.Y1 = (first.Y3 + second.Y2) * .5;
}

// Appends the curve's end points of its flat pieces, first half first.
void Flatten(const Bezier& curve, std::vector<PathPoint>& out) {
  Bezier stack[10];
  int levels[10];
  stack[0] = curve;
  levels[0] = 9;
  int top = 0;
  while (top >= 0) {
    Bezier& b = stack[top];
    const double dy = b.Y4 - b.Y1;
    const double dx = b.X4 - b.X1;
    double l = std::abs(dx) + std::abs(dy);
    double d;
    if (l > 1.) {
      d = std::abs(dx * (b.Y1 - b.Y2) - dy * (b.X1 - b.X2)) +
          std::abs(dx * (b.Y1 - b.Y3) - dy * (b.X1 - b.X3));
    } else {
      d = std::abs(b.X1 - b.X2) + std::abs(b.Y1 - b.Y2) + std::abs(b.X1 - b.X3) +
          std::abs(b.Y1 - b.Y3);
      l = 1.;
    }
    if (d < kFlatness * l || levels[top] == 0) {
      out.push_back({b.X4, b.Y4});
      --top;
    } else {
      Bezier first, second;
      Split(b, first, second);
      stack[top] = second;
      stack[top + 1] = first;
      levels[top + 1] = --levels[top];
      ++top;
    }
  }
}

// Sutherland-Hodgman against one side; keeps the winding of every point
// inside, which is all the fill looks at.
template <typename Inside, typename Cut>
void ClipSide(std::vector<PathPoint>& polygon, Inside inside, Cut cut) {
  if (polygon.empty()) return;
  std::vector<PathPoint> out;
  out.reserve(polygon.size() + 4);
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const PathPoint& a = polygon[i];
    const PathPoint& b = polygon[(i + 1) % polygon.size()];
    const bool ia = inside(a);
    const bool ib = inside(b);
    if (ia) out.push_back(a);
    if (ia != ib) out.push_back(cut(a, b));
  }
  polygon.swap(out);
}

void ClipToRect(std::vector<PathPoint>& polygon, double left, double top, double right,
                double bottom) {
  auto atX = [](const PathPoint& a, const PathPoint& b, double x) {
    return PathPoint{x, a.Y + (b.Y - a.Y) * (x - a.X) / (b.X - a.X)};
  };
  auto atY = [](const PathPoint& a, const PathPoint& b, double y) {
    return PathPoint{a.X + (b.X - a.X) * (y - a.Y) / (b.Y - a.Y), y};
  };
  ClipSide(polygon, [&](const PathPoint& p) { return p.X >= left; },
           [&](const PathPoint& a, const PathPoint& b) { return atX(a, b, left); });
  ClipSide(polygon, [&](const PathPoint& p) { return p.X <= right; },
           [&](const PathPoint& a, const PathPoint& b) { return atX(a, b, right); });
  ClipSide(polygon, [&](const PathPoint& p) { return p.Y >= top; },
           [&](const PathPoint& a, const PathPoint& b) { return atY(a, b, top); });
  ClipSide(polygon, [&](const PathPoint& p) { return p.Y <= bottom; },
           [&](const PathPoint& a, const PathPoint& b) { return atY(a, b, bottom); });
}

}  // namespace

FixedPoint ToFixed(const PathPoint& p) { return {RoundHalfAway(p.X * 64), RoundHalfAway(p.Y * 64)}; }

ScanConverter::ScanConverter(int widthPixels, int heightPixels)
    : width_(widthPixels), height_(heightPixels) {}

void ScanConverter::Fill(const OutlinePath& path, FillRule rule, std::vector<PixelSpan>& spans) {
  spans.clear();
  edges_.clear();
  if (path.Empty()) return;
  // Flatten into closed contours of points.
  flat_.clear();
  contours_.clear();
  std::size_t start = 0;
  auto close = [&] {
    if (flat_.size() > start) {
      if (!(flat_.back() == flat_[start])) flat_.push_back(flat_[start]);
      contours_.push_back(flat_.size());
    }
    start = flat_.size();
  };
  double minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool any = false;
  for (std::size_t i = 0; i < path.Points.size(); ++i) {
    const PathPoint& p = path.Points[i];
    if (!(std::isfinite(p.X) && std::isfinite(p.Y))) return;
    if (!any) minX = maxX = p.X, minY = maxY = p.Y, any = true;
    minX = std::min(minX, p.X), maxX = std::max(maxX, p.X);
    minY = std::min(minY, p.Y), maxY = std::max(maxY, p.Y);
    switch (path.Steps[i]) {
      case PathStep::Move:
        close();
        flat_.push_back(p);
        break;
      case PathStep::Line:
        flat_.push_back(p);
        break;
      case PathStep::Curve: {
        if (flat_.size() == start || i + 2 >= path.Points.size()) return;
        const PathPoint& a = flat_.back();
        const PathPoint& c1 = path.Points[i];
        const PathPoint& c2 = path.Points[i + 1];
        const PathPoint& e = path.Points[i + 2];
        for (const PathPoint* q : {&c1, &c2, &e}) {
          minX = std::min(minX, q->X), maxX = std::max(maxX, q->X);
          minY = std::min(minY, q->Y), maxY = std::max(maxY, q->Y);
        }
        Flatten({a.X, a.Y, c1.X, c1.Y, c2.X, c2.Y, e.X, e.Y}, flat_);
        i += 2;
        break;
      }
    }
  }
  close();
  if (maxX < 0 || maxY < 0 || minX > width_ || minY > height_) return;

  top_ = 0;
  bottom_ = height_ - 1;
  leftFixed_ = 0;
  rightFixed_ = width_ * kOne;
  const bool cut = minX < -kCoordinateLimit || minY < -kCoordinateLimit ||
                   maxX > kCoordinateLimit || maxY > kCoordinateLimit;
  std::size_t from = 0;
  std::vector<PathPoint> contour;
  for (const std::size_t to : contours_) {
    contour.assign(flat_.begin() + static_cast<std::ptrdiff_t>(from),
                   flat_.begin() + static_cast<std::ptrdiff_t>(to));
    from = to;
    if (cut) {
      contour.pop_back();  // the closing point; the clip works on the ring
      ClipToRect(contour, 0, 0, width_, height_);
      if (contour.empty()) continue;
      contour.push_back(contour.front());
    }
    FixedPoint previous = ToFixed(contour[0]);
    for (std::size_t k = 1; k < contour.size(); ++k) {
      const FixedPoint next = ToFixed(contour[k]);
      AddLine(previous, next);
      previous = next;
    }
  }
  Emit(rule, spans);
}

void ScanConverter::AddLine(FixedPoint a, FixedPoint b) {
  int winding = 1;
  if (a.Y > b.Y) {
    std::swap(a, b);
    winding = -1;
  }
  int top = std::max(top_, (a.Y + 32) >> 6);
  int bottom = std::min(bottom_, (b.Y - 32) >> 6);
  if (top > bottom) return;
  const std::int32_t ax = Wrap(kOne / 2 + std::int64_t(a.X) * (1 << 10));
  if (b.X == a.X) {
    edges_.push_back({std::clamp(ax, leftFixed_, rightFixed_), 0, top, bottom, winding});
    return;
  }
  const double slope = (b.X - a.X) / double(b.Y - a.Y);
  const auto slopeFixed = static_cast<std::int32_t>(slope * 65536.);
  const std::int32_t rows = Wrap(std::int64_t(top) * kOne + kOne / 2 - std::int64_t(a.Y) * (1 << 10));
  std::int32_t x = Wrap(ax + ((std::int64_t(slopeFixed) * rows) >> 16));
  if (Clip(x, top, bottom, slopeFixed, leftFixed_, winding)) return;
  if (Clip(x, top, bottom, slopeFixed, rightFixed_, winding)) return;
  edges_.push_back({x, slopeFixed, top, bottom, winding});
}

// Cuts the part of an edge beyond a side of the surface off and puts a
// vertical edge on the side in its place; true when nothing is left of it.
bool ScanConverter::Clip(std::int32_t& x, int& top, int& bottom, std::int32_t slope,
                         std::int32_t edge, int winding) {
  const bool right = edge == rightFixed_;
  if (x == edge) {
    if ((slope > 0) ^ right) return false;
    edges_.push_back({edge, 0, top, bottom, winding});
    return true;
  }
  const std::int32_t last = Wrap(x + std::int64_t(slope) * (bottom - top));
  if (last == edge) {
    if ((slope < 0) ^ right) return false;
    edges_.push_back({edge, 0, top, bottom, winding});
    return true;
  }
  if ((last < edge) ^ (x < edge)) {
    const auto count = static_cast<std::int32_t>((std::int64_t(edge - x) << 16) / slope);
    if ((x < edge) ^ right) {
      // The top part lies beyond the side.
      const int height = (count + 1) >> 16;
      const int middle = top + height;
      edges_.push_back({edge, 0, top, middle, winding});
      if (middle != bottom) {
        x = Wrap(x + std::int64_t(slope) * (height + 1));
        top = middle + 1;
      } else {
        return true;
      }
    } else {
      // The bottom part does.
      const int height = count >> 16;
      const int middle = top + height;
      if (middle != bottom) {
        edges_.push_back({edge, 0, middle + 1, bottom, winding});
        bottom = middle;
      }
    }
    return false;
  }
  if ((x < edge) ^ right) {
    edges_.push_back({edge, 0, top, bottom, winding});
    return true;
  }
  return false;
}

void ScanConverter::Emit(FillRule rule, std::vector<PixelSpan>& spans) {
  if (edges_.empty()) return;
  // Far out, wrapped arithmetic can cut an edge at a row off the surface.
  for (Edge& e : edges_) {
    e.Top = std::max(e.Top, top_);
    e.Bottom = std::min(e.Bottom, bottom_);
  }
  edges_.erase(std::remove_if(edges_.begin(), edges_.end(),
                              [](const Edge& e) { return e.Top > e.Bottom; }),
               edges_.end());
  if (edges_.empty()) return;
  std::sort(edges_.begin(), edges_.end(),
            [](const Edge& a, const Edge& b) { return a.Top < b.Top; });
  const int mask = rule == FillRule::Winding ? ~0 : 1;
  std::vector<Edge*> active;
  std::size_t next = 0;
  for (int y = edges_.front().Top; y <= bottom_; ++y) {
    while (next < edges_.size() && edges_[next].Top == y) active.push_back(&edges_[next++]);
    if (active.empty()) {
      if (next == edges_.size()) break;
      continue;
    }
    crossings_.clear();
    for (Edge* e : active) crossings_.emplace_back(e->X >> 16, e->Winding);
    std::stable_sort(crossings_.begin(), crossings_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    int x = 0;
    int winding = 0;
    for (const auto& [at, w] : crossings_) {
      // Edges stay within the sides; wrapped arithmetic far out need not.
      const int end = std::clamp(at, 0, width_);
      if ((winding & mask) && end > x) spans.push_back({x, y, end - x});
      x = std::max(x, end);
      winding += w;
    }
    // Step the edges to the next row and drop those that end here.
    std::size_t kept = 0;
    for (Edge* e : active) {
      if (e->Bottom == y) continue;
      e->X = Wrap(std::int64_t(e->X) + e->Slope);
      active[kept++] = e;
    }
    active.resize(kept);
  }
}

}  // namespace vz
