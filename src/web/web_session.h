// The browser's window around the engine: it owns what the desktop window
// owns (the canvas session, the pattern document, the animation, the piece
// library and the courseware player) and plays every part the headless
// commands ask of a window, keeping what they show as plain values the page
// reads. Files live in the module's memory file system: the page writes the
// bytes it was given there and opens them by path, as the desktop opens its
// files, so there is one way in for every kind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "animation/animation.h"
#include "document/course_editor.h"
#include "document/course_player.h"
#include "document/document_desk.h"
#include "document/pattern_document.h"
#include "document/piece_library.h"
#include "interaction/canvas_session.h"
#include "interaction/touch_gestures.h"
#include "shell/shell_view.h"
#include "texts/host.h"
#include "web/pixel_surface.h"

namespace vz {

// What the page lends the session.
struct WebPageCalls {
  // A message box; an OK-only message may return at once.
  std::function<int(const std::string& text, int style, const std::string& title)> MessageBox;
  std::function<double()> Now;  // seconds, never running backwards
  // Where the page's files are written and saved: the module's memory file
  // system in the browser, a folder of their own in the tests.
  std::string Folder = "/files";
};

class WebSession final : private ShellView,
                         private DocumentDesk,
                         private LibraryWindow,
                         private CourseWindow,
                         private PlaybackClock,
                         private Host {
 public:
  WebSession(int canvasWidth, int canvasHeight, TextPainter* text, WebPageCalls page,
             Script script = Script::Simplified);
  WebSession(const WebSession&) = delete;
  WebSession& operator=(const WebSession&) = delete;

  // The canvas's pointer in its own pixels; button 1 left, 2 right; shift:
  // bit 1 Shift, bit 2 Ctrl.
  void Press(int button, int shift, float px, float py);
  void Move(int buttons, int shift, float px, float py);
  void Release(int button, int shift, float px, float py);
  void DoubleClick();
  void Key(int code);
  // Fingers on the canvas (pixels), fed to the gesture machine.
  void Touch(const std::vector<TouchPoint>& touching);
  // Time passes: a long press, a playback step, an auto-play page. True
  // when the canvas or the controls may show something new.
  bool Tick();

  void ToolButton(int slot);        // Command10(slot)
  void ToolHelp(int slot);          // a right press on it
  void ControlHelp(const std::string& designName);
  void PaletteColour(Color colour, int cellX, int cellY, int button);  // Picture5(0)
  void FillStyle(int index);        // Picture3(1..8)
  void LineStyle(int index);        // Picture4(1..6)
  void ListValue(int list, int row);  // 0 sides, 1 font size, 2 angle, 3 division
  void Undo();
  void Redo();
  void ClearCanvas();  // the clear button: the save question, then a blank pattern
  void MeasureMenu(int tool);
  void ToggleMeasureTable();  // ShowTable
  void MeasureRowClick(int row);  // Label4(row)
  void PickColour();  // Command9
  void AnimationButton(int index);  // Command6(0..4)
  void Speed(int value);
  void PageButton(int which);  // 0 next, 1 previous, 2 auto play
  void LibraryOpen(const std::string& path);
  void LibraryShow(int value);
  void LibraryFetch();
  void SetScript(Script script);
  void Resize(int canvasWidth, int canvasHeight);

  // Opens a file already in the memory file system by its extension;
  // false when it is no kind this page opens (nothing is changed then).
  bool OpenFile(const std::string& path);
  // The page files a courseware in the memory file system names, relative
  // to its folder, so the page can fetch them beside it before it opens.
  static std::vector<std::string> CoursePageFiles(const std::string& coursePath);
  // The pattern as a save writes it, or empty when the save failed (the
  // message said why).
  std::string SaveBytes();

  const PixelSurface& Canvas() const { return canvas_; }
  const PixelSurface& PiecePane() const { return pane_; }
  const CanvasSession& Session() const { return session_; }
  const Document& Doc() const { return doc_; }
  const CoursePlayer& Player() const { return player_; }
  const PieceLibrary& Library() const { return library_; }
  const AnimationButtons& Buttons() const { return animation_.Buttons; }
  const std::string& Title() const { return title_; }
  const std::string& Help() const { return help_; }
  std::string Note() const { return note_; }
  void SetNote(const std::string& text);  // the user typed in the note box
  const std::map<std::string, std::string>& Captions() const { return captions_; }
  const std::map<std::string, std::string>& Tooltips() const { return tooltips_; }
  // Counts the changes of captions and tooltips, so the page fetches them
  // only when they changed.
  int TextsRevision() const { return textsRevision_; }
  const std::string& PieceNumber() const { return pieceNumber_; }
  Script Language() const { return session_.Language; }

  // The session's lines of the test hook, as the desktop writes them, and
  // the page's own (library, courseware).
  std::vector<std::string> StateLines() const;

 private:
  // ShellView
  void SetCaption(ControlRef control, const std::string& text) override;
  void SetTooltip(ControlRef control, const std::string& text) override;
  void SetListRows(Control, const std::vector<std::string>&) override {}
  void ShowHelpText(const std::string& text) override { help_ = text; }
  void SetChecked(MenuItem, bool) override {}
  void RedrawCanvas() override;
  // DocumentDesk
  void SetCaption(const std::string& caption) override { title_ = caption; }
  std::string NoteText() const override { return note_; }
  void SetNoteText(const std::string& text) override { note_ = text; }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string& suggestedPath) override;
  void PatternMediaOpened(const std::string&, const std::string&) override {}
  void PatternMediaCleared() override {}
  void PatternMediaStarted() override {}
  std::string VideoPath() const override { return {}; }
  Result<RasterImage> DecodePicture(const std::string& path) override;
  // LibraryWindow
  DrawingSurface& Pane() override { return pane_; }
  void PaneDrawn() override {}
  void SetFrameCaption(const std::string& text) override;
  void SetPieceBar(int maximum, int value) override;
  void RevealPane() override {}
  std::string ChooseLibraryFile(const std::string&, const std::string&) override { return {}; }
  // CourseWindow
  double Now() const override { return page_.Now ? page_.Now() : 0; }
  void SetAutoTimer(bool running) override { autoTimer_ = running; }
  void PageControlsChanged() override {}
  void ClearHelpBox() override { help_.clear(); }
  void HideEditor() override {}
  // PlaybackClock
  void SetTimer(bool on) override { playbackTimer_ = on; }
  // Host
  int MessageBox(const std::string& text, int style, const std::string& title) override;

  CourseContext Context() { return CourseContext{player_, doc_, *this, nullptr}; }
  UnitPoint ToUnits(float px, float py) const;
  void RunGestures(const std::vector<GestureStep>& steps);

  WebPageCalls page_;
  PixelSurface canvas_;
  PixelSurface pane_;
  CanvasSession session_;
  Animation animation_;
  Document doc_;
  PieceLibrary library_;
  CoursePlayer player_;
  CourseEditor editor_;
  TouchGestures gestures_;
  int touchButtons_ = 0;
  bool playbackTimer_ = false;
  bool autoTimer_ = false;
  int pieceBarMaximum_ = 0;
  int pieceBarValue_ = 0;
  std::string pieceNumber_;
  std::string title_;
  std::string help_;
  std::string note_;
  std::map<std::string, std::string> captions_;
  std::map<std::string, std::string> tooltips_;
  int textsRevision_ = 0;
};

}  // namespace vz
