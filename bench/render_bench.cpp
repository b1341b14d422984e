// Full canvas redraw of a busy classroom pattern against a floor of the same
// polygons filled and stroked with plain QPainter calls, and one XOR rubber
// band step. Run with --benchmark_repetitions=9 --benchmark_report_aggregates_only
// and compare the medians.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <random>

#include "geometry/coordinate.h"
#include "model/color.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"
#include "render/canvas_zoom.h"
#include "render/grid.h"
#include "render/renderer.h"

namespace vz {
namespace {

constexpr int kWidth = 1600;
constexpr int kHeight = 900;

void EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "render_bench";
  static char* argv[] = {name, nullptr};
  new QGuiApplication(argc, argv);
}

Vertex At(double x, double y) {
  Vertex v;
  v.X = float(x);
  v.Y = float(y);
  return v;
}

Shape WithPoints(int kind, std::vector<Vertex> points, std::mt19937& random) {
  Shape s;
  s.Kind = static_cast<std::int16_t>(kind);
  s.Vertices.emplace_back();
  s.Vertices.insert(s.Vertices.end(), points.begin(), points.end());
  s.VertexCount = static_cast<std::int16_t>(points.size());
  s.FillColor = Color(random() & 0xFFFFFF);
  s.LineColor = Color(random() & 0x7F7F7F);
  return s;
}

// 1,000 shapes up to 4 units (100 pixels) across, spread over the canvas:
// triangles and quadrilaterals (a third hatched, some named), circles,
// cubes and cylinders.
Drawing ClassroomDrawing() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> across(-30, 26), up(-16, 14), size(1, 4);
  Drawing d = MakeBlankDrawing();
  for (int i = 0; i < 1000; ++i) {
    const double x = across(random), y = up(random), s = size(random);
    Shape shape;
    switch (i % 6) {
      case 0:
        shape = WithPoints(kPolygon, {At(x, y), At(x + s, y), At(x + s / 2, y + s)}, random);
        shape.Vertices[1].Name = "A,-0.4,0";
        shape.Vertices[2].Name = "B,0.1,0";
        shape.Vertices[3].Name = "C,0,0.6";
        break;
      case 1:
        shape = WithPoints(
            kPolygon, {At(x, y), At(x + s, y), At(x + s, y + s * 0.7), At(x, y + s * 0.7)}, random);
        shape.FillStyle = static_cast<std::int16_t>(2 + i % 6);
        break;
      case 2: {
        std::vector<Vertex> circle;
        for (int k = 0; k < 72; ++k) {
          const double a = 2 * kPi * k / 72;
          circle.push_back(At(x + s / 2 * std::cos(a), y + s / 2 * std::sin(a)));
        }
        shape = WithPoints(kRegular, circle, random);
        break;
      }
      case 3: {
        const double d3 = s / 3;
        shape = WithPoints(kCuboid,
                           {At(x, y + s * 0.6), At(x, y), At(x + s * 0.6, y),
                            At(x + s * 0.6 + d3, y + d3), At(x + s * 0.6 + d3, y + s * 0.6 + d3),
                            At(x + d3, y + s * 0.6 + d3), At(x + s * 0.6, y + s * 0.6)},
                           random);
        break;
      }
      case 4: {
        std::vector<Vertex> c;
        const double r = s / 3, top = y + s * 0.8;
        for (int k = 0; k < 19; ++k)
          c.push_back(At(x + r * std::cos(kPi * k / 18), top + 0.3 * r * std::sin(kPi * k / 18)));
        for (int k = 0; k < 19; ++k)
          c.push_back(
              At(x + r * std::cos(kPi + kPi * k / 18), y + 0.3 * r * std::sin(kPi + kPi * k / 18)));
        for (int k = 1; k <= 17; ++k)
          c.push_back(At(x + r * std::cos(kPi + kPi * k / 18),
                         top + 0.3 * r * std::sin(kPi + kPi * k / 18)));
        shape = WithPoints(kCylinder, c, random);
        break;
      }
      default:
        shape = WithPoints(
            kPolygon,
            {At(x, y), At(x + s, y + s / 3), At(x + s / 2, y + s), At(x - s / 4, y + s / 2)},
            random);
        shape.LineStyle = 1;
        break;
    }
    shape.Id = static_cast<std::int16_t>(i + 1);
    d.Shapes.push_back(shape);
  }
  d.ShapeCount = 1000;
  return d;
}

struct Scene {
  Drawing Pattern = ClassroomDrawing();
  CanvasView View = StartView(1, kWidth, kHeight);
};

Scene& SharedScene() {
  EnsureApplication();
  static Scene scene;
  return scene;
}

