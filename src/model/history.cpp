// Undo and redo over whole-drawing snapshots.
#include "model/history.h"

#include <algorithm>
#include <utility>

namespace vz {

namespace {
constexpr std::int16_t kLastSlot = kHistorySlots - 1;

// Guards against positions left out of range by a caller that filled the
// record by hand; every public step keeps 0 <= pos <= top <= 10 itself.
std::int16_t ClampSlot(int slot) {
  return static_cast<std::int16_t>(std::clamp(slot, 0, int(kLastSlot)));
}
}  // namespace

void PushSnapshot(History& history, const Drawing& current) {
  int pos = history.HistoryPos + 1;
  if (pos > kLastSlot) {
    std::move(history.Snapshots.begin() + 1, history.Snapshots.end(), history.Snapshots.begin());
    pos = kLastSlot;
  }
  pos = std::max(pos, 0);
  history.HistoryPos = static_cast<std::int16_t>(pos);
  history.HistoryTop = history.HistoryPos;
  history.UndoEnabled = true;
  history.Snapshots[history.HistoryPos] = current;
}

void UndoStep(History& history, Drawing& current) {
  int pos = history.HistoryPos - 1;
  if (pos <= 0) {
    pos = 0;
    history.UndoEnabled = false;
  }
  history.HistoryPos = ClampSlot(pos);
  current = history.Snapshots[history.HistoryPos];
  history.RedoEnabled = history.HistoryPos < history.HistoryTop;
}

void RedoStep(History& history, Drawing& current) {
  int pos = history.HistoryPos + 1;
  if (pos >= history.HistoryTop) {
    pos = history.HistoryTop;
    history.RedoEnabled = false;
  }
  history.HistoryPos = ClampSlot(pos);
  current = history.Snapshots[history.HistoryPos];
  history.UndoEnabled = history.HistoryPos > 0;
}

void ResetHistory(History& history, const Drawing& current) {
  history.HistoryPos = 0;
  history.HistoryTop = 0;
  history.Snapshots[0] = current;
  history.UndoEnabled = false;
  history.RedoEnabled = false;
}

void ClearCanvasHistory(History& history, const Drawing& current, const Drawing& blank) {
  // Labels alone are work too: a canvas of text comes back like one of figures.
  if (current.ShapeCount >= 1 || current.LabelCount >= 1) {
    history.HistoryPos = -1;
    PushSnapshot(history, current);
    // The cleared canvas is a state of its own: a change after the clear
    // goes on top of it, so undo passes through the blank canvas on its
    // way back to the drawing before.
    history.Snapshots[1] = blank;
    history.HistoryPos = 1;
    history.HistoryTop = 1;
    history.UndoEnabled = true;
    history.RedoEnabled = false;
  } else {
    history.HistoryPos = 0;
    history.Snapshots[0] = blank;
    history.HistoryTop = 0;
    history.UndoEnabled = false;
    history.RedoEnabled = false;
  }
}

}  // namespace vz
