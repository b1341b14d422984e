// How the program comes up and goes down: the start-up decision, the values
// it starts from, the about box's lifetime and the exit with its save prompt.
#pragma once

#include <functional>
#include <optional>

#include "model/drawing.h"
#include "render/grid.h"
#include "shell/settings_file.h"
#include "texts/host.h"

namespace vz {

// What the settings dialog does with the stored value: nothing set means the
// dialog stays on screen for the user to choose.
struct StartupDecision {
  bool ShowDialog = true;
  ScreenSettings Settings;
};
StartupDecision DecideStartup(float storedValue);

// The values the program starts from, the same in both scripts.
struct StartupDefaults {
  int FillStyle = kFillSolid;
  int LineStyle = kLineInside;
  int LineWidth = 1;
  Color CanvasBackColor = kWhite;
  Color CurrentColor = kStartColor;
  Color CanvasPenColor = kStartPenColor;
  Color XorPenColor = kXorPenColor;
  int GridMode = kGridNone;
  double StepDelaySeconds = 0.1;
};

// The about box hides once the elapsed time, rounded to whole seconds,
// reaches six.
bool AboutBoxExpired(double elapsedSeconds);

// Message 7 while the pattern is marked changed, with Yes (save first), No
// (discard) and Cancel. Yes is offered only when there is a `save` to carry
// it out. Answers whether the caller may go on: nothing to ask, No, or Yes
// with a save that succeeded. Cancel, and closing the box, answer false, as
// does a failed save, so no answer ever loses the changes by accident.
bool AskToSave(bool modified, Host& host, Script script, const std::function<bool()>& save);

// The exit's question; answers whether the program may end.
bool ExitProgram(bool modified, Host& host, Script script, const std::function<bool()>& save);

}  // namespace vz
