// The canvas Picture1: shows the retained surface image and turns pointer
// and key events into canvas units. Nothing is drawn onto the screen
// directly, so full redraws and XOR bands never flicker; the widget repaints
// whenever the surface reports a change.
#pragma once

#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace vz::platform {

// Mouse buttons and modifier keys in the old event codes: buttons 1 left,
// 2 right, 4 middle; shift 1, ctrl 2, alt 4.
int ButtonCode(Qt::MouseButtons buttons);
int ShiftCode(Qt::KeyboardModifiers modifiers);

class CanvasWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CanvasWidget(QWidget* parent = nullptr);

  QtSurface& Surface() { return surface_; }
  // The view the canvas maps through: its own until UseView hands it the
  // owner's (the canvas session keeps the one the tools read).
  CanvasView& View() { return *view_; }
  void UseView(CanvasView* view);

  // Gives the surface the view's window and asks the owner for a full redraw.
  void ApplyViewAndRedraw();

  // Pixel position on the canvas to canvas units, through the surface window.
  UnitPoint ToUnits(QPointF pixel) const;

 signals:
  // The owner redraws the drawing onto Surface() (RedrawCanvas).
  void redrawRequested();
  void pointerPressed(int button, int shift, float x, float y);
  void pointerMoved(int button, int shift, float x, float y);
  void pointerReleased(int button, int shift, float x, float y);
  void pointerDoubleClicked(float x, float y);
  void keyPressed(int key, int shift);
  // The canvas took a new size and kept its view; the scroll bars follow.
  void viewResized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QtSurface surface_;
  CanvasView ownView_;
  CanvasView* view_ = &ownView_;
};

// The scroll bars HScroll4 and VScroll4, placed by the layout pass, wired to
// the canvas view: range 0..100, 50 at the centred window; each change pans
// the window and redraws.
class CanvasScrollController : public QObject {
  Q_OBJECT

 public:
  CanvasScrollController(QScrollBar* horizontal, QScrollBar* vertical, CanvasWidget* canvas,
                         QObject* parent = nullptr);

  // Range 0..100 and value 50 without panning: the start-up window.
  void ResetBars();
  // The bars' values for the window the view holds now.
  void FollowView();

 private:
  QPointer<QScrollBar> horizontal_;
  QPointer<QScrollBar> vertical_;
  QPointer<CanvasWidget> canvas_;
};

}  // namespace vz::platform
