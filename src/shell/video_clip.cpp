// Showing and closing the video clip.
#include "shell/video_clip.h"

#include "texts/ui_string_numbers.h"

namespace vz {

namespace {

// The player leaves the canvas's right edge free by these few pixels.
constexpr int kLoadedVideoWidthInset = 3;

}  // namespace

// The part before "|" is the text the open dialog shows, and the part after lists the patterns,
// separated by ";".
const std::string& VideoFileFilter() {
  static const std::string filter =
      "*.avi,*.mpg,*.mpeg,*.wmv,*mp4|*.mpg;*.mpeg;*.avi;*.wmv;*.mp4";
  return filter;
}

void LoadVideo(MediaSession& media) {
  if (media.Screen == nullptr) return;
  const std::string path =
      media.Screen->ChooseVideoFile(UiText(media.Language, kOpenVideoTitle), VideoFileFilter());
  // An empty path means the chooser was cancelled, and it returns before any state or the canvas
  // changes.
  if (path.empty()) return;
  media.Video.VideoPath = path;
  media.Screen->SetCanvasVisible(false);
  // The clip takes the canvas's last stored rectangle (kept current by FollowCanvas), with only
  // the width narrowed. A canvas 800 wide gives a clip 797 wide.
  media.Video.Area = media.Canvas;
  media.Video.Area.Width = media.Canvas.Width - kLoadedVideoWidthInset;
  media.Screen->ShowVideo(path, media.Video.Area);
  media.Video.VideoShown = true;
}

void CloseVideo(MediaSession& media) {
  // The session state is cleared even without a screen, so VideoShown and VideoPath never outlive
  // a close.
  if (media.Screen != nullptr) {
    media.Screen->SetCanvasVisible(true);
    media.Screen->HideVideo();
  }
  media.Video.VideoPath.clear();
  media.Video.VideoShown = false;
}

void FollowCanvas(MediaSession& media, const PixelRect& canvas) {
  // The canvas is stored even when no clip is on show, so a later LoadVideo starts from the
  // current rectangle. Only the width follows: a canvas widened to 1000 gives a clip 997 wide.
  media.Canvas = canvas;
  if (!media.Video.VideoShown) return;
  media.Video.Area.Width = canvas.Width - kLoadedVideoWidthInset;
  if (media.Screen != nullptr) media.Screen->SetVideoWidth(media.Video.Area.Width);
}

}  // namespace vz
