/*
 * Stretches a picture into a 0xFFRRGGBB buffer between two corner points. PaintScaledPicture first
 * makes an opaque copy, mirrored when a corner lies left of or above the other. A one-pixel
 * picture then fills its rounded rectangle, and a picture of unchanged size is copied at a rounded
 * position. Any other picture is resampled row by row: a 16.16 source position and step are
 * computed per target row, and FetchRow blends two source rows, then neighbouring columns,
 * overwriting the buffer.
 */
#include "web/picture_scaling.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vz {
namespace {

constexpr int kFixedScale = 1 << 16;
constexpr int kHalfPoint = 1 << 15;

int RoundHalfAway(double v) { return v >= 0 ? int(v + 0.5) : int(v - 0.5); }

// The picture mirrored as the corners ask, opaque.
std::vector<std::uint32_t> Oriented(const RasterImage& picture, bool mirrorX, bool mirrorY) {
  std::vector<std::uint32_t> out(picture.Pixels.size());
  for (int y = 0; y < picture.Height; ++y) {
    const int sy = mirrorY ? picture.Height - 1 - y : y;
    for (int x = 0; x < picture.Width; ++x) {
      const int sx = mirrorX ? picture.Width - 1 - x : x;
      out[std::size_t(y) * picture.Width + x] =
          picture.Pixels[std::size_t(sy) * picture.Width + sx] | 0xFF000000u;
    }
  }
  return out;
}

// One row of the target from column x for length pixels: rows of the
// picture blended first, then neighbouring columns.
void FetchRow(const std::vector<std::uint32_t>& source, int sw, int sh, std::uint32_t* out,
              int length, int fx, int fy, int fdx) {
  // Rows above the picture read row 0 twice, and rows at or past the last read the last row twice,
  // so edges repeat instead of reading outside the buffer.
  int y1 = fy >> 16;
  int y2;
  if (y1 < 0) {
    y2 = y1 = 0;
  } else if (y1 >= sh - 1) {
    y2 = y1 = sh - 1;
  } else {
    y2 = y1 + 1;
  }
  const std::uint32_t* s1 = source.data() + std::size_t(y1) * sw;
  const std::uint32_t* s2 = source.data() + std::size_t(y2) * sw;
  // The top 8 bits of the fraction weigh the lower row: a fraction of 0x8000 gives each row 128.
  const int disty = (fy & 0x0000ffff) >> 8;
  const int idisty = 256 - disty;
  const int adjust = fdx < 0 ? fdx * length : 0;
  const int offset = (fx + adjust) >> 16;
  int x = offset;
  // Counts the source columns the row spans, rounded up, plus two so that the pair at, at + 1
  // exists for the last pixel. For example, 10 pixels at step 0x8000 need 7.
  const int count = int((static_cast<long long>(length) * std::abs(fdx) + kFixedScale - 1) / kFixedScale + 2);
  std::vector<std::uint32_t> rb(static_cast<std::size_t>(count));
  std::vector<std::uint32_t> ag(static_cast<std::size_t>(count));
  // Red and blue travel together under 0xff00ff, and alpha and green likewise after a shift down
  // by 8. A channel times a weight of at most 256 stays under 65536, so the two lanes of one
  // product never mix.
  auto vertical = [&](int f, std::uint32_t t, std::uint32_t b) {
    rb[f] = (((t & 0xff00ff) * idisty + (b & 0xff00ff) * disty) >> 8) & 0xff00ff;
    ag[f] = ((((t >> 8) & 0xff00ff) * idisty + ((b >> 8) & 0xff00ff) * disty) >> 8) & 0xff00ff;
  };
  int f = 0;
  // Columns left of 0 repeat column 0, and columns past the right edge repeat the last blended
  // one.
  const int lim = std::min(count, sw - x);
  if (x < 0) {
    const std::uint32_t t = s1[0], b = s2[0];
    do {
      vertical(f, t, b);
      ++f;
      ++x;
    } while (x < 0 && f < lim);
  }
  for (; f < lim; ++x, ++f) vertical(f, s1[x], s2[x]);
  for (; f < count; ++f) {
    rb[f] = rb[std::max(lim - 1, 0)];
    ag[f] = ag[std::max(lim - 1, 0)];
  }
  fx -= offset * kFixedScale;
  for (int i = 0; i < length; ++i) {
    const int at = std::clamp(fx >> 16, 0, count - 2);
    const std::uint32_t distx = (fx & 0x0000ffff) >> 8;
    const std::uint32_t idistx = 256 - distx;
    // Weighting by up to 256 lifts every lane by 8 bits. The mask leaves red and blue to be
    // shifted back down, while alpha and green land in place as they are.
    const std::uint32_t r = (rb[at] * idistx + rb[at + 1] * distx) & 0xff00ff00;
    const std::uint32_t g = (ag[at] * idistx + ag[at + 1] * distx) & 0xff00ff00;
    out[i] = (r >> 8) | g;
    fx += fdx;
  }
}

}  // namespace

