// The yardstick for the program's start-up: an empty Qt main window, given
// the screen's available area and shown maximised as the program's window is
// (without a window manager a bare showMaximized() maps it at 200 x 100,
// which would flatter the yardstick). It prints the wall-clock time of its
// first exposure (milliseconds since the epoch) and quits, as the program
// does when VZKIT_STARTUP_PROBE is set.
//
// `empty_window --triangles N` paints N triangles into its window instead,
// with plain QPainter calls: the yardstick of the program opening a pattern
// of the same triangles (bench/startup/startup_time.sh writes both from one
// rule). With VZKIT_STARTUP_PROBE=settle it waits a second after its first
// paint and prints that paint's end ("drawn") and its resident memory then,
// as the program does.
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <cstdlib>

namespace {

long long Now() { return QDateTime::currentMSecsSinceEpoch(); }

long ResidentKib() {
  QFile status("/proc/self/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QByteArray& line : status.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
  }
  return 0;
}

// Triangle k of the benchmark pattern, in canvas units with y up; the
// script's pattern holds the same triangles (see startup_time.sh).
void Triangle(int k, double xs[3], double ys[3]) {
  const double x = -30 + (k * 37 % 560) / 10.0;
  const double y = -16 + (k * 53 % 300) / 10.0;
  const double s = 1 + (k % 7) * 0.5;
  xs[0] = x, ys[0] = y;
  xs[1] = x + s, ys[1] = y;
  xs[2] = x + s / 2, ys[2] = y + s;
}

class Triangles : public QWidget {
 public:
  explicit Triangles(int count) : count_(count) {}
  long long PaintedAt = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // 25 pixels a unit, the origin in the middle, as the program's canvas.
    const QPointF middle(width() / 2.0, height() / 2.0);
    for (int k = 0; k < count_; ++k) {
      double xs[3], ys[3];
      Triangle(k, xs, ys);
      QPolygon polygon;
      for (int i = 0; i < 3; ++i)
        polygon << QPoint(qRound(middle.x() + xs[i] * 25), qRound(middle.y() - ys[i] * 25));
      painter.setPen(QPen(QColor(0x20, 0x20, 0x20), 0));
      painter.setBrush(QColor::fromRgb(0xFF, 0xC0, 0x80));
      painter.drawPolygon(polygon, Qt::OddEvenFill);
    }
    PaintedAt = Now();
  }

 private:
  int count_;
};

class FirstExposure : public QObject {
 public:
  FirstExposure(bool settle, Triangles* painted) : settle_(settle), painted_(painted) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && !reported_) {
      reported_ = true;
      QTimer::singleShot(0, [this] {
        const long long shown = Now();
        std::printf("first-shown %lld\n", shown);
        std::fflush(stdout);
        if (!settle_) {
          QCoreApplication::exit(0);
          return;
        }
        QTimer::singleShot(1000, [this, shown] {
          std::printf("drawn %lld\nrss-kib %ld\n",
                      painted_ != nullptr && painted_->PaintedAt != 0 ? painted_->PaintedAt
                                                                      : shown,
                      ResidentKib());
          std::fflush(stdout);
          QCoreApplication::exit(0);
        });
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool settle_;
  Triangles* painted_;
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("empty");
  Triangles* triangles = nullptr;
  if (argc == 3 && std::strcmp(argv[1], "--triangles") == 0) {
    triangles = new Triangles(std::atoi(argv[2]));
    window.setCentralWidget(triangles);
  }
  if (QScreen* screen = QGuiApplication::primaryScreen())
    window.setGeometry(screen->availableGeometry());
  window.showMaximized();
  FirstExposure probe(qgetenv("VZKIT_STARTUP_PROBE") == "settle", triangles);
  window.windowHandle()->installEventFilter(&probe);
  return app.exec();
}
