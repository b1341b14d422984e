// The document's life: new, open, save, clear and the questions before
// unsaved work is replaced.
#include <filesystem>

#include "document/media_files.h"
#include "document_fixture.h"
#include "model/media_markers.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Expected texts are taken from the simplified script.
std::string Message(int number) { return MessageText(Script::Simplified, number); }

// A pattern with no path asks the save dialog once. The chosen path becomes PatternPath, the
// caption shows the file's name without extension after two spaces, and the modified flag clears.
TEST_F(DocumentTest, SavingANewPatternWritesWhereTheUserChose) {
  Draw(Square(0, 0, 2));
  session.Modified = true;
  desk.Note = "my note";
  // A back colour other than the blank one, so that the test can check it is written to the file.
  session.CurrentDrawing.BackColor = 0x00FFFF;
  desk.SaveAnswer = folder.File("Blank.vzl");

  ASSERT_TRUE(SaveOld(doc));
  EXPECT_EQ(desk.SaveDialogs, 1);
  EXPECT_EQ(doc.PatternPath, folder.File("Blank.vzl"));
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 13) + "  [Blank]");
  EXPECT_FALSE(session.Modified);
  const Drawing saved = ReadBack(folder.File("Blank.vzl"));
  EXPECT_EQ(saved.ShapeCount, 1);
  EXPECT_EQ(saved.NoteText, "my note");  // the note box's text, not the drawing's
  EXPECT_EQ(saved.BackColor, 0x00FFFFu);
  EXPECT_TRUE(host.Shown.empty());
  // Its own file from now on: saved again without a question.
  ASSERT_TRUE(SaveOld(doc));
  EXPECT_EQ(desk.SaveDialogs, 1);
}

