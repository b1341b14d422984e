/*
 * Strokes one-pixel-wide lines, polygons, cubic curves and paths into a list of pixels on a
 * surface of the given size, with an optional dash pattern. Each segment is clipped in floating
 * point to a band one pixel outside the surface, turned into 26.6 fixed point and stepped one
 * pixel per row or per column in 16.16. Consecutive segments share last_, lastDirection_ and
 * lastAxisAligned_, which decide at each joint whether the meeting pixel is dropped, added or
 * shifted, and patternOffset_, which carries the dash phase on. StrokeLine, StrokePolygon and
 * StrokePath reset the shared joint and dash state for each figure or subpath, and prime it for a
 * closed one with LastPointOf.
 */
#include "web/thin_stroker.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace vz {
namespace {

// Truncates toward zero rather than rounding: 1.99 becomes 127, -1.99 becomes -127.
int To26Dot6(double v) { return static_cast<int>(v * 64.); }

// Returns x / y in 16.16, e.g. 64 / 256 gives 16384, a quarter. Once |x| exceeds 0x7fff, x * 65536
// no longer fits an int, so the product is taken in 64 bits.
int FixedDivide(int x, int y) {
  if (std::abs(x) > 0x7fff) return static_cast<int>(static_cast<long long>(x) * (1 << 16) / y);
  return x * (1 << 16) / y;
}

// Exchanges bit 0 and bit 1, so the caps follow their ends when a segment is turned round.
int SwapCaps(int caps) { return ((caps & 1) << 1) | ((caps & 2) >> 1); }

// Extends a line by half a pixel at the capped ends.
void CapAdjust(int caps, int& x1, int& x2, int& y, int yStep) {
  // 32 is half a pixel in 26.6; the minor-axis position y, in 16.16, is moved back by half a step
  // to stay on the line.
  if (caps & 1) {
    x1 -= 32;
    y -= yStep >> 1;
  }
  if (caps & 2) x2 += 32;
}

}  // namespace

// Walks the dash pattern along a line, one pixel of the longer axis at a
// time; a line drawn backwards reads the pattern from its end.
class ThinStroker::Dasher {
 public:
  // Dasher starts are whole pixels times 64, so (start & 63) - 32 is -32 and the phase is read at
  // the first pixel's centre. Reading backwards starts from the far end of the stretch in the
  // reversed pattern, and on_ = 0 flips which indices count as dashes.
  Dasher(ThinStroker& s, bool reverse, int start, int stop) : s_(s) {
    if (s.pattern_.empty()) return;
    const int delta = stop - start;
    if (reverse) {
      pattern_ = &s.reversePattern_;
      offset_ = s.patternLength_ - s.patternOffset_ - delta - ((start & 63) - 32);
      on_ = 0;
    } else {
      pattern_ = &s.pattern_;
      offset_ = s.patternOffset_ - ((start & 63) - 32);
      on_ = 1;
    }
    // patternLength_ is positive whenever there is a pattern, since every entry adds at least 1,
    // so this leaves offset_ in [0, patternLength_).
    offset_ %= s.patternLength_;
    if (offset_ < 0) offset_ += s.patternLength_;
    const int size = static_cast<int>(pattern_->size());
    while (index_ < size - 1 && offset_ >= (*pattern_)[index_]) ++index_;
    // The shared phase moves on by the whole stretch, so the next segment continues the pattern
    // where this one ends.
    s.patternOffset_ += delta;
    s.patternOffset_ %= s.patternLength_;
  }
  // Without a pattern every pixel is drawn.
  bool On() const { return pattern_ == nullptr || ((index_ + on_) & 1); }
  // One pixel is 64 in 26.6; passing the cumulative end of the current entry moves to the next,
  // wrapping at the last.
  void Step() {
    if (pattern_ == nullptr) return;
    offset_ += 64;
    if (offset_ >= (*pattern_)[index_]) {
      ++index_;
      index_ %= static_cast<int>(pattern_->size());
    }
    offset_ %= s_.patternLength_;
  }

 private:
  ThinStroker& s_;
  const std::vector<int>* pattern_ = nullptr;
  int offset_ = 0;
  int index_ = 0;
  int on_ = 1;
};

