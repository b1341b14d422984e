// The music frame: the music list Combo1 and the buttons Command7(0..3), and
// the music a pattern starts when it opens.
#pragma once

#include <string>

#include "model/drawing.h"
#include "shell/media_session.h"

namespace vz {

// Refills the list from the library and shows "None".
void FillMusicList(MediaSession& media);

// A pattern's or the list's music name as the player takes it: blanks and
// control characters removed, ".mid" added to a name without an extension,
// and empty for no music ("", "none" in any case).
std::string CleanMusicName(const std::string& name);

// Shows the name in the list and plays the library file it names. No music
// shows "None" and leaves what plays alone; a file that is missing or does
// not play stops the music before it and says nothing.
void PlayBackgroundMusic(MediaSession& media, const std::string& name);

// The list's text, trimmed and in lower case: the name the buttons use.
std::string ChosenMusicName(const MusicChooser& chooser);

// Command7(0): the pattern keeps the chosen name. Not a change to save.
void StoreMusicInPattern(const MediaSession& media, Drawing& drawing);

// Command7(1): plays the chosen music, or the pattern's own while the list
// shows "None".
void ListenMusic(MediaSession& media, const Drawing& drawing);

// Command7(2): stops the music and reads the library again, so files added
// meanwhile appear, keeping the row that was chosen.
void StopMusic(MediaSession& media);

// A recording was saved into the user's folder: the list is read again and
// shows it, ready to be listened to or stored. The music plays on.
void ShowRecordedMusic(MediaSession& media, const std::string& fileName);

}  // namespace vz
