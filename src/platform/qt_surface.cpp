#include "platform/qt_surface.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPolygon>
#include <algorithm>

#include "model/style_codes.h"
#include "platform/qt_surface_raster.h"
#include <cmath>
#include <tuple>
#include <utility>

namespace vz {
namespace {

constexpr int kMaxSide = 16384;
// Figures are never bigger than this many pixels across; beyond it a
// coordinate is garbage and the figure is skipped.
constexpr double kFarPixels = 1e6;

QVector<qreal> DashesOf(int lineStyle) {
  switch (lineStyle) {
    case kLineDash:
      return {18, 6};
    case kLineDot:
      return {3, 3};
    case kLineDashDot:
      return {9, 6, 3, 6};
    case kLineDashDotDot:
      return {9, 3, 3, 3, 3, 3};
    default:
      return {};
  }
}

Qt::BrushStyle HatchOf(int fillStyle) {
  switch (fillStyle) {
    case kFillHorizontal:
      return Qt::HorPattern;
    case kFillVertical:
      return Qt::VerPattern;
    case kFillUpwardDiagonal:
      return Qt::BDiagPattern;  // rising to the right
    case kFillDownwardDiagonal:
      return Qt::FDiagPattern;  // falling to the right
    case kFillCross:
      return Qt::CrossPattern;
    case kFillDiagonalCross:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

// Fills the polygon in place, so that its storage serves figure after figure.
const QPolygon& ToQPolygon(const std::vector<PixelPoint>& points, QPolygon& polygon) {
  polygon.resize(static_cast<qsizetype>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) {
    polygon.setPoint(static_cast<int>(i), points[i].X, points[i].Y);
  }
  return polygon;
}

QImage Blank(int width, int height, Color back) {
  QImage image(std::clamp(width, 1, kMaxSide), std::clamp(height, 1, kMaxSide),
               QImage::Format_RGB32);
  image.fill(ToQColor(back));
  return image;
}

}  // namespace

QString CanvasFontFamily(const std::string& windowsName) {
  const QString name = QString::fromStdString(windowsName).trimmed();
  static const QStringList traditional = {"新細明體", "細明體", "MingLiU",
                                          "PMingLiU", "標楷體", "DFKai-SB"};
  for (const QString& t : traditional) {
    if (name.compare(t, Qt::CaseInsensitive) == 0) return "Noto Serif CJK TC";
  }
  static const QStringList simplified = {"宋体",        "新宋体", "SimSun",      "NSimSun",
                                         "楷体_GB2312", "KaiTi",  "仿宋_GB2312", ""};
  for (const QString& s : simplified) {
    if (name.compare(s, Qt::CaseInsensitive) == 0) return "Noto Serif CJK SC";
  }
  return name;
}

QColor ToQColor(Color color) {
  return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

Color FromQRgb(QRgb rgb) { return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16); }

QtSurface::QtSurface(int widthPixels, int heightPixels)
    : image_(Blank(widthPixels, heightPixels, 0xFFFFFF)), family_(CanvasFontFamily("")) {
  width_ = image_.width();
  height_ = image_.height();
  window_ = {0, 0, float(width_), float(-height_)};
}

QtSurface::QtSurface(QPaintDevice& vectorDevice, int widthPixels, int heightPixels)
    : vector_(&vectorDevice), image_(Blank(1, 1, 0xFFFFFF)), family_(CanvasFontFamily("")) {
  width_ = std::clamp(widthPixels, 1, kMaxSide);
  height_ = std::clamp(heightPixels, 1, kMaxSide);
  window_ = {0, 0, float(width_), float(-height_)};
}

void QtSurface::Finish() {
  if (painter_.isActive()) painter_.end();
  vector_ = nullptr;
}

QtSurface::~QtSurface() {
  if (painter_.isActive()) painter_.end();
  if (layerPainter_.isActive()) layerPainter_.end();
}

void QtSurface::Resize(int widthPixels, int heightPixels) {
  if (vector_ != nullptr) return;
  EndPainting();
  if (layerPainter_.isActive()) layerPainter_.end();
  // Filling a fresh canvas-sized image costs start-up most of its time in
  // first touches of memory; it waits until something needs the pixels.
  image_ = QImage();
  pendingBlank_ = pen_.Back;
  width_ = std::clamp(widthPixels, 1, kMaxSide);
  height_ = std::clamp(heightPixels, 1, kMaxSide);
  layer_ = QImage();
  MarkChanged();
  // A blank image is what a clear would make, unless a background picture
  // belongs over it.
  if (background_.isNull()) clearedTo_ = pen_.Back;
}

void QtSurface::MakeImage() const {
  if (!pendingBlank_) return;
  image_ = Blank(width_, height_, *pendingBlank_);
  pendingBlank_.reset();
}

const QImage& QtSurface::Image() const {
  EndPainting();
  MakeImage();
  return image_;
}

void QtSurface::SetWindow(float left, float top, float right, float bottom) {
  if (UsableWindow(left, top, right, bottom)) window_ = {left, top, right, bottom};
}

void QtSurface::SetBackColor(Color color) {
  pen_.Back = color;
  Clear();
}

void QtSurface::Clear() {
  if (vector_ != nullptr) {
    QPainter& p = Painter();
    p.fillRect(QRect(0, 0, width_, height_), ToQColor(pen_.Back));
    for (const PlacedPicture& picture : vectorBackground_)
      p.drawImage(picture.Where, picture.Picture);
    picturesSinceClear_.clear();
    return;
  }
  // A redraw clears once for the background colour and the empty grid clears
  // again; a second fill of the whole image would change no pixel.
  if (clearedTo_ == pen_.Back) return;
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(image_.rect(), ToQColor(pen_.Back));
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!background_.isNull()) p.drawImage(0, 0, background_);
  MarkChanged();
  clearedTo_ = pen_.Back;
}

void QtSurface::SetLineWidth(int pixels) { pen_.LineWidth = UsableLineWidth(pixels); }

void QtSurface::SetDrawMode(int mode) { pen_.Mode = UsableDrawMode(mode); }

double QtSurface::PixelsPerUnitX() const { return width_ / (double(window_.Right) - window_.Left); }

double QtSurface::PixelsPerUnitY() const {
  return height_ / (double(window_.Top) - window_.Bottom);
}

QPointF QtSurface::ToPixelF(float x, float y) const {
  return {(double(x) - window_.Left) * PixelsPerUnitX(),
          (double(window_.Top) - y) * PixelsPerUnitY()};
}

const QPen& QtSurface::MakePen(Color color) {
  // A redraw asks for the same few pens thousands of times; building one
  // allocates.
  if (penValid_ && color == penColour_ && pen_.LineStyle == penStyle_ &&
      pen_.LineWidth == penWidth_) {
    return madePen_;
  }
  penValid_ = true;
  penColour_ = color;
  penStyle_ = pen_.LineStyle;
  penWidth_ = pen_.LineWidth;
  madePen_ = BuildPen(color);
  return madePen_;
}

QPen QtSurface::BuildPen(Color color) const {
  if (pen_.LineStyle == kLineInvisible) return QPen(Qt::NoPen);
  QPen pen(ToQColor(color));
  if (pen_.LineWidth <= 1) {
    pen.setWidth(0);  // cosmetic: exactly one pixel
    const QVector<qreal> dashes = DashesOf(pen_.LineStyle);
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
  } else {
    // Wide pens draw solid whatever the dash style, as they always did.
    pen.setWidth(pen_.LineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
  }
  return pen;
}

const QBrush& QtSurface::MakeBrush() {
  // XOR and mask figures are drawn on the layer over the operation's
  // neutral colour, so their hatch can be an opaque tile with gaps of that
  // colour: Qt copies such a tile where it would blend a pattern.
  const int tiled = vector_ == nullptr && pen_.Mode != kDrawCopy ? pen_.Mode : kDrawCopy;
  if (brushValid_ && pen_.Fill == brushColour_ && pen_.FillStyle == brushStyle_ &&
      tiled == brushMode_) {
    return madeBrush_;
  }
  brushValid_ = true;
  brushColour_ = pen_.Fill;
  brushStyle_ = pen_.FillStyle;
  brushMode_ = tiled;
  const Qt::BrushStyle hatch = HatchOf(pen_.FillStyle);
  if (pen_.FillStyle == kFillSolid) {
    madeBrush_ = QBrush(ToQColor(pen_.Fill));
  } else if (hatch == Qt::NoBrush) {
    madeBrush_ = QBrush();
  } else if (tiled != kDrawCopy) {
    madeBrush_ = QBrush(
        HatchTile(hatch, ToQColor(pen_.Fill).rgb(), tiled == kDrawXor ? 0xFF000000 : 0xFFFFFFFF));
  } else {
    madeBrush_ = QBrush(ToQColor(pen_.Fill), hatch);
  }
  return madeBrush_;
}

QPainter& QtSurface::Painter() {
  if (!painter_.isActive()) {
    if (vector_ != nullptr) {
      painter_.begin(vector_);
    } else {
      MakeImage();
      painter_.begin(&image_);
    }
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    painter_.setBackgroundMode(Qt::TransparentMode);
    painterPixels_ = 0;
  }
  return painter_;
}

void QtSurface::EndPainting() const {
  // A vector device is written once; ending its painter would finish it.
  if (vector_ == nullptr && painter_.isActive()) painter_.end();
}

void QtSurface::MarkChanged() {
  clearedTo_ = kNotCleared;
  if (changed_) return;
  changed_ = true;
  if (listener_) listener_();
}

template <typename Draw>
void QtSurface::DrawFigure(const QRect& bounds, Draw draw, const QPolygon* stroke) {
  const QRect area = bounds.intersected(QRect(0, 0, width_, height_));
  if (area.isEmpty()) return;
  if (pen_.Mode == kDrawCopy || vector_ != nullptr) {
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    draw(p);
    MarkChanged();
    return;
  }
  // The layer is kept in the neutral colour of the operation between figures,
  // so a figure costs one pass over its rectangle rather than a clear of the
  // layer and a blend of it.
  const QRgb neutral = pen_.Mode == kDrawXor ? 0xFF000000 : 0xFFFFFFFF;
  MakeImage();
  if (layer_.size() != image_.size() || neutral != layerNeutral_) {
    if (layerPainter_.isActive()) layerPainter_.end();
    if (layer_.size() != image_.size()) layer_ = QImage(image_.size(), QImage::Format_RGB32);
    layer_.fill(neutral);
    layerNeutral_ = neutral;
  }
  if (!layerPainter_.isActive()) {
    layerPainter_.begin(&layer_);
    layerPainter_.setRenderHint(QPainter::Antialiasing, false);
    layerPainter_.setBackgroundMode(Qt::TransparentMode);
  }
  // bounds must hold every pixel the figure draws: whatever fell outside
  // would stay in the layer and turn up in a later figure. A clip would
  // guard against that but takes Qt's hatch fills off their fast path.
  draw(layerPainter_);
  // The open painter and the loops must share one buffer: should the image
  // have been copied meanwhile, writing to it now would split them.
  if (!image_.isDetached()) EndPainting();
  auto combine = [&](const QRect& r) {
    if (pen_.Mode == kDrawXor) {
      XorAndClear(image_, layer_, r);
    } else {
      AndAndClear(image_, layer_, r);
    }
  };
  const bool cut = stroke != nullptr && StrokePieces(*stroke, pen_.LineWidth, strokePieces_);
  const std::vector<QRect>* pieces = cut ? &strokePieces_ : nullptr;
  if (pieces == nullptr) {
    combine(area);
  } else {
    // The pieces may overlap: the first combine clears the layer there, so
    // the second finds only the neutral colour and changes nothing.
    for (const QRect& piece : *pieces) {
      const QRect r = piece.intersected(area);
      if (!r.isEmpty()) combine(r);
    }
  }
  MarkChanged();
}

void QtSurface::DrawPolygonPixels(const std::vector<PixelPoint>& points) {
  if (points.empty()) return;
  const QPolygon& polygon = ToQPolygon(points, scratchPolygon_);
  const QPen& pen = MakePen(pen_.Pen);
  // A fill alone stays inside its corners; the pixel of margin is for
  // rounding. Hatched fills in mask mode come without a pen.
  const int margin = pen.style() == Qt::NoPen ? 1 : pen_.LineWidth + 2;
  const QBrush& brush = MakeBrush();
  const QRect bounds = polygon.boundingRect().adjusted(-margin, -margin, margin, margin);
  if (pen_.Mode == kDrawMask && vector_ == nullptr && pen.style() == Qt::NoPen) {
    // A fill without a pen paints each pixel once, so ANDing it straight
    // into the image gives what the layer's pass would, without that pass.
    if (bounds.intersected(QRect(0, 0, width_, height_)).isEmpty()) return;
    QPainter& p = Painter();
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPolygon(polygon, Qt::OddEvenFill);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    MarkChanged();
    return;
  }
  DrawFigure(bounds, [&](QPainter& p) {
    p.setPen(pen);
    p.setBrush(brush);
    p.drawPolygon(polygon, Qt::OddEvenFill);
  });
}

void QtSurface::DrawPolylinePixels(const std::vector<PixelPoint>& points) {
  if (points.size() < 2 || pen_.LineStyle == kLineInvisible) return;
  const QPolygon& polyline = ToQPolygon(points, scratchPolygon_);
  const int margin = pen_.LineWidth + 2;
  const QPen& pen = MakePen(pen_.Pen);
  DrawFigure(polyline.boundingRect().adjusted(-margin, -margin, margin, margin), [&](QPainter& p) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(polyline);
  }, &polyline);
}

void QtSurface::DrawLine(float x1, float y1, float x2, float y2, Color color) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
    return;
  }
  const PixelPoint a = UnitsToPixel(window_, width_, height_, x1, y1);
  const PixelPoint b = UnitsToPixel(window_, width_, height_, x2, y2);
  if (pen_.LineStyle == kLineInvisible) return;
  const QPen& pen = MakePen(color);
  const int margin = pen_.LineWidth + 2;
  const QRect bounds = QRect(QPoint(a.X, a.Y), QPoint(b.X, b.Y)).normalized();
  const QPolygon line({QPoint(a.X, a.Y), QPoint(b.X, b.Y)});
  DrawFigure(bounds.adjusted(-margin, -margin, margin, margin), [&](QPainter& p) {
    p.setPen(pen);
    p.drawLine(a.X, a.Y, b.X, b.Y);
  }, &line);
}

