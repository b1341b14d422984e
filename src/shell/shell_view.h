// What the shell logic asks of the main window: captions, tooltips, list
// rows, the help box, menu checks and a redraw. The Qt window implements it;
// tests implement it with a recorder.
#pragma once

#include <string>
#include <vector>

namespace vz {

class ShellView {
 public:
  virtual ~ShellView() = default;
  // Controls are named as in the window design: "File_Menu", "Frame1",
  // "Command10(3)", "Picture3(1)".
  virtual void SetCaption(const std::string& control, const std::string& text) = 0;
  virtual void SetTooltip(const std::string& control, const std::string& text) = 0;
  virtual void SetListRows(const std::string& control, const std::vector<std::string>& rows) = 0;
  // Puts the text into the help box Text1 and makes the box visible.
  virtual void ShowHelpText(const std::string& text) = 0;
  virtual void SetChecked(const std::string& menuItem, bool checked) = 0;
  virtual void RedrawCanvas() = 0;
};

}  // namespace vz
