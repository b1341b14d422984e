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
#include "render/xor_outline.h"

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Result<PatternBytes> read = DecodePattern(bytes);
  if (!read.Ok()) {
    fuzz::Require(!read.Error().empty(), "a failed read says why");
    return 0;
  }
  const std::int16_t version = read->Version;
  Drawing& drawing = read->Record;

  const Result<std::string> written = EncodePattern(version, drawing);
  fuzz::Require(written.Ok(), "a record that reads also writes", written.Error());
  const Result<PatternBytes> reread = DecodePattern(*written);
  fuzz::Require(reread.Ok(), "a written record reads back", reread.Error());
  const Result<std::string> writtenAgain = EncodePattern(reread->Version, reread->Record);
  fuzz::Require(writtenAgain.Ok(), "a reread record writes", writtenAgain.Error());
  // Compared as bytes: a NaN coordinate never equals itself.
  fuzz::Require(*written == *writtenAgain && version == reread->Version,
                "writing what was read and reading it back changes nothing");

  Drawing page = drawing;
  TakeLegacyPageLog(page);
  MoveStrayLogToNote(drawing);
  TakeMediaMarkers(drawing, "patterns");

  fuzz::NullSurface surface(800, 600);
  const CanvasView view = StartView(1.0f, 800, 600);
  ApplyView(view, surface);
  RefreshAllLinks(drawing, [&surface](const Shape& before, const Shape& after) {
    XorOutline(surface, before, kXorPenColor);
    XorOutline(surface, after, kXorPenColor);
  });
  BackgroundGrid grid;
  grid.GridMode = kGridCartesian;
  PointerReadout readout;
  RedrawCanvas(surface, drawing, view, grid, readout);
  return 0;
}
