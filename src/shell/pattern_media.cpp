// Music and video across the pattern's life.
#include "shell/pattern_media.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <unistd.h>

#include "model/media_markers.h"
#include "shell/background_music.h"
#include "shell/video_clip.h"
#include "texts/show_message.h"

namespace vz {

namespace {

// An opened pattern's clip lies this much inside the canvas's width and
// height, unlike a clip loaded from the menu.
constexpr int kOpenedVideoWidthInset = 1;
constexpr int kOpenedVideoHeightInset = 3;

// Whether the two files hold the same bytes.
bool SameBytes(const std::string& a, const std::string& b) {
  std::error_code error;
  if (std::filesystem::file_size(a, error) != std::filesystem::file_size(b, error) || error)
    return false;
  std::ifstream first(a, std::ios::binary);
  std::ifstream second(b, std::ios::binary);
  if (!first || !second) return false;
  char x[8192];
  char y[8192];
  while (first && second) {
    first.read(x, sizeof x);
    second.read(y, sizeof y);
    if (first.gcount() != second.gcount() || !std::equal(x, x + first.gcount(), y)) return false;
  }
  return first.eof() && second.eof();
}

// Copies `from` to `to` through a temporary file, so an older copy is
// replaced only once the new one is complete.
Status CopyFile(const std::string& from, const std::string& to) {
  namespace fs = std::filesystem;
  std::error_code error;
  const std::string part = to + ".part" + std::to_string(::getpid());
  fs::copy_file(from, part, fs::copy_options::overwrite_existing, error);
  if (!error) fs::rename(part, to, error);
  if (error) {
    std::error_code ignored;
    fs::remove(part, ignored);
    return Status::Failure(error.message(), StatusCode::kFailed, error.value());
  }
  return {};
}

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
  // A page with no clip ends here, with the music set and the video state left closed.
  if (videoPath.empty()) return;

  const std::string folder = FolderOf(videoPath);
  // An empty folder part means the current folder, so only a named folder that is missing gives
  // the message; the pattern then opens with its music but without a clip.
  if (!IsFolder(folder)) {
    ShowMessage({media.MessageHost, media.Language}, kPictureMissingMessage);
    return;
  }
  // The exact name is tried first and then the one letter-case variant, so a name stored as
  // "CLIP.AVI" still finds "clip.avi" in that folder.
  std::string path = FindFileIgnoringCase(folder.empty() ? "." : folder, FileNameOf(videoPath));
  if (path.empty()) path = videoPath;  // the player fails on it without a word

  media.Video.VideoPath = path;
  // The player's area is the canvas minus the insets: a 640 x 480 canvas gives a 639 x 477 clip at
  // the canvas's corner.
  media.Video.Area = media.Canvas;
  media.Video.Area.Width -= kOpenedVideoWidthInset;
  media.Video.Area.Height -= kOpenedVideoHeightInset;
  // Without a screen the clip is still recorded as shown, so the session state does not depend on
  // whether a player exists.
  if (media.Screen != nullptr) {
    // Only a clip from the open dialog hides the canvas; a courseware page's clip lies over a
    // canvas that stays visible.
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
  // Unlike CloseCourseMedia, this also stops the player after the list is set back to "None".
  CloseVideo(media);
  PlayBackgroundMusic(media, "None");
  if (media.Player != nullptr) media.Player->Stop();
}

std::string CopyBesidePattern(const std::string& mediaPath, const std::string& patternPath) {
  // Keeps only the Status's error text and drops the error number that CopyBeside carries.
  return CopyBeside(mediaPath, patternPath).Error();
}

Status CopyBeside(const std::string& mediaPath, const std::string& patternPath) {
  namespace fs = std::filesystem;
  const std::string folder = FolderOf(patternPath);
  // A pattern "/x/lesson" and a clip "/y/clip.avi" give "/x/clip.avi"; a pattern path with no
  // folder part gives "./clip.avi".
  const std::string target = (folder.empty() ? std::string(".") : folder) + "/" + FileNameOf(mediaPath);
  // Paths that match apart from ASCII letter case count as the same file, so nothing is copied
  // onto itself.
  if (AsciiLower(target) == AsciiLower(mediaPath)) return {};
  std::error_code error;
  // An existing target reached through another path, such as a link, to the same file is also left
  // alone; any other existing file at the target is replaced.
  if (fs::exists(target, error) && fs::equivalent(mediaPath, target, error)) return {};

  return CopyFile(mediaPath, target);
}

std::string MediaCopyTarget(const std::string& mediaPath, const std::string& patternPath) {
  namespace fs = std::filesystem;
  const std::string folder = FolderOf(patternPath);
  const std::string base = (folder.empty() ? std::string(".") : folder) + "/";
  const std::string name = FileNameOf(mediaPath);
  // "clip.avi" splits into "clip" and ".avi"; a name like ".avi" whose only dot is its first
  // character keeps the whole name as its stem and gets no extension.
  const std::size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string extension = stem.size() == name.size() ? std::string() : name.substr(dot);
  std::string target = base + name;
  // Ten thousand namesakes is beyond any folder of lessons; the bound only
  // keeps the search finite.
  for (int n = 2; n < 10000; ++n) {
    std::error_code error;
    if (AsciiLower(target) == AsciiLower(mediaPath) || !fs::exists(target, error) ||
        fs::equivalent(mediaPath, target, error) || SameBytes(mediaPath, target))
      return target;
    target = base + stem + " (" + std::to_string(n) + ")" + extension;
  }
  return target;
}

Result<std::string> CopyMediaBeside(const std::string& mediaPath, const std::string& patternPath) {
  namespace fs = std::filesystem;
  const std::string target = MediaCopyTarget(mediaPath, patternPath);
  std::error_code error;
  // The same checks as MediaCopyTarget decide whether a copy is needed at all, since that function
  // may return a name that is already in use by this very file.
  if (AsciiLower(target) == AsciiLower(mediaPath) ||
      (fs::exists(target, error) && fs::equivalent(mediaPath, target, error)))
    return target;
  // A byte-identical copy left by an earlier save is reused rather than written again.
  if (fs::exists(target, error) && SameBytes(mediaPath, target)) return target;
  // A failed copy's Status becomes the Result's error, and the temporary file has already been
  // removed by CopyFile.
  if (Status copied = CopyFile(mediaPath, target); !copied.Ok()) return copied;
  return target;
}

}  // namespace vz
