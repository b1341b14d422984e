// Many random figures of every kind, fill style, line style, width and draw
// mode, reaching past the surface's edges, through the desktop's surface and
// the browser's: every pixel must agree. An ellipse with a pen wider than a
// pixel is the one known exception (its outline is stroked around flattened
// curves, not the desktop's offset curves); it is tallied, not failed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <random>

#include "model/style_codes.h"
#include "surface_pair.h"

namespace vz {
namespace {

using testing::SurfacePair;

struct Tally {
  int Figures = 0;
  int SameFigures = 0;
  long long Changed = 0;  // pixels either surface changed
  long long Different = 0;
};

class FigureIdentity : public ::testing::Test {
 protected:
  void SetUp() override { testing::EnsureApplication(); }

  std::mt19937 Random{20240527};
  int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(Random); }
  float Real(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(Random);
  }
  Color AnyColour() { return Color(Random() & 0xFFFFFF); }
  // Mostly on the surface, now and then well past an edge or far away.
  PixelPoint AnyPixel(int w, int h) {
    const int reach = Int(0, 9) == 0 ? 3000 : (Int(0, 3) == 0 ? 90 : 0);
    return {Int(-reach, w + reach), Int(-reach, h + reach)};
  }
};

void Report(const std::map<std::string, Tally>& tallies) {
  for (const auto& [name, t] : tallies) {
    std::printf("%-10s %5d figures, %5d identical, %.4f%% of %lld changed pixels identical\n",
                name.c_str(), t.Figures, t.SameFigures,
                t.Changed == 0 ? 100.0 : 100.0 * double(t.Changed - t.Different) / double(t.Changed),
                t.Changed);
  }
}

TEST_F(FigureIdentity, RandomFiguresMatchTheDesktopPixelForPixel) {
  constexpr int kWidth = 160, kHeight = 120;
  SurfacePair pair(kWidth, kHeight);
  pair.Draw([](DrawingSurface& s) {
    s.SetWindow(-4, 3, 4, -3);  // 20 pixels a unit
    s.SetBackColor(0xFFFFFF);
  });
  std::map<std::string, Tally> tallies;
  const char* kinds[] = {"polygon", "polyline", "line", "box", "ellipse"};
  for (int i = 0; i < 3000; ++i) {
    const std::string kind = kinds[Int(0, 4)];
    const int mode = i % 5 == 0 ? kDrawXor : (i % 5 == 1 ? kDrawMask : kDrawCopy);
    const int fillStyle = Int(0, 7);
    const int lineStyle = Int(0, 6);
    const int width = Int(0, 3) == 0 ? Int(2, 7) : 1;
    const Color pen = AnyColour(), fill = AnyColour(), colour = AnyColour();
    std::vector<PixelPoint> points(std::size_t(Int(1, 7)));
    for (auto& p : points) p = AnyPixel(kWidth, kHeight);
    const float x1 = Real(-5, 5), y1 = Real(-4, 4), x2 = Real(-5, 5), y2 = Real(-4, 4);
    const float radius = Int(0, 3) == 0 ? float(Int(1, 6)) * 0.5f : Real(0.05f, 4);
    const float aspect = Int(0, 2) == 0 ? 1 : Real(0.3f, 2.5f);
    const float cx = Int(0, 2) == 0 ? float(Int(-8, 8)) * 0.5f : x1;
    const float cy = Int(0, 2) == 0 ? float(Int(-6, 6)) * 0.5f : y1;
    const QImage before = pair.Qt.Image().copy();
    const auto draw = [&](DrawingSurface& s) {
      s.SetDrawMode(mode);
      s.SetFillStyle(fillStyle);
      s.SetLineStyle(lineStyle);
      s.SetLineWidth(width);
      s.SetForeColor(pen);
      s.SetFillColor(fill);
      if (kind == "polygon") s.DrawPolygonPixels(points);
      if (kind == "polyline") s.DrawPolylinePixels(points);
      if (kind == "line") s.DrawLine(x1, y1, x2, y2, colour);
      if (kind == "box") s.DrawBox(x1, y1, x2, y2, colour);
      if (kind == "ellipse") s.DrawEllipse(cx, cy, radius, colour, aspect);
      s.SetDrawMode(kDrawCopy);
    };
    pair.Draw(draw);
    std::string where;
    const int different = pair.Differences(&where);
    int changed = 0;
    const QImage& after = pair.Qt.Image();
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) changed += before.pixel(x, y) != after.pixel(x, y);
    const bool known = kind == "ellipse" && width > 1 && lineStyle != kLineInvisible;
    const std::string modeName = mode == kDrawXor ? "xor" : mode == kDrawMask ? "mask" : "copy";
    for (const std::string& name : {known ? "wide ellipse" : kind, modeName}) {
      Tally& t = tallies[name];
      ++t.Figures;
      t.SameFigures += different == 0;
      t.Changed += std::max(changed, different);
      t.Different += different;
    }
    if (different != 0 && !known) {
      ADD_FAILURE() << "figure " << i << ": " << kind << " mode " << mode << " fill " << fillStyle
                    << " line " << lineStyle << " width " << width << ": " << different
                    << " pixels differ at" << where;
    }
    if (different != 0) pair.Resync();
    if (mode == kDrawXor && !known) {  // a second XOR takes the figure away again
      pair.Draw(draw);
      EXPECT_EQ(pair.Differences(), 0) << "figure " << i << " drawn twice";
      EXPECT_EQ(pair.Qt.Image(), before) << "figure " << i << " drawn twice";
    }
    if (i % 40 == 39) pair.Draw([](DrawingSurface& s) { s.SetBackColor(0xFFFFFF); });
  }
  Report(tallies);
}

}  // namespace
}  // namespace vz
