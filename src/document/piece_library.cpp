/*
 * Keeps a library of pieces in one file. A scan of the file's bytes gives each entry's offsets.
 * Single entries are read by those offsets, and every change rewrites the whole file from a fresh
 * scan. BuildPiece gathers what is designated on the canvas into a piece, which StorePiece
 * appends. DeletePiece removes the current piece and FetchPiece pastes the shown one onto the
 * canvas. CurrentPiece counts from 1 (0: none) while the window's piece bar counts from 0, so the
 * bar sits at CurrentPiece - 1. A library must be opened with OpenLibraryFile before the other
 * commands find it open.
 */
#include "document/piece_library.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "document/file_names.h"
#include "document/messages.h"
#include "geometry/measure_table.h"
#include "interaction/tool_endings.h"
#include "interaction/view_zoom.h"
#include "model/file_io.h"
#include "render/drawing_surface.h"
#include "render/piece_drawing.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz {
namespace {

bool IsOpen(const PieceLibrary& library) { return !StripBlanks(library.LibraryPath).empty(); }

// One codec with a default code page, built on first use, serves every scan, read and write, so
// entries are encoded and decoded alike.
const TextCodec& Codec() {
  static const TextCodec codec{CodePage{}};
  return codec;
}

void Draw(LibraryWindow& window, const Drawing& piece) {
  DrawPiece(window.Pane(), piece);
  window.PaneDrawn();
}

// A blank drawing without a music name: the empty piece shown when nothing is read.
Drawing EmptyPiece() {
  Drawing piece = MakeBlankDrawing();
  piece.MusicName.clear();
  return piece;
}

// Bytes [offset, offset + length) of the file.
Result<std::string> ReadRange(const std::string& path, std::size_t offset, std::size_t length) {
  // A file that has become shorter gives fewer bytes than asked, and that is reported rather than
  // padded with zeros.
  std::ifstream in(path, std::ios::binary);
  if (!in) return Status::Failure("cannot open " + path + ": " + std::strerror(errno));
  std::string bytes(length, '\0');
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(bytes.data(), static_cast<std::streamsize>(length));
  if (static_cast<std::size_t>(in.gcount()) != length) {
    return Status::Failure(path + ": the library changed since it was opened");
  }
  return bytes;
}

// The entry the scan found at [start, end) of the file, which must fill it.
Result<Drawing> ReadEntry(const std::string& path, std::size_t start, std::size_t end) {
  // The bytes must decode to exactly one entry; bytes left over mean the scanned offsets no longer
  // match the file.
  const Result<std::string> bytes = ReadRange(path, start, end - start);
  if (!bytes.Ok()) return bytes.Failure();
  ByteReader in(*bytes);
  Result<Drawing> piece = DecodePieceEntry(in, Codec());
  if (!piece.Ok()) return Status::Failure(path + ": " + piece.Error());
  if (in.Remaining() != 0)
    return Status::Failure(path + ": the library changed since it was opened");
  return piece;
}

// A failed change: the old file is still whole. A write-protected library
// gets the message a write-protected pattern gets.
void SayChangeFailure(const CanvasSession& session, const Status& failure, FileAction action,
                      const std::string& path) {
  if (failure.Code() == StatusCode::kReadOnly) {
    ShowMessage(VoiceOf(session), kReadOnlyMessage);
  } else {
    ShowFailure(VoiceOf(session), failure, action, path);
  }
}

// Reads the library, changes its bytes and saves them; on success the scan
// describes the new file. Any failure is reported and changes nothing.
template <class Change>
bool Rewrite(PieceLibrary& library, const CanvasSession& session, Change&& change) {
  const Result<std::string> bytes = ReadWholeFile(library.LibraryPath);
  if (!bytes.Ok()) {
    ShowFailure(VoiceOf(session), bytes.Failure(), FileAction::kReading, library.LibraryPath);
    return false;
  }
  // Scanned afresh: another program may have changed the file meanwhile.
  const LibraryScan scan = ScanLibraryBytes(*bytes, Codec());
  // The change gets the file's bytes and their fresh scan, and returns the new bytes. A failure
  // there comes from what the file holds, so it is reported as a reading failure.
  const Result<std::string> changed = change(*bytes, scan);
  if (!changed.Ok()) {
    SayChangeFailure(session, changed.Failure(), FileAction::kReading, library.LibraryPath);
    return false;
  }
  if (Status saved = SaveFileAtomically(library.LibraryPath, *changed); !saved.Ok()) {
    SayChangeFailure(session, saved, FileAction::kWriting, library.LibraryPath);
    return false;
  }
  // The scan changes only after the save succeeded, and it is taken from the bytes written, so its
  // offsets describe the file on disk.
  library.Scan = ScanLibraryBytes(*changed, Codec());
  return true;
}

// Label members and shape members are looked up in their own lists; an index of 0 means the
// drawing no longer holds the member, which is then skipped.
void AddMember(Drawing& piece, const Drawing& drawing, int member) {
  if (IsLabelMember(member)) {
    const int index = FindLabel(drawing, LabelIdOf(member));
    if (index == 0) return;
    piece.Labels.push_back(drawing.Labels[index]);
    ++piece.LabelCount;
  } else {
    const int index = FindShape(drawing, member);
    if (index == 0) return;
    piece.Shapes.push_back(drawing.Shapes[index]);
    ++piece.ShapeCount;
  }
}

}  // namespace

