// Music names, the music list and the player.
#include "shell/background_music.h"

namespace vz {

namespace {

// Case-insensitive search: returns the first matching row index, or -1 when no row matches.
int RowOf(const MusicChooser& chooser, const std::string& name) {
  const std::string wanted = AsciiLower(name);
  for (int i = 0; i < static_cast<int>(chooser.Rows.size()); ++i) {
    if (AsciiLower(chooser.Rows[i]) == wanted) return i;
  }
  return -1;
}

// row must index an existing entry of Rows, since Text is read from it directly.
void ShowRow(MusicChooser& chooser, int row) {
  chooser.Selected = row;
  chooser.Text = chooser.Rows[row];
}

// Strips spaces and tabs from both ends; a string of only blanks gives empty.
std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

void FillMusicList(MediaSession& media) {
  media.Chooser.Rows = MusicLibraryRows(media.Library);
  ShowRow(media.Chooser, 0);
}

// Drops every byte at or below 32 (space and control characters) while keeping bytes above 127;
// for example " Song 1 " becomes "Song1", then "Song1.mid".
std::string CleanMusicName(const std::string& name) {
  std::string clean;
  for (const char c : name) {
    if (static_cast<unsigned char>(c) > 32) clean += c;
  }
  // The "none" test runs after blanks are removed, so " N one " also means no music.
  if (clean.empty() || AsciiLower(clean) == "none") return {};
  if (clean.find('.') == std::string::npos) clean += ".mid";
  return clean;
}

void PlayBackgroundMusic(MediaSession& media, const std::string& name) {
  const std::string clean = CleanMusicName(name);
  if (clean.empty()) {
    ShowRow(media.Chooser, 0);
    return;
  }
  // A row that differs only in letter case is the same file to the lookup.
  media.Chooser.Selected = RowOf(media.Chooser, clean);
  media.Chooser.Text = media.Chooser.Selected >= 0 ? media.Chooser.Rows[media.Chooser.Selected] : clean;
  // Without a player only the list's display changes.
  if (media.Player == nullptr) return;
  const std::string path = FindMusicFile(media.Library, clean);
  // Handing the player a missing file stopped the music before it, too.
  if (path.empty() || !media.Player->Play(path)) media.Player->Stop();
}

std::string ChosenMusicName(const MusicChooser& chooser) {
  return AsciiLower(Trimmed(chooser.Text));
}

void StoreMusicInPattern(const MediaSession& media, Drawing& drawing) {
  drawing.MusicName = ChosenMusicName(media.Chooser);
}

void ListenMusic(MediaSession& media, const Drawing& drawing) {
  std::string name = ChosenMusicName(media.Chooser);
  // Only the lowered, trimmed text "none" falls back to the pattern's name, which
  // PlayBackgroundMusic then cleans like any other.
  if (name == "none" && !drawing.MusicName.empty()) name = drawing.MusicName;
  PlayBackgroundMusic(media, name);
}

void StopMusic(MediaSession& media) {
  if (media.Player != nullptr) media.Player->Stop();
  // A copy, because Rows is replaced next and the old selection and text are still needed.
  const MusicChooser before = media.Chooser;
  media.Chooser.Rows = MusicLibraryRows(media.Library);
  int row = before.Selected;
  // A name that was no row may have become one: its file was added meanwhile.
  if (row < 0) row = RowOf(media.Chooser, before.Text);
  // A row beyond the refreshed list, or a name still not found, falls back to row 0.
  ShowRow(media.Chooser, row >= 0 && row < static_cast<int>(media.Chooser.Rows.size()) ? row : 0);
}

void ShowRecordedMusic(MediaSession& media, const std::string& fileName) {
  media.Chooser.Rows = MusicLibraryRows(media.Library);
  const int row = RowOf(media.Chooser, fileName);
  if (row >= 0) {
    ShowRow(media.Chooser, row);
  } else {
    media.Chooser.Text = fileName;
    media.Chooser.Selected = -1;
  }
}

}  // namespace vz