// A pattern without a file of its own never lands on an earlier drawing:
// saving asks for a name and proposes one no file in the folder has, and a
// cancel keeps every file as it was.
TEST_F(DocumentTest, SavingAnUnnamedPatternProposesANameThatReplacesNothing) {
  // The folder already holds "Blank.vzl" and "blank (2).VZL". The first free proposal must skip
  // both and reach "Blank (3).vzl", so names are compared without regard to the letter case of the
  // name or the extension.
  const std::string lessons = folder.File("lessons");
  fs::create_directory(lessons);
  Drawing house = MakeBlankDrawing();
  AddShape(house, Square(1, 1, 1));
  EXPECT_TRUE(WritePatternFile(lessons + "/house.vzl", house).Ok());
  testing::WriteBytes(lessons + "/Blank.vzl", "earlier drawing");
  testing::WriteBytes(lessons + "/blank (2).VZL", "made elsewhere");

  // Both ways of losing the file name are checked: starting a new pattern, and DelPatn. Each run
  // first opens house.vzl, so the proposal is made in the lessons folder even though the path is
  // then emptied.
  struct Case {
    const char* Name;
    void (*Unname)(Document&);
  };
  const Case cases[] = {
      {"a new pattern", [](Document& d) { OpenNew(d); }},
      {"after DelPatn", [](Document& d) { DelPatn(d); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    ASSERT_TRUE(OpenPatternFile(doc, lessons + "/house.vzl"));
    c.Unname(doc);
    EXPECT_TRUE(doc.PatternPath.empty());
    Draw(Square(0, 0, 2));
    session.Modified = true;
    // The counter is reset in each run, so every case sees one save dialog before the exit
    // question and a second one from it.
    desk.SaveDialogs = 0;
    desk.SaveAnswer = std::nullopt;  // the user cancels

    // With the dialog cancelled, SaveOld returns false, keeps the modified flag and writes no
    // file.
    EXPECT_FALSE(SaveOld(doc));
    EXPECT_EQ(desk.SaveDialogs, 1);
    EXPECT_EQ(desk.SuggestedSavePath, lessons + "/Blank (3).vzl");
    EXPECT_TRUE(session.Modified);
    EXPECT_EQ(testing::ReadBytes(lessons + "/Blank.vzl"), "earlier drawing");
    EXPECT_EQ(testing::ReadBytes(lessons + "/blank (2).VZL"), "made elsewhere");
    EXPECT_FALSE(fs::exists(lessons + "/Blank (3).vzl"));

    // Yes on the exit question goes the same way: a cancel keeps the window.
    host.Answer = kResultYes;
    // Yes leads to a second save dialog, which is cancelled again, so Exit returns false.
    EXPECT_FALSE(Exit(doc));
    EXPECT_EQ(desk.SaveDialogs, 2);
    EXPECT_EQ(testing::ReadBytes(lessons + "/Blank.vzl"), "earlier drawing");
  }
}

// With a named pattern, SaveNew proposes the same name with " (2)" in the same folder, because
// house.vzl already exists there.
TEST_F(DocumentTest, SaveNewProposesAFreeNameBesideTheNamedPattern) {
  testing::WriteBytes(folder.File("house.vzl"), "");
  doc.PatternPath = folder.File("house.vzl");
  desk.SaveAnswer = std::nullopt;
  SaveNew(doc);
  EXPECT_EQ(desk.SuggestedSavePath, folder.File("house (2).vzl"));
}

// After StartRecording, the save writes the drawing as it was at the recording start. That is one
// square rather than the two now on the canvas, stored together with the action log.
TEST_F(DocumentTest, WithAnActionLogTheRecordingStartIsSaved) {
  Draw(Square(0, 0, 2));
  StartRecording(session, player);
  Draw(Square(5, 5, 1));
  session.ActionLog = "D,0,1,0,5,5,;U,0,1,0,5,5,;";
  doc.PatternPath = folder.File("recorded.vzl");
  ASSERT_TRUE(SaveOld(doc));
  const Drawing saved = ReadBack(doc.PatternPath);
  EXPECT_EQ(saved.ShapeCount, 1);
  EXPECT_EQ(saved.ActionLog, session.ActionLog);
}

// With no pattern path yet, the proposal is Blank.vzl in doc.Places.Documents.
TEST_F(DocumentTest, SaveNewAsksForANameAndCancellingChangesNothing) {
  session.Modified = true;
  desk.SaveAnswer = std::nullopt;
  EXPECT_FALSE(SaveNew(doc));
  EXPECT_TRUE(session.Modified);
  EXPECT_TRUE(doc.PatternPath.empty());
  EXPECT_EQ(desk.SuggestedSavePath, folder.File("Blank.vzl"));

  desk.SaveAnswer = folder.File("garden.vzl");
  // A chosen path is written at once and becomes the pattern's path.
  EXPECT_TRUE(SaveNew(doc));
  EXPECT_EQ(doc.PatternPath, folder.File("garden.vzl"));
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 13) + "  [garden]");
  EXPECT_FALSE(session.Modified);
  EXPECT_TRUE(fs::exists(folder.File("garden.vzl")));
}

// Each failure shows exactly one message: message 21 for a read-only file, and the system's own
// non-empty words for a missing folder.
TEST_F(DocumentTest, AFailedSaveKeepsThePatternModified) {
  struct Case {
    const char* Name;
    bool ReadOnly;
    std::string Expected;
  };
  const Case cases[] = {
      {"read-only file", true, Message(21)},
      {"missing folder", false, ""},  // the system's words
  };
  for (const Case& c : cases) {
    host.Shown.clear();
    session.Modified = true;
    if (c.ReadOnly) {
      doc.PatternPath = folder.File("locked.vzl");
      testing::WriteBytes(doc.PatternPath, "old");
      // Only read permissions are left, so the write is refused, and afterwards the old bytes must
      // still be there.
      fs::permissions(doc.PatternPath, fs::perms::owner_read | fs::perms::group_read);
    } else {
      doc.PatternPath = folder.File("no/such/folder/x.vzl");
    }
    EXPECT_FALSE(SaveOld(doc)) << c.Name;
    EXPECT_TRUE(session.Modified) << c.Name;
    ASSERT_EQ(host.Shown.size(), 1u) << c.Name;
    if (!c.Expected.empty()) {
      EXPECT_EQ(host.Shown[0].Text, c.Expected) << c.Name;
    } else {
      EXPECT_NE(host.Shown[0].Text, Message(21)) << c.Name;
      EXPECT_FALSE(host.Shown[0].Text.empty()) << c.Name;
    }
    if (c.ReadOnly) {
      EXPECT_EQ(testing::ReadBytes(doc.PatternPath), "old");
    }
  }
  // Exit still asks about the unsaved changes.
  host.Shown.clear();
  // Message 7 is asked on exit, which shows that the failed saves left the pattern marked
  // modified. Cancel keeps the window open.
  host.Answer = kResultCancel;
  EXPECT_FALSE(Exit(doc));
  ASSERT_EQ(host.Shown.size(), 1u);
  EXPECT_EQ(host.Shown[0].Text, Message(7));
}