void QtSurface::DrawBox(float x1, float y1, float x2, float y2, Color color) {
  if (!(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2))) {
    return;
  }
  const PixelPoint a = UnitsToPixel(window_, width_, height_, x1, y1);
  const PixelPoint b = UnitsToPixel(window_, width_, height_, x2, y2);
  if (pen_.LineStyle == kLineInvisible) return;
  const QPolygon corners({QPoint(a.X, a.Y), QPoint(b.X, a.Y), QPoint(b.X, b.Y), QPoint(a.X, b.Y)});
  const QPolygon closed({QPoint(a.X, a.Y), QPoint(b.X, a.Y), QPoint(b.X, b.Y), QPoint(a.X, b.Y),
                         QPoint(a.X, a.Y)});
  const QPen& pen = MakePen(color);
  const int margin = pen_.LineWidth + 2;
  DrawFigure(corners.boundingRect().adjusted(-margin, -margin, margin, margin), [&](QPainter& p) {
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(corners);
  }, &closed);
}

void QtSurface::DrawEllipse(float cx, float cy, float radius, Color color, float aspect) {
  if (!(std::isfinite(cx) && std::isfinite(cy) && std::isfinite(radius) && std::isfinite(aspect) &&
        aspect > 0)) {
    return;
  }
  // aspect = vertical ÷ horizontal radius in pixels; the radius is measured
  // in x units along the longer of the two.
  double rx, ry;
  if (aspect <= 1) {
    rx = std::abs(radius) * PixelsPerUnitX();
    ry = rx * aspect;
  } else {
    ry = std::abs(radius) * PixelsPerUnitX();
    rx = ry / aspect;
  }
  const QPointF centre = ToPixelF(cx, cy);
  if (!(rx < kFarPixels && ry < kFarPixels && std::abs(centre.x()) < kFarPixels &&
        std::abs(centre.y()) < kFarPixels)) {
    return;
  }
  const QPen& pen = MakePen(color);
  const QBrush& brush = MakeBrush();
  const int margin = pen_.LineWidth + 2;
  const QRect bounds = QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry).toAlignedRect();
  DrawFigure(bounds.adjusted(-margin, -margin, margin, margin), [&](QPainter& p) {
    p.setPen(pen);
    p.setBrush(brush);
    p.drawEllipse(centre, rx, ry);
  });
}

