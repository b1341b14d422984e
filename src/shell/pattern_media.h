// What the pattern document does with the music and the video clip when a
// pattern (or a courseware page) opens, when the canvas is cleared or a new
// pattern started, and when a pattern with a clip is saved.
#pragma once

#include <string>

#include "model/result.h"
#include "shell/media_session.h"

namespace vz {

enum class MediaOrigin {
  OpenDialog,      // the clip replaces the canvas on screen
  CoursewarePage,  // the clip lies over the canvas, which stays shown
};

// After a pattern was read and made current: the clip before it is closed,
// the pattern's music starts (PlayBackgroundMusic with its MusicName) and its
// clip, when `videoPath` (from TakeMediaMarkers) names one, is shown over the
// canvas. A clip whose folder is missing gives message 23 and no clip.
void OpenPatternMedia(MediaSession& media, const std::string& musicName,
                      const std::string& videoPath, MediaOrigin origin);

// Clearing the canvas (the clear button, DelPatn, the settings dialog's OK):
// the clip is closed and the canvas shown. Music goes on.
void ClearPatternMedia(MediaSession& media);

// Closing a courseware: as clearing, and the list shows "None".
void CloseCourseMedia(MediaSession& media);

// OpenNew: as clearing, the list shows "None" and the music stops.
void NewPatternMedia(MediaSession& media);

// The folder part of a path: before its last "/" or "\\"; "" when none.
std::string FolderOf(const std::string& path);

// Saving: copies a clip (or picture) beside the pattern file unless it lies
// there already, letter case ignored. An older copy is replaced only once
// the new one is complete. Returns the system's error text, "" on success.
std::string CopyBesidePattern(const std::string& mediaPath, const std::string& patternPath);
// The same copy, its failure with the system's error number, so that the
// caller can say what went wrong in the user's words.
Status CopyBeside(const std::string& mediaPath, const std::string& patternPath);

// Saving a pattern: where the copy of its picture or clip goes, beside the
// pattern file. The file's own name there when that is the file itself, a
// copy with the same bytes or no file yet; otherwise another file of that
// name is there, which saving must not replace, and the copy takes the
// first free "name (2).ext", "name (3).ext" ...
std::string MediaCopyTarget(const std::string& mediaPath, const std::string& patternPath);

// Copies the picture or clip to MediaCopyTarget, unless it lies there
// already. The path it lies at beside the pattern, or the system's reason.
Result<std::string> CopyMediaBeside(const std::string& mediaPath, const std::string& patternPath);

}  // namespace vz