TEST_F(DocumentTest, UnsavedWorkIsAskedAboutBeforeANewPattern) {
  struct Case {
    int Answer;
    bool Replaced;
    bool Saved;
  };
  // Yes saves before replacing, No replaces without writing, and Cancel keeps both the drawing and
  // the modified flag.
  const Case cases[] = {{kResultYes, true, true}, {kResultNo, true, false}, {kResultCancel, false, false}};
  for (const Case& c : cases) {
    // The path differs for each answer, so whether that file exists shows whether this run saved.
    doc.PatternPath = folder.File("work" + std::to_string(c.Answer) + ".vzl");
    session.CurrentDrawing = MakeBlankDrawing();
    Draw(Square(0, 0, 2));
    session.Modified = true;
    host.Shown.clear();
    host.Answer = c.Answer;

    EXPECT_EQ(OpenNew(doc), c.Replaced) << c.Answer;
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text, Message(7));
    // The style is the sum of the exclamation icon and the yes/no/cancel button flags.
    EXPECT_EQ(host.Shown[0].Style, kIconExclamation + kButtonsYesNoCancel);
    EXPECT_EQ(fs::exists(folder.File("work" + std::to_string(c.Answer) + ".vzl")), c.Saved);
    EXPECT_EQ(session.CurrentDrawing.ShapeCount, c.Replaced ? 0 : 1);
    EXPECT_EQ(session.Modified, !c.Replaced);
    if (c.Replaced) {
      EXPECT_TRUE(doc.PatternPath.empty());
      // After a replacement the caption becomes exactly UI text 2.
      EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 2));
    }
  }
}

// The clear button starts a new pattern, so unsaved work is asked about as
// for OpenNew; the menu's DelPatn clears unasked (below).
TEST_F(DocumentTest, TheClearButtonAsksAboutUnsavedWork) {
  // No clears the drawing and returns true, and Cancel returns false and keeps the square. The
  // question is asked in both cases because the session is modified.
  for (const int answer : {kResultNo, kResultCancel}) {
    SCOPED_TRACE(answer);
    session.CurrentDrawing = MakeBlankDrawing();
    Draw(Square(0, 0, 2));
    session.Modified = true;
    host.Shown.clear();
    host.Answer = answer;
    EXPECT_EQ(ClearForNewPattern(doc), answer == kResultNo);
    ASSERT_EQ(host.Shown.size(), 1u);
    EXPECT_EQ(host.Shown[0].Text, Message(7));
    EXPECT_EQ(session.CurrentDrawing.ShapeCount, answer == kResultNo ? 0 : 1);
  }
  host.Shown.clear();
  session.Modified = false;
  EXPECT_TRUE(ClearForNewPattern(doc));  // nothing changed: nothing to ask
  EXPECT_TRUE(host.Shown.empty());
}

