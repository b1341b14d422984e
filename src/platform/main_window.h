#pragma once

#include <QMainWindow>

namespace vz::platform {

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
};

}  // namespace vz::platform
