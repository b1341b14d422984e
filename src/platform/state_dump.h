// A plain-text picture of the running window for scripts that drive it from
// outside (the Xvfb tests): title, help text, captions, tooltips, control
// places on the screen, tool, undo state and the shapes on the canvas.
// Written only when the environment names a file for it.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace vz::platform {

class MainWindow;

// The whole state as "key=value" lines, keys sorted within each section.
QString DescribeWindow(MainWindow& window);

class StateDump : public QObject {
  Q_OBJECT

 public:
  // Rewrites `path` whenever the description changes, checked every 100 ms.
  // The file is replaced atomically, so a reader never sees half of it.
  StateDump(MainWindow& window, QString path, QObject* parent = nullptr);

  // The file named by VZKIT_TEST_STATE_FILE, or null when it is not set.
  static StateDump* FromEnvironment(MainWindow& window);

 private:
  void WriteIfChanged();

  MainWindow& window_;
  QString path_;
  QString written_;
  QTimer timer_;
};

}  // namespace vz::platform
