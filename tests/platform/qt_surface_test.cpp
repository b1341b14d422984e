// Pixel tests of the QImage surface on small images, with the renderer on
// top where the combination is what matters.
#include "platform/qt_surface.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <cmath>
#include <functional>
#include <utility>

#include "application.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "render/renderer.h"
#include "model/color.h"

namespace vz {
namespace {

// 100 x 100 pixels showing -2..2 both ways: 25 pixels per unit, origin at
// pixel (50, 50).
struct SurfaceFixture : ::testing::Test {
  QtSurface Surface{100, 100};
  void SetUp() override {
    platform::EnsureApplication();
    // Left, top, right, bottom: y grows upward, so unit (1, 1) lands on pixel (75, 25).
    Surface.SetWindow(-2, 2, 2, -2);
    // Setting the background colour repaints the whole image; later tests read pixels right after
    // SetBackColor and rely on this.
    Surface.SetBackColor(0xFFFFFF);
  }
  // Converts through FromQRgb into canvas colour order, where red is 0x0000FF.
  Color At(int x, int y) const { return FromQRgb(Surface.Image().pixel(x, y)); }
  // QRect's right() and bottom() are inclusive, so the default area covers exactly 100 x 100
  // pixels.
  int Count(Color colour, QRect area = QRect(0, 0, 100, 100)) const {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) n += At(x, y) == colour;
    }
    return n;
  }
  // Bounding box of the pixels that are not the background colour.
  QRect Inked() const {
    // Starts empty and grows by union, so it stays empty if nothing is inked.
    QRect box;
    const QImage& image = Surface.Image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (FromQRgb(image.pixel(x, y)) != Surface.BackColor()) box |= QRect(x, y, 1, 1);
      }
    }
    return box;
  }
};

// Vertices are numbered from 1; index 0 is left unused and VertexCount counts only the four
// corners.
Shape Rectangle(float x1, float y1, float x2, float y2, Color fill, int fillStyle) {
  Shape s;
  s.Kind = kPolygon;
  s.Vertices.resize(5);
  s.Vertices[1].X = x1, s.Vertices[1].Y = y1;
  s.Vertices[2].X = x2, s.Vertices[2].Y = y1;
  s.Vertices[3].X = x2, s.Vertices[3].Y = y2;
  s.Vertices[4].X = x1, s.Vertices[4].Y = y2;
  s.VertexCount = 4;
  s.FillColor = fill;
  s.FillStyle = static_cast<std::int16_t>(fillStyle);
  s.LineColor = 0;
  return s;
}

TEST_F(SurfaceFixture, XorTwiceRestoresEveryPixel) {
  // A busy background, so any pixel drawn once too often shows.
  for (int i = 0; i < 8; ++i) {
    Surface.SetFillColor(MakeColor(30 * i, 255 - 30 * i, 90));
    Surface.SetFillStyle(i % 2 == 0 ? 0 : 6);
    Surface.SetForeColor(MakeColor(200, 20 * i, 10));
    Surface.DrawEllipse(-2 + 0.5f * i, 1 - 0.3f * i, 0.8f, 0x3366CC, 1);
  }
  const QImage before = Surface.Image().copy();
  struct Case {
    int FillStyle, LineStyle, LineWidth;
  };
  const Case cases[] = {{0, 0, 1}, {1, 1, 1}, {3, 2, 1}, {6, 3, 1},
                        {7, 4, 1}, {0, 0, 4}, {5, 6, 3}};
  for (const Case& c : cases) {
    Surface.SetDrawMode(kDrawXor);
    Surface.SetFillStyle(c.FillStyle);
    Surface.SetLineStyle(c.LineStyle);
    Surface.SetLineWidth(c.LineWidth);
    Surface.SetForeColor(0x007777);
    Surface.SetFillColor(0x5A3C1E);
    // Two identical passes cancel whatever a single pass does to a pixel, so any difference means
    // some write was not a pure XOR of its colour.
    for (int pass = 0; pass < 2; ++pass) {
      // The polygon's edges cross each other, and the polyline ends where it started.
      Surface.DrawPolygonPixels({{10, 10}, {90, 20}, {40, 95}, {60, 5}});
      Surface.DrawPolylinePixels({{5, 50}, {95, 50}, {50, 90}, {5, 50}});
      Surface.DrawLine(-1.9f, -1.9f, 1.9f, 1.5f, 0x00FFFF);
      Surface.DrawBox(-1, -1, 1, 1, 0x808000);
      Surface.DrawEllipse(0.3f, 0.2f, 1.1f, 0xFF00FF, 0.6f);
    }
    EXPECT_EQ(Surface.Image(), before)
        << "fill " << c.FillStyle << " line " << c.LineStyle << " width " << c.LineWidth;
  }
}