// DelPatn clears the shapes, the note and the path without asking, and it clears the modified
// flag. Exit afterwards therefore returns true with no question.
TEST_F(DocumentTest, AfterDelPatnNothingIsLeftToAsk) {
  Draw(Square(0, 0, 2));
  session.Modified = true;
  desk.Note = "note";
  DelPatn(doc);
  EXPECT_TRUE(host.Shown.empty());  // clearing asks nothing
  EXPECT_TRUE(doc.PatternPath.empty());
  EXPECT_FALSE(session.Modified);
  EXPECT_EQ(desk.Note, "");
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 13) + "  [Blank]");
  // One undo step brings the cleared drawing back.
  EXPECT_TRUE(session.UndoHistory.UndoEnabled);
  EXPECT_TRUE(Exit(doc));
  EXPECT_TRUE(host.Shown.empty());
}

// Before opening, the canvas holds unsaved shapes and a snapshot. Opening must replace them, leave
// undo and redo disabled, and clear the modified flag.
TEST_F(DocumentTest, OpeningAPatternMakesItCurrent) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2));
  d.NoteText = "Look at the square. ";
  d.ActionLog = "an old note without the end mark";
  d.MusicName = "Song1";
  d.BackColor = 0xEEEEEE;
  const std::string path = WritePattern("square.v1.vzl", d);
  Draw(Square(3, 3, 1));
  TakeSnapshot(session);
  session.Modified = true;

  ASSERT_TRUE(OpenPatternFile(doc, path));
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 13) + "  [square]");
  // A log without the end mark is joined onto the note text. The session's action log stays empty,
  // so Play is disabled while Record stays enabled.
  EXPECT_EQ(desk.Note, "Look at the square. an old note without the end mark");
  EXPECT_EQ(session.ActionLog, "");
  EXPECT_FALSE(player.Buttons.PlayEnabled);
  EXPECT_TRUE(player.Buttons.RecordEnabled);
  // The stored music name is handed to the desk as it was saved.
  EXPECT_EQ(desk.OpenedMusic, "Song1");
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  EXPECT_EQ(session.CurrentDrawing.BackColor, 0xEEEEEEu);
  EXPECT_FALSE(session.Modified);
  EXPECT_FALSE(session.UndoHistory.UndoEnabled);
  EXPECT_FALSE(session.UndoHistory.RedoEnabled);
  EXPECT_EQ(doc.PatternPath, path);
}

// A log in the "D,...;U,...;" form is kept as the action log. The opened drawing becomes the
// recording start, and Play is enabled.
TEST_F(DocumentTest, AnOpenedLogKeepsItsRecordingStart) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2));
  d.ActionLog = "D,0,1,0,1,1,;U,0,1,0,1,1,;";
  ASSERT_TRUE(OpenPatternFile(doc, WritePattern("log.vzl", d)));
  EXPECT_EQ(session.ActionLog, d.ActionLog);
  EXPECT_TRUE(player.Buttons.PlayEnabled);
  EXPECT_EQ(player.RecordStartDrawing.ShapeCount, 1);
}

// Each file that does not open says why, and a wrong path is not called
// an old version.
TEST_F(DocumentTest, FilesThatDoNotOpenSayWhy) {
  testing::WriteBytes(folder.File("old.vzl"), std::string("\x14\x00", 2) + "rest");
  testing::WriteBytes(folder.File("cut.vzl"), std::string("\x32\x00\x00", 3));
  testing::WriteBytes(folder.File("empty.vzl"), "");
  fs::create_directory(folder.File("folder.vzl"));
  // A missing path inside missing folders, with non-ASCII characters in its name, gets the same
  // not-found message as a missing file.
  const std::string missing = folder.File("no/such/面积课.vzl");
  struct Case {
    std::string Path;
    std::string Said;  // "" for the reader's own words
  };
  // Each case must fail with exactly one message and leave the one square on the canvas.
  const Case cases[] = {
      {missing, Message(48) + missing},
      {folder.File("gone.vzl"), Message(48) + folder.File("gone.vzl")},
      {folder.File("folder.vzl"), Message(49) + folder.File("folder.vzl")},
      {folder.File("empty.vzl"), folder.File("empty.vzl") + "\r\n" + Message(35)},
      {folder.File("old.vzl"), Message(34)},
      {folder.File("cut.vzl"), ""},
  };
  Draw(Square(0, 0, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Path);
    host.Shown.clear();
    EXPECT_FALSE(OpenPatternFile(doc, c.Path));
    ASSERT_EQ(host.Shown.size(), 1u);
    if (c.Said.empty()) {
      EXPECT_NE(host.Shown[0].Text.find("cut.vzl"), std::string::npos) << host.Shown[0].Text;
    } else {
      EXPECT_EQ(host.Shown[0].Text, c.Said);
    }
    EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);  // nothing replaced
  }
  // Messages 48 and 34 also differ in the traditional script, so a wrong path is never worded as
  // an old version there either.
  EXPECT_NE(MessageText(Script::Traditional, 48), MessageText(Script::Traditional, 34));
}