// Pattern entries are cumulative ends in 26.6, each at least 1. Dashes {3, 2} give pattern_ {192,
// 320}, reversePattern_ {128, 320} and patternLength_ 320.
ThinStroker::ThinStroker(int widthPixels, int heightPixels, const std::vector<double>& dashes,
                         std::vector<PixelPoint>& pixels)
    : width_(widthPixels), height_(heightPixels), pixels_(pixels) {
  for (std::size_t i = 0; i < dashes.size(); ++i) {
    patternLength_ += static_cast<int>(std::max(1., dashes[i] * 64.));
    pattern_.push_back(patternLength_);
  }
  int reverse = 0;
  for (std::size_t i = dashes.size(); i-- > 0;) {
    reverse += static_cast<int>(std::max(1., dashes[i] * 64.));
    reversePattern_.push_back(reverse);
  }
  // Lines are cut a little outside the surface, in floating point, so that
  // the fixed-point stepping never overflows.
  xMin_ = -1;
  xMax_ = width_ + 1;
  yMin_ = -1;
  yMax_ = height_ + 1;
}

// The clip band reaches a pixel past each side, so steps can land off the surface; those are
// dropped here.
void ThinStroker::Plot(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_.push_back({x, y});
}

// Returns true when the segment lies wholly beyond a side. Each reject is tested before its
// division, so the coordinates divided by always differ. Clipping the end point, or rejecting,
// sets last_.X to INT_MIN so the next segment does not join to a pixel that was never drawn.
bool ThinStroker::ClipLine(double& x1, double& y1, double& x2, double& y2) {
  if (x1 < xMin_) {
    if (x2 <= xMin_) goto clipped;
    y1 += (y2 - y1) / (x2 - x1) * (xMin_ - x1);
    x1 = xMin_;
  } else if (x1 > xMax_) {
    if (x2 >= xMax_) goto clipped;
    y1 += (y2 - y1) / (x2 - x1) * (xMax_ - x1);
    x1 = xMax_;
  }
  if (x2 < xMin_) {
    last_.X = INT_MIN;
    y2 += (y2 - y1) / (x2 - x1) * (xMin_ - x2);
    x2 = xMin_;
  } else if (x2 > xMax_) {
    last_.X = INT_MIN;
    y2 += (y2 - y1) / (x2 - x1) * (xMax_ - x2);
    x2 = xMax_;
  }
  if (y1 < yMin_) {
    if (y2 <= yMin_) goto clipped;
    x1 += (x2 - x1) / (y2 - y1) * (yMin_ - y1);
    y1 = yMin_;
  } else if (y1 > yMax_) {
    if (y2 >= yMax_) goto clipped;
    x1 += (x2 - x1) / (y2 - y1) * (yMax_ - y1);
    y1 = yMax_;
  }
  if (y2 < yMin_) {
    last_.X = INT_MIN;
    x2 += (x2 - x1) / (y2 - y1) * (yMin_ - y2);
    y2 = yMin_;
  } else if (y2 > yMax_) {
    last_.X = INT_MIN;
    x2 += (x2 - x1) / (y2 - y1) * (yMax_ - y2);
    y2 = yMax_;
  }
  return false;
clipped:
  last_.X = INT_MIN;
  return true;
}

