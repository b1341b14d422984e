// The piece library open in the window: the Edit menu's Open_Plg and
// ClosePlg, and the library pane Frame5 with the piece picture Picture2, the
// piece bar HScroll1 and the buttons Command3(0) fetch, (1) store and
// (2) delete. The file is read or written within each command and closed
// again; every change writes a whole new file beside the old one and
// renames it over, so a failure never leaves half a library.
#pragma once

#include <string>

#include "interaction/canvas_session.h"
#include "model/drawing.h"
#include "model/piece_library_file.h"

namespace vz {

class DrawingSurface;

struct PieceLibrary {
  std::string LibraryPath;  // empty: none open
  LibraryScan Scan;         // PieceCount and PieceOffsets
  int CurrentPiece = 0;     // the piece in the pane, 1-based; 0 = none
  Drawing LibraryPiece = MakeBlankDrawing();
};

inline int PieceCount(const PieceLibrary& library) { return library.Scan.PieceCount(); }

// What the library asks of the window.
class LibraryWindow {
 public:
  virtual ~LibraryWindow() = default;
  // Picture2, in the canvas's coordinates; PaneDrawn() after each drawing.
  virtual DrawingSurface& Pane() = 0;
  virtual void PaneDrawn() = 0;
  virtual void SetFrameCaption(const std::string& text) = 0;  // Frame5
  // HScroll1, set without running ShowPiece.
  virtual void SetPieceBar(int maximum, int value) = 0;
  // The side panel shows the pane (Command2(1) when the note box is on top).
  virtual void RevealPane() = 0;
  // A file to open or create; empty when the user cancelled.
  virtual std::string ChooseLibraryFile(const std::string& title, const std::string& filter) = 0;
};

// Open_Plg: the pane comes into view, the user picks a file, and it opens.
void OpenLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window);
// Opens the file: a name that does not exist yet makes a new, empty library.
// A file whose first entry cannot be read is not opened.
void OpenLibraryFile(PieceLibrary& library, CanvasSession& session, LibraryWindow& window,
                     const std::string& path);
// A library named from outside (the command line): unlike a name chosen in
// Open_Plg's dialog it makes no new file; a missing or unreadable one is
// said by its path (messages 48, 49) and nothing opens.
void OpenNamedLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window,
                      const std::string& path);
// Finds the pieces of the open library; says so when it has none.
void ScanLibrary(PieceLibrary& library, CanvasSession& session);
// Piece k of the open library, or an empty drawing after the message.
Drawing ReadPiece(PieceLibrary& library, CanvasSession& session, int k);
// HScroll1 moved to `value`: piece value + 1 in the pane.
void ShowPiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window, int value);
// Command3(0): the pane's piece joins the canvas with fresh ids, where it
// was drawn when stored: an undo step and a change to save.
void FetchPiece(PieceLibrary& library, CanvasSession& session);
// Command3(1): the designated shape, label or group, or the temporary group,
// becomes the library's new last piece.
void StorePiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window);
// Command3(2): after the question, the piece in the pane leaves the library.
void DeletePiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window);
// ClosePlg.
void CloseLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window);

// What the pane shows beside its title: the number of the piece the bar
// shows and how many there are ("2 / 5"), "0 / 0" for a library without
// pieces, and nothing while none is open.
std::string PieceNumberText(const PieceLibrary& library, int barValue);

// The piece the selection makes: the designated shape or else label alone,
// the temporary group's members, or the designated group's members and the
// group itself; empty when the selection names nothing.
Drawing BuildPiece(const Drawing& drawing, const CanvasState& state);

}  // namespace vz