// Pictures and clips travel beside the pattern.
TEST_F(DocumentTest, SavingCopiesMediaBesideThePatternUnlessTheyLieThere) {
  const std::string elsewhere = folder.File("pictures");
  const std::string camera = folder.File("camera");
  fs::create_directory(elsewhere);
  fs::create_directory(camera);
  WritePicture(elsewhere + "/Sky.JPG", 100, 50);
  WritePicture(camera + "/Sky.JPG", 60, 40);  // another picture of the same name
  WritePicture(folder.File("tree.jpg"), 10, 10);
  testing::WriteBytes(elsewhere + "/clip.mp4", "clip");

  struct Case {
    std::string File;     // the picture's file
    std::string Picture;  // the name the document knows it by
    std::string Video;
    std::string Copied;  // the picture's name beside the pattern afterwards
  };
  const Case cases[] = {
      {elsewhere + "/Sky.JPG", elsewhere + "/Sky.JPG", elsewhere + "/clip.mp4", "Sky.JPG"},
      // Saved again: the copy there is the same picture.
      {elsewhere + "/Sky.JPG", elsewhere + "/Sky.JPG", "", "Sky.JPG"},
      // The Sky.JPG there is another picture, which saving must not replace.
      {camera + "/Sky.JPG", camera + "/Sky.JPG", "", "Sky (2).JPG"},
      // The same file named in another letter case is not copied onto itself.
      {folder.File("tree.jpg"), folder.File("TREE.jpg"), "", "TREE.jpg"},
  };
  // The cases run in order against one pattern folder. The first save copies Sky.JPG and the clip
  // beside the pattern, and the second finds identical bytes already there. The third has a
  // different Sky.JPG and gets "Sky (2).JPG", and the fourth names tree.jpg in another case and
  // must reuse it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.File);
    // Each case places its picture at (-3, 4) at half scale, which the saved marker must keep as
    // 500 thousandths.
    PlaceBackgroundPicture(session, *desk.DecodePicture(c.File), c.Picture, -3, 4, 0.5f);
    desk.Video = c.Video;
    doc.PatternPath = folder.File("with-media.vzl");
    ASSERT_TRUE(SaveOld(doc)) << (host.Shown.empty() ? "" : host.Shown.back().Text);
    // No TREE.jpg may ever be created, and the first Sky.JPG copy keeps the first picture's bytes
    // through all the cases.
    EXPECT_FALSE(fs::exists(folder.File("TREE.jpg")));
    EXPECT_EQ(testing::ReadBytes(folder.File("Sky.JPG")),
              testing::ReadBytes(elsewhere + "/Sky.JPG"));

    Drawing saved = ReadBack(doc.PatternPath);
    // The saved markers are resolved against the pattern's folder, and FindMediaFile locates the
    // copy they name, whose bytes must equal the source file's.
    const MediaRefs refs = TakeMediaMarkers(saved, folder.Path());
    EXPECT_EQ(FileNameOf(refs.PicturePath), c.Copied);
    EXPECT_EQ(testing::ReadBytes(FindMediaFile(refs.PicturePath, folder.Path()).Path),
              testing::ReadBytes(c.File));
    // Only the clip's file name is compared, and with no clip both names are empty.
    EXPECT_EQ(FileNameOf(refs.VideoPath), FileNameOf(c.Video));
    EXPECT_EQ(refs.PicturePlacement.From.X, -3);
    EXPECT_EQ(refs.PicturePlacement.From.Y, 4);
    EXPECT_EQ(PictureScaleThousandths(refs.PicturePlacement), 500);
  }
}

