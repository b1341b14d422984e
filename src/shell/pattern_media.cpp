// Music and video across the pattern's life.
#include "shell/pattern_media.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

#include "model/media_markers.h"
#include "shell/background_music.h"
#include "shell/video_clip.h"

namespace vz {

namespace {

constexpr int kPictureNotFoundMessage = 23;
// An opened pattern's clip lies this much inside the canvas's width and
// height, unlike a clip loaded from the menu.
constexpr int kOpenedVideoWidthInset = 1;
constexpr int kOpenedVideoHeightInset = 3;

bool IsFolder(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_directory(path.empty() ? "." : path, error);
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

void OpenPatternMedia(MediaSession& media, const std::string& musicName,
                      const std::string& videoPath, MediaOrigin origin) {
  // A page without a clip must not stay hidden behind the menu's clip.
  CloseVideo(media);
  PlayBackgroundMusic(media, musicName);
  if (videoPath.empty()) return;

  const std::string folder = FolderOf(videoPath);
  if (!IsFolder(folder)) {
    if (media.MessageHost != nullptr)
      ShowMessage(*media.MessageHost, media.Language, kPictureNotFoundMessage);
    return;
  }
  std::string path = FindFileIgnoringCase(folder.empty() ? "." : folder, FileNameOf(videoPath));
  if (path.empty()) path = videoPath;  // the player fails on it without a word

  media.Video.VideoPath = path;
  media.Video.Area = media.Canvas;
  media.Video.Area.Width -= kOpenedVideoWidthInset;
  media.Video.Area.Height -= kOpenedVideoHeightInset;
  if (media.Screen != nullptr) {
    if (origin == MediaOrigin::OpenDialog) media.Screen->SetCanvasVisible(false);
    media.Screen->ShowVideo(path, media.Video.Area);
  }
  media.Video.VideoShown = true;
}

void ClearPatternMedia(MediaSession& media) { CloseVideo(media); }

void CloseCourseMedia(MediaSession& media) {
  CloseVideo(media);
  PlayBackgroundMusic(media, "None");
}

void NewPatternMedia(MediaSession& media) {
  CloseVideo(media);
  PlayBackgroundMusic(media, "None");
  if (media.Player != nullptr) media.Player->Stop();
}

std::string CopyBesidePattern(const std::string& mediaPath, const std::string& patternPath) {
  namespace fs = std::filesystem;
  const std::string folder = FolderOf(patternPath);
  const std::string target = (folder.empty() ? std::string(".") : folder) + "/" + FileNameOf(mediaPath);
  if (AsciiLower(target) == AsciiLower(mediaPath)) return {};
  std::error_code error;
  if (fs::exists(target, error) && fs::equivalent(mediaPath, target, error)) return {};

  const std::string part = target + ".part" + std::to_string(::getpid());
  fs::copy_file(mediaPath, part, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(part, target, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return error.message();
  }
  return {};
}

}  // namespace vz
