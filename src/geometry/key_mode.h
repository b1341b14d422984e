// The modifier keys of a pointer event as one bit set: 1 Shift, 2 Ctrl, 3 both.
// The action log stores it as this number and the transformations choose
// their variants by it.
#pragma once

namespace vz {

enum KeyMode : int {
  kNoKey = 0,
  kShiftKey = 1,
  kCtrlKey = 2,
  kShiftCtrlKey = kShiftKey | kCtrlKey
};

}  // namespace vz