// Saving a new pattern with a clip shows message 38 once and copies the clip into the new
// pattern's folder.
TEST_F(DocumentTest, SaveNewWarnsThatAClipTakesTime) {
  testing::WriteBytes(folder.File("clip.mp4"), "clip");
  fs::create_directory(folder.File("out"));
  desk.Video = folder.File("clip.mp4");
  desk.SaveAnswer = folder.File("out/film.vzl");
  ASSERT_TRUE(SaveNew(doc));
  ASSERT_EQ(host.Shown.size(), 1u);
  EXPECT_EQ(host.Shown[0].Text, Message(38));
  EXPECT_TRUE(fs::exists(folder.File("out/clip.mp4")));
}

TEST_F(DocumentTest, AnOpenedPatternsPictureIsPlacedAsStored) {
  struct Case {
    const char* StoredName;   // the marker's name as an earlier system wrote it
    std::int16_t Thousandths;  // 0: fitted and centred
    float Left, Top;           // expected placement
  };
  fs::create_directory(folder.File("Pics"));
  // At 25 pixels per unit, 200 x 100 pixels are 8 x 4 units. The placement's To always reports
  // this full size, whatever the scale.
  WritePicture(folder.File("Pics/Sky.jpg"), 200, 100);  // 8 x 4 units: fits
  const Case cases[] = {
      {"Pics\\Sky.jpg", 500, -10, 8},
      {"pics\\SKY.JPG", 500, -10, 8},  // another letter case, as Windows kept it
      {"Pics\\Sky.jpg", 0, -4, 2},     // centred: (32 - 8) / 2 from the left
      {"C:\\Lessons\\Sky.jpg", 1000, 1, 1},  // not there: sought beside the pattern
  };
  // This copy beside the pattern is what the absolute drive path falls back to.
  WritePicture(folder.File("Sky.jpg"), 200, 100);
  for (const Case& c : cases) {
    Drawing d = MakeBlankDrawing();
    Segment placement;
    placement.From.X = -10;
    placement.From.Y = 8;
    // For the 1000 case the stored corner moves to (1, 1), which sets it apart from the other
    // cases' (-10, 8).
    if (c.Thousandths == 1000) placement.From.X = placement.From.Y = 1;
    SetPictureScaleThousandths(placement, c.Thousandths);
    AddMediaMarkers(d, "", "x.jpg", placement);
    // In a blank drawing Shapes[1] is the picture marker, and its first vertex's name is replaced
    // by the stored name.
    d.Shapes[1].Vertices[0].Name = c.StoredName;
    OpenPattern(doc, d, folder.File("p.vzl"));

    EXPECT_TRUE(host.Shown.empty()) << c.StoredName;
    EXPECT_FALSE(session.Picture.Path.empty()) << c.StoredName;
    const Segment& p = session.PicturePlacement;
    EXPECT_FLOAT_EQ(p.From.X, c.Left) << c.StoredName;
    EXPECT_FLOAT_EQ(p.From.Y, c.Top) << c.StoredName;
    EXPECT_FLOAT_EQ(p.To.X, 8);
    EXPECT_FLOAT_EQ(p.To.Y, 4);
    // A stored scale of 0 is fitted and reported as 1000.
    EXPECT_EQ(PictureScaleThousandths(p), c.Thousandths == 0 ? 1000 : c.Thousandths);
    EXPECT_EQ(session.CurrentDrawing.ShapeCount, 0);  // the marker is no shape
  }
}

// A missing picture gives message 23 and an undecodable one gives message 36. Either way the
// pattern opens with its square and without a picture.
TEST_F(DocumentTest, AMissingPictureIsReportedAndThePatternStillOpens) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2));
  Segment placement;
  AddMediaMarkers(d, "", "gone.jpg", placement);
  testing::WriteBytes(folder.File("broken.jpg"), "no picture");
  OpenPattern(doc, d, folder.File("p.vzl"));
  ASSERT_EQ(Messages(), std::vector<std::string>{Message(23)});
  EXPECT_TRUE(session.Picture.Path.empty());
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);

  host.Shown.clear();
  // With the square added first, the picture marker is Shapes[2].
  d.Shapes[2].Vertices[0].Name = "broken.jpg";
  OpenPattern(doc, d, folder.File("p.vzl"));
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(36)});
}

