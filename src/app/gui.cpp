// Start-up of the window program: the settings decide whether the settings
// dialog asks first; then the main window loads, maximised on the screen.
#include <QApplication>
#include <QDir>
#include <QFont>
#include <QScreen>

#include "app/commands.h"
#include "platform/main_window.h"
#include "platform/settings_dialog.h"
#include "platform/tool_icons.h"
#include "shell/program_folders.h"
#include "shell/settings_file.h"
#include "shell/settings_menus.h"
#include "shell/startup.h"

namespace vz::app {

int RunGui(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("VZ_Kit");
  QApplication::setDesktopFileName("vzkit");
  QApplication::setWindowIcon(platform::ProgramIcon());
  QFont font = QApplication::font();
  font.setPixelSize(12);
  QApplication::setFont(font);

  const std::string settingsPath =
      SettingsFilePath(qgetenv("XDG_CONFIG_HOME").constData(), qgetenv("HOME").constData());
  StartupDecision decision = DecideStartup(ReadSettingsValue(settingsPath));

  platform::MessageHost dialogHost;
  if (decision.ShowDialog) {
    platform::SettingsDialog dialog;
    // Closing the dialog without OK leaves the program without settings.
    if (dialog.exec() != QDialog::Accepted) return 0;
    decision.Settings = dialog.Chosen();
    StoreSettings(decision.Settings, settingsPath, dialogHost);
  }

  const std::string programFolder = ProgramFolder(
      QCoreApplication::applicationDirPath().toStdString(),
      [](const std::string& path) { return QDir(QString::fromStdString(path)).exists(); });
  platform::MainWindow window(decision.Settings, settingsPath, programFolder);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen != nullptr ? screen->size() : QSize(1280, 1024);
  window.Load(screenSize);
  if (screen != nullptr) window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  return app.exec();
}

}  // namespace vz::app
