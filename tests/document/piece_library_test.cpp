// The piece library on the canvas: storing the selection, paging, fetching
// and deleting, each change reopened from disk as the next session sees it.
#include "document/piece_library.h"

#include <filesystem>

#include "document_fixture.h"
#include "model/piece_library_file.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Looks up message texts in the same table and script the library code reports through, so each
// expectation compares exact wording.
std::string Message(int number) { return MessageText(Script::Simplified, number); }

// Stands in for the library window and records what the library code asks of it: the caption, the
// piece bar's maximum and value, and how often the pane is revealed. The open dialog returns
// Answer, and an empty Answer acts as a cancelled dialog.
class FakeLibraryWindow : public LibraryWindow {
 public:
  FakeLibraryWindow() : pane(200, 150) {}
  RecordingSurface pane;
  std::string Caption;
  // -1 means SetPieceBar was never called, so a test can tell an unset bar from a bar set to 0.
  int BarMaximum = -1;
  int BarValue = -1;
  int Reveals = 0;
  std::string Answer;  // the file the open dialog returns

  DrawingSurface& Pane() override { return pane; }
  void PaneDrawn() override {}
  void SetFrameCaption(const std::string& text) override { Caption = text; }
  void SetPieceBar(int maximum, int value) override {
    BarMaximum = maximum;
    BarValue = value;
  }
  void RevealPane() override { ++Reveals; }
  std::string ChooseLibraryFile(const std::string&, const std::string&) override { return Answer; }
};

class PieceLibraryTest : public DocumentTest {
 protected:
  // Draws a square and stores it as the next piece.
  void StoreSquare(float left, float top, Color fill = 0x00FF00) {
    const int index = AddShape(session.CurrentDrawing, Square(left, top, 1, fill));
    // The canvas state is reset before each store, so a designation left by an earlier square or
    // label cannot decide what is stored; only the new square is selected.
    session.State = CanvasState{};
    session.State.DesignatedShape = static_cast<std::int16_t>(index);
    StorePiece(library, session, window);
  }

  // A fresh session's view of the file.
  LibraryScan Reopened() {
    // A separate PieceLibrary and window read the file, so the result depends only on what reached
    // the disk, never on the fixture's in-memory library.
    PieceLibrary again;
    FakeLibraryWindow otherWindow;
    OpenLibraryFile(again, session, otherWindow, path);
    return again.Scan;
  }

  std::vector<Color> StoredFills() {
    std::vector<Color> fills;
    PieceLibrary again;
    FakeLibraryWindow otherWindow;
    OpenLibraryFile(again, session, otherWindow, path);
    // Pieces are numbered from 1 to PieceCount, and each reports the fill of its shape 1, or -1
    // when the piece has no shapes.
    for (int k = 1; k <= PieceCount(again); ++k) {
      const Drawing piece = ReadPiece(again, session, k);
      fills.push_back(piece.ShapeCount > 0 ? piece.Shapes[1].FillColor : -1);
    }
    return fills;
  }

  void OpenNewLibrary() {
    // The dialog answer is set before OpenLibrary asks for it; a path with no file behind it
    // yields a new, empty library.
    window.Answer = path;
    OpenLibrary(library, session, window);
  }

  PieceLibrary library;
  FakeLibraryWindow window;
  std::string path = folder.File("shapes.vzp");
};

TEST_F(PieceLibraryTest, ANewNameMakesAnEmptyLibrary) {
  OpenNewLibrary();
  EXPECT_EQ(window.Reveals, 1);
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(PieceCount(library), 0);
  EXPECT_EQ(library.CurrentPiece, 0);
  // Only message 1 is shown, and the caption becomes UI text 1 plus ": " and the file name without
  // its extension.
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(1)});
  EXPECT_EQ(window.Caption, UiText(Script::Simplified, 1) + ": shapes");
  EXPECT_EQ(window.BarMaximum, 0);

  host.Shown.clear();
  // With the dialog cancelled, the open library keeps its path and nothing is shown.
  window.Answer.clear();  // cancelled: nothing changes
  OpenLibrary(library, session, window);
  EXPECT_EQ(library.LibraryPath, path);
  EXPECT_TRUE(host.Shown.empty());
}

