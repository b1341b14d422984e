// The shell's view of the main window, carried out on the Qt controls found
// by their design names.
#pragma once

#include <functional>

#include "platform/control_registry.h"
#include "shell/shell_view.h"

namespace vz::platform {

class QtShellView : public ShellView {
 public:
  QtShellView(ControlRegistry& controls, std::function<void()> redraw)
      : controls_(controls), redraw_(std::move(redraw)) {}

  void SetCaption(const std::string& control, const std::string& text) override;
  void SetTooltip(const std::string& control, const std::string& text) override;
  void SetListRows(const std::string& control, const std::vector<std::string>& rows) override;
  void ShowHelpText(const std::string& text) override;
  void SetChecked(const std::string& menuItem, bool checked) override;
  void RedrawCanvas() override;

 private:
  ControlRegistry& controls_;
  std::function<void()> redraw_;
};

}  // namespace vz::platform