void ThinStroker::Line(double rx1, double ry1, double rx2, double ry2, int caps) {
  // A rejected segment draws nothing and leaves last_ marked unusable.
  if (ClipLine(rx1, ry1, rx2, ry2)) return;
  int x1 = To26Dot6(rx1);
  int y1 = To26Dot6(ry1);
  int x2 = To26Dot6(rx2);
  int y2 = To26Dot6(ry2);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  Pixel last = last_;
  // Ties of dx and dy go to the flat branch.
  if (dx < dy) {
    // Steep: one pixel per row.
    int direction = kTopToBottom;
    bool swapped = false;
    // Stepping always runs top to bottom; swapped records that drawing order is the reverse, which
    // the joint and dash logic need.
    if (y1 > y2) {
      swapped = true;
      std::swap(y1, y2);
      std::swap(x1, x2);
      caps = SwapCaps(caps);
      direction = kBottomToTop;
    }
    // Column change per row in 16.16: 64 across over 256 down gives 16384, a quarter pixel per
    // row.
    const int xStep = FixedDivide(x2 - x1, y2 - y1);
    int x = x1 * (1 << 10);
    // When the previous direction differs from this one only by kVerticalMask, the end that meets
    // the previous segment (the bottom end when swapped) gets a cap.
    if ((lastDirection_ ^ kVerticalMask) == direction) caps |= swapped ? kCapEnd : kCapBegin;
    CapAdjust(caps, y1, y2, x, xStep);
    // Rows y to ys - 1 are drawn: from 40 to 160 in 26.6 gives y = 1 and ys = 3, rows 1 and 2.
    int y = (y1 + 32) >> 6;
    int ys = (y2 + 32) >> 6;
    const int round = xStep > 0 ? 32 : 0;
    // Back onto the pixel the previous segment ended on, should the cap have
    // moved the start past it.
    if ((caps & kCapBegin) && last_.Y == y + 1) y++;
    if (y == ys) return;
    // Moves x from y1 to the top of row y, plus half a row when xStep is positive.
    x += ((y * (1 << 6)) + round - y1) * xStep >> 6;
    Pixel first{x >> 16, y};
    last = {(x + (ys - y - 1) * xStep) >> 16, ys - 1};
    // After this, first is the pixel drawn first and last the one drawn last, in drawing order.
    if (swapped) std::swap(first, last);
    // 1 << 14 is a quarter pixel in 16.16, so nearly vertical lines count as aligned.
    const bool axisAligned = std::abs(xStep) < (1 << 14);
    if (last_.X > INT_MIN) {
      if (first.X == last_.X && first.Y == last_.Y) {
        // The previous segment drew this pixel already.
        if (swapped) {
          // Drops the shared pixel at whichever end is drawn first.
          --ys;
        } else {
          ++y;
          x += xStep;
        }
      } else if (lastDirection_ != direction &&
                 (((axisAligned && lastAxisAligned_) && last_.X != first.X && last_.Y != first.Y) ||
                  (std::abs(last_.X - first.X) > 1 || std::abs(last_.Y - first.Y) > 1))) {
        // A corner pixel would be missing.
        if (swapped) {
          ++ys;
        } else {
          --y;
          x -= xStep;
        }
      } else if (lastDirection_ == direction &&
                 (std::abs(last_.X - first.X) <= 1 && std::abs(last_.Y - first.Y) > 1)) {
        x += xStep >> 1;
        if (swapped) {
          last.X = x >> 16;
        } else {
          last.X = (x + (ys - y - 1) * xStep) >> 16;
        }
      }
    }
    // Recorded for the joint with the next segment.
    lastDirection_ = direction;
    lastAxisAligned_ = axisAligned;
    // Built after the joint adjustments, so the dash phase covers just the rows drawn.
    Dasher dasher(*this, swapped, y * (1 << 6), ys * (1 << 6));
    do {
      if (dasher.On()) Plot(x >> 16, y);
      dasher.Step();
      x += xStep;
    } while (++y < ys);
    last_ = last;
  } else {
    // Flat: one pixel per column.
    if (dx == 0) return;
    // The flat branch mirrors the steep one with the axes exchanged.
    int direction = kLeftToRight;
    bool swapped = false;
    if (x1 > x2) {
      swapped = true;
      std::swap(x1, x2);
      std::swap(y1, y2);
      caps = SwapCaps(caps);
      direction = kRightToLeft;
    }
    const int yStep = FixedDivide(y2 - y1, x2 - x1);
    int y = y1 * (1 << 10);
    if ((lastDirection_ ^ kHorizontalMask) == direction) caps |= swapped ? kCapEnd : kCapBegin;
    CapAdjust(caps, x1, x2, y, yStep);
    int x = (x1 + 32) >> 6;
    int xs = (x2 + 32) >> 6;
    const int round = yStep > 0 ? 32 : 0;
    if ((caps & kCapBegin) && last_.X == x + 1) x++;
    if (x == xs) return;
    y += ((x * (1 << 6)) + round - x1) * yStep >> 6;
    Pixel first{x, y >> 16};
    last = {xs - 1, (y + (xs - x - 1) * yStep) >> 16};
    if (swapped) std::swap(first, last);
    const bool axisAligned = std::abs(yStep) < (1 << 14);
    if (last_.X > INT_MIN) {
      if (first.X == last_.X && first.Y == last_.Y) {
        if (swapped) {
          --xs;
        } else {
          ++x;
          y += yStep;
        }
      } else if (lastDirection_ != direction &&
                 (((axisAligned && lastAxisAligned_) && last_.X != first.X && last_.Y != first.Y) ||
                  (std::abs(last_.X - first.X) > 1 || std::abs(last_.Y - first.Y) > 1))) {
        if (swapped) {
          ++xs;
        } else {
          --x;
          y -= yStep;
        }
      } else if (lastDirection_ == direction &&
                 (std::abs(last_.X - first.X) <= 1 && std::abs(last_.Y - first.Y) > 1)) {
        y += yStep >> 1;
        if (swapped) {
          last.Y = y >> 16;
        } else {
          last.Y = (y + (xs - x - 1) * yStep) >> 16;
        }
      }
    }
    lastDirection_ = direction;
    lastAxisAligned_ = axisAligned;
    Dasher dasher(*this, swapped, x * (1 << 6), xs * (1 << 6));
    do {
      if (dasher.On()) Plot(x, y >> 16);
      dasher.Step();
      y += yStep;
    } while (++x < xs);
    last_ = last;
  }
}

