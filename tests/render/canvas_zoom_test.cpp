/*
 * Checks how the canvas view zooms: fixed steps between kSmallestZoom and kLargestZoom, zooming
 * about a point, returning to the start view, resizing the canvas, scrolling when zoomed, fitting
 * an extent and the view chosen when a pattern opens. Each test starts from the 100 % view of one
 * canvas of 957 by 858 pixels, which is 38.28 by 34.32 units at 25 pixels per unit. Where
 * exactness matters, results are compared bit for bit with StartView.
 */
#include "render/canvas_zoom.h"

#include <gtest/gtest.h>

#include "render/canvas_view.h"

namespace vz {
namespace {

constexpr CanvasPixels kCanvas{957, 858};

CanvasView Start() { return StartView(1, kCanvas.Width, kCanvas.Height); }

TEST(CanvasZoom, StepsStopAtTheLimitsAndLeaveAFittedZoomForTheNextStep) {
  struct Case {
    float Zoom, Next, Previous;
  };
  // Steps at the limits stay put; a zoom between steps moves to the neighbouring step each way
  // (0.9 goes to 1 and 0.75), unless it is within a hair of a step.
  const Case cases[] = {
      {1, 1.25f, 0.75f},     {4, 4, 3},          {0.25f, 1.0f / 3, 0.25f},
      {0.9f, 1, 0.75f},      {0.9995f, 1.25f, 0.75f},  // a fit a hair below 100 % is 100 %
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(NextZoomStep(c.Zoom), c.Next) << c.Zoom;
    EXPECT_FLOAT_EQ(PreviousZoomStep(c.Zoom), c.Previous) << c.Zoom;
  }
}

TEST(CanvasZoom, ZoomAboutAPointKeepsItsPixelAndMapsThroughTheZoom) {
  // Zooming about (5, -3) keeps that point on its pixel while the window shrinks or grows so that
  // its width in zoomed pixels is still 957.
  for (const float zoom : {0.25f, 2.0f, 4.0f}) {
    CanvasView view = Start();
    const PixelPosition before = ToPixels(view, 5, -3);
    ZoomAbout(view, kCanvas, zoom, 5, -3);
    EXPECT_FLOAT_EQ(view.Zoom, zoom);
    const PixelPosition after = ToPixels(view, 5, -3);
    EXPECT_NEAR(after.X, before.X, 1e-3) << zoom;
    EXPECT_NEAR(after.Y, before.Y, 1e-3) << zoom;
    // The window still spans the canvas's pixels, and tolerances stay pixels.
    EXPECT_NEAR((view.ViewRight - view.ViewLeft) * ZoomedPixelsPerUnitX(view), kCanvas.Width, 1e-2);
    EXPECT_NEAR((view.ViewTop - view.ViewBottom) * ZoomedPixelsPerUnitY(view), kCanvas.Height, 1e-2);
    // At zoom 2, for example, 4 pixels are 4 / 50 = 0.08 units.
    EXPECT_FLOAT_EQ(PixelsToUnits(view, 4), 4 / (25 * zoom));
    // The stored-size scale is the 100 % one.
    EXPECT_FLOAT_EQ(view.PixelsPerUnitX, 25);
  }
  CanvasView view = Start();
  // Requests past the limits clamp: 9 to kLargestZoom and 0.01 to kSmallestZoom.
  ZoomAbout(view, kCanvas, 9, 0, 0);
  EXPECT_FLOAT_EQ(view.Zoom, kLargestZoom);
  ZoomAbout(view, kCanvas, 0.01f, 0, 0);
  EXPECT_FLOAT_EQ(view.Zoom, kSmallestZoom);
}

TEST(CanvasZoom, BackToStartIsTheStartViewToTheLastBit) {
  CanvasView view = Start();
  ZoomAbout(view, kCanvas, 3, 7, 2);
  ScrollHorizontal(view, 10);
  ZoomToStart(view, kCanvas);
  const CanvasView start = Start();
  // Exact equality, so ZoomToStart must produce the same floats StartView computes.
  EXPECT_EQ(view.Zoom, 1);
  EXPECT_EQ(view.ViewLeft, start.ViewLeft);
  EXPECT_EQ(view.ViewRight, start.ViewRight);
  EXPECT_EQ(view.ViewTop, start.ViewTop);
  EXPECT_EQ(view.ViewBottom, start.ViewBottom);
  // ... and the scroll bars move it as they always did.
  CanvasView scrolled = view;
  CanvasView plain = start;
  ScrollHorizontal(scrolled, 20);
  ScrollHorizontal(plain, 20);
  EXPECT_EQ(scrolled.ViewRight, plain.ViewRight);
}

// A side panel shown or hidden resizes the canvas: the zoom and the point
// at the window's centre stay, and the window spans the new size.
TEST(CanvasZoom, ANewCanvasSizeKeepsTheZoomAndTheCentre) {
  constexpr CanvasPixels kNarrower{637, 858};
  struct Case {
    const char* Name;
    float Zoom;
    float X, Y;  // the point zoomed about, or the scroll offset at 100 %
  };
  const Case cases[] = {{"zoomed in off centre", 3, 6, -2},
                        {"zoomed out", 0.5f, 0, 0},
                        {"unzoomed, scrolled", 1, 4, 1}};
  for (const Case& c : cases) {
    CanvasView view = Start();
    if (c.Zoom != 1) {
      ZoomAbout(view, kCanvas, c.Zoom, c.X, c.Y);
    } else {
      // At 100 % the window is shifted by hand instead, 4 units right and 1 up.
      view.ViewLeft += c.X, view.ViewRight += c.X, view.ViewTop += c.Y, view.ViewBottom += c.Y;
    }
    const double cx = (double(view.ViewLeft) + view.ViewRight) / 2;
    const double cy = (double(view.ViewTop) + view.ViewBottom) / 2;
    // 637 pixels is 25.48 units at 100 %; the window takes that width at the same zoom around the
    // same centre.
    KeepViewAtSize(view, kNarrower);
    EXPECT_FLOAT_EQ(view.Zoom, c.Zoom) << c.Name;
    EXPECT_NEAR((double(view.ViewLeft) + view.ViewRight) / 2, cx, 1e-4) << c.Name;
    EXPECT_NEAR((double(view.ViewTop) + view.ViewBottom) / 2, cy, 1e-4) << c.Name;
    EXPECT_NEAR((view.ViewRight - view.ViewLeft) * ZoomedPixelsPerUnitX(view), kNarrower.Width,
                1e-2)
        << c.Name;
    // And back: the window the panel's toggle started from.
    KeepViewAtSize(view, kCanvas);
    EXPECT_NEAR((double(view.ViewLeft) + view.ViewRight) / 2, cx, 1e-4) << c.Name;
  }
  // The start view resized is the start view of the new size to the bit, so
  // an unzoomed canvas keeps every pixel it had.
  CanvasView view = Start();
  KeepViewAtSize(view, kNarrower);
  const CanvasView fresh = StartView(1, kNarrower.Width, kNarrower.Height);
  EXPECT_EQ(view.ViewLeft, fresh.ViewLeft);
  EXPECT_EQ(view.ViewTop, fresh.ViewTop);
  EXPECT_EQ(view.ScrollReachX, 0);
}

TEST(CanvasZoom, ScrollBarsReachTheStartAreaWhenZoomedIn) {
  CanvasView view = Start();
  ZoomIn(view, kCanvas);
  // Each ZoomIn takes the next step, 1 to 1.25 to 1.5, and the bars stay centred at 50.
  ZoomIn(view, kCanvas);  // 150 %
  EXPECT_FLOAT_EQ(view.Zoom, 1.5f);
  EXPECT_EQ(ScrollValuesOf(view).Horizontal, 50);
  // 957 / 25 / 2 = 19.14 is the start window's right edge; at bar value 100 the zoomed window's
  // centre reaches it, and at vertical 0 its centre reaches the start top, 17.16.
  const float halfStart = kCanvas.Width / 25.0f / 2;
  ScrollHorizontal(view, 100);
  EXPECT_NEAR((view.ViewLeft + view.ViewRight) / 2, halfStart, 1e-4);
  ScrollVertical(view, 0);
  EXPECT_NEAR((view.ViewTop + view.ViewBottom) / 2, kCanvas.Height / 25.0f / 2, 1e-4);
  EXPECT_EQ(ScrollValuesOf(view).Horizontal, 100);
  EXPECT_EQ(ScrollValuesOf(view).Vertical, 0);
  ZoomOut(view, kCanvas);
  EXPECT_FLOAT_EQ(view.Zoom, 1.25f);
}

TEST(CanvasZoom, FitShowsTheWholeExtentAsLargeAsItGoes) {
  struct Case {
    const char* What;
    UnitRect Extent;
    float Zoom;  // 0: only that it shows the extent
  };
  // Extents read Left, Top, Right, Bottom. The 120-unit row needs about 38.28 / 120 = 0.32,
  // between the steps 0.25 and 1/3, so only containment is checked; 800 units cannot fit even at
  // 25 %, where the window is 153.12 units wide.
  const Case cases[] = {
      {"a small figure off centre comes up to 400 %", {10, 5, 11, 4}, kLargestZoom},
      {"a wide row of figures", {-60, 2, 60, -2}, 0},
      {"far beyond 25 % stays at 25 %", {-400, 10, 400, -10}, kSmallestZoom},
      {"a single point", {3, 3, 3, 3}, kLargestZoom},
  };
  for (const Case& c : cases) {
    CanvasView view = Start();
    ZoomToFit(view, kCanvas, c.Extent);
    if (c.Zoom != 0) {
      EXPECT_FLOAT_EQ(view.Zoom, c.Zoom) << c.What;
    }
    const double cx = (c.Extent.Left + c.Extent.Right) / 2;
    EXPECT_NEAR((view.ViewLeft + view.ViewRight) / 2, cx, 1e-3) << c.What;
    // At kSmallestZoom the extent may exceed the window, so containment is checked only above it;
    // the horizontal centre is checked in every case.
    if (view.Zoom > kSmallestZoom) {
      EXPECT_LE(view.ViewLeft, c.Extent.Left) << c.What;
      EXPECT_GE(view.ViewRight, c.Extent.Right) << c.What;
      EXPECT_GE(view.ViewTop, c.Extent.Top) << c.What;
      EXPECT_LE(view.ViewBottom, c.Extent.Bottom) << c.What;
    }
  }
  CanvasView empty = Start();
  ZoomAbout(empty, kCanvas, 2, 1, 1);
  // Without an extent the view returns to the start view, even from 200 %.
  ZoomToFit(empty, kCanvas, std::nullopt);
  EXPECT_EQ(empty.Zoom, 1);
  EXPECT_EQ(empty.ViewRight, Start().ViewRight);
}

TEST(CanvasZoom, OpeningZoomsOutOnlyAsFarAsTheFiguresNeed) {
  struct Case {
    const char* What;
    UnitRect Extent;
    bool Moves;
    bool ZoomedOut;
  };
  // At 100 % the window spans -19.14..19.14 across: 22..24 lies past the right edge but fits, so
  // only the window moves; widths 60 and 79 exceed 38.28, so the zoom drops below 1.
  const Case cases[] = {
      {"a pattern that fits opens as it always did", {-10, 10, 10, -10}, false, false},
      {"a small figure beyond the right edge moves the window", {22, 1, 24, -1}, true, false},
      {"a figure wider than the canvas zooms out", {-30, 1, 30, -1}, true, true},
      {"a figure far out to one side", {-19, 0, 60, -5}, true, true},
  };
  for (const bool wasZoomed : {false, true}) {
    for (const Case& c : cases) {
      CanvasView view = Start();
      if (wasZoomed) ZoomAbout(view, kCanvas, 3, 4, 4);
      // True when the extent forced a change or the view started at 300 %, which opening brings
      // back to at most 100 %.
      EXPECT_EQ(ShowWhenOpened(view, kCanvas, c.Extent), c.Moves || wasZoomed) << c.What;
      EXPECT_LE(view.Zoom, 1) << c.What;
      EXPECT_EQ(view.Zoom < 1, c.ZoomedOut) << c.What;
      EXPECT_LE(view.ViewLeft, c.Extent.Left) << c.What;
      EXPECT_GE(view.ViewRight, c.Extent.Right) << c.What;
      EXPECT_GE(view.ViewTop, c.Extent.Top) << c.What;
      EXPECT_LE(view.ViewBottom, c.Extent.Bottom) << c.What;
      // An extent that fits leaves, or restores, the exact start window.
      if (!c.Moves) {
        EXPECT_EQ(view.ViewLeft, Start().ViewLeft) << c.What;
        EXPECT_EQ(view.ViewTop, Start().ViewTop) << c.What;
      }
    }
  }
}

TEST(CanvasZoom, TheUnzoomedViewKeepsTheCentreAtTheStartScale) {
  CanvasView view = Start();
  ZoomAbout(view, kCanvas, 4, 6, -2);
  // Keeps the zoomed view's centre but gives it the 100 % width, 957 / 25 = 38.28 units.
  const CanvasView unzoomed = UnzoomedView(view);
  EXPECT_EQ(unzoomed.Zoom, 1);
  EXPECT_NEAR(unzoomed.ViewRight - unzoomed.ViewLeft, kCanvas.Width / 25.0, 1e-3);
  EXPECT_NEAR((unzoomed.ViewLeft + unzoomed.ViewRight) / 2, (view.ViewLeft + view.ViewRight) / 2,
              1e-4);
}

}  // namespace
}  // namespace vz
