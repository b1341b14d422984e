// The background music and the video clip of the pattern on the canvas, and
// the desktop pieces they are played with. The window owns one MediaSession;
// tests give it fakes for the player and the screen.
#pragma once

#include <string>
#include <vector>

#include "shell/layout.h"
#include "shell/music_library.h"
#include "texts/host.h"
#include "texts/text_tables.h"

namespace vz {

// Plays one sound file at a time until it ends, is stopped or another starts.
// Without a sound device nothing is heard, and that is not an error.
class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  // Starts the file, replacing whatever plays; false when it cannot be played.
  virtual bool Play(const std::string& path) = 0;
  // Stops and closes the file; nothing happens when nothing plays.
  virtual void Stop() = 0;
};

// The video player placed over the canvas, the canvas under it and the file
// chooser for clips.
class VideoScreen {
 public:
  virtual ~VideoScreen() = default;
  virtual void SetCanvasVisible(bool visible) = 0;
  // Enables the player, gives it the file, stretches the picture over `area`
  // (pixels of the window's client area), shows it and starts playing.
  virtual void ShowVideo(const std::string& path, const PixelRect& area) = 0;
  // Stops and hides the player, empties its file name and disables it.
  virtual void HideVideo() = 0;
  virtual void SetVideoWidth(int width) = 0;
  // A file-open dialog with the title and a "description|patterns" filter;
  // the chosen path, or empty when cancelled.
  virtual std::string ChooseVideoFile(const std::string& title, const std::string& filter) = 0;
};

// The music list Combo1.
struct MusicChooser {
  std::vector<std::string> Rows = {"None"};
  std::string Text = "None";  // what the box shows; may be a name that is no row
  int Selected = 0;           // the row on show, -1 when Text is no row
};

struct VideoClip {
  std::string VideoPath;  // the clip on show, empty when none
  bool VideoShown = false;
  PixelRect Area;  // where the player lies while shown
};

struct MediaSession {
  MusicChooser Chooser;
  VideoClip Video;
  MusicLibrary Library;
  PixelRect Canvas;  // the canvas in window pixels, kept current by the window
  Script Language = Script::Simplified;
  MusicPlayer* Player = nullptr;  // any of the three may be missing:
  VideoScreen* Screen = nullptr;  // the steps that need it are skipped
  Host* MessageHost = nullptr;
};

}  // namespace vz