// Where the segment would end, so that the first segment of a closed
// outline joins the last one as any other two do.
void ThinStroker::LastPointOf(double rx1, double ry1, double rx2, double ry2) {
  // Repeats Line's setup without caps or joints, only to store the end pixel, direction and
  // alignment a segment would leave.
  if (ClipLine(rx1, ry1, rx2, ry2)) return;
  int x1 = To26Dot6(rx1);
  int y1 = To26Dot6(ry1);
  int x2 = To26Dot6(rx2);
  int y2 = To26Dot6(ry2);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  if (dx < dy) {
    bool swapped = false;
    if (y1 > y2) {
      swapped = true;
      std::swap(y1, y2);
      std::swap(x1, x2);
    }
    const int xStep = FixedDivide(x2 - x1, y2 - y1);
    int x = x1 * (1 << 10);
    const int y = (y1 + 32) >> 6;
    const int ys = (y2 + 32) >> 6;
    // A segment covering no row leaves the state as it was.
    if (y != ys) {
      x += ((y * (1 << 6)) + (xStep > 0 ? 32 : 0) - y1) * xStep >> 6;
      if (swapped) {
        last_ = {x >> 16, y};
        lastDirection_ = kBottomToTop;
      } else {
        last_ = {(x + (ys - y - 1) * xStep) >> 16, ys - 1};
        lastDirection_ = kTopToBottom;
      }
      lastAxisAligned_ = std::abs(xStep) < (1 << 14);
    }
  } else {
    if (dx == 0) return;
    bool swapped = false;
    if (x1 > x2) {
      swapped = true;
      std::swap(x2, x1);
      std::swap(y2, y1);
    }
    const int yStep = FixedDivide(y2 - y1, x2 - x1);
    int y = y1 * (1 << 10);
    const int x = (x1 + 32) >> 6;
    const int xs = (x2 + 32) >> 6;
    if (x != xs) {
      y += ((x * (1 << 6)) + (yStep > 0 ? 32 : 0) - x1) * yStep >> 6;
      if (swapped) {
        last_ = {x, y >> 16};
        lastDirection_ = kRightToLeft;
      } else {
        last_ = {xs - 1, (y + (xs - x - 1) * yStep) >> 16};
        lastDirection_ = kLeftToRight;
      }
      lastAxisAligned_ = std::abs(yStep) < (1 << 14);
    }
  }
}

void ThinStroker::StrokeLine(PathPoint a, PathPoint b) {
  // A zero-length line plots the pixel containing the point.
  if (a == b) {
    Plot(static_cast<int>(std::floor(a.X)), static_cast<int>(std::floor(a.Y)));
    return;
  }
  // Dash phase and joint state start fresh for each line, and both ends are capped.
  patternOffset_ = 0;
  last_ = {};
  lastDirection_ = kNoDirection;
  Line(a.X, a.Y, b.X, b.Y, kCapBegin | kCapEnd);
}

void ThinStroker::StrokePolygon(const std::vector<PathPoint>& points, bool implicitClose) {
  if (points.empty()) return;
  patternOffset_ = 0;
  last_ = {};
  const PathPoint& front = points.front();
  const PathPoint& back = points.back();
  // A polygon counts as closed when told so or when its last point repeats its first.
  const bool closed = implicitClose || front == back;
  // Only an open figure is capped, on its first and last segments; caps is cleared after every
  // segment.
  int caps = closed ? kNoCaps : kCapBegin;
  if (closed) {
    // The segment entering the first point: the one before the repeated end point, or, for an
    // implicit close, the closing segment from the back.
    const PathPoint& before =
        front == back && points.size() > 2 ? points[points.size() - 2] : points.back();
    LastPointOf(before.X, before.Y, front.X, front.Y);
  }
  PathPoint p = front;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const PathPoint& next = points[i];
    if (!closed && i == points.size() - 1) caps |= kCapEnd;
    Line(p.X, p.Y, next.X, next.Y, caps);
    p = next;
    caps = kNoCaps;
  }
  // The implicit closing segment joins back to the first point without caps.
  if (implicitClose) Line(p.X, p.Y, front.X, front.Y, kNoCaps);
}

