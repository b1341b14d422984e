// The in-canvas text box (Text3) as a plain record. The window shows a real
// line edit over the canvas that copies everything from here, so the whole
// typing protocol runs, and is tested, without the window.
#pragma once

#include <string>

#include "model/color.h"

namespace vz {

// Position and size are drawing units, as the canvas's scale is the drawing's.
struct TextEditorBox {
  bool Visible = false;
  std::string Text;  // UTF-8
  float FontSize = 14;
  float Left = 0;
  float Top = 0;
  float Width = 0.63f;
  float Height = 1;
  Color TextColor = 0;
  bool Bold = true;
  // Byte offset into Text, always at the start of a character.
  int Caret = 0;
  Color BackColor = kWhite;
  // The box holds the keyboard: a press elsewhere ends the edit. A label or
  // name dragged with the button down shows the box without giving it keys.
  bool Focused = false;
};

}  // namespace vz
