// The help texts the program asks for by name. A tool button's key travels
// with its tool; these are the rest: the greeting and the controls around
// the palette.
#pragma once

namespace vz {

enum HelpKey : int {
  kCurrentColourHelp = 18,         // the current-colour swatch Picture5(1)
  kFirstLibraryButtonHelp = 19,    // Command3(0..2): 19, 20, 21
  kRecordMusicHelp = 22,           // Command7(0)
  kListenMusicHelp = 23,           // Command7(1)
  kStopMusicHelp = 24,             // Command7(2)
  kColourPickButtonHelp = 29,      // Command9
  kSoundRecorderHelp = 36,         // Command7(3)
  kFirstAnimationButtonHelp = 37,  // Command6(0..4): 37..41
  kRecordingKeptHelp = 48,         // when a recording stops (why the canvas goes back)
  kGreetingHelp = 100,             // at start-up, after the caption pass and DelPatn
};

}  // namespace vz