// Takes, in order: a designated group within 1..GroupCount, whole, with its group record; else the
// active group's members without a group record; else the designated shape; else, with no shape
// designated, the designated label. A designated group beyond the count (3 of 2 groups) matches no
// branch and gives an empty piece, which StorePiece refuses.
Drawing BuildPiece(const Drawing& drawing, const CanvasState& state) {
  Drawing piece = EmptyPiece();
  // A piece always carries group element 1, used or not.
  piece.Groups.resize(2);
  const int activeMembers = ItemCount(state.ActiveGroup.MemberCount, state.ActiveGroup.Members);
  const int groups = ItemCount(drawing.GroupCount, drawing.Groups);
  if (state.DesignatedGroup > 0 && state.DesignatedGroup <= groups) {
    const ShapeGroup& group = drawing.Groups[state.DesignatedGroup];
    for (int m = 1; m <= ItemCount(group.MemberCount, group.Members); ++m)
      AddMember(piece, drawing, group.Members[m]);
    piece.Groups[1] = group;
    // GroupCount stays 0 in the other branches, so only a stored designated group brings a group
    // record along.
    piece.GroupCount = 1;
  } else if (state.DesignatedGroup == 0 && activeMembers > 0) {
    for (int m = 1; m <= activeMembers; ++m)
      AddMember(piece, drawing, state.ActiveGroup.Members[m]);
  } else if (state.DesignatedGroup == 0) {
    if (const Shape* shape = ShapeAtIndex(drawing, state.DesignatedShape)) {
      piece.Shapes.push_back(*shape);
      piece.ShapeCount = 1;
    } else if (state.DesignatedShape == 0 && state.DesignatedLabel > 0 &&
               state.DesignatedLabel <= ItemCount(drawing.LabelCount, drawing.Labels)) {
      piece.Labels.push_back(drawing.Labels[state.DesignatedLabel]);
      piece.LabelCount = 1;
    }
  }
  piece.PieceMark = kPieceMarkMore;
  piece.BackColor = kWhite;
  return piece;
}

void OpenLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window) {
  window.RevealPane();
  // An empty path means the chooser was cancelled, and the open library stays.
  const std::string path = window.ChooseLibraryFile(UiText(session.Language, kOpenLibraryTitle),
                                                    UiText(session.Language, kLibraryFilter));
  if (path.empty()) return;
  OpenLibraryFile(library, session, window, path);
}

void OpenLibraryFile(PieceLibrary& library, CanvasSession& session, LibraryWindow& window,
                     const std::string& path) {
  std::error_code error;
  // A path that does not exist is created as an empty file, so choosing a new name starts a new
  // library; if it cannot be created, the write failure is shown and nothing opens.
  if (!std::filesystem::exists(path, error)) {
    if (Status made = SaveFileAtomically(path, ""); !made.Ok()) {
      ShowFailure(VoiceOf(session), made, FileAction::kWriting, path);
      return;
    }
  }
  // Scanned into a separate value, so a file refused below leaves the library that was open
  // untouched.
  PieceLibrary opened;
  opened.LibraryPath = path;
  ScanLibrary(opened, session);
  const LibraryEnd end = opened.Scan.End;
  // ScanLibrary has already shown why; the return only keeps such a file from becoming the open
  // library.
  if (PieceCount(opened) == 0 && (end == LibraryEnd::kOldLayout || end == LibraryEnd::kDamaged)) {
    // Opening it would offer to store over entries nobody can read back.
    return;
  }
  library = std::move(opened);
  if (PieceCount(library) > 0) {
    library.CurrentPiece = 1;
    library.LibraryPiece = ReadPiece(library, session, 1);
  } else {
    library.CurrentPiece = 0;
    library.LibraryPiece = EmptyPiece();
  }
  Draw(window, library.LibraryPiece);
  window.SetFrameCaption(UiText(session.Language, kLibraryWord) + ": " + FileTitle(path));
  // The bar's range is count - 1 with a floor of 0, so an empty library gets a bar of range 0.
  window.SetPieceBar(std::max(0, PieceCount(library) - 1), 0);
}

void OpenNamedLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window,
                      const std::string& path) {
  if (SayIfMissingOrUnreadable(session, path)) return;
  OpenLibraryFile(library, session, window, path);
}

void ScanLibrary(PieceLibrary& library, CanvasSession& session) {
  library.Scan = LibraryScan{};
  const Result<std::string> bytes = ReadWholeFile(library.LibraryPath);
  if (!bytes.Ok()) {
    // An unreadable file counts as damaged, with the read failure kept as the reason.
    library.Scan.End = LibraryEnd::kDamaged;
    library.Scan.EndReason = bytes.Failure();
    ShowFailure(VoiceOf(session), bytes.Failure(), FileAction::kReading, library.LibraryPath);
    return;
  }
  library.Scan = ScanLibraryBytes(*bytes, Codec());
  const LibraryEnd end = library.Scan.End;
  // An old-layout end is reported even when pieces precede it. Without pieces, a damaged file and
  // an empty one get different messages.
  if (end == LibraryEnd::kOldLayout) {
    // Whatever pieces lie before it can still be fetched and kept.
    ShowMessage(VoiceOf(session), kOldLibraryMessage);
  } else if (PieceCount(library) == 0 && end == LibraryEnd::kDamaged) {
    ShowMessage(VoiceOf(session), kNotAProgramFileMessage, FileTitle(library.LibraryPath) + ": ");
  } else if (PieceCount(library) == 0) {
    ShowMessage(VoiceOf(session), kEmptyLibraryMessage);
  }
}

Drawing ReadPiece(PieceLibrary& library, CanvasSession& session, int k) {
  std::error_code error;
  const auto length = std::filesystem::file_size(library.LibraryPath, error);
  // A file emptied since the scan is caught here; if its size cannot be read, this check is passed
  // over.
  if (!error && length == 0) {
    library.CurrentPiece = 0;
    ShowMessage(VoiceOf(session), kLibraryEmptiedMessage);
    return EmptyPiece();
  }
  const std::vector<std::int32_t>& offsets = library.Scan.PieceOffsets;
  // Offsets count from 1 and 0 marks no entry. Entry k ends where entry k + 1 begins, so offsets[k
  // + 1] must exist for each k up to the count.
  if (k < 1 || k > PieceCount(library) || offsets[k] == 0) {
    library.CurrentPiece = 0;
    ShowMessage(VoiceOf(session), kBadRecordNumberMessage, "", std::to_string(k));
    return EmptyPiece();
  }
  // Offsets 1 and 121 for piece 1 give the bytes [0, 120). Every failure path sets CurrentPiece to
  // 0 and returns the empty piece.
  Result<Drawing> piece = ReadEntry(library.LibraryPath, static_cast<std::size_t>(offsets[k]) - 1,
                                    static_cast<std::size_t>(offsets[k + 1]) - 1);
  if (!piece.Ok()) {
    library.CurrentPiece = 0;
    ShowFailure(VoiceOf(session), piece.Failure(), FileAction::kReading, library.LibraryPath);
    return EmptyPiece();
  }
  library.CurrentPiece = k;
  return std::move(*piece);
}

void ShowPiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window, int value) {
  if (!IsOpen(library)) return;
  // `value` is the bar's position, so 0 shows piece 1.
  library.CurrentPiece = value + 1;
  library.LibraryPiece = ReadPiece(library, session, library.CurrentPiece);
  Draw(window, library.LibraryPiece);
}

