// Every icon is drawn on a 32 × 32 grid, painted straight at the size it is
// shown at and kept for the next window that asks for the same.
#include "platform/tool_icons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
#include <QPolygonF>
#include <cmath>
#include <functional>

namespace vz::platform {

namespace {

// Shared palette. Every picture draws with these or with literal colours on the 32-unit grid.
const QColor kInk(40, 40, 48);
const QColor kBlue(40, 110, 210);
const QColor kFill(150, 200, 250);
const QColor kRed(210, 40, 40);
const QColor kGreen(40, 150, 70);
const QColor kYellow(250, 210, 60);

// `key` names the picture; the size and the screen's pixel ratio complete it.
QIcon Painted(const QString& key, QSize size, const std::function<void(QPainter&)>& paint) {
  // Without a QGuiApplication the ratio is 1, so icons can still be made.
  const qreal ratio = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
  // A zero or negative size is raised to 1 × 1 so a non-null pixmap is made. Example: 24 × 24 at
  // ratio 2 gives 48 × 48 pixels.
  const QSize pixels = (QSizeF(size.expandedTo(QSize(1, 1))) * ratio).toSize();
  // The pixel size is part of the key, so the same picture at 1× and 2× is cached twice. Example:
  // key "tool", 48 × 48 gives "vzkit-icon-tool-48x48".
  const QString cacheKey =
      QString("vzkit-icon-%1-%2x%3").arg(key).arg(pixels.width()).arg(pixels.height());
  QPixmap pixmap;
  // The paint callback runs only when the cache misses, including after the cache has evicted the
  // entry.
  if (!QPixmapCache::find(cacheKey, &pixmap)) {
    pixmap = QPixmap(pixels);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // Maps the 32-unit grid onto the pixels. For 48 pixels each unit is 1.5 pixels, and a
    // non-square size stretches the picture.
    painter.scale(pixels.width() / 32.0, pixels.height() / 32.0);
    // Every paint callback starts with this ink pen and no brush. Callbacks change them freely
    // because the painter is discarded afterwards.
    painter.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    paint(painter);
    // The painter must be finished before the pixmap is stored in the cache.
    painter.end();
    QPixmapCache::insert(cacheKey, pixmap);
  }
  // Set on every call, cached or not, so the icon reports its logical size. Example: 48 pixels at
  // ratio 2 show as 24.
  pixmap.setDevicePixelRatio(ratio);
  return QIcon(pixmap);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = kRed) {
  // save/restore returns the caller's pen, so an arrow does not change later strokes.
  p.save();
  p.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawLine(from, to);
  // Direction of the shaft, in radians, measured from `from` to `to`.
  const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
  // Each barb is 6 units long, turned ±2.5/6 ≈ ±0.417 rad from the shaft and drawn back from the
  // tip. Example: from (0,0) to (10,0) the barbs end near (4.5, -2.4) and (4.5, 2.4).
  for (double side : {2.5, -2.5}) {
    p.drawLine(to, to - QPointF(6 * std::cos(angle + side / 6), 6 * std::sin(angle + side / 6)));
  }
  p.restore();
}

// Two arrows leave the midpoint in opposite directions. Example: (26,3) and (26,29) meet at
// (26,16).
void DoubleArrow(QPainter& p, QPointF a, QPointF b) {
  Arrow(p, (a + b) / 2, a);
  Arrow(p, (a + b) / 2, b);
}

// The outline uses whatever pen is current; only the brush is set and restored.
void FilledPolygon(QPainter& p, const QPolygonF& polygon, const QColor& fill = kFill) {
  p.save();
  p.setBrush(fill);
  p.drawPolygon(polygon);
  p.restore();
}

// The default turn of -π/2 puts the first vertex straight above the centre, because y grows
// downward.
QPolygonF Regular(QPointF centre, double radius, int sides, double turn = -M_PI / 2) {
  QPolygonF polygon;
  for (int i = 0; i < sides; ++i) {
    // Example: Regular({15,17}, 11, 3) gives (15,6), about (24.5,22.5) and about (5.5,22.5).
    const double a = turn + 2 * M_PI * i / sides;
    polygon << centre + QPointF(radius * std::cos(a), radius * std::sin(a));
  }
  return polygon;
}

// All coordinates are in the 32-unit grid set up by Painted. ToolIcon::None draws nothing and
// leaves a transparent icon.
void PaintTool(QPainter& p, ToolIcon icon) {
  switch (icon) {
    case ToolIcon::Grid:  // background grid
      p.setPen(QPen(kGreen, 1.5));
      // i runs 4, 10, 16, 22, 28, so five lines are drawn each way.
      for (int i = 4; i <= 28; i += 6) {
        p.drawLine(i, 4, i, 28);
        p.drawLine(4, i, 28, i);
      }
      break;
    case ToolIcon::UniformScale:  // similar scale
      FilledPolygon(p, QPolygonF({{4, 18}, {14, 18}, {14, 28}, {4, 28}}));
      p.setPen(QPen(kInk, 1.5, Qt::DashLine));
      p.drawRect(QRectF(4, 4, 24, 24));
      Arrow(p, {12, 20}, {25, 7});
      break;
    case ToolIcon::VerticalScale:  // vertical scale
      FilledPolygon(p, QPolygonF({{6, 10}, {20, 10}, {20, 22}, {6, 22}}));
      DoubleArrow(p, {26, 3}, {26, 29});
      break;
    case ToolIcon::Delete:  // delete a figure
      FilledPolygon(p, Regular({15, 17}, 11, 3));
      p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(19, 19, 29, 29);
      p.drawLine(29, 19, 19, 29);
      break;
    case ToolIcon::Frame:  // frame: select by rectangle
      p.setPen(QPen(kInk, 2, Qt::DotLine));
      p.drawRect(QRectF(4, 6, 24, 20));
      FilledPolygon(p, Regular({16, 16}, 6, 3));
      break;
    case ToolIcon::HorizontalScale:  // horizontal scale
      FilledPolygon(p, QPolygonF({{10, 4}, {22, 4}, {22, 18}, {10, 18}}));
      DoubleArrow(p, {3, 25}, {29, 25});
      break;
    case ToolIcon::Designate: {  // designate
      FilledPolygon(p, QPolygonF({{4, 20}, {18, 20}, {18, 29}, {4, 29}}), QColor(160, 160, 160));
      QPolygonF pointer({{14, 3}, {14, 21}, {18, 17}, {21, 24}, {24, 23}, {21, 16}, {26, 16}});
      FilledPolygon(p, pointer, Qt::white);
      break;
    }
    case ToolIcon::Copy:  // copy
      FilledPolygon(p, QPolygonF({{4, 4}, {18, 4}, {18, 18}, {4, 18}}), QColor(200, 200, 200));
      FilledPolygon(p, QPolygonF({{13, 13}, {28, 13}, {28, 28}, {13, 28}}));
      break;
    case ToolIcon::Polygon:  // polygon
      FilledPolygon(p, QPolygonF({{5, 24}, {9, 6}, {20, 4}, {28, 14}, {22, 28}}));
      break;
    case ToolIcon::Scissors: {  // scissors
      p.setPen(QPen(kInk, 2.2));
      p.drawEllipse(QPointF(8, 24), 4, 4);
      p.drawEllipse(QPointF(24, 24), 4, 4);
      p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(11, 21), QPointF(25, 4));
      p.drawLine(QPointF(21, 21), QPointF(7, 4));
      break;
    }
    case ToolIcon::NewPattern: {  // new pattern
      QPolygonF page({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}});
      FilledPolygon(p, page, Qt::white);
      p.drawPolyline(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
      p.setPen(QPen(kYellow.darker(110), 2));
      p.drawLine(10, 14, 22, 14);
      p.drawLine(10, 20, 22, 20);
      break;
    }
    case ToolIcon::Modify: {  // modify: move a vertex
      const QPolygonF shape({{4, 26}, {8, 8}, {22, 6}, {27, 24}});
      FilledPolygon(p, shape);
      p.setBrush(kRed);
      p.setPen(QPen(kInk, 1));
      for (const QPointF& point : shape)
        p.drawRect(QRectF(point - QPointF(2.5, 2.5), QSizeF(5, 5)));
      break;
    }
    case ToolIcon::Symmetry:  // mirror image in an axis
      FilledPolygon(p, QPolygonF({{14, 6}, {14, 26}, {4, 26}}));
      FilledPolygon(p, QPolygonF({{18, 6}, {18, 26}, {28, 26}}), QColor(200, 225, 250));
      p.setPen(QPen(kRed, 1.5, Qt::DashLine));
      p.drawLine(16, 2, 16, 30);
      break;
    case ToolIcon::Polyline:  // polyline and curve
      p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawPolyline(QPolygonF({{3, 26}, {10, 8}, {17, 22}, {24, 6}, {29, 14}}));
      break;
    case ToolIcon::Group:  // fixed group
      FilledPolygon(p, Regular({10, 12}, 7, 3));
      p.setBrush(kFill);
      p.drawEllipse(QPointF(22, 21), 7, 7);
      p.setPen(QPen(kRed, 1.5));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(2, 2, 28, 28), 4, 4);
      break;
    case ToolIcon::Rectangle:  // rectangle
      FilledPolygon(p, QPolygonF({{4, 8}, {28, 8}, {28, 24}, {4, 24}}));
      break;
    case ToolIcon::Circle:  // circle
      p.setBrush(kFill);
      p.drawEllipse(QPointF(16, 16), 12, 12);
      p.drawPoint(QPointF(16, 16));
      break;
    case ToolIcon::RegularPolygon:  // regular polygon
      // A turn of 0 puts the first vertex at (29,16), giving a hexagon with flat top and bottom.
      FilledPolygon(p, Regular({16, 16}, 13, 6, 0));
      break;
    case ToolIcon::VerticalShear:  // vertical shear
      FilledPolygon(p, QPolygonF({{7, 10}, {25, 4}, {25, 22}, {7, 28}}));
      break;
    case ToolIcon::HorizontalShear:  // horizontal shear
      FilledPolygon(p, QPolygonF({{10, 7}, {29, 7}, {22, 25}, {3, 25}}));
      break;
    case ToolIcon::Cuboid: {  // cuboid
      FilledPolygon(p, QPolygonF({{4, 12}, {20, 12}, {20, 28}, {4, 28}}));
      FilledPolygon(p, QPolygonF({{4, 12}, {12, 4}, {28, 4}, {20, 12}}), QColor(200, 225, 250));
      FilledPolygon(p, QPolygonF({{20, 12}, {28, 4}, {28, 20}, {20, 28}}), QColor(110, 160, 220));
      break;
    }
    // A filled body rectangle and a bottom ellipse come first. A pen-less rectangle in the same
    // fill then covers the ellipse's upper arc inside the body, and the lighter top ellipse is
    // drawn last over the body.
    case ToolIcon::Cylinder:  // cylinder
      p.setBrush(kFill);
      p.drawRect(QRectF(6, 8, 20, 18));
      p.drawEllipse(QRectF(6, 22, 20, 8));
      p.setPen(Qt::NoPen);
      p.drawRect(QRectF(7, 9, 18, 17));
      p.setPen(QPen(kInk, 2));
      p.setBrush(QColor(200, 225, 250));
      p.drawEllipse(QRectF(6, 3, 20, 9));
      break;
    case ToolIcon::Text: {
      // A bold serif capital A, drawn rather than typeset, for looking up a
      // font just for this picture costs start-up dearly.
      QPainterPath letter;
      letter.addPolygon(QPolygonF({{13.5, 4},
                                   {18.5, 4},
                                   {26.5, 25},
                                   {29, 25},
                                   {29, 28},
                                   {20, 28},
                                   {20, 25},
                                   {22.3, 25},
                                   {20.6, 20},
                                   {11.4, 20},
                                   {9.7, 25},
                                   {12, 25},
                                   {12, 28},
                                   {3, 28},
                                   {3, 25},
                                   {5.5, 25},
                                   {13.5, 4}}));
      // The second polygon is the triangular hole inside the A.
      letter.addPolygon(QPolygonF({{12.6, 16.5}, {19.4, 16.5}, {16, 7.5}, {12.6, 16.5}}));
      // Odd-even filling leaves the inner triangle unpainted, since it lies inside both polygons.
      letter.setFillRule(Qt::OddEvenFill);
      p.setPen(Qt::NoPen);
      p.setBrush(kBlue);
      p.drawPath(letter);
      break;
    }
    case ToolIcon::FlipUpsideDown:  // flip upside down
      FilledPolygon(p, QPolygonF({{6, 14}, {26, 14}, {16, 3}}));
      FilledPolygon(p, QPolygonF({{6, 18}, {26, 18}, {16, 29}}), QColor(200, 225, 250));
      p.setPen(QPen(kRed, 1.5, Qt::DashLine));
      p.drawLine(2, 16, 30, 16);
      break;
    case ToolIcon::FlipLeftRight:  // flip left to right
      FilledPolygon(p, QPolygonF({{14, 6}, {14, 26}, {3, 16}}));
      FilledPolygon(p, QPolygonF({{18, 6}, {18, 26}, {29, 16}}), QColor(200, 225, 250));
      p.setPen(QPen(kRed, 1.5, Qt::DashLine));
      p.drawLine(16, 2, 16, 30);
      break;
    case ToolIcon::ToTop:  // bring to the top
      FilledPolygon(p, QPolygonF({{3, 12}, {17, 12}, {17, 28}, {3, 28}}), QColor(200, 200, 200));
      FilledPolygon(p, QPolygonF({{10, 4}, {24, 4}, {24, 20}, {10, 20}}));
      Arrow(p, {28, 28}, {28, 6});
      break;
    case ToolIcon::ToBottom:  // send to the bottom
      FilledPolygon(p, QPolygonF({{10, 4}, {24, 4}, {24, 20}, {10, 20}}));
      FilledPolygon(p, QPolygonF({{3, 12}, {17, 12}, {17, 28}, {3, 28}}), QColor(200, 200, 200));
      Arrow(p, {28, 6}, {28, 28});
      break;
    case ToolIcon::RotationCentre:  // rotation centre
      p.setPen(QPen(kRed, 2));
      p.drawEllipse(QPointF(16, 16), 10, 10);
      p.drawLine(16, 2, 16, 30);
      p.drawLine(2, 16, 30, 16);
      p.setBrush(kRed);
      p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
      break;
    case ToolIcon::Rotate: {  // rotate
      p.setPen(QPen(kBlue, 2.5, Qt::SolidLine, Qt::RoundCap));
      // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock.
      // This arc starts at twelve o'clock and runs 270° to three o'clock.
      p.drawArc(QRectF(5, 5, 22, 22), 90 * 16, 270 * 16);
      // A 3-unit shaft near the top leaves only the arrowhead visible at the arc's open end.
      Arrow(p, {20, 5}, {17, 5}, kBlue);
      p.setBrush(kRed);
      p.setPen(Qt::NoPen);
      p.drawEllipse(QPointF(16, 16), 2.5, 2.5);
      break;
    }
    case ToolIcon::ObliqueScale:  // oblique scale
      FilledPolygon(p, QPolygonF({{4, 28}, {4, 18}, {14, 8}, {14, 18}}));
      Arrow(p, {12, 20}, {28, 4});
      break;
    case ToolIcon::EdgeHorizontal:  // place an edge level
      FilledPolygon(p, QPolygonF({{6, 22}, {26, 22}, {18, 8}}));
      p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(3, 27, 29, 27);
      break;
    case ToolIcon::EdgeVertical:  // place an edge upright
      FilledPolygon(p, QPolygonF({{10, 6}, {10, 26}, {24, 18}}));
      p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(5, 3, 5, 29);
      break;
    case ToolIcon::Lock: {  // lock
      p.setPen(QPen(kInk, 3));
      // Only the upper half of the ellipse (0° to 180°) is drawn, forming the shackle, and the two
      // lines extend it down into the body.
      p.drawArc(QRectF(9, 3, 14, 16), 0, 180 * 16);
      p.drawLine(9, 11, 9, 15);
      p.drawLine(23, 11, 23, 15);
      p.setPen(QPen(kInk, 2));
      p.setBrush(kYellow);
      p.drawRoundedRect(QRectF(5, 14, 22, 15), 3, 3);
      p.setBrush(kInk);
      p.drawEllipse(QPointF(16, 21), 2, 2);
      break;
    }
    case ToolIcon::None:
      break;
  }
}

}  // namespace

