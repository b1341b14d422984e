// Large controls in the window: the controls inside the bottom row's frames
// keep their design places, and each layout pass puts them at those places
// times the control scale, with icons painted for the new size and fonts
// grown alike, so a child's finger finds them on a whiteboard.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

namespace vz::platform {

class ControlScaling {
 public:
  using IconPainter = std::function<QIcon(QSize)>;

  // Remembers a control's design place in its frame and, for a picture
  // button, how its icon is painted.
  void Add(QWidget* widget, QRect design, IconPainter icon = {});

  // Every remembered control at its design place times `scale`; edges are
  // rounded once, so neighbours that touched still touch.
  void Apply(float scale);

  // The application's font times `scale`; at 1 the widget follows the
  // application's font again.
  static void ScaleFont(QWidget* widget, float scale);

  static QRect Scaled(QRect design, float scale);

 private:
  struct Entry {
    QPointer<QWidget> Widget;
    QRect Design;
    IconPainter Icon;
  };
  std::vector<Entry> entries_;
};

}  // namespace vz::platform