void FetchPiece(PieceLibrary& library, CanvasSession& session) {
  // Only a piece with items is pasted. Otherwise the message depends on whether a library is open.
  if (HasItems(library.LibraryPiece)) {
    PasteDrawing(session.CurrentDrawing, library.LibraryPiece);
    // The piece is the teacher's work from now on: it can be undone, and
    // a new pattern or the exit asks before it is thrown away.
    FinishChange(session);
    ShowFetchedPiece(session, library.LibraryPiece);
    RedrawCanvas(session);
    ResetCanvasState(session.State, session.Surface);
  } else if (IsOpen(library)) {
    ShowMessage(VoiceOf(session), kNoPieceInMessage, FileTitle(library.LibraryPath));
  } else {
    ShowMessage(VoiceOf(session), kEmptyLibraryMessage);
  }
}

void StorePiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window) {
  if (!IsOpen(library)) {
    ShowMessage(VoiceOf(session), kNoLibraryOpenMessage);
    RedrawCanvas(session);
    return;
  }
  const Drawing piece = BuildPiece(session.CurrentDrawing, session.State);
  // A designation the drawing no longer holds stores nothing: an empty
  // entry would end the library before its later pieces.
  if (!HasItems(piece)) {
    ShowMessage(VoiceOf(session), kDesignateFirstMessage);
    return;
  }
  const bool stored =
      Rewrite(library, session, [&](std::string_view bytes, const LibraryScan& scan) {
        return AppendPiece(bytes, scan, piece, Codec());
      });
  if (!stored) return;
  // The appended piece is the last, so CurrentPiece and the bar move to it: with 4 pieces before,
  // 5 and 4.
  library.LibraryPiece = piece;
  library.CurrentPiece = PieceCount(library);
  Draw(window, library.LibraryPiece);
  window.SetPieceBar(PieceCount(library) - 1, PieceCount(library) - 1);
}

void DeletePiece(PieceLibrary& library, CanvasSession& session, LibraryWindow& window) {
  if (PieceCount(library) == 0 || library.CurrentPiece == 0) {
    ShowMessage(VoiceOf(session), kLibraryEmptiedMessage);
    return;
  }
  // Nothing is removed unless the question is answered with OK.
  if (ShowMessage(VoiceOf(session), kReallyDeletePieceMessage) != kResultOk) return;
  const int k = library.CurrentPiece;
  const int count = PieceCount(library);
  // CurrentPiece can still lie beyond the count even though it is nonzero and the library has
  // pieces.
  if (k < 1 || k > count) {
    if (IsOpen(library)) {
      ShowMessage(VoiceOf(session), kNoPieceInMessage, FileTitle(library.LibraryPath));
    } else {
      ShowMessage(VoiceOf(session), kEmptyLibraryMessage);
    }
    return;
  }
  const bool removed =
      Rewrite(library, session, [&](std::string_view bytes, const LibraryScan& scan) {
        return RemovePiece(bytes, scan, k, Codec());
      });
  if (!removed) return;
  if (PieceCount(library) == 0) {
    library.CurrentPiece = 0;
    library.LibraryPiece = EmptyPiece();
    Draw(window, library.LibraryPiece);
  } else {
    // The piece now at the deleted number is shown, or the new last one. Deleting piece 5 of 5
    // shows piece 4 with the bar at 3.
    const int shown = std::min(k, PieceCount(library));
    library.LibraryPiece = ReadPiece(library, session, shown);
    Draw(window, library.LibraryPiece);
  }
  // ReadPiece sets CurrentPiece to 0 on failure; the floor of 0 keeps the bar's position from
  // going negative.
  window.SetPieceBar(std::max(0, PieceCount(library) - 1), std::max(0, library.CurrentPiece - 1));
}

std::string PieceNumberText(const PieceLibrary& library, int barValue) {
  if (!IsOpen(library)) return {};
  const int count = PieceCount(library);
  // The bar's value is clamped into 1..count: a value of 7 with 5 pieces reads "5 / 5", an empty
  // library "0 / 0", and a closed library gives no text.
  const int shown = count == 0 ? 0 : std::clamp(barValue + 1, 1, count);
  return std::to_string(shown) + " / " + std::to_string(count);
}

void CloseLibrary(PieceLibrary& library, CanvasSession& session, LibraryWindow& window) {
  // Everything about the library is reset. The pane is drawn with the empty piece and the bar goes
  // back to 0.
  library = PieceLibrary{};
  library.LibraryPiece = session.BlankDrawing;
  window.SetFrameCaption(UiText(session.Language, kLibraryWord));
  Draw(window, EmptyPiece());
  window.SetPieceBar(0, 0);
}

}  // namespace vz
