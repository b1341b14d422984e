#include <QApplication>

#include "app/commands.h"
#include "platform/main_window.h"

namespace vz::app {

int RunGui(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("VZ_Kit");
  platform::MainWindow window;
  window.show();
  return app.exec();
}

}  // namespace vz::app
