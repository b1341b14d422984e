/*
 * Shows a frameless box that stays on top, with a painted picture and the trimmed program title in
 * a label strip near its foot. Present centres the box, restarts the elapsed clock and starts a 50
 * ms timer. Each tick hands the elapsed seconds to AboutBoxExpired. Expiry or any mouse press goes
 * through Dismiss, which stops the timer, hides the box and emits dismissed.
 */
#include "platform/about_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "platform/tool_icons.h"
#include "shell/startup.h"
#include "texts/text_tables.h"

namespace vz::platform {

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Form5");
  setFixedSize(420, 260);
  title_ = new QLabel(this);
  // The strip spans y 196 to 236 of the fixed 260-pixel height, over the lower part of the painted
  // picture.
  title_->setGeometry(0, 196, width(), 40);
  title_->setAlignment(Qt::AlignCenter);
  title_->setAutoFillBackground(true);
  title_->setStyleSheet(
      "QLabel { background: #102060; color: #FFFF99; font-weight: bold; font-size: 22px; }");
  // The dialog only polls; whether enough time has passed is decided by AboutBoxExpired.
  timer_.setInterval(50);
  connect(&timer_, &QTimer::timeout, this, &AboutDialog::Tick);
}

void AboutDialog::Present() {
  title_->setText(QString::fromStdString(AppTitle()).trimmed());
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    // Moves the box's centre onto the screen's centre, using the fixed 420 by 260 size.
    move(screen->geometry().center() - rect().center());
  }
  // The clock restarts on every Present, so a box shown again counts from zero.
  elapsed_.start();
  timer_.start();
  show();
  raise();
  activateWindow();
}

void AboutDialog::Tick() {
  if (AboutBoxExpired(elapsed_.elapsed() / 1000.0)) Dismiss();
}

void AboutDialog::Dismiss() {
  // Stopping the timer first means no further tick calls Dismiss on a hidden box.
  timer_.stop();
  hide();
  emit dismissed();
}

void AboutDialog::mousePressEvent(QMouseEvent* event) {
  // Any button dismisses, and the accepted press goes no further.
  event->accept();
  Dismiss();
}

void AboutDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, QColor(70, 130, 220));
  sky.setColorAt(1, QColor(200, 230, 255));
  painter.fillRect(rect(), sky);
  // A few figures of the kind children build with the program.
  painter.setPen(QPen(QColor(30, 30, 60), 2));
  painter.setBrush(QColor(255, 200, 60));
  painter.drawPolygon(QPolygonF({{40, 170}, {110, 40}, {170, 170}}));
  painter.setBrush(QColor(120, 220, 140));
  painter.drawRect(QRectF(190, 80, 90, 90));
  painter.setBrush(QColor(250, 120, 140));
  painter.drawEllipse(QPointF(340, 120), 50, 50);
  // The program icon sits in the top right corner, 8 pixels in from the edges.
  painter.drawPixmap(QRect(width() - 52, 8, 44, 44), ProgramIcon().pixmap(44, 44));
  painter.setPen(QPen(QColor(30, 30, 60), 1));
  painter.setBrush(Qt::NoBrush);  // the border alone, not a fill over the picture
  // Shrunk by one pixel so that the whole 1-pixel border falls inside the widget.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace vz::platform