// The icon is captured by value, since Painted may call the painter callback after this function's
// arguments are gone.
QIcon ToolButtonIcon(ToolIcon icon, QSize size) {
  return Painted(QString("tool-%1").arg(IconName(icon)), size,
                 [icon](QPainter& p) { PaintTool(p, icon); });
}

// Index 0 to 2 have their own pictures; any other index draws the microphone. Each index still
// gets its own cache key, so equal pictures can be cached more than once.
QIcon MusicButtonIcon(int index, QSize size) {
  return Painted(QString("music%1").arg(index), size, [index](QPainter& p) {
    switch (index) {
      case 0:  // store the chosen music in the pattern
        p.setBrush(Qt::white);
        p.drawRect(QRectF(10, 14, 18, 14));
        Arrow(p, {4, 4}, {18, 20});
        break;
      case 1: {  // listen
        p.setBrush(kBlue);
        p.drawPolygon(QPolygonF({{4, 12}, {10, 12}, {17, 5}, {17, 27}, {10, 20}, {4, 20}}));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(14, 9, 10, 14), -60 * 16, 120 * 16);
        p.drawArc(QRectF(14, 4, 16, 24), -60 * 16, 120 * 16);
        break;
      }
      case 2:  // stop
        p.setBrush(kInk);
        p.drawRect(QRectF(8, 8, 16, 16));
        break;
      default:  // record from the microphone
        p.setBrush(QColor(190, 190, 200));
        p.drawRoundedRect(QRectF(11, 3, 10, 17), 5, 5);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(7, 8, 18, 16), 180 * 16, 180 * 16);
        p.drawLine(16, 24, 16, 29);
        p.drawLine(11, 29, 21, 29);
        break;
    }
  });
}