TEST_F(PieceLibraryTest, ThreeStoredPiecesAreMarkedAndOffsetInOrder) {
  OpenNewLibrary();
  StoreSquare(-16, 12, 1);
  StoreSquare(0, 0, 2);
  StoreSquare(3, 3, 3);
  EXPECT_EQ(library.CurrentPiece, 3);
  // The bar counts from 0, so three pieces give maximum 2, and the third piece shown gives value
  // 2.
  EXPECT_EQ(window.BarMaximum, 2);
  EXPECT_EQ(window.BarValue, 2);

  const std::string bytes = testing::ReadBytes(path);
  const LibraryEntries entries = SplitLibraryEntries(bytes, TextCodec(CodePage{}));
  ASSERT_EQ(entries.Entries.size(), 3u);
  // Every entry but the final one carries mark 1; the final entry carries 999, and no bytes follow
  // it.
  EXPECT_EQ(entries.Entries[0].Record.PieceMark, 1);
  EXPECT_EQ(entries.Entries[1].Record.PieceMark, 1);
  EXPECT_EQ(entries.Entries[2].Record.PieceMark, 999);
  EXPECT_TRUE(entries.Trailing.empty());

  const LibraryScan scan = Reopened();
  ASSERT_EQ(scan.PieceOffsets.size(), 5u);
  // Three equal squares make three entries of equal size, so a third of the file is one entry. The
  // scan holds the count 3, then 1-based entry starts, then one past the end: for a 300-byte file,
  // {3, 1, 101, 201, 301}.
  const std::int32_t entrySize = static_cast<std::int32_t>(bytes.size() / 3);
  EXPECT_EQ(scan.PieceOffsets,
            (std::vector<std::int32_t>{3, 1, 1 + entrySize, 1 + 2 * entrySize,
                                       static_cast<std::int32_t>(bytes.size()) + 1}));
  EXPECT_EQ(StoredFills(), (std::vector<Color>{1, 2, 3}));
}

TEST_F(PieceLibraryTest, ThePaneNumbersThePieceItShows) {
  // With no library open, the text is empty; an open empty library reads "0 / 0".
  EXPECT_EQ(PieceNumberText(library, 0), "");
  OpenNewLibrary();
  EXPECT_EQ(PieceNumberText(library, window.BarValue), "0 / 0");
  StoreSquare(-16, 12, 1);
  StoreSquare(0, 0, 2);
  StoreSquare(3, 3, 3);
  // The text shows the bar value plus one over the count: value 2 of three pieces reads "3 / 3".
  EXPECT_EQ(PieceNumberText(library, window.BarValue), "3 / 3");
  // ShowPiece takes the 0-based bar value, so 1 shows the second of the three pieces.
  ShowPiece(library, session, window, 1);
  EXPECT_EQ(PieceNumberText(library, 1), "2 / 3");
  DeletePiece(library, session, window);
  EXPECT_EQ(PieceNumberText(library, window.BarValue), "2 / 2");
  CloseLibrary(library, session, window);
  EXPECT_EQ(PieceNumberText(library, window.BarValue), "");
}

