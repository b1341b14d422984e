// The yardstick for the program's start-up: an empty Qt main window, given
// the screen's available area and shown maximised as the program's window is
// (without a window manager a bare showMaximized() maps it at 200 x 100,
// which would flatter the yardstick). It prints the wall-clock time of its
// first exposure (milliseconds since the epoch) and quits, as the program
// does when VZKIT_STARTUP_PROBE is set.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

class FirstExposure : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, [] {
        std::printf("first-shown %lld\n",
                    static_cast<long long>(QDateTime::currentMSecsSinceEpoch()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("empty");
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  FirstExposure probe;
  window.windowHandle()->installEventFilter(&probe);
  return app.exec();
}
