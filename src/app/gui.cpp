// Start-up of the window program: the settings decide whether the settings
// dialog asks first; then the main window loads, maximised on the screen.
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QPaintEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "app/commands.h"
#include "platform/canvas_widget.h"
#include "platform/document_wiring.h"
#include "platform/course_wiring.h"
#include "platform/library_wiring.h"
#include "platform/main_window.h"
#include "platform/qt_translations.h"
#include "platform/settings_dialog.h"
#include "platform/state_dump.h"
#include "platform/tool_icons.h"
#include "platform/window_style.h"
#include "shell/program_folders.h"
#include "shell/settings_file.h"
#include "shell/settings_menus.h"
#include "shell/startup.h"

namespace vz::app {

namespace {

// With VZKIT_STARTUP_PROBE set, the program prints the wall-clock time of the
// first exposure of its main window (milliseconds since the epoch) and
// quits: a script compares it with the time it launched the program. With
// VZKIT_STARTUP_PROBE=settle it waits instead until the canvas has had no
// large paint for a second, then prints the time that last large paint ended
// ("drawn", for a pattern named on the command line: opened and drawn) and
// the resident memory of that moment, and quits.
class StartupProbe : public QObject {
 public:
  StartupProbe(QWidget* canvas, bool settle, QObject* parent)
      : QObject(parent), canvas_(canvas), settle_(settle) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !reported_) {
      reported_ = true;
      // Queued so the first paint, done while handling the exposure, is over.
      QTimer::singleShot(0, this, [this] {
        std::printf("first-shown %lld\n", Now());
        std::fflush(stdout);
        if (!settle_) {
          QCoreApplication::exit(0);
          return;
        }
        lastPaint_ = Now();
        QTimer* idle = new QTimer(this);
        connect(idle, &QTimer::timeout, this, [this] {
          if (Now() - lastPaint_ < kSettledMs) return;
          std::printf("drawn %lld\nrss-kib %ld\n", lastPaint_, ResidentKib());
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
        idle->start(50);
      });
    } else if (event->type() == QEvent::Paint && watched == canvas_ && settle_) {
      const QRect painted = static_cast<QPaintEvent*>(event)->rect();
      const QSize whole = canvas_->size();
      if (2 * painted.width() * painted.height() >= whole.width() * whole.height())
        QTimer::singleShot(0, this, [this] { lastPaint_ = Now(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static constexpr long long kSettledMs = 1000;

  static long long Now() { return QDateTime::currentMSecsSinceEpoch(); }

  static long ResidentKib() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
      if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
  }

  QWidget* canvas_;
  bool settle_;
  bool reported_ = false;
  long long lastPaint_ = 0;
};

}  // namespace

int RunGui(int argc, char** argv) {
  // Qt's own file and print dialogs, whose texts follow the program's script
  // (the desktop's would speak the desktop's language).
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  QApplication app(argc, argv);
  QApplication::setApplicationName("VZ_Kit");
  QApplication::setDesktopFileName("vzkit");
  platform::InstallWindowStyle();
  QApplication::setWindowIcon(platform::ProgramIcon());
  QFont font = QApplication::font();
  font.setPixelSize(12);
  QApplication::setFont(font);

  const std::string settingsPath =
      SettingsFilePath(qgetenv("XDG_CONFIG_HOME").constData(), qgetenv("HOME").constData());
  StartupDecision decision = DecideStartup(ReadSettingsValue(settingsPath));

  platform::MessageHost dialogHost;
  if (decision.ShowDialog) {
    const Script suggested = ScriptOfLocale(
        MessagesLocale(qgetenv("LC_ALL").constData(), qgetenv("LC_MESSAGES").constData(),
                       qgetenv("LANG").constData()));
    platform::UseQtTranslations(suggested);
    platform::SettingsDialog dialog(suggested);
    QObject::connect(&dialog, &platform::SettingsDialog::scriptChosen,
                     [](Script script) { platform::UseQtTranslations(script); });
    platform::StateDump::ForDialog(dialog);
    // Closing the dialog without OK leaves the program without settings.
    if (dialog.exec() != QDialog::Accepted) return 0;
    decision.Settings = dialog.Chosen();
    StoreSettings(decision.Settings, settingsPath, dialogHost);
  }
  platform::UseQtTranslations(decision.Settings.Language);

  const std::string programFolder = ProgramFolder(
      QCoreApplication::applicationDirPath().toStdString(),
      [](const std::string& path) { return QDir(QString::fromStdString(path)).exists(); });
  platform::MainWindow window(decision.Settings, settingsPath, programFolder);
  QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen != nullptr ? screen->size() : QSize(1280, 1024);
  window.Load(screenSize);
  if (screen != nullptr) window.setGeometry(screen->availableGeometry());
  platform::StateDump::FromEnvironment(window);
  window.showMaximized();
  // The toolkit has taken its own options out of argv: what is left names a
  // document to open, as the desktop passes a double-clicked file.
  if (argc > 1) {
    const QString named = QFile::decodeName(argv[1]);
    if (named.endsWith(".vzl", Qt::CaseInsensitive)) {
      QTimer::singleShot(0, &window, [&window, path = named.toStdString()] {
        window.Documents().OpenFromOutside(path);
      });
    } else if (named.endsWith(".vzp", Qt::CaseInsensitive)) {
      QTimer::singleShot(0, &window, [&window, path = named.toStdString()] {
        window.Library().OpenFile(path);
      });
    } else if (named.endsWith(".vzc", Qt::CaseInsensitive)) {
      QTimer::singleShot(0, &window, [&window, path = named.toStdString()] {
        window.Course().PlayFile(path);
      });
    }
  }
  if (qEnvironmentVariableIsSet("VZKIT_STARTUP_PROBE") && window.windowHandle() != nullptr) {
    auto* probe = new StartupProbe(window.Canvas(), qgetenv("VZKIT_STARTUP_PROBE") == "settle",
                                   &window);
    window.windowHandle()->installEventFilter(probe);
    if (window.Canvas() != nullptr) window.Canvas()->installEventFilter(probe);
  }
  return app.exec();
}

}  // namespace vz::app
