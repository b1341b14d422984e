// Pattern files as they come from disk: the reader, then what opening a
// pattern does with what it read (the legacy log rules, the media markers,
// the linked shapes and one full redraw). A record that reads must also write
// and read back to the same bytes, or saving it again would change the file.
#include <cstdint>
#include <string>
#include <string_view>

#include "check.h"
#include "geometry/link_update.h"
#include "headless.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "render/renderer.h"

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::int16_t version = 0;
  Drawing drawing;
  std::string error;
  if (!DecodePattern(bytes, CodePage{}, version, drawing, error)) {
    fuzz::Require(!error.empty(), "a failed read says why");
    return 0;
  }

  std::string written;
  fuzz::Require(EncodePattern(version, drawing, CodePage{}, written, error),
                "a record that reads also writes", error);
  Drawing reread;
  std::int16_t versionAgain = 0;
  fuzz::Require(DecodePattern(written, CodePage{}, versionAgain, reread, error),
                "a written record reads back", error);
  std::string writtenAgain;
  fuzz::Require(EncodePattern(versionAgain, reread, CodePage{}, writtenAgain, error),
                "a reread record writes", error);
  // Compared as bytes: a NaN coordinate never equals itself.
  fuzz::Require(written == writtenAgain && version == versionAgain,
                "writing what was read and reading it back changes nothing");

  Drawing page = drawing;
  TakeLegacyPageLog(page);
  MoveStrayLogToNote(drawing);
  TakeMediaMarkers(drawing, "patterns");

  fuzz::NullSurface surface(800, 600);
  const CanvasView view = StartView(1.0f, 800, 600);
  ApplyView(view, surface);
  RefreshAllLinks(drawing, &surface);
  BackgroundGrid grid;
  grid.GridMode = 1;
  PointerReadout readout;
  RedrawCanvas(surface, drawing, view, grid, readout);
  return 0;
}