TEST_F(PieceLibraryTest, DeletingKeepsTheRestInOrderAndShortensTheFile) {
  struct Case {
    const char* name;
    int deleted;
    std::vector<Color> left;
    int shownAfter;
  };
  // The deleted piece and the piece shown afterwards are numbered from 1. Deleting the middle or
  // last of three shows piece 2; deleting the first shows the new piece 1.
  const Case cases[] = {
      {"middle", 2, {1, 3}, 2},
      {"last", 3, {1, 2}, 2},
      {"first", 1, {2, 3}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The file is removed and the library reset so each case starts from a new empty library.
    // Otherwise the previous case's file, already down to two pieces, would be opened again.
    fs::remove(path);
    library = PieceLibrary{};
    OpenNewLibrary();
    for (Color fill : {1, 2, 3}) StoreSquare(0, 0, fill);
    const auto fullSize = fs::file_size(path);
    // ShowPiece wants the bar value, one less than the piece number.
    ShowPiece(library, session, window, c.deleted - 1);
    // Messages are cleared here so only the deletion's own message 6 is checked.
    host.Shown.clear();
    DeletePiece(library, session, window);
    EXPECT_EQ(Messages(), std::vector<std::string>{Message(6)});
    EXPECT_EQ(PieceCount(library), 2);
    EXPECT_EQ(library.CurrentPiece, c.shownAfter);
    EXPECT_EQ(window.BarValue, c.shownAfter - 1);
    // LibraryPiece holds the piece now shown; its fill is looked up in the 0-based list of
    // remaining fills.
    EXPECT_EQ(library.LibraryPiece.Shapes[1].FillColor, c.left[c.shownAfter - 1]);
    // One of three equal entries is cut out, so a 300-byte file becomes 200 bytes.
    EXPECT_EQ(fs::file_size(path), fullSize / 3 * 2);
    EXPECT_EQ(StoredFills(), c.left);
  }
}

TEST_F(PieceLibraryTest, DeletingTheOnlyPieceLeavesABlankEntry) {
  OpenNewLibrary();
  StoreSquare(0, 0);
  // Declining the confirmation leaves the piece in place.
  host.Answer = kResultCancel;
  DeletePiece(library, session, window);
  EXPECT_EQ(PieceCount(library), 1);  // the question was declined

  host.Answer = kResultOk;
  DeletePiece(library, session, window);
  EXPECT_EQ(PieceCount(library), 0);
  EXPECT_EQ(library.CurrentPiece, 0);
  EXPECT_EQ(library.LibraryPiece.ShapeCount, 0);
  // Deleting the last piece leaves one blank entry in the file, not an empty file, yet the library
  // counts 0 pieces.
  EXPECT_EQ(testing::ReadBytes(path), BlankPieceEntry(TextCodec(CodePage{})));

  host.Shown.clear();
  DeletePiece(library, session, window);
  (void)Reopened();
  // Deleting from the empty library shows message 5. Reopening the blank-entry file shows message
  // 1, as a newly made library does.
  EXPECT_EQ(Messages(), (std::vector<std::string>{Message(5), Message(1)}));
}

TEST_F(PieceLibraryTest, TheSelectionDecidesWhatIsStored) {
  Drawing& d = session.CurrentDrawing;
  const int a = AddShape(d, Square(0, 0, 1, 10));
  const int b = AddShape(d, Square(2, 2, 1, 20));
  TextLabel label;
  label.Text = "A";
  label.FontSize = 240;
  const int l = AddLabel(d, label);
  ShapeGroup group;
  // Member slot 0 is left as 0, and only slots 1 and 2 are counted by MemberCount. The label joins
  // through LabelMember of its id.
  group.Members = {0, d.Shapes[b].Id, LabelMember(d.Labels[l].Id)};
  group.MemberCount = 2;
  const int g = AddGroup(d, group);

  struct Case {
    const char* name;
    CanvasState state;
    int shapes, labels, groups;
  };
  CanvasState shape, labelOnly, temporary, designatedGroup, both;
  shape.DesignatedShape = static_cast<std::int16_t>(a);
  labelOnly.DesignatedLabel = static_cast<std::int16_t>(l);
  temporary.ActiveGroup.Members = {0, d.Shapes[a].Id, LabelMember(d.Labels[l].Id)};
  temporary.ActiveGroup.MemberCount = 2;
  // The group, holding square a and the label, is stored instead of the designated square b.
  temporary.DesignatedShape = static_cast<std::int16_t>(b);  // the group comes first
  designatedGroup.DesignatedGroup = static_cast<std::int16_t>(g);
  // With both a designated group and an active group set, the designated group g is the one copied
  // into the piece, as the final check shows.
  designatedGroup.ActiveGroup = temporary.ActiveGroup;
  both.DesignatedShape = static_cast<std::int16_t>(a);
  both.DesignatedLabel = static_cast<std::int16_t>(l);  // the shape wins
  const Case cases[] = {
      {"shape", shape, 1, 0, 0},
      {"label", labelOnly, 0, 1, 0},
      {"temporary group", temporary, 1, 1, 0},
      {"designated group", designatedGroup, 1, 1, 1},
      {"shape and label", both, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Drawing piece = BuildPiece(d, c.state);
    EXPECT_EQ(piece.ShapeCount, c.shapes);
    EXPECT_EQ(piece.LabelCount, c.labels);
    EXPECT_EQ(piece.GroupCount, c.groups);
    // The piece always keeps two group slots, even when GroupCount is 0.
    EXPECT_EQ(piece.Groups.size(), 2u);
    EXPECT_EQ(piece.BackColor, kWhite);
    // A piece carries none of the drawing-level extras: the background is white, and the action
    // log, note and music name are empty.
    EXPECT_TRUE(piece.ActionLog.empty() && piece.NoteText.empty() && piece.MusicName.empty());
  }
  EXPECT_EQ(BuildPiece(d, designatedGroup).Groups[1], d.Groups[g]);
}

TEST_F(PieceLibraryTest, StoringNeedsALibraryAndASelection) {
  AddShape(session.CurrentDrawing, Square(0, 0, 1));
  session.State.DesignatedShape = 1;
  // This store happens before any library is open; its message is cleared below, and the zero file
  // size shows nothing was written by it.
  StorePiece(library, session, window);
  OpenNewLibrary();
  host.Shown.clear();
  session.State = CanvasState{};
  StorePiece(library, session, window);
  // Index 7 points past the single shape the drawing holds, and is refused with the same message 4
  // as an empty selection.
  session.State.DesignatedShape = 7;  // a designation the drawing no longer holds
  StorePiece(library, session, window);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Message(4), Message(4)}));
  // A newly made library is an empty file, unlike the blank entry left by deleting the last piece.
  EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(PieceLibraryTest, ALabelPieceOpensAndFetchesBackInPlace) {
  OpenNewLibrary();
  TextLabel label;
  label.Text = "cm";
  label.FontSize = 240;
  label.Left = -16;
  label.Top = 12;
  session.State.DesignatedLabel =
      static_cast<std::int16_t>(AddLabel(session.CurrentDrawing, label));
  StorePiece(library, session, window);

  PieceLibrary again;
  host.Shown.clear();
  // Opening an existing, non-empty library shows no message and selects its first piece.
  OpenLibraryFile(again, session, window, path);
  EXPECT_TRUE(host.Shown.empty());
  ASSERT_EQ(again.CurrentPiece, 1);
  // The drawing is blanked so the fetched label lands at Labels[1].
  session.CurrentDrawing = MakeBlankDrawing();
  FetchPiece(again, session);
  ASSERT_EQ(session.CurrentDrawing.LabelCount, 1);
  EXPECT_EQ(session.CurrentDrawing.Labels[1].Text, "cm");
  EXPECT_FLOAT_EQ(session.CurrentDrawing.Labels[1].Left, -16);
  EXPECT_FLOAT_EQ(session.CurrentDrawing.Labels[1].Top, 12);
  // The fetched piece is work to keep: a new pattern or the exit asks first.
  EXPECT_TRUE(session.Modified);
}

