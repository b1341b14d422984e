// The program's own sound recorder (Command7(3)): its texts in both scripts
// and the name a recording is saved under in the user's music folder.
#pragma once

#include <string>
#include <vector>

#include "texts/text_tables.h"

namespace vz {

enum class RecordingFormat { Wav, Ogg };

// ".wav" or ".ogg".
const char* RecordingExtension(RecordingFormat format);

enum class RecorderText {
  Title,
  Record,
  Stop,
  Save,
  Close,
  NameLabel,
  FormatLabel,
  Ready,
  Recording,
  Recorded,
  NoMicrophone,
  Saved,
  SaveFailed,
  DefaultName,
};

std::string RecorderCaption(Script script, RecorderText text);

// The file name a recording is saved under. The typed name loses what the
// music list cannot play back or a file system refuses: blanks and control
// characters (the list's name rule removes them), path and device
// characters, leading dots and an extension of its own. An empty name
// becomes the script's default name. A name that is already in `taken`
// (letter case ignored, as the lookup ignores it) gets a number.
std::string RecordingFileName(const std::string& typed, RecordingFormat format,
                              const std::vector<std::string>& taken, Script script);

}  // namespace vz
