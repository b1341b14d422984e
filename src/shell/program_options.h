// The program's own options, kept beside the settings file in a small text
// file of their own: RofScr.vzd keeps its four bytes, so an older copy of the
// program still reads it.
#pragma once

#include <optional>
#include <string>

#include "model/result.h"
#include "texts/voice.h"

namespace vz {

struct ProgramOptions {
  bool FractionLabels = false;  // an equal division also labels its parts "1/n"
  // Large controls as the teacher chose them; nothing until she has, so that
  // the screen's height decides (LargeControlsByDefault).
  std::optional<bool> LargeControls;
};

// options.txt in the folder of the settings file (SettingsFilePath); empty
// when that has no folder.
std::string ProgramOptionsPath(const std::string& settingsPath);

// The options in the file; the defaults for a missing file, and for each
// line that is missing or not understood.
ProgramOptions ReadProgramOptions(const std::string& path);

// Saves the options atomically, creating the folder when needed.
Status WriteProgramOptions(const std::string& path, const ProgramOptions& options);

// Writes the options; a failure is said as a settings file's is, and the
// program carries on with the options as chosen.
void StoreProgramOptions(const ProgramOptions& options, const std::string& path, const Voice& voice);

}  // namespace vz
