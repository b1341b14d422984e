// Reading and writing the settings file.
#include "shell/settings_file.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <vector>

#include "model/byte_io.h"
#include "model/file_io.h"

namespace vz {

namespace {

// The file is little-endian whatever the machine.
std::uint32_t LoadLittleEndian(const unsigned char* bytes) {
  // Byte 0 is the lowest, so the bytes 01 00 00 00 give 1 on any machine.
  return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
         std::uint32_t(bytes[3]) << 24;
}

}  // namespace

std::string SettingsFilePath(const char* xdgConfigHome, const char* home) {
  std::filesystem::path folder;
  // A relative $XDG_CONFIG_HOME is treated as unset and falls back to $HOME/.config.
  if (xdgConfigHome != nullptr && xdgConfigHome[0] == '/') {
    folder = xdgConfigHome;
  } else if (home != nullptr && home[0] != '\0') {
    folder = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return (folder / "VZ_Kit" / "RofScr.vzd").string();
}

float ReadSettingsValue(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char bytes[4];
  // Fewer than four bytes fail the read, so a short file reads as 0, just as a missing one does.
  if (!file || !file.read(reinterpret_cast<char*>(bytes), sizeof bytes)) return 0;
  const float value = FloatOfBits(LoadLittleEndian(bytes));
  // NaN and infinities become 0, which DecodeSettings turns into asking the user.
  return std::isfinite(value) ? value : 0;
}

Status SaveConfigurationFile(const std::string& path, std::string_view bytes) {
  namespace fs = std::filesystem;
  if (path.empty()) return Status::Failure("no configuration folder ($HOME is not set)");
  std::error_code error;
  const fs::path target(path);
  // create_directories sets no error for a folder that already exists, so only a real failure
  // stops the save.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
  if (error)
    return Status::Failure(target.parent_path().string() + ": " + error.message(),
                           StatusCode::kFailed, error.value());
  return SaveFileAtomically(path, bytes);
}

Status WriteSettingsValue(const std::string& path, float value) {
  // Bytes go out lowest first, matching LoadLittleEndian, so a value written here reads back the
  // same.
  const std::uint32_t bits = FloatBits(value);
  const char bytes[4] = {char(bits & 0xFF), char(bits >> 8 & 0xFF), char(bits >> 16 & 0xFF),
                         char(bits >> 24 & 0xFF)};
  return SaveConfigurationFile(path, std::string_view(bytes, sizeof bytes));
}

// Traditional adds 10: 16:9, about 1.7778, is stored as about 11.7778. Every dialog ratio is below
// 10, so the two ranges never overlap.
float EncodeSettings(const ScreenSettings& settings) {
  return settings.Language == Script::Traditional ? settings.ScreenRatio + 10
                                                  : settings.ScreenRatio;
}

std::optional<ScreenSettings> DecodeSettings(float stored) {
  // The negated test also catches NaN, which compares false with everything.
  if (!(stored > 0)) return std::nullopt;
  ScreenSettings settings;
  // Above 10 means traditional: 11.6 decodes to 16:10 traditional, and 1.6 to 16:10 simplified.
  // Exactly 10 stays simplified with ratio 10.
  if (stored > 10) {
    settings.ScreenRatio = stored - 10;
    settings.Language = Script::Traditional;
  } else {
    settings.ScreenRatio = stored;
    settings.Language = Script::Simplified;
  }
  return settings;
}

// Any choice other than 1 to 3, negative ones included, gives 5:4.
float DialogRatio(int choice) {
  switch (choice) {
    case 3:
      return kRatio16x10;
    case 2:
      return kRatio16x9;
    case 1:
      return kRatio4x3;
    default:
      return kRatio5x4;
  }
}

int NearestDialogChoice(int screenWidthPx, int screenHeightPx) {
  if (screenWidthPx <= 0 || screenHeightPx <= 0) return 0;
  // A 1920×1080 screen has shape 1.7778, nearest to 16:9 (choice 2); 1280×1024 gives 1.25, so
  // choice 0.
  const double shape = double(screenWidthPx) / screenHeightPx;
  int nearest = 0;
  // Strict less-than keeps the earlier choice on a tie.
  for (int choice = 1; choice < 4; ++choice)
    if (std::fabs(DialogRatio(choice) - shape) < std::fabs(DialogRatio(nearest) - shape))
      nearest = choice;
  return nearest;
}

std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* name : {lcAll, lcMessages, lang})
    if (name != nullptr && *name != '\0') return name;
  return {};
}

Script ScriptOfLocale(const std::string& locale) {
  // "zh_TW.UTF-8@euro" → "zh_tw"; "zh-Hant-HK" → "zh_hant_hk".
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  // Lowers the name and turns dashes into underscores, so both spellings split the same way.
  for (char& c : name) c = c == '-' ? '_' : char(std::tolower(static_cast<unsigned char>(c)));
  // Anything not starting with "zh_", a bare "zh" included, is simplified.
  if (name.rfind("zh_", 0) != 0) return Script::Simplified;
  std::vector<std::string> parts;
  // Splits what follows "zh_" at each underscore: "zh_hant_hk" gives "hant" and "hk". A name
  // ending in '_' yields a final empty part.
  for (std::size_t at = 3, end; at <= name.size(); at = end + 1) {
    end = std::min(name.find('_', at), name.size());
    parts.push_back(name.substr(at, end - at));
  }
  // Parts are checked in order and the first telling one decides: "zh_hans_hk" is simplified,
  // while "zh_hk_hans" is traditional.
  for (const std::string& part : parts) {
    if (part == "hans") return Script::Simplified;
    if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return Script::Traditional;
  }
  return Script::Simplified;
}

}  // namespace vz
