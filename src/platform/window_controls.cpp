/*
 * Looks up the window's controls by reference: a ControlRef leads to its widget, or to its menu
 * action through Object, and a list number from 1 to 4 leads to its list widget. A menu reference
 * has no widget. An array index out of range, or a control without a case, gives null.
 */
#include "platform/window_controls.h"

#include "platform/canvas_widget.h"
#include "platform/note_box.h"

namespace vz::platform {

namespace {

// Checks the index before reading the array. For a seven-element array, index 7 or -1 gives
// nullptr instead of reading past the array. A slot inside the range may still hold null.
template <typename Widget, std::size_t N>
QWidget* Element(const std::array<Widget*, N>& array, int index) {
  return index >= 0 && index < static_cast<int>(N) ? array[index] : nullptr;
}

}  // namespace

QWidget* WindowControls::Widget(ControlRef control) const {
  switch (control.kind()) {
    case ControlRef::Kind::Menu:
      return nullptr;
    case ControlRef::Kind::Single:
      switch (control.control()) {
        case Control::Picture1:
          return Picture1;
        case Control::HScroll4:
          return HScroll4;
        case Control::VScroll4:
          return VScroll4;
        case Control::Command4:
          return Command4;
        case Control::Command5:
          return Command5;
        case Control::Command8:
          return Command8;
        case Control::Label2:
          return Label2;
        case Control::Frame1:
          return Frame1;
        case Control::Frame2:
          return Frame2;
        case Control::Frame3:
          return Frame3;
        case Control::Frame4:
          return Frame4;
        case Control::Frame5:
          return Frame5;
        case Control::Frame6:
          return Frame6;
        case Control::Frame7:
          return Frame7;
        case Control::Combo1:
          return Combo1;
        case Control::HScroll1:
          return HScroll1;
        case Control::HScroll2:
          return HScroll2;
        case Control::HScroll3:
          return HScroll3;
        case Control::Command9:
          return Command9;
        case Control::List1:
          return List1;
        case Control::List2:
          return List2;
        case Control::List3:
          return List3;
        case Control::List4:
          return List4;
        case Control::Picture2:
          return Picture2;
        case Control::Text1:
          return Text1;
        case Control::Text2:
          return Text2;
      }
      // Reached for a single control that has no case above.
      return nullptr;
    case ControlRef::Kind::Element: {
      const int i = control.index();
      switch (control.array()) {
        case ControlArray::Command2:
          return Element(Command2, i);
        case ControlArray::Command3:
          return Element(Command3, i);
        case ControlArray::Command6:
          return Element(Command6, i);
        case ControlArray::Command7:
          return Element(Command7, i);
        case ControlArray::Command10:
          return Element(Command10, i);
        case ControlArray::Label1:
          return Element(Label1, i);
        case ControlArray::Label4:
          return Element(Label4, i);
        case ControlArray::Picture3:
          return Element(Picture3, i);
        case ControlArray::Picture4:
          return Element(Picture4, i);
        case ControlArray::Picture5:
          return Element(Picture5, i);
      }
      // Reached for a control array that has no case above.
      return nullptr;
    }
  }
  return nullptr;
}

QObject* WindowControls::Object(ControlRef control) const {
  // Menu items have no widget, so their QAction is returned as the object.
  if (control.kind() == ControlRef::Kind::Menu) return Action(control.menuItem());
  return Widget(control);
}

// Numbers start at 1, as in the control names. 0, 5 or any other number gives nullptr.
QListWidget* WindowControls::List(int number) const {
  switch (number) {
    case 1:
      return List1;
    case 2:
      return List2;
    case 3:
      return List3;
    case 4:
      return List4;
    default:
      return nullptr;
  }
}

}  // namespace vz::platform
