// What the pattern document asks of the window around it beyond message
// boxes: the caption, the note box, the save-file dialog, the music and clip
// of the pattern, and decoding pictures. The window implements it with Qt;
// tests with a recorder.
#pragma once

#include <optional>
#include <string>

#include "model/result.h"
#include "render/drawing_surface.h"

namespace vz {

class DocumentDesk {
 public:
  virtual ~DocumentDesk() = default;

  virtual void SetCaption(const std::string& caption) = 0;

  // The note box Text2. Setting it is the program's own change, which never
  // marks the pattern changed; only the user's typing does.
  virtual std::string NoteText() const = 0;
  virtual void SetNoteText(const std::string& text) = 0;

  // A save-file dialog starting at `suggestedPath`, with a "description|
  // patterns" filter; the chosen path, or nothing when cancelled.
  virtual std::optional<std::string> ChooseSaveFile(const std::string& title,
                                                    const std::string& filter,
                                                    const std::string& suggestedPath) = 0;

  // The music and clip rules (shell/pattern_media.h) on the window's media:
  // a pattern was opened; the canvas was cleared; a new pattern was started.
  virtual void PatternMediaOpened(const std::string& musicName, const std::string& videoPath) = 0;
  virtual void PatternMediaCleared() = 0;
  virtual void PatternMediaStarted() = 0;
  // The clip on show over the canvas; empty when none.
  virtual std::string VideoPath() const = 0;

  // The picture in the file, decoded. A failure means the file is no
  // picture this program can read (its reason in words).
  virtual Result<RasterImage> DecodePicture(const std::string& path) = 0;

  // The palettes, lists, menus and measurement table follow the session.
  virtual void SessionChanged() {}
};

}  // namespace vz
