// The shell's view of the main window, carried out on its typed controls.
#pragma once

#include <functional>

#include "platform/window_controls.h"
#include "shell/shell_view.h"

namespace vz::platform {

class QtShellView : public ShellView {
 public:
  QtShellView(const WindowControls& controls, std::function<void()> redraw)
      : controls_(controls), redraw_(std::move(redraw)) {}

  void SetCaption(ControlRef control, const std::string& text) override;
  void SetTooltip(ControlRef control, const std::string& text) override;
  void SetListRows(Control list, const std::vector<std::string>& rows) override;
  void ShowHelpText(const std::string& text) override;
  void SetChecked(MenuItem item, bool checked) override;
  void RedrawCanvas() override;

 private:
  const WindowControls& controls_;
  std::function<void()> redraw_;
};

}  // namespace vz::platform