void BM_RedrawCanvas(benchmark::State& state) {
  Scene scene = SharedScene();
  for (auto& sh : scene.Pattern.Shapes) {
    if (state.range(1) & 1) for (auto& v : sh.Vertices) v.Name.clear();
    if (state.range(1) & 2) if (sh.FillStyle >= 2) sh.FillStyle = 0;
  }
  QtSurface surface(kWidth, kHeight);
  ApplyView(scene.View, surface);
  BackgroundGrid grid;
  grid.GridMode = static_cast<std::int16_t>(state.range(0));
  PointerReadout readout;
  for (auto _ : state) {
    RedrawCanvas(surface, scene.Pattern, scene.View, grid, readout);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_RedrawCanvas)->Args({0,0})->Args({0,1})->Args({0,2})->Args({0,3})->Unit(benchmark::kMillisecond)->UseRealTime();

// The same redraw (Cartesian grid) with the window zoomed about the origin,
// in percent: at 400 % most figures lie off the canvas, at 25 % all of them
// and a grid line every six pixels are on it, with labels and names drawn
// at a quarter of their size.
void BM_RedrawCanvasZoomed(benchmark::State& state) {
  Scene scene = SharedScene();
  ZoomAbout(scene.View, {kWidth, kHeight}, float(state.range(0)) / 100, 0, 0);
  QtSurface surface(kWidth, kHeight);
  ApplyView(scene.View, surface);
  BackgroundGrid grid;
  grid.GridMode = kGridCartesian;
  PointerReadout readout;
  for (auto _ : state) {
    RedrawCanvas(surface, scene.Pattern, scene.View, grid, readout);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_RedrawCanvasZoomed)->Arg(100)->Arg(400)->Arg(25)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: every face the renderer fills, as pixel polygons, filled and
// stroked by one QPainter on a QImage, with the same brushes.
void BM_PlainQPainterFloor(benchmark::State& state) {
  Scene& scene = SharedScene();
  struct Face {
    QPolygon Points;
    QBrush Brush;
    QColor Pen;
  };
  std::vector<Face> faces;
  auto pixel = [&](const Vertex& v) {
    const PixelPosition p = ToPixels(scene.View, v.X, v.Y);
    return QPoint(int(std::nearbyint(p.X)), int(std::nearbyint(p.Y)));
  };
  auto brushOf = [](const Shape& s, Color fill) {
    const QColor c = ToQColor(fill);
    static const Qt::BrushStyle hatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                             Qt::BDiagPattern, Qt::FDiagPattern,
                                             Qt::CrossPattern, Qt::DiagCrossPattern};
    return s.FillStyle >= 2 ? QBrush(c, hatches[s.FillStyle - 2]) : QBrush(c);
  };
  for (int i = 1; i <= scene.Pattern.ShapeCount; ++i) {
    const Shape& s = scene.Pattern.Shapes[i];
    auto face = [&](std::initializer_list<int> order, Color fill) {
      QPolygon polygon;
      for (int k : order) polygon << pixel(s.Vertices[k]);
      faces.push_back({polygon, brushOf(s, fill), ToQColor(s.LineColor)});
    };
    if (s.Kind == kCuboid) {
      face({1, 2, 3, 4, 5, 6}, s.FillColor);
      face({1, 7, 5, 6}, ShadeColor(s.FillColor, 1.4));
      face({3, 4, 5, 7}, ShadeColor(s.FillColor, 0.9));
    } else if (s.Kind == kCylinder) {
      QPolygon body, top;
      for (int k = 1; k <= 38; ++k) body << pixel(s.Vertices[k]);
      for (int k = 1; k <= 19; ++k) top << pixel(s.Vertices[k]);
      for (int k = 39; k <= 55; ++k) top << pixel(s.Vertices[k]);
      faces.push_back({body, QBrush(ToQColor(s.FillColor)), ToQColor(s.LineColor)});
      faces.push_back({top, QBrush(ToQColor(ShadeColor(s.FillColor, 1.5))), ToQColor(s.LineColor)});
    } else {
      QPolygon polygon;
      for (int k = 1; k <= s.VertexCount; ++k) polygon << pixel(s.Vertices[k]);
      faces.push_back({polygon, brushOf(s, s.FillColor), ToQColor(s.LineColor)});
    }
  }
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    for (const Face& f : faces) {
      painter.setPen(QPen(f.Pen, 0));
      painter.setBrush(f.Brush);
      painter.drawPolygon(f.Points, Qt::OddEvenFill);
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(BM_PlainQPainterFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// One step of a dragged outline: erase the old band, draw the new one. The
// argument picks the band: a 72-point circle or a triangle of long edges.
void BM_XorRubberBandStep(benchmark::State& state) {
  Scene& scene = SharedScene();
  QtSurface surface(kWidth, kHeight);
  ApplyView(scene.View, surface);
  BackgroundGrid grid;
  PointerReadout readout;
  RedrawCanvas(surface, scene.Pattern, scene.View, grid, readout);
  Shape band = scene.Pattern.Shapes[state.range(0)];
  surface.SetDrawMode(kDrawXor);
  DrawShapeOutline(surface, band, 0x007777, 0);
  // The band swings to and fro so that every step draws on the canvas; a
  // band drifting off it would be clipped and look cheaper the longer it ran.
  float step = 0.04f;
  for (auto _ : state) {
    DrawShapeOutline(surface, band, 0x007777, 0);
    for (int k = 1; k <= band.VertexCount; ++k) band.Vertices[k].X += step;
    DrawShapeOutline(surface, band, 0x007777, 0);
    step = -step;
  }
  benchmark::DoNotOptimize(surface.Image().constBits());
}
BENCHMARK(BM_XorRubberBandStep)->Arg(3)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace vz
