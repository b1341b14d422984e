// Filling outlines the way the aliased raster engine of the desktop does, so
// that the browser's canvas and the desktop's agree on every pixel: curves
// split into lines until flat, an outline reaching far past the surface cut
// to it first, points in 26.6 fixed point, rows sampled at their centres,
// edges stepped in 16.16 fixed point and clipped at the sides.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "web/outline_path.h"

namespace vz {

enum class FillRule { EvenOdd, Winding };

// A run of whole pixels [X, X + Length) on row Y.
struct PixelSpan {
  int X = 0;
  int Y = 0;
  int Length = 0;
};

struct FixedPoint {
  std::int32_t X = 0;  // 26.6
  std::int32_t Y = 0;
};

// Rounds a pixel coordinate to 26.6 as the engine does (halves away from 0).
FixedPoint ToFixed(const PathPoint& p);

class ScanConverter {
 public:
  // Spans come out inside the surface of the given size.
  ScanConverter(int widthPixels, int heightPixels);

  // The spans of the path's inside, row by row from the top. Every subpath
  // is closed back to its start.
  void Fill(const OutlinePath& path, FillRule rule, std::vector<PixelSpan>& spans);

 private:
  struct Edge {
    std::int32_t X;      // 16.16 at the centre of row Top, plus half a pixel
    std::int32_t Slope;  // 16.16 per row
    int Top;
    int Bottom;
    int Winding;
  };
  void AddLine(FixedPoint a, FixedPoint b);
  bool Clip(std::int32_t& x, int& top, int& bottom, std::int32_t slope, std::int32_t edge,
            int winding);
  void Emit(FillRule rule, std::vector<PixelSpan>& spans);

  int width_;
  int height_;
  int top_ = 0;
  int bottom_ = 0;
  std::int32_t leftFixed_ = 0;
  std::int32_t rightFixed_ = 0;
  std::vector<Edge> edges_;
  std::vector<PathPoint> flat_;
  std::vector<std::size_t> contours_;
  std::vector<std::pair<std::int32_t, int>> crossings_;
};

}  // namespace vz
