// The shell's view of the main window, carried out on its typed controls.
#pragma once

#include <QString>
#include <functional>
#include <map>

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

  // Gives a control built after the caption pass the caption and tooltip the
  // pass meant for it.
  void Restore(ControlRef control);

 private:
  void ShowCaption(ControlRef control);
  void ShowTooltip(ControlRef control);

  const WindowControls& controls_;
  std::function<void()> redraw_;
  std::map<ControlRef, QString> captions_;
  std::map<ControlRef, QString> tooltips_;
};

}  // namespace vz::platform
