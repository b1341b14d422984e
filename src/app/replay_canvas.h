// A canvas of its own for the commands that draw or play a pattern headless:
// a surface, a session started as the window starts one, and the player, so
// that every replayed line runs through the window's own handlers.
#pragma once

#include <string>

#include "animation/animation.h"
#include "interaction/canvas_session.h"
#include "model/drawing.h"
#include "platform/qt_surface.h"
#include "render/export_frame.h"

namespace vz::app {

// The pattern's background picture, decoded, and where the file put it.
struct LoadedPicture {
  RasterImage Image;
  std::string Path;
  Segment Placement;
};

class ReplayCanvas {
 public:
  // Draws the frame's view onto a surface of the frame's size.
  ReplayCanvas(const ExportFrame& frame, Host& host, Script script = Script::Simplified);
  ReplayCanvas(const ReplayCanvas&) = delete;
  ReplayCanvas& operator=(const ReplayCanvas&) = delete;

  // The canvas as opening the pattern leaves it: the log taken (by the rules
  // of `origin`), the drawing current and the recording's start, the picture
  // at its stored place. A picture stored without a place is fitted to
  // `canvas`, the view of the window's canvas, whatever the frame shows.
  void Open(Drawing drawing, LogOrigin origin, const LoadedPicture* picture,
            const CanvasView& canvas);

  // Plays the whole log, or its first `maxLines` lines (-1: all), from the
  // recording's start; `afterStep` sees the canvas redrawn after each line
  // (PlayHeadless).
  void Play(int maxLines, const std::function<void(int line)>& afterStep = {});

  QtSurface Surface;
  CanvasSession Session;
  Animation Player;
};

}  // namespace vz::app