void QtSurface::DrawText(const std::string& utf8) {
  if (utf8.empty()) return;
  QString text = QString::fromStdString(utf8);
  text.remove('\r');
  const QPointF at = ToPixelF(pen_.TextX, pen_.TextY);
  if (!(std::abs(at.x()) < kFarPixels && std::abs(at.y()) < kFarPixels)) return;
  // Text is always drawn in copy mode on a transparent background.
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  // A pen made from a colour is allocated anew each time; names come in
  // one colour hundreds of times.
  if (!textPenValid_ || textPenColour_ != pen_.Pen) {
    textPen_ = QPen(ToQColor(pen_.Pen));
    textPenColour_ = pen_.Pen;
    textPenValid_ = true;
  }
  p.setPen(textPen_);
  const int pixels = FontPixels(pen_.FontSize, textZoom_);
  const QFont& font = texts_.Font(family_, pixels, pen_.Bold);
  if (pixels != painterPixels_ || pen_.Bold != painterBold_ || family_ != painterFamily_) {
    p.setFont(font);
    painterPixels_ = pixels;
    painterBold_ = pen_.Bold;
    painterFamily_ = family_;
  }
  const QPointF topLeft(std::round(at.x()), std::round(at.y()));
  if (const QStaticText* laid = texts_.Laid(text)) {
    p.drawStaticText(topLeft, *laid);
  } else {
    p.drawText(QRectF(topLeft, QSizeF(kMaxSide, kMaxSide)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
  }
  MarkChanged();
}

int QtSurface::TextWidthPixels(const std::string& utf8) const {
  const QString text = QString::fromStdString(utf8);
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
    return 12 * static_cast<int>(text.size());  // no fonts without an application
  }
  return QFontMetrics(QGuiApplication::font()).horizontalAdvance(text);
}

Color QtSurface::ReadPixel(float x, float y) const {
  const PixelPoint p = UnitsToPixel(window_, width_, height_, x, y);
  MakeImage();
  if (vector_ != nullptr || !image_.valid(p.X, p.Y)) return -1;
  EndPainting();
  return FromQRgb(image_.pixel(p.X, p.Y));
}

void QtSurface::PaintPicture(const RasterImage& picture, float left, float top, float width,
                             float height) {
  if (picture.Width <= 0 || picture.Height <= 0 || picture.Width > kMaxSide ||
      picture.Height > kMaxSide ||
      picture.Pixels.size() != std::size_t(picture.Width) * std::size_t(picture.Height)) {
    return;
  }
  const QPointF a = ToPixelF(left, top);
  const QPointF b = ToPixelF(left + width, top + height);
  if (!(std::abs(a.x()) < kFarPixels && std::abs(a.y()) < kFarPixels &&
        std::abs(b.x()) < kFarPixels && std::abs(b.y()) < kFarPixels)) {
    return;
  }
  // A negative extent on the surface shows the picture mirrored.
  const bool mirrorX = b.x() < a.x();
  const bool mirrorY = b.y() < a.y();
  const QRectF where = QRectF(a, b).normalized();
  QRectF shown = where;
  QImage oriented;
  if (picture.Scalable) oriented = DrawScalable(picture, where, mirrorX, mirrorY, shown);
  if (oriented.isNull()) {
    shown = where;
    const QImage source(reinterpret_cast<const uchar*>(picture.Pixels.data()), picture.Width,
                        picture.Height, picture.Width * 4, QImage::Format_RGB32);
    oriented = source.mirrored(mirrorX, mirrorY);
  }
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.drawImage(shown, oriented);
  if (vector_ != nullptr) picturesSinceClear_.push_back({shown, oriented.copy()});
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  MarkChanged();
}

QImage QtSurface::DrawScalable(const RasterImage& picture, const QRectF& where, bool mirrorX,
                               bool mirrorY, QRectF& shown) const {
  // Only the part on the surface is drawn: a picture enlarged far beyond the
  // canvas costs no more than the canvas.
  shown = where.intersected(QRectF(0, 0, width_, height_));
  const int width = int(std::lround(shown.width()));
  const int height = int(std::lround(shown.height()));
  if (width < 1 || height < 1 || where.width() <= 0 || where.height() <= 0) return {};
  double left = (shown.left() - where.left()) / where.width();
  double right = (shown.right() - where.left()) / where.width();
  double top = (shown.top() - where.top()) / where.height();
  double bottom = (shown.bottom() - where.top()) / where.height();
  if (mirrorX) std::tie(left, right) = std::pair(1 - right, 1 - left);
  if (mirrorY) std::tie(top, bottom) = std::pair(1 - bottom, 1 - top);
  const RasterImage part = picture.Scalable->Draw(left, top, right, bottom, width, height);
  if (part.Width <= 0 || part.Height <= 0 ||
      part.Pixels.size() != std::size_t(part.Width) * std::size_t(part.Height))
    return {};
  const QImage drawn(reinterpret_cast<const uchar*>(part.Pixels.data()), part.Width, part.Height,
                     part.Width * 4, QImage::Format_RGB32);
  // The pixels go with `part`: the image returned must own a copy.
  return mirrorX || mirrorY ? drawn.mirrored(mirrorX, mirrorY) : drawn.copy();
}

void QtSurface::SnapshotAsBackground() {
  if (vector_ != nullptr) {
    vectorBackground_.insert(vectorBackground_.end(), picturesSinceClear_.begin(),
                             picturesSinceClear_.end());
    return;
  }
  EndPainting();
  MakeImage();
  background_ = image_.copy();
  clearedTo_ = kNotCleared;
}

void QtSurface::ClearBackgroundImage() {
  clearedTo_ = kNotCleared;
  background_ = QImage();
  vectorBackground_.clear();
}

void QtSurface::PaintImagePixels(const QImage& image, int leftPixels, int topPixels) {
  QPainter& p = Painter();
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(leftPixels, topPixels, image);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  MarkChanged();
}

void QtSurface::CopyPixels(DrawingSurface& destination, int leftPixels, int topPixels,
                           int widthPixels, int heightPixels) const {
  if (vector_ != nullptr) return;
  EndPainting();
  MakeImage();
  const QRect area =
      QRect(leftPixels, topPixels, widthPixels, heightPixels).intersected(image_.rect());
  if (area.isEmpty()) return;
  const QImage block = image_.copy(area).convertToFormat(QImage::Format_RGB32);
  if (auto* qt = dynamic_cast<QtSurface*>(&destination)) {
    qt->PaintImagePixels(block, 0, 0);
    return;
  }
  // Another kind of surface takes the block as a picture at its top-left
  // corner, one pixel for one pixel.
  RasterImage raster;
  raster.Width = block.width();
  raster.Height = block.height();
  raster.Pixels.resize(std::size_t(raster.Width) * raster.Height);
  for (int y = 0; y < raster.Height; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(block.constScanLine(y));
    for (int x = 0; x < raster.Width; ++x)
      raster.Pixels[std::size_t(y) * raster.Width + x] = line[x] & 0xFFFFFF;
  }
  const SurfaceWindow w = destination.Window();
  const double unitsX = (double(w.Right) - w.Left) / std::max(1, destination.WidthPixels());
  const double unitsY = (double(w.Bottom) - w.Top) / std::max(1, destination.HeightPixels());
  destination.PaintPicture(raster, w.Left, w.Top, float(raster.Width * unitsX),
                           float(raster.Height * unitsY));
}

}  // namespace vz