void PaintScaledPicture(std::uint32_t* image, int width, int height, const RasterImage& picture,
                        double ax, double ay, double bx, double by) {
  const std::vector<std::uint32_t> source = Oriented(picture, bx < ax, by < ay);
  const double x = std::min(ax, bx), y = std::min(ay, by);
  const double w = std::abs(bx - ax), h = std::abs(by - ay);
  // A zero width or height paints nothing.
  if (w == 0 || h == 0) return;
  const int sw = picture.Width, sh = picture.Height;
  if (sw == 1 && sh == 1) {
    // A single pixel fills its rectangle, rounded to whole pixels.
    const int x1 = std::max(0, RoundHalfAway(x)), x2 = std::min(width, RoundHalfAway(x + w));
    const int y1 = std::max(0, RoundHalfAway(y)), y2 = std::min(height, RoundHalfAway(y + h));
    for (int row = y1; row < y2; ++row)
      for (int col = x1; col < x2; ++col) image[std::size_t(row) * width + col] = source[0];
    return;
  }
  const bool stretched = w != sw || h != sh;
  if (!stretched) {
    const int left = RoundHalfAway(x), top = RoundHalfAway(y);
    for (int row = std::max(0, top); row < std::min(height, top + sh); ++row) {
      for (int col = std::max(0, left); col < std::min(width, left + sw); ++col) {
        image[std::size_t(row) * width + col] =
            source[std::size_t(row - top) * sw + (col - left)];
      }
    }
    return;
  }
  // The rectangle's pixels: those whose centres it holds.
  const int left = int(std::clamp(x, 0.0, double(width)) + 0.5);
  // For example, x 2.3 and w 4 give columns 2 to 5, whose centres 2.5 to 5.5 lie within 2.3 to
  // 6.3.
  const int right = int(std::clamp(x + w, 0.0, double(width)) + 0.5);
  const int top = int(std::clamp(y, 0.0, double(height)) + 0.5);
  const int bottom = int(std::clamp(y + h, 0.0, double(height)) + 0.5);
  if (left >= right || top >= bottom) return;
  // Target to picture: the inverse of scaling by w/sw and moving to (x, y),
  // after a nudge of 1/65536 that makes the fixed-point rounding come out
  // right.
  const double m11 = w / sw, m22 = h / sh;
  const double dx = (1.0 / 65536) * m11 + x, dy = (1.0 / 65536) * m22 + y;
  const double i11 = 1 / m11, i22 = 1 / m22;
  const double idx = -dx * i11, idy = -dy * i22;
  // The step per target column in source pixels: a picture 100 wide stretched to 200 steps by
  // 0x8000.
  const int fdx = int(i11 * kFixedScale);
  std::vector<std::uint32_t> row(std::size_t(right - left));
  for (int py = top; py < bottom; ++py) {
    const double cx = left + 0.5, cy = py + 0.5;
    // The first pixel centre is mapped back to the picture, less half a pixel, so a sample on a
    // source pixel's centre takes that pixel whole.
    const int fx = int((i11 * cx + idx) * kFixedScale) - kHalfPoint;
    const int fy = int((i22 * cy + idy) * kFixedScale) - kHalfPoint;
    FetchRow(source, sw, sh, row.data(), right - left, fx, fy, fdx);
    std::copy(row.begin(), row.end(), image + std::size_t(py) * width + left);
  }
}

}  // namespace vz
