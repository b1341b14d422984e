// The about box Form5: a picture with the program's title, above every other
// window, gone after six seconds or at a click.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;

namespace vz::platform {

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);
  // Shows the box centred on the screen and starts counting.
  void Present();

 signals:
  void dismissed();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Tick();
  void Dismiss();

  QLabel* title_ = nullptr;
  QTimer timer_;
  QElapsedTimer elapsed_;
};

}  // namespace vz::platform