// Every figure kind, style and width the renderer and the tools use, each
// drawn in XOR or mask mode on top of the ones before, must leave exactly
// background XOR (or AND) the figure as copy mode draws it over the
// operation's neutral colour, pixel for pixel. Switching modes between
// figures and figures that reach past the surface's edges are included.
TEST_F(SurfaceFixture, XorAndMaskCombineEachFigurePixelExactlyOnce) {
  struct Case {
    int Mode, FillStyle, LineStyle, LineWidth;
  };
  const Case cases[] = {{kDrawMask, 3, 0, 1}, {kDrawXor, 0, 0, 1},  {kDrawMask, 6, 1, 1},
                        {kDrawXor, 7, 2, 1},  {kDrawXor, 1, 4, 1},  {kDrawMask, 0, 3, 4},
                        {kDrawXor, 5, 6, 3},  {kDrawMask, 2, 5, 1}, {kDrawXor, 4, 0, 7}};
  // The first polygon and the last ellipse reach past the surface edges.
  const std::function<void(QtSurface&)> figures[] = {
      [](QtSurface& s) { s.DrawPolygonPixels({{-20, 10}, {90, 20}, {40, 130}, {60, 5}}); },
      [](QtSurface& s) { s.DrawPolylinePixels({{5, 50}, {95, 50}, {50, 90}, {5, 50}}); },
      [](QtSurface& s) { s.DrawLine(-1.9f, -1.9f, 1.9f, 1.5f, 0x00FFFF); },
      [](QtSurface& s) { s.DrawBox(-1, -1, 1, 1, 0x808000); },
      [](QtSurface& s) { s.DrawEllipse(0.3f, 0.2f, 1.1f, 0xFF00FF, 0.6f); },
      [](QtSurface& s) { s.DrawEllipse(1.8f, -1.8f, 0.5f, 0x123456, 1); },
  };
  // Applied to both the tested surface and each reference surface, so the reference ink is drawn
  // with the same window and styles.
  auto setUp = [](QtSurface& s, const Case& c) {
    s.SetWindow(-2, 2, 2, -2);
    s.SetFillStyle(c.FillStyle);
    s.SetLineStyle(c.LineStyle);
    s.SetLineWidth(c.LineWidth);
    s.SetForeColor(0x3C77A9);
    s.SetFillColor(0x5A3CDE);
  };
  for (int i = 0; i < 6; ++i) {  // a busy background
    Surface.SetFillColor(MakeColor(40 * i, 255 - 40 * i, 90));
    Surface.SetFillStyle(0);
    Surface.DrawEllipse(-2 + 0.7f * i, 1 - 0.4f * i, 0.9f, 0x3366CC, 1);
  }
  // RGB32 keeps every stored pixel opaque, so setPixel below writes 0xFF alpha values that compare
  // equal to the converted surface.
  QImage expected = Surface.Image().convertToFormat(QImage::Format_RGB32);
  for (const Case& c : cases) {
    setUp(Surface, c);
    for (const auto& draw : figures) {
      // Each figure is drawn alone in copy mode over the operation's neutral colour: black for XOR
      // and white for AND, so pixels the figure misses leave the expected image unchanged.
      QtSurface figure(100, 100);
      setUp(figure, c);
      figure.SetBackColor(c.Mode == kDrawXor ? 0x000000 : 0xFFFFFF);
      draw(figure);
      const QImage& ink = figure.Image();
      for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 100; ++x) {
          const QRgb f = ink.pixel(x, y) & 0xFFFFFF;
          const QRgb b = expected.pixel(x, y);
          // For AND the figure gets full alpha so the background's alpha survives; for XOR the
          // figure carries none, so 0xFF alpha stays.
          expected.setPixel(x, y, c.Mode == kDrawXor ? b ^ f : b & (f | 0xFF000000));
        }
      }
      // The mode is set per figure and reset to copy after it, which covers switching modes
      // between figures.
      Surface.SetDrawMode(c.Mode);
      draw(Surface);
      Surface.SetDrawMode(kDrawCopy);
    }
    // Later cases draw onto the same image, so after one mismatch every later case would fail too;
    // ASSERT stops at the first.
    ASSERT_EQ(Surface.Image().convertToFormat(QImage::Format_RGB32), expected)
        << "mode " << c.Mode << " fill " << c.FillStyle << " line " << c.LineStyle << " width "
        << c.LineWidth;
  }
}

