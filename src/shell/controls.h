// The main window's controls under the names of the window design, as types.
// The caption pass, the help lookup, the menu checks and the window itself
// name controls only through these enums, so a misspelt control does not
// compile; the design names as text ("Command10(3)") exist only for people:
// object names, the test state file and log lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vz {

// Each list below is the one table of its kind: the enum and the design
// names are both generated from it.

// clang-format off
// Menus and their items, in menu order.
#define VZ_MENU_ITEMS(X)                                                                        \
  X(File_Menu) X(OpenNew) X(OpenPtn) X(SaveOld) X(SaveNew) X(DelPatn) X(ToClipBd) X(ToPrint)  \
  X(Open_Course) X(Close_Course) X(Exit)                                                        \
  X(Edit_Menu) X(Open_Plg) X(ClosePlg) X(Pctin) X(PctOut) X(Mplyer) X(CloseMplyer) X(Undo)     \
  X(Redo)                                                                                       \
  X(Measure) X(ShowTable) X(Presdn) X(C_DistnOf2Pnt) X(C_Length) X(C_Girth) X(C_Angle)         \
  X(C_AreaOfPlg) X(C_AreaSum) X(C_AngleSum) X(C_PartOfWhole) X(FracLabel) X(C_Radio) X(EraseX)  \
  X(Erase)                                                                                      \
  X(Help) X(RHW) X(R0504) X(R0403) X(R1609) X(R1610) X(TF) X(Tti) X(Jti) X(Intro)              \
  X(calculator) X(About)

// Controls that stand alone in the design: the canvas and its scroll bars,
// the courseware page buttons and label, the frames, the music list, the
// piece, speed and brightness bars, the colour-pick button, the one-row
// parameter lists, the piece preview, the help box and the note box.
#define VZ_CONTROLS(X)                                                                          \
  X(Picture1) X(HScroll4) X(VScroll4) X(Command4) X(Command5) X(Command8) X(Label2) X(Frame1)   \
  X(Frame2) X(Frame3) X(Frame4) X(Frame5) X(Frame6) X(Frame7) X(Combo1) X(HScroll1)            \
  X(HScroll2) X(HScroll3) X(Command9) X(List1) X(List2) X(List3) X(List4) X(Picture2) X(Text1) \
  X(Text2)

// Control arrays with their first and last index, as in the design:
// side-panel toggles, library buttons, animation buttons, music buttons, tool
// buttons, pointer read-outs, measurement rows, fill-style and line-style
// swatches, and the colour palette with the current-colour swatch.
#define VZ_CONTROL_ARRAYS(X)                                                                    \
  X(Command2, 0, 1) X(Command3, 0, 2) X(Command6, 0, 4) X(Command7, 0, 3) X(Command10, 0, 32)  \
  X(Label1, 0, 1) X(Label4, 1, 10) X(Picture3, 1, 8) X(Picture4, 1, 6) X(Picture5, 0, 1)
// clang-format on

#define VZ_ENUMERATOR(name, ...) name,
enum class MenuItem : std::uint8_t { VZ_MENU_ITEMS(VZ_ENUMERATOR) };
enum class Control : std::uint8_t { VZ_CONTROLS(VZ_ENUMERATOR) };
enum class ControlArray : std::uint8_t { VZ_CONTROL_ARRAYS(VZ_ENUMERATOR) };
#undef VZ_ENUMERATOR

#define VZ_COUNT(...) +1
inline constexpr int kMenuItemCount = 0 VZ_MENU_ITEMS(VZ_COUNT);
inline constexpr int kControlCount = 0 VZ_CONTROLS(VZ_COUNT);
inline constexpr int kControlArrayCount = 0 VZ_CONTROL_ARRAYS(VZ_COUNT);
#undef VZ_COUNT

struct IndexRange {
  int First;
  int Last;
};
IndexRange IndicesOf(ControlArray array);

// Any one control or menu item: what the caption table and the shell's view
// of the window take.
class ControlRef {
 public:
  enum class Kind : std::uint8_t { Menu, Single, Element };

  constexpr ControlRef(MenuItem item) : kind_(Kind::Menu), id_(static_cast<std::uint8_t>(item)) {}
  constexpr ControlRef(Control control)
      : kind_(Kind::Single), id_(static_cast<std::uint8_t>(control)) {}
  constexpr ControlRef(ControlArray array, int index)
      : kind_(Kind::Element),
        id_(static_cast<std::uint8_t>(array)),
        index_(static_cast<std::int16_t>(index)) {}

  constexpr Kind kind() const { return kind_; }
  constexpr MenuItem menuItem() const { return static_cast<MenuItem>(id_); }
  constexpr Control control() const { return static_cast<Control>(id_); }
  constexpr ControlArray array() const { return static_cast<ControlArray>(id_); }
  constexpr int index() const { return index_; }

  constexpr bool operator==(const ControlRef&) const = default;
  constexpr bool operator<(const ControlRef& other) const {
    if (kind_ != other.kind_) return kind_ < other.kind_;
    if (id_ != other.id_) return id_ < other.id_;
    return index_ < other.index_;
  }

 private:
  Kind kind_;
  std::uint8_t id_;
  std::int16_t index_ = 0;
};

// "OpenNew", "Frame1", "Command10(3)".
std::string DesignName(ControlRef control);

// Every menu item, control and array element of the design, in enum order.
const std::vector<ControlRef>& AllControls();

}  // namespace vz
