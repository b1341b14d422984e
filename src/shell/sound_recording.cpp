// Recorder texts and recording names.
#include "shell/sound_recording.h"

#include <algorithm>
#include <cstring>

#include "shell/music_library.h"

namespace vz {

namespace {

struct RecorderEntry {
  RecorderText Id;
  const char* Simplified;
  const char* Traditional;
};

// Found by Id with a linear search, so the row order does not matter; an Id with no row gives an
// empty text.
constexpr RecorderEntry kRecorderTexts[] = {
    {RecorderText::Title, "录音", "錄音"},
    {RecorderText::Record, "开始录音", "開始錄音"},
    {RecorderText::Stop, "停止", "停止"},
    {RecorderText::Save, "存入音乐库", "存入音樂庫"},
    {RecorderText::Close, "关闭", "關閉"},
    {RecorderText::NameLabel, "名称:", "名稱:"},
    {RecorderText::FormatLabel, "格式:", "格式:"},
    {RecorderText::Ready, "按「开始录音」, 对着麦克风说话或唱歌.", "按「開始錄音」, 對著麥克風說話或唱歌."},
    {RecorderText::Recording, "正在录音...", "正在錄音..."},
    {RecorderText::Recorded, "录好了. 输入名称, 再按「存入音乐库」.",
     "錄好了. 輸入名稱, 再按「存入音樂庫」."},
    {RecorderText::NoMicrophone, "找不到麦克风, 不能录音!", "找不到麥克風, 不能錄音!"},
    {RecorderText::Saved, "已存入音乐库: ", "已存入音樂庫: "},
    {RecorderText::SaveFailed, "不能储存录音: ", "不能儲存錄音: "},
    {RecorderText::DefaultName, "录音", "錄音"},
};

// File names stay well inside the 255 bytes a Linux file system allows.
constexpr std::size_t kMaxNameBytes = 120;

bool EndsWithIgnoringCase(const std::string& text, const std::string& tail) {
  // Only the text's tail is lowered, so the tail passed in must already be lower case.
  return text.size() >= tail.size() && AsciiLower(text.substr(text.size() - tail.size())) == tail;
}

// Cuts at a character boundary of UTF-8.
std::string CutUtf8(std::string text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // Steps back over continuation bytes, so the cut falls before a split character: cutting "aé"
  // (61 C3 A9) at 2 backs up to 1 and keeps "a".
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
  return text;
}

}  // namespace

const char* RecordingExtension(RecordingFormat format) {
  // Every format other than Ogg gets ".wav".
  return format == RecordingFormat::Ogg ? ".ogg" : ".wav";
}

std::string RecorderCaption(Script script, RecorderText text) {
  for (const RecorderEntry& entry : kRecorderTexts) {
    if (entry.Id == text) return script == Script::Traditional ? entry.Traditional : entry.Simplified;
  }
  return {};
}

std::string RecordingFileName(const std::string& typed, RecordingFormat format,
                              const std::vector<std::string>& taken, Script script) {
  std::string base;
  for (const char c : typed) {
    // Bytes 0 to 32 (control characters and space) and the path and device characters are dropped
    // one at a time. Bytes above 127 pass, so UTF-8 names keep their characters.
    if (static_cast<unsigned char>(c) <= 32 || std::strchr("/\\:*?\"<>|", c) != nullptr) continue;
    base += c;
  }
  // Each extension is tried once, in this order: "a.ogg.wav" loses ".wav" and then ".ogg", but
  // "a.wav.ogg" only loses ".ogg" and keeps ".wav".
  for (const char* extension : {".wav", ".ogg"}) {
    // Cutting 4 bytes works because both extensions are four bytes long.
    if (EndsWithIgnoringCase(base, extension)) base.resize(base.size() - 4);
  }
  // Dots are trimmed after the extension is removed, so "..wav" ends up empty and takes the
  // default name instead of forming a dot file.
  base.erase(0, base.find_first_not_of('.'));
  while (!base.empty() && base.back() == '.') base.pop_back();
  // The limit counts bytes, not characters; the UTF-8 cut keeps the name valid text.
  base = CutUtf8(base, kMaxNameBytes);
  if (base.empty()) base = RecorderCaption(script, RecorderText::DefaultName);

  const std::string extension = RecordingExtension(format);
  // Letter case is ignored, so "Song.wav" counts as taken when the list holds "song.WAV".
  const auto isTaken = [&](const std::string& name) {
    return std::any_of(taken.begin(), taken.end(), [&](const std::string& other) {
      return AsciiLower(other) == AsciiLower(name);
    });
  };
  std::string name = base + extension;
  // Numbers start at 2 and rise until a name is free: with "a.wav" and "a2.wav" taken, the result
  // is "a3.wav".
  for (int number = 2; isTaken(name); ++number) name = base + std::to_string(number) + extension;
  return name;
}

}  // namespace vz
