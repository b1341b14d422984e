// Connects the music frame (Combo1, Command7(0..3)), the Edit menu's video
// items (Mplyer, CloseMplyer) and the side-panel toggles to the media rules,
// with the desktop's music player, video screen and sound recorder. The
// pattern document calls the Pattern* functions when it opens, clears or
// starts a pattern.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "interaction/canvas_session.h"
#include "shell/media_session.h"
#include "platform/window_controls.h"
#include "shell/pattern_media.h"

namespace vz::platform {

class CommandTable;
class DesktopMusicPlayer;
class QtVideoScreen;
class SoundRecorderDialog;

// The controls by their design names; any of them may be missing.
struct MediaControls {
  QComboBox* MusicList = nullptr;                      // Combo1
  std::array<QAbstractButton*, 4> MusicButtons{};      // Command7(0..3)
  QAction* LoadVideo = nullptr;                        // Mplyer
  QAction* CloseVideo = nullptr;                       // CloseMplyer
  QWidget* Canvas = nullptr;                           // Picture1
  std::array<QAbstractButton*, 2> SidePanelToggles{};  // Command2(0..1)
  QAbstractButton* ClearButton = nullptr;              // Command10(10)
};

MediaControls MediaControlsOf(const WindowControls& window);

// The music library: the user's folder (made when missing) and the shipped one.
struct MediaFolders {
  std::string User;
  std::string Shipped;
};
MediaFolders DesktopMediaFolders(const std::string& programFolder);

class MediaWiring : public QObject {
  Q_OBJECT

 public:
  // Binds the music buttons and the video menu items as commands.
  MediaWiring(CanvasSession& session, MediaControls controls, CommandTable& commands,
              const MediaFolders& folders, Host& host, std::function<Script()> language,
              QWidget* window);
  ~MediaWiring() override;

  MediaSession& Media() { return media_; }
  DesktopMusicPlayer& Player() { return *player_; }
  QtVideoScreen& Screen() { return *screen_; }
  // Made on the first press of Command7(3).
  SoundRecorderDialog* Recorder() const { return recorder_; }

  // Start-up: the list read from the library, showing "None".
  void FillMusicList();

  // For the pattern document (see shell/pattern_media.h): a pattern or page
  // was opened; the canvas was cleared; a new pattern was started; the
  // courseware was closed.
  void PatternOpened(const std::string& musicName, const std::string& videoPath,
                     MediaOrigin origin);
  void PatternCleared();
  void NewPattern();
  void CourseClosed();

  // Command7(0..3) as a click does them.
  void MusicButton(int index);

 private:
  void Prepare();      // the list's text and the canvas's place into the rules
  void ShowChooser();  // the rules' list back onto Combo1
  void RecordSound();

  CanvasSession& session_;
  MediaControls controls_;
  std::function<Script()> language_;
  QWidget* window_;
  std::unique_ptr<DesktopMusicPlayer> player_;
  std::unique_ptr<QtVideoScreen> screen_;
  SoundRecorderDialog* recorder_ = nullptr;
  std::string userFolder_;
  MediaSession media_;
};

}  // namespace vz::platform
