// What the logic asks of the desktop when it must talk to the user. The Qt
// window implements it with real message boxes; tests and the command line
// implement it with recorders.
#pragma once

#include <string>

namespace vz {

// Button codes a message box answers with.
enum MessageResult : int { kResultOk = 1, kResultCancel = 2, kResultYes = 6, kResultNo = 7 };

// Button sets of a style's low four bits beyond the classic ones: No and
// Cancel, for a question whose Yes could not be carried out.
inline constexpr int kButtonsYesNoCancel = 3;
inline constexpr int kButtonsNoCancel = 7;
inline constexpr int kIconExclamation = 48;

class Host {
 public:
  virtual ~Host() = default;
  // Shows a modal message box. `style` is the classic button + icon code
  // (0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No, 7 No/Cancel; +16 stop,
  // +32 question, +48 exclamation, +64 information). Returns one of
  // MessageResult; closing a box that has Cancel answers kResultCancel.
  virtual int MessageBox(const std::string& textUtf8, int style, const std::string& titleUtf8) = 0;
};

}  // namespace vz
