// A plain-text picture of the running window for scripts that drive it from
// outside (the Xvfb tests): title, help text, captions, tooltips, control
// places on the screen, tool, undo state and the shapes on the canvas.
// Written only when the environment names a file for it.
#pragma once

#include <QObject>
#include <QWidget>
#include <QString>
#include <QTimer>

namespace vz::platform {

class MainWindow;

// The whole state as "key=value" lines, keys sorted within each section.
QString DescribeWindow(MainWindow& window);

class StateDump : public QObject {
  Q_OBJECT

 public:
  // The file named by VZKIT_TEST_STATE_FILE, or null when it is not set. It
  // is rewritten whenever the description changes, checked every 100 ms, and
  // replaced atomically, so a reader never sees half of it.
  static StateDump* FromEnvironment(MainWindow& window);
  // The same file describing a dialog shown before the main window (the
  // settings dialog Form2) by its named children; it ends with the dialog.
  static StateDump* ForDialog(QWidget& dialog);

 private:
  // Describes `window` (or, without one, the windows of their own) while
  // `shown` is on the screen.
  StateDump(MainWindow* window, QWidget* shown, QString path, QObject* parent);
  void WriteIfChanged();

  MainWindow* window_;
  QWidget* shown_;
  QString path_;
  QString written_;
  QTimer timer_;
};

}  // namespace vz::platform