TEST_F(SurfaceFixture, XorBandShowsItsColourAndKeepsOutlineOverFill) {
  Surface.SetDrawMode(kDrawXor);
  // Over the white background, XOR with white ^ 0xFF8888 yields 0xFF8888, which is the colour
  // checked on the outline.
  Surface.SetForeColor(0xFFFFFF ^ 0xFF8888);
  Surface.SetFillColor(0x00FF00);
  Surface.DrawPolygonPixels({{20, 20}, {80, 20}, {80, 80}, {20, 80}});
  EXPECT_EQ(At(50, 20), 0xFF8888);  // outline pixel, drawn once, not cancelled
  // The inside is white XOR the fill colour, 0xFF00FF; the outline pixel above shows the fore
  // colour alone, so fill and outline were not both XORed there.
  EXPECT_EQ(At(50, 50), 0xFFFFFF ^ 0x00FF00);
  EXPECT_EQ(At(10, 10), 0xFFFFFF);
}

TEST_F(SurfaceFixture, HatchedShapeLetsTheLowerShapeShowThrough) {
  // A solid rectangle under a vertically hatched one; in pixels their overlap spans x 37.5..62.5
  // and y 25..75, which contains the checked area.
  DrawShape(Surface, Rectangle(-1.5f, -1.5f, 0.5f, 1.5f, 0x0000FF, 0), 0x0000FF);  // red
  DrawShape(Surface, Rectangle(-0.5f, -1, 1.5f, 1, 0xFF0000, 3), 0xFF0000);        // blue verticals
  const QRect overlap(40, 30, 20, 40);                                             // inside both
  const int red = Count(0x0000FF, overlap);
  // Hatch pixels combine with the red below by AND, giving black; at least two full hatch columns
  // must fall in the 20-pixel-wide area.
  const int black = Count(0x000000, overlap);  // red AND blue
  EXPECT_GT(red, overlap.width() * overlap.height() / 2);
  EXPECT_GE(black, overlap.height() * 2);
  // Every pixel is either red or black, so no blended colours appear at hatch edges.
  EXPECT_EQ(red + black, overlap.width() * overlap.height());
  // Outside the lower shape the hatch shows blue on white.
  const QRect onWhite(65, 30, 20, 40);
  EXPECT_EQ(Count(0xFF0000, onWhite) + Count(0xFFFFFF, onWhite), 20 * 40);
  EXPECT_GT(Count(0xFF0000, onWhite), 0);
  // Drawing a hatched shape must hand the surface back in copy mode.
  EXPECT_EQ(Surface.DrawMode(), kDrawCopy);
}