QIcon AnimationButtonIcon(int index, QSize size) {
  return Painted(QString("animation%1").arg(index), size, [index](QPainter& p) {
    // The pen is off for every case; case 3 sets its own pen because it draws only lines.
    p.setPen(Qt::NoPen);
    switch (index) {
      case 0:  // record
        p.setBrush(kRed);
        p.drawEllipse(QPointF(16, 16), 10, 10);
        break;
      case 1:  // stop
        p.setBrush(kInk);
        p.drawRect(QRectF(7, 7, 18, 18));
        break;
      case 2:  // play
        p.setBrush(kGreen);
        p.drawPolygon(QPolygonF({{8, 5}, {27, 16}, {8, 27}}));
        break;
      case 3:  // delete the recording
        p.setPen(QPen(kRed, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(8, 8, 24, 24);
        p.drawLine(24, 8, 8, 24);
        break;
      // Index 4 and any other unlisted index give the pause picture.
      default:  // pause
        p.setBrush(kBlue);
        p.drawRect(QRectF(7, 6, 7, 20));
        p.drawRect(QRectF(18, 6, 7, 20));
        break;
    }
  });
}

QIcon LibraryButtonIcon(int index, QSize size) {
  return Painted(QString("library%1").arg(index), size, [index](QPainter& p) {
    // The box is drawn for every index; only the mark above it changes.
    p.setBrush(QColor(230, 200, 140));
    p.drawRect(QRectF(4, 16, 24, 12));
    if (index == 0) {
      // Index 0 shows a green arrow rising out of the box, index 1 a blue arrow into it, and any
      // other index a red cross.
      Arrow(p, {16, 20}, {16, 2}, kGreen);
    } else if (index == 1) {
      Arrow(p, {16, 2}, {16, 22}, kBlue);
    } else {
      p.setPen(QPen(kRed, 3.5, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(9, 2, 23, 14);
      p.drawLine(23, 2, 9, 14);
    }
  });
}

QIcon ColourPickIcon(QSize size) {
  return Painted("pick", size, [](QPainter& p) {
    p.setBrush(QColor(220, 220, 230));
    p.drawPolygon(QPolygonF({{20, 6}, {26, 12}, {10, 28}, {4, 28}, {4, 22}}));
    p.setBrush(kRed);
    p.drawEllipse(QPointF(24, 8), 5, 5);
  });
}

QIcon SidePanelIcon(int index, QSize size) {
  return Painted(QString("panel%1").arg(index), size, [index](QPainter& p) {
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3, 5, 26, 22));
    p.setBrush(index == 0 ? kFill : QColor(230, 200, 140));
    // Index 0 shades a full-height strip on the right; any other index shades only its upper 10
    // units.
    p.drawRect(QRectF(20, 5, 9, index == 0 ? 22 : 10));
  });
}

QIcon ProgramIcon() {
  // Always requested at 64 × 64 logical units, so the picture is scaled by 2 from the grid.
  return Painted("program", QSize(64, 64), [](QPainter& p) {
    p.setPen(QPen(QColor(20, 40, 120), 1.5));
    p.setBrush(QColor(30, 60, 160));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF({{5, 26}, {15, 6}, {19, 26}}));
    p.setBrush(QColor(120, 200, 255));
    p.drawEllipse(QPointF(22, 19), 7, 7);
  });
}

}  // namespace vz::platform
