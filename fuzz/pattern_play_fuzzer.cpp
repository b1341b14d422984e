// A pattern file as `vzkit play` takes it: the drawing read from the file and
// its own action log played on it, so damaged figures, groups and links meet
// every tool the log names. The drawing left must still save. Only the first
// lines are played: each step redraws every figure, so a long log on a large
// drawing is slow by design, not stuck.
#include <cstdint>
#include <string>
#include <string_view>

#include "animation/animation.h"
#include "animation/playback.h"
#include "check.h"
#include "headless.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"

using namespace vz;

namespace {

constexpr int kMaxLines = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  Result<PatternBytes> read = DecodePattern(bytes);
  if (!read.Ok()) return 0;
  Drawing& drawing = read->Record;
  TakeMediaMarkers(drawing, "patterns");

  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  Animation animation;
  AdoptLoadedLog(session, animation, drawing, LogOrigin::OpenDialog);
  animation.RecordStartDrawing = drawing;
  session.CurrentDrawing = drawing;
  RedrawCanvas(session);
  PlayHeadless(session, animation, kMaxLines);

  Drawing played = session.CurrentDrawing;
  played.ActionLog.clear();
  const Result<std::string> file = EncodePattern(kPatternVersion, played);
  fuzz::Require(file.Ok(), "the drawing a pattern's log leaves saves", file.Error());
  return 0;
}
