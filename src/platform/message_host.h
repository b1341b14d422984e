// Message boxes of the shell, shown with the toolkit's standard dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

#include "shell/host.h"

namespace vz::platform {

class MessageHost : public Host {
 public:
  explicit MessageHost(QWidget* parent = nullptr) : parent_(parent) {}
  int MessageBox(const std::string& textUtf8, int style, const std::string& titleUtf8) override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace vz::platform