// ClearCanvas resets the shapes, the picture and its placement, the log, the animation state and
// buttons, the modified flag, both tools, the note, the desk's media and the dialog mode. It calls
// the CanvasCleared hook exactly once.
TEST_F(DocumentTest, ClearCanvasResetsEveryPieceOfPatternState) {
  WritePicture(folder.File("a.jpg"), 10, 10);
  PlaceBackgroundPicture(session, *desk.DecodePicture(folder.File("a.jpg")), folder.File("a.jpg"));
  Draw(Square(0, 0, 2));
  StartRecording(session, player);
  session.ActionLog = "D,0,1,0,1,1,;";
  session.Modified = true;
  session.State.Tool = kToolUniformScale;
  session.State.PreviousTool = kToolUniformScale;
  desk.Note = "note";
  doc.Dialog.DialogMode = kDialogPicture;
  int others = 0;
  doc.CanvasCleared = [&] { ++others; };

  ClearCanvas(doc);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 0);
  EXPECT_TRUE(session.Picture.Path.empty());
  EXPECT_FALSE(PicturePlaced(session.PicturePlacement));
  EXPECT_EQ(session.ActionLog, "");
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_TRUE(player.Buttons.RecordEnabled);
  EXPECT_FALSE(player.Buttons.PlayEnabled);
  EXPECT_FALSE(session.Modified);
  EXPECT_EQ(session.State.Tool, kToolNone);
  EXPECT_EQ(session.State.PreviousTool, kToolNone);
  EXPECT_EQ(desk.Note, "");
  EXPECT_EQ(desk.MediaCleared, 1);
  EXPECT_EQ(doc.Dialog.DialogMode, kDialogPattern);
  EXPECT_EQ(others, 1);
  // At least one background clear must reach the main surface.
  EXPECT_GE(surface.BackgroundClears, 1);
}

}  // namespace
}  // namespace vz::test

namespace vz::test {
namespace {

// The title reads the same way whatever the pattern is called, and speaks
// the script the teacher switched to.
TEST(WindowCaptionTest, ANamedPatternStandsWhereBlankStands) {
  // In both scripts, an empty reference gives the same caption as one named Blank.vzl. A named
  // pattern shows UI text 13, two spaces, and its name without extension in brackets.
  for (Script script : {Script::Simplified, Script::Traditional}) {
    EXPECT_EQ(WindowCaptionText({}, script), WindowCaptionText({"/tmp/Blank.vzl", ""}, script));
    EXPECT_EQ(WindowCaptionText({"/tmp/garden.vzl", ""}, script),
              UiText(script, 13) + "  [garden]");
  }
  // With a second path given, that file's name without extension comes first, then " -- ", then
  // the pattern's name without extension.
  EXPECT_EQ(WindowCaptionText({"/tmp/lesson/a.vzl", "/tmp/lesson/lesson.vzc"}, Script::Traditional),
            "VZ_Kit50     打開課件  [lesson] -- [a]");
}

TEST_F(DocumentTest, TheCaptionFollowsASwitchOfScript) {
  ASSERT_TRUE(OpenPatternFile(doc, WritePattern("garden.vzl", MakeBlankDrawing())));
  // RefreshCaption rewrites the caption in the script now set on the session, and the caption of a
  // later OpenNew stays in that script.
  session.Language = Script::Traditional;
  RefreshCaption(doc);
  EXPECT_EQ(desk.Caption, "VZ_Kit50     打開圖案  [garden]");
  OpenNew(doc);
  EXPECT_EQ(desk.Caption, "VZ_Kit50     打開圖案  [Blank]");
}

}  // namespace
}  // namespace vz::test
