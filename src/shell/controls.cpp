/*
 * Turns the X-macro tables of controls.h into design-name strings and index ranges indexed by each
 * enum's underlying value, and lists every control exactly once.
 */
#include "shell/controls.h"

namespace vz {

namespace {

// Each application stringises the first macro argument, so every name array runs in enum order.
#define VZ_NAME(name, ...) #name,
constexpr const char* kMenuNames[] = {VZ_MENU_ITEMS(VZ_NAME)};
constexpr const char* kControlNames[] = {VZ_CONTROLS(VZ_NAME)};
constexpr const char* kArrayNames[] = {VZ_CONTROL_ARRAYS(VZ_NAME)};
#undef VZ_NAME

#define VZ_RANGE(name, first, last) IndexRange{first, last},
constexpr IndexRange kArrayRanges[] = {VZ_CONTROL_ARRAYS(VZ_RANGE)};
#undef VZ_RANGE

}  // namespace

IndexRange IndicesOf(ControlArray array) { return kArrayRanges[static_cast<int>(array)]; }

std::string DesignName(ControlRef control) {
  switch (control.kind()) {
    case ControlRef::Kind::Menu:
      return kMenuNames[static_cast<int>(control.menuItem())];
    case ControlRef::Kind::Single:
      return kControlNames[static_cast<int>(control.control())];
    case ControlRef::Kind::Element:
      // For example, Command10 with index 3 gives "Command10(3)".
      return std::string(kArrayNames[static_cast<int>(control.array())]) + "(" +
             std::to_string(control.index()) + ")";
  }
  return {};
}

const std::vector<ControlRef>& AllControls() {
  // Built once: menu items, then single controls, then each array's elements from First to Last
  // inclusive, so Label4 contributes indices 1 through 10.
  static const std::vector<ControlRef> all = [] {
    std::vector<ControlRef> refs;
    for (int i = 0; i < kMenuItemCount; ++i) refs.emplace_back(static_cast<MenuItem>(i));
    for (int i = 0; i < kControlCount; ++i) refs.emplace_back(static_cast<Control>(i));
    for (int a = 0; a < kControlArrayCount; ++a) {
      const auto array = static_cast<ControlArray>(a);
      for (int i = IndicesOf(array).First; i <= IndicesOf(array).Last; ++i)
        refs.emplace_back(array, i);
    }
    return refs;
  }();
  return all;
}

}  // namespace vz