TEST_F(SurfaceFixture, HatchDirections) {
  struct Case {
    int Style;
    int Dx, Dy;  // a hatch pixel's neighbour along the line is inked too
  };
  // The offsets are in pixels with y pointing down, so style 4 runs up to the right and style 5
  // down to the right.
  const Case cases[] = {{2, 1, 0}, {3, 0, 1}, {4, 1, -1}, {5, 1, 1}};
  for (const Case& c : cases) {
    Surface.SetBackColor(0xFFFFFF);
    Surface.SetFillStyle(c.Style);
    Surface.SetFillColor(0);
    // Line style 5 draws no outline (see LineStyles), so only hatch pixels are counted.
    Surface.SetLineStyle(5);
    Surface.DrawPolygonPixels({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    int along = 0, inked = 0;
    // Scanning 10..89 keeps each checked neighbour inside the image.
    for (int y = 10; y < 90; ++y) {
      for (int x = 10; x < 90; ++x) {
        if (At(x, y) != 0) continue;
        ++inked;
        along += At(x + c.Dx, y + c.Dy) == 0;
      }
    }
    EXPECT_GT(inked, 0) << c.Style;
    EXPECT_EQ(along, inked) << c.Style;
    // Fewer than half of the pixels inked shows the fill is a hatch, not solid.
    EXPECT_LT(inked, 80 * 80 / 2) << c.Style;
  }
}

TEST_F(SurfaceFixture, LineStyles) {
  struct Case {
    int Style, Width;
    bool Gaps;
    bool Drawn;
  };
  // Style 5 draws nothing and style 6 is solid; styles 1 to 4 leave gaps at width 1, yet style 1
  // at width 3 is expected to be unbroken.
  const Case cases[] = {{0, 1, false, true}, {1, 1, true, true}, {2, 1, true, true},
                        {3, 1, true, true},  {4, 1, true, true}, {5, 1, false, false},
                        {6, 1, false, true}, {1, 3, false, true}};
  for (const Case& c : cases) {
    Surface.SetBackColor(0xFFFFFF);
    Surface.SetLineStyle(c.Style);
    Surface.SetLineWidth(c.Width);
    // y = 0 is pixel row 50; x from -1.6 to 1.6 spans pixels 10 to 90, hence 80 pixels along the
    // counted row.
    Surface.DrawLine(-1.6f, 0, 1.6f, 0, 0);
    const int onRow = Count(0, QRect(10, 50, 80, 1));
    if (!c.Drawn) {
      EXPECT_EQ(onRow, 0) << c.Style;
    } else if (c.Gaps) {
      EXPECT_GT(onRow, 10) << c.Style;
      EXPECT_LT(onRow, 80) << c.Style;
    } else {
      EXPECT_EQ(onRow, 80) << c.Style;
    }
    // Row 53 lies three pixels below the line, outside even the 3-pixel width.
    EXPECT_EQ(Count(0, QRect(0, 53, 100, 1)), 0) << "a width of " << c.Width << " stays narrow";
  }
}

TEST_F(SurfaceFixture, EllipseAspectRule) {
  struct Case {
    float Radius, Aspect;
    int HalfWidth, HalfHeight;
  };
  // The cases encode the rule: with aspect up to 1 the radius is the half width and the half
  // height is radius times aspect (25 and 12.5 pixels); above 1 the radius is the half height and
  // the half width is radius over aspect, so 1.6 / 1.6 = 1 unit = 25 pixels wide and 40 high.
  const Case cases[] = {{1, 1, 25, 25}, {1, 0.5f, 25, 12}, {1.6f, 1.6f, 25, 40}};
  for (const Case& c : cases) {
    Surface.SetBackColor(0xFFFFFF);
    Surface.SetFillStyle(1);
    Surface.DrawEllipse(0, 0, c.Radius, 0, c.Aspect);
    const QRect box = Inked();
    // The 1.01 tolerance allows one pixel of rounding at the box edges.
    EXPECT_NEAR(box.width() / 2.0, c.HalfWidth, 1.01) << c.Aspect;
    EXPECT_NEAR(box.height() / 2.0, c.HalfHeight, 1.01) << c.Aspect;
    EXPECT_EQ(At(50, 50), 0xFFFFFF) << "fill style 1 leaves the inside";
  }
}

TEST_F(SurfaceFixture, CubeFacesAndSolidCylinder) {
  Shape cube;
  cube.Kind = kCuboid;
  const float points[][2] = {{-1.5f, 0.5f}, {-1.5f, -1.5f}, {0.5f, -1.5f}, {1.5f, -0.5f},
                             {1.5f, 1.5f},  {-0.5f, 1.5f},  {0.5f, 0.5f}};
  cube.Vertices.resize(8);
  for (int i = 0; i < 7; ++i)
    cube.Vertices[i + 1].X = points[i][0], cube.Vertices[i + 1].Y = points[i][1];
  cube.VertexCount = 7;
  cube.FillColor = 0x808080;
  DrawShape(Surface, cube, cube.FillColor);
  // Pixel (37, 62) is unit (-0.52, -0.48) inside the front square, (50, 20) is unit (0, 1.2) on
  // the top face, and (80, 55) is unit (1.2, -0.2) on the side.
  EXPECT_EQ(At(37, 62), 0x808080);                  // front
  EXPECT_EQ(At(50, 20), MakeColor(179, 179, 179));  // top, lighter
  EXPECT_EQ(At(80, 55), MakeColor(115, 115, 115));  // side, darker

  Surface.SetBackColor(0xFFFFFF);
  Shape cylinder;
  cylinder.Kind = kCylinder;
  cylinder.FillStyle = 1;
  cylinder.LineStyle = 5;
  // Indices 1..55 are used: 19 + 19 + 17 points, in 10-degree steps; the last arc leaves out both
  // ends, which the first arc already holds.
  cylinder.Vertices.resize(56);
  const double pi = 3.141592653575;
  for (int i = 1; i <= 19; ++i) {  // top ellipse, upper half
    const double a = (i - 1) * pi / 18;
    cylinder.Vertices[i].X = float(std::cos(a)),
    cylinder.Vertices[i].Y = float(1 + 0.3 * std::sin(a));
  }
  for (int i = 20; i <= 38; ++i) {  // bottom ellipse, lower half
    const double a = pi + (i - 20) * pi / 18;
    cylinder.Vertices[i].X = float(std::cos(a)),
    cylinder.Vertices[i].Y = float(-1 + 0.3 * std::sin(a));
  }
  for (int i = 39; i <= 55; ++i) {  // top ellipse, lower half
    const double a = pi + (i - 38) * pi / 18;
    cylinder.Vertices[i].X = float(std::cos(a)),
    cylinder.Vertices[i].Y = float(1 + 0.3 * std::sin(a));
  }
  cylinder.VertexCount = 55;
  cylinder.FillColor = 0x3050A0;
  DrawShape(Surface, cylinder, cylinder.FillColor);
  // Pixel (50, 60) is unit (0, -0.4) on the body; pixel (50, 25) is unit (0, 1), the centre of the
  // top ellipse.
  EXPECT_EQ(At(50, 60), 0x3050A0);                   // body, filled although its style says none
  EXPECT_EQ(At(50, 25), ShadeColor(0x3050A0, 1.5));  // top face
  // Line style 5 draws nothing for other shapes, yet the cylinder's outlines must show.
  EXPECT_GT(Count(0, QRect(0, 0, 100, 100)), 50) << "outlines drawn solid";
}

TEST_F(SurfaceFixture, VertexNameLandsAtItsOffset) {
  Vertex v;
  v.X = -1;
  v.Y = -1;
  v.Name = "A,0.4,0.7";
  // The text before the first comma is the label; the two numbers after it are added to the vertex
  // position, giving (-1 + 0.4, -1 + 0.7).
  DrawVertexName(Surface, v, 0);
  const QRect box = Inked();
  ASSERT_FALSE(box.isEmpty());
  // Top-left corner at (-0.6, -0.3): pixel (35, 57.5).
  EXPECT_GE(box.left(), 35);
  // The ranges leave room for the glyph's side bearing and the space above its ink.
  EXPECT_LE(box.left(), 38);
  EXPECT_GE(box.top(), 57);
  EXPECT_LE(box.top(), 63);
}

TEST_F(SurfaceFixture, ChineseLabelTextIsDrawn) {
  Surface.SetFont(12, true);
  Surface.SetTextPosition(-2, 2);
  Surface.SetForeColor(0x0000FF);
  Surface.DrawText("正方形");
  const QRect box = Inked();
  // At 96 dots per inch, 12 points is 16 pixels, matching the sizing in the next test.
  EXPECT_GT(box.width(), 30) << "three CJK glyphs of 16 pixels";
  EXPECT_LE(box.height(), 20);
}

// Texts are laid out once and kept; whatever the cache does, each text must
// come out as a freshly laid-out rectangle of the same font would draw it,
// also after other fonts and texts were drawn in between.
TEST_F(SurfaceFixture, TextDrawsTheSamePixelsAsALaidOutRectangle) {
  struct Case {
    const char* Text;
    int Points;
    bool Bold;
  };
  // "A" at 10 points comes again after other fonts and texts, so a cached layout is compared
  // against a fresh one; multi-line and tab texts are included.
  const Case cases[] = {{"A", 10, false},       {"正方形", 12, true},  {"A", 20, true},
                        {"AB 12.5 cm", 9, false}, {"第一行\n第二行", 12, false},
                        {"A", 10, false},       {"tab\there", 11, true}};
  for (const Case& c : cases) {
    Surface.SetBackColor(0xFFFFFF);
    Surface.SetFont(c.Points, c.Bold);
    Surface.SetForeColor(0x2040C0);
    Surface.SetTextPosition(-1.52f, 1.1f);  // pixel (12, 22.5): rounds to 12, 22
    Surface.DrawText(c.Text);

    QImage reference(100, 100, QImage::Format_RGB32);
    reference.fill(Qt::white);
    QPainter p(&reference);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(CanvasFontFamily(""));
    // Points become pixels at 96 per 72, rounded: 12 gives 16, 10 gives 13 and 11 gives 15.
    font.setPixelSize(int(std::lround(c.Points * 96.0 / 72.0)));
    font.setBold(c.Bold);
    p.setFont(font);
    p.setPen(ToQColor(0x2040C0));
    // A large rectangle with TextDontClip and top-left alignment lays the text out unbounded from
    // its top-left corner, as DrawText is expected to.
    p.drawText(QRectF(12, 22, 1000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip,
               QString::fromUtf8(c.Text));
    p.end();
    // Both sides are compared in RGB32, so the check compares pixels rather than image formats.
    EXPECT_EQ(Surface.Image().convertToFormat(QImage::Format_RGB32), reference)
        << c.Text << " " << c.Points << (c.Bold ? " bold" : "");
  }
}

TEST_F(SurfaceFixture, ReadPixelAnswersInCanvasColourOrder) {
  Surface.SetBackColor(0x0000FF);  // red
  EXPECT_EQ(Surface.ReadPixel(0, 0), 0x0000FF);
  // ReadPixel takes window units: (0, 0) is the centre pixel, while x = 5 lies beyond the -2..2
  // window, which answers -1.
  EXPECT_EQ(Surface.ReadPixel(5, 0), -1);
}

TEST_F(SurfaceFixture, BackgroundSnapshotComesBackOnClear) {
  Surface.SetFillColor(0x00FF00);
  Surface.DrawPolygonPixels({{0, 0}, {50, 0}, {50, 50}, {0, 50}});
  Surface.SnapshotAsBackground();
  Surface.SetBackColor(0x0000FF);
  EXPECT_EQ(At(10, 10), 0x00FF00);
  // The snapshot is of the whole surface, white included, and SetBackColor now shows it rather
  // than the new colour.
  EXPECT_EQ(At(80, 80), 0xFFFFFF);  // the snapshot covers the whole surface
  Surface.ClearBackgroundImage();
  Surface.Clear();
  EXPECT_EQ(At(10, 10), 0x0000FF);
}

// A clear right after a clear may be skipped; a clear after anything that
// drew must still wipe it, whatever the kind of drawing.
TEST_F(SurfaceFixture, ClearWipesWhateverWasDrawnSinceTheLastClear) {
  // A 20 x 20 green surface used as the source of the "pixels" step.
  QtSurface other(20, 20);
  other.SetBackColor(0x00FF00);
  // Each step draws in a different way between two clears; the second clear must repaint, while
  // "nothing" covers a clear right after a clear.
  const std::pair<const char*, std::function<void(QtSurface&)>> steps[] = {
      {"nothing", [](QtSurface&) {}},
      {"copy", [](QtSurface& s) { s.DrawPolygonPixels({{0, 0}, {60, 0}, {60, 60}}); }},
      {"xor", [](QtSurface& s) {
         s.SetDrawMode(kDrawXor);
         s.DrawLine(-2, -2, 2, 2, 0x00FFFF);
         s.SetDrawMode(kDrawCopy);
       }},
      {"mask", [](QtSurface& s) {
         s.SetDrawMode(kDrawMask);
         s.SetFillStyle(6);
         s.DrawPolygonPixels({{0, 0}, {60, 0}, {60, 60}});
         s.SetFillStyle(0);
         s.SetDrawMode(kDrawCopy);
       }},
      {"text", [](QtSurface& s) {
         s.SetTextPosition(-1, 1);
         s.DrawText("AB");
       }},
      {"picture", [](QtSurface& s) { s.PaintPicture(RasterImage{1, 1, {0x123456}}, -1, 1, 2, -2); }},
      {"pixels", [&other](QtSurface& s) { other.CopyPixels(s, 0, 0, 20, 20); }},
  };
  for (const auto& [name, step] : steps) {
    Surface.SetBackColor(0x0000FF);
    Surface.Clear();
    step(Surface);
    Surface.Clear();
    EXPECT_EQ(Count(0x0000FF), 100 * 100) << name;
  }
  // Same colour, but a new background picture, or none any more.
  Surface.SetBackColor(0x0000FF);
  Surface.DrawPolygonPixels({{0, 0}, {99, 0}, {99, 99}, {0, 99}});
  // Records whatever colour the polygon came out in, so the check does not depend on the fill left
  // by earlier steps.
  const Color drawn = At(50, 50);
  Surface.SnapshotAsBackground();
  // The same colour again must still show the snapshot rather than skip the repaint.
  Surface.SetBackColor(0x0000FF);
  EXPECT_EQ(At(50, 50), drawn);
  Surface.ClearBackgroundImage();
  // The colour is unchanged, but the picture is gone, so this clear must repaint.
  Surface.Clear();
  EXPECT_EQ(Count(0x0000FF), 100 * 100);
  Surface.SetBackColor(0x00FF00);
  EXPECT_EQ(Count(0x00FF00), 100 * 100);
}

TEST_F(SurfaceFixture, PicturesStretchAndMirror) {
  RasterImage picture{2, 1, {0xFF0000, 0x0000FF}};  // 0x00RRGGBB: red, blue
  Surface.PaintPicture(picture, -2, 2, 4, -4);
  // The picture's first pixel is red in 0x00RRGGBB order; read back in canvas order it is 0x0000FF
  // on the left half.
  EXPECT_EQ(At(10, 50), 0x0000FF);  // red in canvas order
  EXPECT_EQ(At(90, 50), 0xFF0000);
  // A negative width draws from the right edge leftward, so blue now lies on the left.
  Surface.PaintPicture(picture, 2, 2, -4, -4);
  EXPECT_EQ(At(10, 50), 0xFF0000);
  // Nothing is checked after this call; it must only return.
  Surface.PaintPicture(RasterImage{3, 3, {1, 2}}, -2, 2, 4, -4);  // short pixel array: skipped
}

TEST_F(SurfaceFixture, CopyPixelsIntoAnotherSurface) {
  Surface.SetBackColor(0x00FF00);
  QtSurface target(40, 30);
  Surface.CopyPixels(target, 10, 10, 20, 20);
  // The copied block reaches target pixel (5, 5) but not (30, 5).
  EXPECT_EQ(FromQRgb(target.Image().pixel(5, 5)), 0x00FF00);
  EXPECT_EQ(FromQRgb(target.Image().pixel(30, 5)), 0xFFFFFF);
}

TEST_F(SurfaceFixture, StartUpCartesianGridPixels) {
  QtSurface canvas(876, 700);
  const CanvasView view = StartView(1, 876, 700);
  ApplyView(view, canvas);
  Drawing drawing = MakeBlankDrawing();
  BackgroundGrid grid;
  grid.GridMode = 1;
  PointerReadout readout;
  RedrawCanvas(canvas, drawing, view, grid, readout);
  const QImage& image = canvas.Image();
  // Pixel 438 is half of 876 and pixel 350 half of 700, the centre column and row; both are drawn
  // in the grid green shaded by 0.7, while ordinary grid lines are plain grid green.
  EXPECT_EQ(FromQRgb(image.pixel(13, 110)), kGridGreen);  // x = -17
  EXPECT_EQ(FromQRgb(image.pixel(438, 110)), ShadeColor(kGridGreen, 0.7));
  EXPECT_EQ(FromQRgb(image.pixel(100, 350)), ShadeColor(kGridGreen, 0.7));
  EXPECT_EQ(FromQRgb(image.pixel(20, 110)), 0xFFFFFF);
}

TEST(CanvasFontFamily, OldFaceNamesMapToTheCjkSerifFaces) {
  EXPECT_EQ(CanvasFontFamily("宋体"), "Noto Serif CJK SC");
  EXPECT_EQ(CanvasFontFamily("simsun"), "Noto Serif CJK SC");
  EXPECT_EQ(CanvasFontFamily(""), "Noto Serif CJK SC");
  EXPECT_EQ(CanvasFontFamily("新細明體"), "Noto Serif CJK TC");
  EXPECT_EQ(CanvasFontFamily("MingLiU"), "Noto Serif CJK TC");
  // Names not in the mapping pass through unchanged.
  EXPECT_EQ(CanvasFontFamily("DejaVu Sans"), "DejaVu Sans");
}

// A resized surface makes its image only when first drawn on or read; until
// then it is blank in the background colour, and reads and draws as if the
// image had been there all along.
TEST_F(SurfaceFixture, ResizedSurfaceMakesItsImageOnFirstUse) {
  Surface.Resize(60, 40);
  // After Resize no image exists yet; PendingBlank holds the background colour, white from SetUp.
  ASSERT_EQ(Surface.PendingBlank(), Color(0xFFFFFF));
  PointerReadout readout;
  RedrawCanvas(Surface, MakeBlankDrawing(), StartView(1, 60, 40), BackgroundGrid{}, readout);
  // A blank drawing with no grid draws nothing, so the image is still not made.
  EXPECT_TRUE(Surface.PendingBlank());  // a redraw of a blank drawing keeps it blank

  Surface.SetWindow(-2, 2, 2, -2);
  // On a 60 x 40 surface with the -2..2 window, y = 0 falls on pixel row 20.
  Surface.DrawLine(-2, 0, 2, 0, 0x0000FF);
  EXPECT_FALSE(Surface.PendingBlank());
  EXPECT_EQ(Surface.Image().size(), QSize(60, 40));
  EXPECT_EQ(At(5, 5), 0xFFFFFFu);
  EXPECT_EQ(At(30, 20), 0x0000FFu);

  // A new colour or a read makes the image too.
  Surface.Resize(30, 30);
  Surface.SetBackColor(0x00FF00);
  EXPECT_FALSE(Surface.PendingBlank());
  EXPECT_EQ(At(3, 3), 0x00FF00u);
  Surface.Resize(30, 30);
  // The image is made at the new size and filled with the last background colour, green here; (0,
  // 0) in window units is the centre pixel.
  EXPECT_EQ(Surface.ReadPixel(0, 0), 0x00FF00);
  EXPECT_EQ(Surface.Image().size(), QSize(30, 30));
}

}  // namespace
}  // namespace vz