TEST_F(PieceLibraryTest, AGroupFetchedTwiceMakesTwoIndependentGroups) {
  Drawing& d = session.CurrentDrawing;
  const int a = AddShape(d, Square(-16, 12, 1));
  const int b = AddShape(d, Square(-14, 12, 1));
  ShapeGroup group;
  group.Members = {0, d.Shapes[a].Id, d.Shapes[b].Id};
  group.MemberCount = 2;
  session.State.DesignatedGroup = static_cast<std::int16_t>(AddGroup(d, group));
  OpenNewLibrary();
  StorePiece(library, session, window);

  session.CurrentDrawing = MakeBlankDrawing();
  const History historyBefore = session.UndoHistory;
  FetchPiece(library, session);
  FetchPiece(library, session);
  const Drawing& now = session.CurrentDrawing;
  ASSERT_EQ(now.ShapeCount, 4);
  ASSERT_EQ(now.GroupCount, 2);
  // The second fetch gets fresh shape ids, so the two groups list different members, and no two of
  // the four shapes share an id.
  EXPECT_NE(now.Groups[1].Members, now.Groups[2].Members);
  for (int i = 1; i <= 4; ++i)
    for (int j = i + 1; j <= 4; ++j) EXPECT_NE(now.Shapes[i].Id, now.Shapes[j].Id);
  // Shapes 3 and 4 come from the second fetch, placed at the stored coordinates with no offset
  // from the first copy.
  EXPECT_FLOAT_EQ(now.Shapes[3].Vertices[1].X, -16);  // where it was stored
  EXPECT_FLOAT_EQ(now.Shapes[3].Vertices[1].Y, 12);
  // Each fetch is an undo step of its own.
  EXPECT_EQ(session.UndoHistory.HistoryPos, historyBefore.HistoryPos + 2);
  UndoCommand(session);
  // Undo removes only the second fetch, leaving the first copy's two shapes and one group.
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 2);
  EXPECT_EQ(session.CurrentDrawing.GroupCount, 1);
}

