// Pointer and key events of the canvas widget into the pointer machine.
#include "platform/canvas_input.h"

#include "geometry/key_mode.h"
#include "interaction/pointer_machine.h"
#include "interaction/view_zoom.h"
#include "platform/canvas_touch.h"

namespace vz::platform {

int CanvasKeyCode(int qtKey, int shift) {
  constexpr int kEscapeCode = 27;
  if ((shift & kCtrlKey) != 0 && qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
    return qtKey - Qt::Key_A + 1;
  if (qtKey == Qt::Key_Escape) return kEscapeCode;
  return qtKey;
}

CanvasInput::CanvasInput(CanvasSession& session, CanvasWidget* canvas, QObject* parent)
    : QObject(parent), session_(session), canvas_(canvas) {
  if (canvas == nullptr) return;
  session_.Surface = &canvas->Surface();
  // The widget resizes and pans the session's own view, which the tools read.
  session_.View = canvas->View();
  canvas->UseView(&session_.View);
  connect(canvas, &CanvasWidget::redrawRequested, this, [this] { RedrawCanvas(session_); });
  connect(canvas, &CanvasWidget::pointerPressed, this, &CanvasInput::Press);
  connect(canvas, &CanvasWidget::pointerMoved, this, &CanvasInput::Move);
  connect(canvas, &CanvasWidget::pointerReleased, this, &CanvasInput::Release);
  connect(canvas, &CanvasWidget::pointerDoubleClicked, this, [this] { DoubleClick(); });
  connect(canvas, &CanvasWidget::keyPressed, this, &CanvasInput::Key);
  // Fingers and the pen take the same way in; two fingers move the view.
  auto* touch = new CanvasTouch(canvas, this);
  connect(touch, &CanvasTouch::pointerPressed, this, &CanvasInput::Press);
  connect(touch, &CanvasTouch::pointerMoved, this, &CanvasInput::Move);
  connect(touch, &CanvasTouch::pointerReleased, this, &CanvasInput::Release);
  connect(touch, &CanvasTouch::pinched, this, [this](float factor, QPointF from, QPointF to) {
    PinchStep(session_, factor, {from.x(), from.y()}, {to.x(), to.y()});
  });
}

void CanvasInput::Press(int button, int shift, float x, float y) {
  OnPress(session_, button, shift, x, y);
  emit canvasChanged();
}

void CanvasInput::Move(int button, int shift, float x, float y) {
  OnMove(session_, button, shift, x, y);
  emit canvasChanged();
}

void CanvasInput::Release(int button, int shift, float x, float y) {
  OnRelease(session_, button, shift, x, y);
  // Qt sends no move after a release, so the hover step runs here: the
  // markers and the target of a following double click need it.
  HoverAfterRelease(session_, x, y);
  emit canvasChanged();
}

void CanvasInput::DoubleClick() {
  OnDoubleClick(session_);
  emit canvasChanged();
}

void CanvasInput::Key(int key, int shift) {
  OnKey(session_, CanvasKeyCode(key, shift));
  emit canvasChanged();
}

}  // namespace vz::platform
