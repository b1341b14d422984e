/*
 * Remembers each control's design rectangle and optional icon painter, and on Apply moves every
 * live control to that rectangle times the scale, repainting button icons for the new size.
 * ScaleFont sizes a widget's font from the application font.
 */
#include "platform/control_scaling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <cmath>

#include "shell/layout.h"

namespace vz::platform {

void ControlScaling::Add(QWidget* widget, QRect design, IconPainter icon) {
  entries_.push_back({widget, design, std::move(icon)});
  // A picture (a colour or style swatch) fills its label at any size.
  if (auto* label = qobject_cast<QLabel*>(widget)) label->setScaledContents(true);
}

QRect ControlScaling::Scaled(QRect design, float scale) {
  // Edges are scaled from design coordinates and the size is their difference, so a control ending
  // at x 3 and its neighbour starting at 3 both get ScaledPixels(3) and still touch.
  const int left = ScaledPixels(design.left(), scale);
  const int top = ScaledPixels(design.top(), scale);
  const int right = ScaledPixels(design.left() + design.width(), scale);
  const int bottom = ScaledPixels(design.top() + design.height(), scale);
  return {left, top, right - left, bottom - top};
}

void ControlScaling::Apply(float scale) {
  for (const Entry& entry : entries_) {
    if (entry.Widget == nullptr) continue;
    const QRect place = Scaled(entry.Design, scale);
    // An unchanged place skips both the move and the icon repaint.
    if (entry.Widget->geometry() == place) continue;
    entry.Widget->setGeometry(place);
    if (auto* button = qobject_cast<QAbstractButton*>(entry.Widget.data()); button && entry.Icon) {
      // The icon is 4 pixels narrower and shorter than its button.
      const QSize iconSize = place.size() - QSize(4, 4);
      button->setIcon(entry.Icon(iconSize));
      button->setIconSize(iconSize);
    }
  }
}

void ControlScaling::ScaleFont(QWidget* widget, float scale) {
  if (widget == nullptr) return;
  if (scale == 1) {
    widget->setFont(QFont());
    return;
  }
  QFont font = QApplication::font();
  // A font sized in pixels reports a point size of -1, so it is scaled in pixels instead.
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(font.pointSizeF() * scale);
  } else {
    font.setPixelSize(ScaledPixels(font.pixelSize(), scale));
  }
  widget->setFont(font);
}

}  // namespace vz::platform