TEST_F(PieceLibraryTest, FetchingAnEmptyPaneNamesTheLibrary) {
  FetchPiece(library, session);
  // Without a library the fetch shows message 1; with an empty library open, the library name is
  // put before message 2.
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(1)});
  OpenNewLibrary();
  host.Shown.clear();
  FetchPiece(library, session);
  EXPECT_EQ(Messages(), std::vector<std::string>{"shapes" + Message(2)});
}

TEST_F(PieceLibraryTest, PagingOutsideTheLibraryIsRefused) {
  OpenNewLibrary();
  StoreSquare(0, 0);
  host.Shown.clear();
  // Bar value 4 asks for piece 5 of 1. The refusal names that number after message 17, and
  // CurrentPiece reads 0 afterwards.
  ShowPiece(library, session, window, 4);
  EXPECT_EQ(library.CurrentPiece, 0);
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(17) + "5"});
}

TEST_F(PieceLibraryTest, ClosingForgetsTheLibrary) {
  OpenNewLibrary();
  StoreSquare(0, 0);
  CloseLibrary(library, session, window);
  EXPECT_TRUE(library.LibraryPath.empty());
  EXPECT_EQ(PieceCount(library), 0);
  // The caption falls back to UI text 1 without a library name, and storing then shows message 3.
  EXPECT_EQ(window.Caption, UiText(Script::Simplified, 1));
  EXPECT_EQ(window.BarMaximum, 0);
  host.Shown.clear();
  StorePiece(library, session, window);
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(3)});
}

// A library that cannot be written stays as it was.
// A write-protected library refuses the store by its mode bits, which root
// cannot bypass either, so this runs wherever the tests do.
TEST_F(PieceLibraryTest, AFailedStoreLeavesTheLibraryWhole) {
  OpenNewLibrary();
  StoreSquare(0, 0);
  const std::string before = testing::ReadBytes(path);
  // Only read bits remain, so no one may write the file.
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  host.Shown.clear();
  StoreSquare(1, 1);
  // Write permission is given back right after the store, before any check, so the file is
  // writable again whatever the checks find.
  fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(21)});
  EXPECT_EQ(testing::ReadBytes(path), before);
  // The failed store shows message 21 and changes neither the bytes on disk nor the piece count in
  // memory.
  EXPECT_EQ(PieceCount(library), 1);
}

// Named on the command line, a library must be there: a wrong path makes
// no new file and says which file it did not find.
TEST_F(PieceLibraryTest, ANamedLibraryThatIsNotThereIsSaidByItsPath) {
  const std::string missing = folder.File("no/such/shapes.vzp");
  // The second name is a directory that has the library's file name.
  const std::string notAFile = folder.File("shapes.vzp");
  fs::create_directory(notAFile);
  OpenNamedLibrary(library, session, window, missing);
  OpenNamedLibrary(library, session, window, notAFile);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Message(48) + missing, Message(49) + notAFile}));
  // The missing parent directory is not created, and no library is left open.
  EXPECT_FALSE(fs::exists(folder.File("no")));
  EXPECT_TRUE(library.LibraryPath.empty());
}

}  // namespace
}  // namespace vz::test
