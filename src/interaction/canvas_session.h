// Everything the canvas tools work on, owned by the main window and passed
// explicitly to every handler: the drawing, its undo history, the tool state,
// the palettes, the view and the outward calls into the rest of the program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "geometry/link_update.h"
#include "geometry/measure_table.h"
#include "geometry/measure_texts.h"
#include "interaction/background_picture.h"
#include "interaction/canvas_state.h"
#include "interaction/group_frame.h"
#include "interaction/palettes.h"
#include "interaction/parameter_lists.h"
#include "interaction/text_editor_box.h"
#include "model/drawing.h"
#include "model/history.h"
#include "model/picture_placement.h"
#include "render/canvas_view.h"
#include "render/grid.h"
#include "texts/host.h"
#include "texts/text_tables.h"
#include "texts/voice.h"

namespace vz {

class DrawingSurface;

inline constexpr std::int16_t kAnimationIdle = 0;
inline constexpr std::int16_t kAnimationRecording = 1;
inline constexpr std::int16_t kAnimationPaused = 2;
inline constexpr std::int16_t kAnimationPlaying = 3;

// Calls into parts of the program the tools do not own. Any of them may be
// empty; the step is then skipped, as a handler skips a failed step.
struct CanvasHooks {
  std::function<void()> Redrawn;               // after each full redraw of the canvas
  std::function<void(int number)> ShowHelp;    // help box text n
  std::function<void()> CopyGroupToClipboard;  // the temporary group as a picture
  std::function<void()> MenusChanged;          // Undo/Redo enabling changed
  std::function<void()> NewPattern;            // the clear button: save prompt, then a blank canvas
  // A text commit while playing hands the pacing back to the playback timer;
  // one while idle stops it.
  std::function<void(bool on)> PlaybackTimer;
  std::function<void()> EditorChanged;  // the text box was shown, moved or hidden
  std::function<std::string()> ClipboardText;  // what a paste into the text box inserts
  std::function<void()> ViewZoomed;  // a zoom command moved the window: the scroll bars follow
};

// The player drives its own copies of the canvas handlers; while one runs,
// the tools read the recorded value instead of the lists, and build some
// figures the way the player always has.
struct ReplayContext {
  bool Active = false;
  float Value = 0;  // the value field of the last press line that had one
  std::int16_t RoundedValue = 0;
};

struct CanvasSession {
  Drawing CurrentDrawing = MakeBlankDrawing();
  Drawing BlankDrawing = MakeBlankDrawing();
  History UndoHistory;
  CanvasState State;
  PaletteState Palette;
  ParameterLists Lists;
  CanvasView View;
  BackgroundGrid Grid;
  PropagationContext Links;  // emptied at every pointer move; use LinkPropagation
  Segment PicturePlacement;  // see model/picture_placement.h
  CanvasPicture Picture;     // the picture buffer behind the figures
  MeasureTable Measurements;
  MeasureTexts MeasureStrings;
  bool MeasureTableShown = false;
  std::int16_t AnimationState = kAnimationIdle;
  std::string ActionLog;  // appended to while recording
  ReplayContext Replay;
  TextEditorBox Editor;
  GroupFrame TemporaryGroupFrame;
  // The designated object's grey highlight is on the canvas; a full redraw
  // takes it off.
  bool DesignationShown = false;
  bool Modified = false;
  bool FinePrecision = false;  // the Presdn menu item's check mark
  bool FractionLabels = false;  // FracLabel's check mark, kept in the program's options
  PointerReadout Readout;      // Label1(0), Label1(1)
  Script Language = Script::Simplified;
  Color XorColor = kXorPenColor;
  DrawingSurface* Surface = nullptr;
  Host* MessageHost = nullptr;
  CanvasHooks Hooks;
};

// Start-up: blank drawing, one-entry history, palette and lists at their
// start values, tool 0.
void StartSession(CanvasSession& session);

void RedrawCanvas(CanvasSession& session);

// The host and script the session's messages speak with.
inline Voice VoiceOf(const CanvasSession& session) { return {session.MessageHost, session.Language}; }

// The session's link propagation, bound to erase and redraw each dependent's
// outline in XOR on the session's canvas as it follows. Bound afresh at every
// use, so a copied session never draws on another's canvas. Nothing is drawn
// while the animation is paused or playing (the canvas is redrawn in full
// then) or for invisible shapes.
PropagationContext& LinkPropagation(CanvasSession& session);
bool IsRecording(const CanvasSession& session);
void AppendLogLine(CanvasSession& session, const std::string& line);

// The Edit menu's Undo and Redo, and clearing the canvas for a new pattern.
// A step through the history marks the pattern changed: the canvas no longer
// shows what was saved.
void UndoCommand(CanvasSession& session);
void RedoCommand(CanvasSession& session);
void ClearCanvasCommand(CanvasSession& session);

// Takes the grey highlight off the canvas once nothing is designated any
// more (a reset ended the designation), unless a drag is under way.
void ClearEndedDesignation(CanvasSession& session);

// After a completed change: the newest snapshot, with the menus told.
void TakeSnapshot(CanvasSession& session);

}  // namespace vz
