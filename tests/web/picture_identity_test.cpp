// Background pictures stretched, shrunk by up to half and mirrored, through
// the desktop's surface and the browser's: every pixel must agree. (Pictures
// shrunk further take another of the desktop's code paths, with coarser
// weights, which the browser's surface does not copy.)
#include <gtest/gtest.h>

#include <random>

#include "surface_pair.h"

namespace vz {
namespace {

TEST(PictureIdentity, StretchedAndMirroredPicturesMatchTheDesktop) {
  testing::EnsureApplication();
  std::mt19937 random(3);
  for (const bool shrink : {false, true}) {
    for (int i = 0; i < 150; ++i) {
      testing::SurfacePair pair(160, 120);
      RasterImage picture;
      picture.Width = 2 + int(random() % 40);
      picture.Height = 2 + int(random() % 30);
      for (int k = 0; k < picture.Width * picture.Height; ++k)
        picture.Pixels.push_back(random() & 0xFFFFFF);
      const double scale = shrink ? 1 / (1 + (random() % 100) / 100.0) : 1 + (random() % 400) / 100.0;
      const float width = float(picture.Width * scale / 20) * (random() % 2 ? 1 : -1);
      const float height = -float(picture.Height * scale / 20) * (random() % 2 ? 1 : -1);
      const float left = (int(random() % 160) - 20) / 20.0f - 4;
      const float top = 3 - (int(random() % 120) - 20) / 20.0f;
      pair.Draw([&](DrawingSurface& s) {
        s.SetWindow(-4, 3, 4, -3);
        s.SetBackColor(0xFFFFFF);
        s.PaintPicture(picture, left, top, width, height);
      });
      std::string where;
      EXPECT_EQ(pair.Differences(&where), 0)
          << picture.Width << "x" << picture.Height << " scaled " << scale << " at" << where;
    }
  }
}

}  // namespace
}  // namespace vz
