/*
 * Turns the canvas widget's Qt events into the old integer button and shift codes and canvas-unit
 * coordinates, paints the retained surface image onto the screen, and keeps the scroll bars and
 * the shared view in step. Pixels are mapped through the surface window, which ApplyView sets from
 * whichever view UseView chose. A resize, a scroll-bar move or ApplyViewAndRedraw all reapply the
 * view and emit redrawRequested so the owner redraws the surface, whose change listener then
 * schedules the widget's paint. The scroll controller writes bar values with signals blocked, so
 * following the view never pans it again.
 */
#include "platform/canvas_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>

#include "geometry/key_mode.h"
#include "render/canvas_zoom.h"

namespace vz::platform {

int ButtonCode(Qt::MouseButtons buttons) {
  int code = 0;
  if (buttons & Qt::LeftButton) code |= 1;
  if (buttons & Qt::RightButton) code |= 2;
  if (buttons & Qt::MiddleButton) code |= 4;
  return code;
}

int ShiftCode(Qt::KeyboardModifiers modifiers) {
  int code = 0;
  if (modifiers & Qt::ShiftModifier) code |= kShiftKey;
  if (modifiers & Qt::ControlModifier) code |= kCtrlKey;
  // Alt has no named constant here; 4 is the alt code the header lists.
  if (modifiers & Qt::AltModifier) code |= 4;
  return code;
}

// The surface starts at 1 by 1 pixel; resizeEvent gives it the widget's real size.
CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent), surface_(1, 1) {
  setObjectName("Picture1");
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  ownView_ = StartView(1, 1, 1);
  // Every change the surface reports schedules a paint, so drawing onto Surface() shows without a
  // separate update call.
  surface_.SetChangeListener([this] { update(); });
}

void CanvasWidget::UseView(CanvasView* view) {
  // A null view falls back to the widget's own view, so view_ is never null.
  view_ = view != nullptr ? view : &ownView_;
  ApplyView(*view_, surface_);
}

void CanvasWidget::ApplyViewAndRedraw() {
  ApplyView(*view_, surface_);
  emit redrawRequested();
  update();
}

UnitPoint CanvasWidget::ToUnits(QPointF pixel) const {
  const SurfaceWindow w = surface_.Window();
  // A linear map across the window: with Left 0, Right 200 and a 400-pixel width, pixel x 100
  // gives 0 + 100 × 200 / 400 = 50 units. Pixel y grows downward while units run from Top towards
  // Bottom.
  const double x = w.Left + pixel.x() * (double(w.Right) - w.Left) / surface_.WidthPixels();
  const double y = w.Top - pixel.y() * (double(w.Top) - w.Bottom) / surface_.HeightPixels();
  return {float(x), float(y)};
}

void CanvasWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // A pending blank fills the exposed area with its colour instead of drawing the image, and still
  // takes the change as the image path does.
  if (const std::optional<Color> blank = surface_.PendingBlank()) {
    painter.fillRect(event->rect(), ToQColor(*blank));
    surface_.TakeChanged();
    return;
  }
  const QImage& image = surface_.Image();
  // Only the exposed rectangle is copied, from the same position in the image, since the image is
  // in widget pixels.
  painter.drawImage(event->rect().topLeft(), image, event->rect());
  // Outside a surface smaller than the widget (during a resize) stays white.
  const QRegion beyond = QRegion(event->rect()).subtracted(QRegion(image.rect()));
  for (const QRect& r : beyond) painter.fillRect(r, Qt::white);
  surface_.TakeChanged();
}

void CanvasWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The surface takes the new size before the view is reapplied, so ApplyView and the redraw work
  // at that size.
  surface_.Resize(width(), height());
  // A side panel shown or hidden keeps the zoom and what the window is
  // centred on; the start view stays the start view of the new size.
  KeepViewAtSize(*view_, {width(), height()});
  ApplyViewAndRedraw();
  // Emitted after the view is reapplied, so the scroll controller reads the view as it now stands.
  emit viewResized();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event) {
  const UnitPoint p = ToUnits(event->position());
  // button() is the one button that changed; moves report buttons(), every button held.
  emit pointerPressed(ButtonCode(event->button()), ShiftCode(event->modifiers()), p.X, p.Y);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event) {
  const UnitPoint p = ToUnits(event->position());
  emit pointerMoved(ButtonCode(event->buttons()), ShiftCode(event->modifiers()), p.X, p.Y);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event) {
  const UnitPoint p = ToUnits(event->position());
  emit pointerReleased(ButtonCode(event->button()), ShiftCode(event->modifiers()), p.X, p.Y);
}

void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  const UnitPoint p = ToUnits(event->position());
  emit pointerDoubleClicked(p.X, p.Y);
}

void CanvasWidget::keyPressEvent(QKeyEvent* event) {
  emit keyPressed(event->key(), ShiftCode(event->modifiers()));
}

CanvasScrollController::CanvasScrollController(QScrollBar* horizontal, QScrollBar* vertical,
                                               CanvasWidget* canvas, QObject* parent)
    : QObject(parent), horizontal_(horizontal), vertical_(vertical), canvas_(canvas) {
  ResetBars();
  if (canvas_ != nullptr)
    connect(canvas_, &CanvasWidget::viewResized, this, &CanvasScrollController::FollowView);
  if (horizontal_ != nullptr) {
    connect(horizontal_, &QScrollBar::valueChanged, this, [this](int value) {
      // canvas_ is a QPointer, so once the canvas is destroyed it reads as null and the change is
      // dropped.
      if (canvas_ == nullptr) return;
      ScrollHorizontal(canvas_->View(), value);
      canvas_->ApplyViewAndRedraw();
    });
  }
  if (vertical_ != nullptr) {
    connect(vertical_, &QScrollBar::valueChanged, this, [this](int value) {
      if (canvas_ == nullptr) return;
      ScrollVertical(canvas_->View(), value);
      canvas_->ApplyViewAndRedraw();
    });
  }
}

void CanvasScrollController::FollowView() {
  if (canvas_ == nullptr) return;
  const ScrollValues values = ScrollValuesOf(canvas_->View());
  for (auto [bar, value] : {std::pair{horizontal_.data(), values.Horizontal},
                            std::pair{vertical_.data(), values.Vertical}}) {
    if (bar == nullptr) continue;
    // Blocking keeps valueChanged from panning the view again while the bar only follows it.
    const QSignalBlocker quiet(bar);
    bar->setValue(value);
  }
}

void CanvasScrollController::ResetBars() {
  for (QScrollBar* bar : {horizontal_.data(), vertical_.data()}) {
    if (bar == nullptr) continue;
    const QSignalBlocker quiet(bar);
    bar->setRange(0, 100);
    bar->setValue(50);
  }
}

}  // namespace vz::platform
