// Message boxes of the shell, shown with the toolkit's standard dialogs.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "texts/host.h"
#include "texts/text_tables.h"

namespace vz::platform {

class MessageHost : public Host {
 public:
  explicit MessageHost(QWidget* parent = nullptr) : parent_(parent) {}
  int MessageBox(const std::string& textUtf8, int style, const std::string& titleUtf8) override;

  // The buttons speak the program's language, read at every box; without a
  // source they keep the toolkit's own words.
  void SetScriptSource(std::function<Script()> script) { script_ = std::move(script); }

 private:
  QPointer<QWidget> parent_;
  std::function<Script()> script_;
};

}  // namespace vz::platform
