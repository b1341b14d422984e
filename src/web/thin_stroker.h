// One-pixel pens as the desktop's aliased raster engine draws them: lines
// stepped in fixed point along their longer axis, ends extended by half a
// pixel, the pixel where two segments meet drawn once and a missing corner
// pixel filled in, dashes measured in pixels along the longer axis and
// carried from segment to segment, curves split until flat.
#pragma once

#include <climits>
#include <vector>

#include "model/pixel_mapping.h"
#include "web/outline_path.h"

namespace vz {

class ThinStroker {
 public:
  // dashes: lengths in pixels, on and off in turn; empty for a solid pen.
  // Pixels come out inside the surface of the given size.
  ThinStroker(int widthPixels, int heightPixels, const std::vector<double>& dashes,
              std::vector<PixelPoint>& pixels);

  // A polyline; closed adds the segment back to the first point.
  void StrokePolygon(const std::vector<PathPoint>& points, bool closed);
  // One line with both ends extended; a line of no length is one pixel.
  void StrokeLine(PathPoint a, PathPoint b);
  // Every subpath of lines and curves.
  void StrokePath(const OutlinePath& path);

 private:
  enum Caps { kNoCaps = 0, kCapBegin = 1, kCapEnd = 2 };
  enum Direction {
    kNoDirection = 0,
    kTopToBottom = 1,
    kBottomToTop = 2,
    kVerticalMask = 3,
    kLeftToRight = 4,
    kRightToLeft = 8,
    kHorizontalMask = 12,
  };
  struct Pixel {
    int X = INT_MIN;
    int Y = INT_MIN;
  };
  class Dasher;

  bool ClipLine(double& x1, double& y1, double& x2, double& y2);
  void Line(double x1, double y1, double x2, double y2, int caps);
  void LastPointOf(double x1, double y1, double x2, double y2);
  void Cubic(PathPoint p1, PathPoint p2, PathPoint p3, PathPoint p4, int caps);
  void CubicPieces(PathPoint* points, int level, int caps);
  void Plot(int x, int y);

  int width_;
  int height_;
  std::vector<PixelPoint>& pixels_;
  std::vector<int> pattern_;         // running ends of the dashes, 26.6
  std::vector<int> reversePattern_;  // the same read from the end
  int patternLength_ = 0;
  int patternOffset_ = 0;
  double xMin_, xMax_, yMin_, yMax_;
  Pixel last_;
  int lastDirection_ = kNoDirection;
  bool lastAxisAligned_ = false;
};

}  // namespace vz
