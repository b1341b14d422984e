// Feeds the canvas widget's pointer and key events into the canvas tools and
// keeps the widget showing the session's surface and view.
#pragma once

#include <QObject>
#include <QPointer>

#include "interaction/canvas_session.h"
#include "platform/canvas_widget.h"

namespace vz::platform {

class CanvasInput : public QObject {
  Q_OBJECT

 public:
  // The session draws on the widget's surface and the widget maps the
  // pointer through the session's view from now on.
  CanvasInput(CanvasSession& session, CanvasWidget* canvas, QObject* parent = nullptr);

 signals:
  // After every event the tools handled: lists, swatch, read-outs and menu
  // enabling may have changed.
  void canvasChanged();

 private:
  void Press(int button, int shift, float x, float y);
  void Move(int button, int shift, float x, float y);
  void Release(int button, int shift, float x, float y);
  void DoubleClick();
  void Key(int key, int shift);

  CanvasSession& session_;
  QPointer<CanvasWidget> canvas_;
};

// The character code the canvas key handler expects: control characters for
// Ctrl+letter (Ctrl+C is 3) and Esc (27), else the key's own code.
int CanvasKeyCode(int qtKey, int shift);

}  // namespace vz::platform
