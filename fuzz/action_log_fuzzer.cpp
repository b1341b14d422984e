// An action log as a pattern file stores it (code-page bytes), played to the
// end on a small drawing through the real player and canvas handlers, as
// `vzkit play` does. Whatever the log does, the drawing it leaves must still
// be one that saves.
#include <cstdint>
#include <string>
#include <string_view>

#include "animation/animation.h"
#include "animation/playback.h"
#include "check.h"
#include "headless.h"
#include "model/pattern_file.h"

using namespace vz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const TextCodec codec{CodePage{}};
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  fuzz::HeadlessCanvas canvas;
  CanvasSession& session = canvas.Session;
  Drawing loaded = fuzz::SmallDrawing();
  loaded.ActionLog = codec.Decode(bytes);
  Animation animation;
  AdoptLoadedLog(session, animation, loaded, LogOrigin::OpenDialog);
  animation.RecordStartDrawing = loaded;
  session.CurrentDrawing = loaded;
  PlayHeadless(session, animation, -1);

  Drawing played = session.CurrentDrawing;
  played.ActionLog.clear();
  std::string file;
  std::string error;
  fuzz::Require(EncodePattern(kPatternVersion, played, CodePage{}, file, error),
                "the drawing a log leaves saves", error);
  fuzz::Require(EncodePattern(kPatternVersion, DrawingToSave(session, animation), CodePage{}, file,
                              error),
                "the pattern with its log saves", error);
  return 0;
}
