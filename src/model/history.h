// The undo history: up to eleven whole-drawing snapshots and the enabling of
// the Undo and Redo menu items. Snapshots are deep copies, so restoring one
// never shares storage with the canvas.
#pragma once

#include <array>
#include <cstdint>

#include "model/drawing.h"

namespace vz {

inline constexpr int kHistorySlots = 11;

struct History {
  std::array<Drawing, kHistorySlots> Snapshots;  // oldest in slot 0
  std::int16_t HistoryPos = 0;                   // slot matching the canvas
  std::int16_t HistoryTop = 0;                   // highest slot redo may reach
  bool UndoEnabled = false;
  bool RedoEnabled = false;
};

// Records `current` as the newest snapshot and discards any redo steps. The
// Redo item keeps its state: after undo steps it may stay enabled although
// nothing lies beyond, and one press of it then restores the newest snapshot
// again and disables it.
void PushSnapshot(History& history, const Drawing& current);

// Both restore a snapshot into `current`; the caller redraws the canvas.
void UndoStep(History& history, Drawing& current);
void RedoStep(History& history, Drawing& current);

// Makes `current` the only snapshot (opening a pattern or page, start-up).
void ResetHistory(History& history, const Drawing& current);

// Called before the canvas is replaced by `blank`: a canvas that held shapes
// or labels can be brought back with one undo step, and a redo after that
// clears again. The history then holds the two: the drawing before and the
// blank canvas, which is the current slot.
void ClearCanvasHistory(History& history, const Drawing& current, const Drawing& blank);

}  // namespace vz