void ThinStroker::Cubic(PathPoint p1, PathPoint p2, PathPoint p3, PathPoint p4, int caps) {
  constexpr int kMaxDivisions = 6;
  // Each split writes up to points[6] and recurses with the first half at points + 3, so six
  // levels reach index 21 of these 22.
  PathPoint points[3 * kMaxDivisions + 4];
  points[3] = p1;
  points[2] = p2;
  points[1] = p3;
  points[0] = p4;
  CubicPieces(points, kMaxDivisions, caps);
}

// points[3] is the start and points[0] the end; a split puts the first half
// at points + 3.
void ThinStroker::CubicPieces(PathPoint* points, int level, int caps) {
  if (level) {
    const double dx = points[3].X - points[0].X;
    const double dy = points[3].Y - points[0].Y;
    // The cross products are each control point's distance from the chord times the chord's
    // length, so against a quarter of |dx| + |dy| a piece is flat when its control points lie
    // within roughly a quarter pixel.
    const double length = .25 * (std::abs(dx) + std::abs(dy));
    if (std::abs(dx * (points[0].Y - points[2].Y) - dy * (points[0].X - points[2].X)) >= length ||
        std::abs(dx * (points[0].Y - points[1].Y) - dy * (points[0].X - points[1].X)) >= length) {
      // Halve it: points + 3 becomes the first half, points the second.
      auto split = [&](double PathPoint::*axis) {
        points[6].*axis = points[3].*axis;
        const double c1 = points[1].*axis;
        const double c2 = points[2].*axis;
        double a = (points[0].*axis + c1) * .5;
        double b = (points[3].*axis + c2) * .5;
        points[1].*axis = a;
        points[5].*axis = b;
        const double c = (c1 + c2) * .5;
        a = (a + c) * .5;
        b = (b + c) * .5;
        points[2].*axis = a;
        points[4].*axis = b;
        points[3].*axis = (a + b) * .5;
      };
      split(&PathPoint::X);
      split(&PathPoint::Y);
      --level;
      // The first half is drawn first and keeps only the start cap, the second only the end cap,
      // so joints between pieces work as between any two segments.
      CubicPieces(points + 3, level, caps & kCapBegin);
      CubicPieces(points, level, caps & kCapEnd);
      return;
    }
  }
  // Reached when flat or after six splits.
  Line(points[3].X, points[3].Y, points[0].X, points[0].Y, caps);
}

void ThinStroker::StrokePath(const OutlinePath& path) {
  const std::size_t n = path.Points.size();
  std::size_t i = 0;
  while (i < n) {
    // One subpath: from its Move to the next.
    std::size_t end = i + 1;
    while (end < n && path.Steps[end] != PathStep::Move) ++end;
    // A subpath is closed when its last point equals its first; its final step primes the joint as
    // if it were a line.
    const bool closed = path.Points[i] == path.Points[end - 1];
    patternOffset_ = 0;
    last_ = {};
    if (closed && end - i >= 2) {
      const PathPoint& a = path.Points[end - 2];
      const PathPoint& b = path.Points[end - 1];
      LastPointOf(a.X, a.Y, b.X, b.Y);
    }
    int caps = closed ? kNoCaps : kCapBegin;
    PathPoint p = path.Points[i];
    std::size_t k = i + 1;
    while (k < end) {
      if (path.Steps[k] == PathStep::Line) {
        if (!closed && k == end - 1) caps |= kCapEnd;
        Line(p.X, p.Y, path.Points[k].X, path.Points[k].Y, caps);
        p = path.Points[k];
        ++k;
      } else {
        // A curve without its three points ends the subpath there.
        if (k + 2 >= end) break;  // a curve cut short
        // A curve ending on the subpath's last point takes the end cap of an open subpath.
        if (!closed && k == end - 3) caps |= kCapEnd;
        Cubic(p, path.Points[k], path.Points[k + 1], path.Points[k + 2], caps);
        p = path.Points[k + 2];
        k += 3;
      }
      caps = kNoCaps;
    }
    i = end;
  }
}

}  // namespace vz
