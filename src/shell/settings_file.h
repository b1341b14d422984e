// The four-byte settings file: the screen ratio, plus 10 when the interface
// speaks traditional Chinese. It lives in the user's configuration folder
// because an installed program's own folder is not writable.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/result.h"
#include "texts/text_tables.h"

namespace vz {

inline constexpr float kRatio5x4 = 1.25f;
inline constexpr float kRatio4x3 = 1.3333334f;
inline constexpr float kRatio16x9 = 1.7777778f;
inline constexpr float kRatio16x10 = 1.6f;

struct ScreenSettings {
  float ScreenRatio = kRatio5x4;
  Script Language = Script::Simplified;
};

// <config>/VZ_Kit/RofScr.vzd, with <config> = $XDG_CONFIG_HOME when it is an
// absolute path, else $HOME/.config. Empty when neither is usable.
std::string SettingsFilePath(const char* xdgConfigHome, const char* home);

// The stored float, or 0 for a missing, empty or short file, and for a value
// that is not a finite number (a damaged file must not drive the layout).
float ReadSettingsValue(const std::string& path);

// Saves the four bytes atomically (SaveFileAtomically), creating the folder
// when needed; a failure carries the system's error text.
Status WriteSettingsValue(const std::string& path, float value);

// Writes a file of the configuration folder atomically, making the folder
// first; the failure names the folder or the file.
Status SaveConfigurationFile(const std::string& path, std::string_view bytes);

float EncodeSettings(const ScreenSettings& settings);

// The settings a stored value stands for, or nothing when the user must
// choose (value 0 or below).
std::optional<ScreenSettings> DecodeSettings(float stored);

// Ratio chosen in the settings dialog: 0 = 5:4, 1 = 4:3, 2 = 16:9, 3 = 16:10.
float DialogRatio(int choice);

// The dialog's choice nearest to the screen's own shape, preselected so that
// accepting the dialog keeps circles round on that screen (5:4 for a screen
// of no size).
int NearestDialogChoice(int screenWidthPx, int screenHeightPx);

// The locale that names the language of messages, by the POSIX order:
// LC_ALL, else LC_MESSAGES, else LANG (null or empty ones are skipped).
std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);

// The script the settings dialog preselects for a locale as the environment
// names it ("zh_TW.UTF-8", "zh_HK", "zh-Hant"): traditional for Taiwan, Hong
// Kong and Macao and for a locale naming the traditional script, simplified
// for every other locale.
Script ScriptOfLocale(const std::string& locale);

}  // namespace vz
