// The settings file as the program finds it at start-up. Its value is used
// unchanged as the screen ratio, so a damaged file reaches the layout pass,
// the canvas scale and through it the grid, the rubber bands and the hover
// markers: all of them run here with the value read, on three screens.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "check.h"
#include "headless.h"
#include "interaction/pointer_machine.h"
#include "interaction/tool_buttons.h"
#include "shell/layout.h"
#include "shell/settings_file.h"
#include "shell/side_panel.h"
#include "shell/startup.h"

using namespace vz;

namespace {

const std::string& SettingsPath() {
  static const std::string path =
      (std::filesystem::temp_directory_path() /
       ("vzkit-settings-fuzz-" + std::to_string(::getpid()) + ".vzd"))
          .string();
  return path;
}

void UseCanvas(const MainLayout& layout) {
  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  session.View = layout.View;
  ApplyView(session.View, canvas.Surface);
  session.CurrentDrawing = fuzz::SmallDrawing();
  for (std::int16_t mode : {1, 2}) {
    session.Grid.GridMode = mode;
    RedrawCanvas(session);
    UpdatePointerReadout(session.Grid, 1.5f, -2, "#0.0");
  }
  // A circle dragged out, then a hover over and a click on the triangle.
  session.State.Tool = kToolCircle;
  OnPress(session, kButtonLeft, 0, 0, 0);
  OnMove(session, kButtonLeft, 0, 1, 1);
  OnRelease(session, kButtonLeft, 0, 1, 1);
  OnMove(session, 0, 0, -3, -1);
  OnPress(session, kButtonLeft, 0, -3, -1);
  OnRelease(session, kButtonLeft, 0, -3, -1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  {
    std::ofstream file(SettingsPath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const float stored = ReadSettingsValue(SettingsPath());
  const StartupDecision decision = DecideStartup(stored);
  fuzz::Require(decision.ShowDialog == !(stored > 0),
                "the dialog comes up exactly when no usable value is stored");
  if (decision.ShowDialog) return 0;

  const float ratio = decision.Settings.ScreenRatio;
  CheckedRatioItem(ratio);
  for (const auto& [width, height] : {std::pair{1280, 1024}, std::pair{1920, 1080},
                                     std::pair{640, 200}}) {
    const MainLayout layout = ComputeLayout(width, height, ratio);
    PlaceSidePanel(layout, ToggleNoteBox(SidePanel{}));
    UseCanvas(PlaceSidePanel(layout, ToggleLibraryPane(SidePanel{})));
  }
  return 0;
}
