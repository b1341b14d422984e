/*
 * Paints the window design's titled frames and the menu bar's extension arrows in code, passing
 * everything else to the platform style through QProxyStyle. A group box is drawn here only if
 * MarkDesignFrame set its property; other complex controls, unmarked boxes and other sub-controls
 * go to the base style unchanged. drawComplexControl takes its caption and frame rectangles from
 * subControlRect, so the painting always agrees with the layout the group box uses for its
 * children. InstallWindowStyle sets the style on the application at most once.
 */
#include "platform/window_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionGroupBox>

namespace vz::platform {

namespace {

// A dynamic property name; IsDesignFrame reads it and MarkDesignFrame sets it.
constexpr const char* kDesignFrame = "vzDesignFrame";
constexpr int kCaptionPixels = 11;
constexpr int kFrameTop = 6;  // the border runs through the caption's middle
constexpr int kCaptionLeft = 6;
constexpr int kCaptionPadLeft = 4;  // gap between the border and the caption text
constexpr int kCaptionPadRight = 3;
constexpr qreal kCornerRadius = 1.5;
const QColor kBorder(0x8c, 0x8c, 0x8c);

// A null widget gives false, so a style query with no widget keeps the platform's look.
bool IsDesignFrame(const QWidget* widget) {
  return widget != nullptr && widget->property(kDesignFrame).toBool();
}

// Keeps the widget's own face but forces an 11-pixel size; with no widget the application font is
// used.
QFont CaptionFont(const QWidget* widget) {
  QFont font = widget != nullptr ? widget->font() : QApplication::font();
  font.setPixelSize(kCaptionPixels);
  return font;
}

// Two small chevrons pointing along the menu bar.
QIcon ExtensionIcon(bool horizontal) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  // Rotating 90 degrees maps (x, y) to (16 - y, x), so the chevrons point down and stay inside the
  // 16 x 16 pixmap.
  if (!horizontal) {
    p.translate(16, 0);
    p.rotate(90);
  }
  // Each chevron runs from (x, 4) to (x + 4, 8) and back to (x, 12), pointing right; x = 4 and 9
  // puts two side by side.
  for (int x : {4, 9}) p.drawPolyline(QPolygonF({{qreal(x), 4}, {x + 4.0, 8}, {qreal(x), 12}}));
  return QIcon(pixmap);
}

}  // namespace

WindowStyle::WindowStyle() = default;

QIcon WindowStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                const QWidget* widget) const {
  if (icon == SP_ToolBarHorizontalExtensionButton) return ExtensionIcon(true);
  if (icon == SP_ToolBarVerticalExtensionButton) return ExtensionIcon(false);
  return QProxyStyle::standardIcon(icon, option, widget);
}

QRect WindowStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl part, const QWidget* widget) const {
  if (control != CC_GroupBox || !IsDesignFrame(widget))
    return QProxyStyle::subControlRect(control, option, part, widget);
  // The cast holds because a CC_GroupBox query always carries a QStyleOptionGroupBox.
  const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
  const QFontMetrics metrics(CaptionFont(widget));
  switch (part) {
    case SC_GroupBoxLabel:
      // The caption box starts 6 pixels in and is as wide as the text plus 4 + 3 pixels of
      // padding; a 40-pixel caption spans x = 6 to 53.
      return QRect(kCaptionLeft, 0,
                   metrics.horizontalAdvance(box->text) + kCaptionPadLeft + kCaptionPadRight,
                   metrics.height());
    case SC_GroupBoxFrame:
      return option->rect.adjusted(0, kFrameTop, 0, 0);
    case SC_GroupBoxContents:
      // The contents sit one pixel inside the border on every side.
      return option->rect.adjusted(1, kFrameTop + 1, -1, -1);
    default:
      return QProxyStyle::subControlRect(control, option, part, widget);
  }
}

void WindowStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
  if (control != CC_GroupBox || !IsDesignFrame(widget)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const auto* box = static_cast<const QStyleOptionGroupBox*>(option);
  const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
  const QRect frame = subControlRect(control, option, SC_GroupBoxFrame, widget);
  painter->save();
  // With a caption, its box is clipped out, so the border breaks under the text; without one the
  // whole border is drawn.
  QRegion border(option->rect);
  if (!box->text.isEmpty()) border -= QRegion(caption);
  painter->setClipRegion(border);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setPen(QPen(kBorder, 1));
  painter->setBrush(Qt::NoBrush);
  // The half-pixel inset puts the 1-pixel antialiased pen on pixel centres, inside the frame
  // rectangle.
  painter->drawRoundedRect(QRectF(frame).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius,
                           kCornerRadius);
  painter->restore();
  if (box->text.isEmpty()) return;
  painter->save();
  painter->setFont(CaptionFont(widget));
  painter->setPen(option->palette.color(QPalette::WindowText));
  // TextShowMnemonic underlines an & shortcut instead of printing the ampersand.
  painter->drawText(caption.adjusted(kCaptionPadLeft, 0, -kCaptionPadRight, 0),
                    Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, box->text);
  painter->restore();
}

void InstallWindowStyle() {
  // The cast test keeps an installed WindowStyle from being replaced by a second one; QApplication
  // takes ownership of the new style.
  if (qobject_cast<WindowStyle*>(QApplication::style()) == nullptr)
    QApplication::setStyle(new WindowStyle);
}

void MarkDesignFrame(QGroupBox* frame) { frame->setProperty(kDesignFrame, true); }

}  // namespace vz::platform
