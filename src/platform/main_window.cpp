#include "platform/main_window.h"

#include <QLabel>
#include <QPalette>

namespace vz::platform {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setWindowTitle(QString::fromUtf8("VZ_Kit50     打开图案  [Blank]"));
  auto* canvas = new QLabel(this);
  canvas->setObjectName("Picture1");
  canvas->setAutoFillBackground(true);
  QPalette palette = canvas->palette();
  palette.setColor(QPalette::Window, Qt::white);
  canvas->setPalette(palette);
  setCentralWidget(canvas);
  resize(1024, 768);
}

}  // namespace vz::platform
