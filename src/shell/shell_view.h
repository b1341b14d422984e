// What the shell logic asks of the main window: captions, tooltips, list
// rows, the help box, menu checks and a redraw. The Qt window implements it;
// tests implement it with a recorder.
#pragma once

#include <string>
#include <vector>

#include "shell/controls.h"

namespace vz {

class ShellView {
 public:
  virtual ~ShellView() = default;
  virtual void SetCaption(ControlRef control, const std::string& text) = 0;
  virtual void SetTooltip(ControlRef control, const std::string& text) = 0;
  virtual void SetListRows(Control list, const std::vector<std::string>& rows) = 0;
  // Puts the text into the help box Text1 and makes the box visible.
  virtual void ShowHelpText(const std::string& text) = 0;
  virtual void SetChecked(MenuItem item, bool checked) = 0;
  virtual void RedrawCanvas() = 0;
};

}  // namespace vz
