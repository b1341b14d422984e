// The open dialog: its lists, the preview that changes nothing, and OK.
#include <filesystem>

#include "document/open_dialog.h"
#include "document_fixture.h"
#include "model/media_markers.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// Expected texts are taken from the simplified script, the script the messages these tests check
// are expected in.
std::string Message(int number) { return MessageText(Script::Simplified, number); }

// Records what the dialog code pushes to the view. The preview goes to its own recording surface,
// so preview drawing can be told apart from drawing on the main canvas.
class FakeDialogView : public OpenDialogView {
 public:
  explicit FakeDialogView(DrawingSurface* pane) : pane_(pane) {}
  std::string Caption;
  std::string Folder;
  std::vector<std::string> Names;
  std::vector<FolderPlace> Places;
  // Stays -1 until ShowFiles reports a selection.
  int Selected = -1;
  bool Shown = false;
  void SetCaption(const std::string& caption) override { Caption = caption; }
  void SetButtonCaptions(const std::string&, const std::string&) override {}
  void ShowFiles(const std::string& folder, const std::vector<std::string>& names,
                 int selected) override {
    Folder = folder;
    Names = names;
    Selected = selected;
  }
  void ShowPlaces(const std::vector<FolderPlace>& places) override { Places = places; }
  void ShowDialog() override { Shown = true; }
  void HideDialog() override { Shown = false; }
  DrawingSurface* Preview() override { return pane_; }

 private:
  DrawingSurface* pane_;
};

class OpenDialogTest : public DocumentTest {
 protected:
  // The 160 x 120 pane is the preview target. The view is attached in the constructor, before any
  // dialog call, so every dialog function can reach it.
  OpenDialogTest() : pane(160, 120), view(&pane) { doc.Dialog.View = &view; }

  // A pattern with one square and, when named, a picture marker at scale 0.5.
  std::string Pattern(const std::string& name, const std::string& picture = "") {
    Drawing d = MakeBlankDrawing();
    AddShape(d, Square(0, 0, 2));
    d.NoteText = "from " + name;
    // The picture's top-left corner is at (-4, 3), and its scale is stored as 500 thousandths,
    // which is half size.
    Segment placement;
    placement.From.X = -4;
    placement.From.Y = 3;
    SetPictureScaleThousandths(placement, 500);
    AddMediaMarkers(d, "", picture, placement);
    return WritePattern(name, d);
  }

  RecordingSurface pane;
  FakeDialogView view;
};

// Pattern mode matches ".vzl" in any letter case. Picture mode takes the six image extensions.
// Hidden files, a bare "vzl", other extensions and a directory named like a pattern are all left
// out, and each list comes back sorted by name.
TEST_F(OpenDialogTest, EachModeListsItsOwnFiles) {
  for (const char* name : {"b.vzl", "A.VZL", "c.jpg", "d.JPEG", "e.bmp", "f.gif", "g.wmf",
                           "h.png", "i.txt", ".hidden.vzl", "vzl"})
    testing::WriteBytes(folder.File(name), "x");
  fs::create_directory(folder.File("sub.vzl"));
  EXPECT_EQ(ListDialogFiles(folder.Path(), kDialogPattern),
            (std::vector<std::string>{"A.VZL", "b.vzl"}));
  EXPECT_EQ(ListDialogFiles(folder.Path(), kDialogPicture),
            (std::vector<std::string>{"c.jpg", "d.JPEG", "e.bmp", "f.gif", "g.wmf", "h.png"}));
}

// The main canvas already holds one shape and has a pattern path of its own, and previewing must
// touch neither.
TEST_F(OpenDialogTest, PreviewingAndCancellingChangesNothingOutside) {
  WritePicture(folder.File("sky.jpg"), 40, 30);
  Pattern("lesson.vzl", "sky.jpg");
  doc.PatternPath = folder.File("mine.vzl");
  Draw(Square(5, 5, 1));

  ShowOpenDialog(doc, kDialogPattern);
  EXPECT_TRUE(view.Shown);
  EXPECT_EQ(view.Names, std::vector<std::string>{"lesson.vzl"});
  PreviewFile(doc, "lesson.vzl");
  // The dialog caption is UI text 13, then one space, then the file's name without its extension
  // in brackets.
  EXPECT_EQ(view.Caption, UiText(Script::Simplified, 13) + " [lesson]");
  // The preview has the canvas's units, centred, and shows the picture as
  // the canvas would: at its place and half its size on the canvas (40 x 30
  // pixels are 1.6 x 1.2 units), then the square.
  EXPECT_EQ(pane.Window().Left, -16);
  // Left -16 and top 12 come from the main canvas's 800 x 600 pixels at 25 pixels per unit, not
  // from the pane's 160 x 120.
  EXPECT_EQ(pane.Window().Top, 12);
  const std::vector<DrawCall> pictures = pane.CallsOf(Op::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  // Picture units are: left -4, top 3, width 40 / 25 x 0.5 = 0.8, and height 30 / 25 x 0.5 = 0.6,
  // drawn downward as -0.6.
  EXPECT_EQ(pictures[0].Units, (std::vector<float>{-4, 3, 0.8f, -0.6f}));
  EXPECT_EQ(pane.CallsOf(Op::Polygon).size(), 1u);

  // After a cancel, the path, the shapes and the background picture must be as they were, and the
  // main surface must have drawn no picture.
  CancelDialog(doc);
  EXPECT_FALSE(view.Shown);
  EXPECT_EQ(doc.PatternPath, folder.File("mine.vzl"));
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  EXPECT_TRUE(session.Picture.Path.empty());
  EXPECT_EQ(surface.CallsOf(Op::Picture).size(), 0u);
}

TEST_F(OpenDialogTest, OkOpensThePreviewedPattern) {
  WritePicture(folder.File("sky.jpg"), 40, 30);
  const std::string path = Pattern("lesson.vzl", "sky.jpg");
  ShowOpenDialog(doc, kDialogPattern);
  ConfirmDialog(doc);  // nothing previewed yet: nothing happens
  EXPECT_TRUE(view.Shown);
  PreviewFile(doc, "lesson.vzl");
  ConfirmDialog(doc);
  EXPECT_FALSE(view.Shown);
  EXPECT_EQ(doc.PatternPath, path);
  // The note text comes from the opened file and is pushed to the desk's note box.
  EXPECT_EQ(desk.Note, "from lesson.vzl");
  EXPECT_EQ(session.Picture.Path, folder.File("sky.jpg"));
  // The stored scale of 500 thousandths is kept when the pattern opens.
  EXPECT_EQ(PictureScaleThousandths(session.PicturePlacement), 500);
  EXPECT_TRUE(host.Shown.empty());
}

TEST_F(OpenDialogTest, AMissingPictureIsReportedOnceAndDroppedOnOk) {
  // The marker names a backslash path to a picture that does not exist anywhere in the folder.
  Pattern("lesson.vzl", "pictures\\sky.jpg");
  ShowOpenDialog(doc, kDialogPattern);
  PreviewFile(doc, "lesson.vzl");
  // The missing picture is reported as soon as the file is previewed.
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(23)});
  EXPECT_EQ(doc.Dialog.PreviewError, kPathNotFound);
  ConfirmDialog(doc);
  // Confirming does not repeat the message. The pattern opens without a picture, and PreviewError
  // is reset to 0.
  EXPECT_EQ(host.Shown.size(), 1u);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  EXPECT_TRUE(session.Picture.Path.empty());
  EXPECT_EQ(doc.Dialog.PreviewError, 0);
}

TEST_F(OpenDialogTest, AnOldPatternIsRefusedAndTheDialogCloses) {
  // The reader refuses this file as an old record during the preview itself. That closes the
  // dialog and clears PatternPreviewed, so a later OK has nothing to open.
  testing::WriteBytes(folder.File("old.vzl"), std::string("\x28\x00", 2) + "old record");
  ShowOpenDialog(doc, kDialogPattern);
  PreviewFile(doc, "old.vzl");
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(34)});
  EXPECT_FALSE(view.Shown);
  EXPECT_FALSE(doc.Dialog.PatternPreviewed);
}

TEST_F(OpenDialogTest, AFolderThatCannotBeReadIsNamed) {
  ShowOpenDialog(doc, kDialogPattern);
  // The failure names the folder, then ": ", then message 19, and the dialog stays on its previous
  // folder.
  EXPECT_FALSE(ChangeFolder(doc, folder.File("gone")));
  EXPECT_EQ(Messages(), std::vector<std::string>{folder.File("gone") + ": " + Message(19)});
  EXPECT_EQ(doc.Dialog.Folder, folder.Path());
}

TEST_F(OpenDialogTest, ChangingFolderPreviewsItsFirstFile) {
  fs::create_directory(folder.File("more"));
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 1));
  EXPECT_TRUE(WritePatternFile(folder.File("more/a.vzl"), d).Ok());
  EXPECT_TRUE(WritePatternFile(folder.File("more/b.vzl"), d).Ok());
  ShowOpenDialog(doc, kDialogPattern);
  // A successful change selects index 0 and previews a.vzl, the first file in name order.
  EXPECT_TRUE(ChangeFolder(doc, folder.File("more")));
  EXPECT_EQ(view.Selected, 0);
  EXPECT_EQ(doc.Dialog.PreviewPath, folder.File("more/a.vzl"));
  EXPECT_TRUE(doc.Dialog.PatternPreviewed);
}

// Each kind of file has its own folder: browsing for a picture must not
// leave the next pattern to be looked for among the photographs.
TEST_F(OpenDialogTest, EachModeStartsInTheLastFolderOfItsKind) {
  for (const char* sub : {"lessons", "pictures", "photos", "elsewhere"})
    fs::create_directory(folder.File(sub));
  doc.Places.Pictures = folder.File("pictures");
  const struct {
    const char* Step;
    std::int16_t Mode;
    std::string Start;
  } before[] = {{"a pattern, nothing opened yet", kDialogPattern, folder.Path()},
                {"a picture, none placed yet", kDialogPicture, folder.File("pictures")}};
  // Before any OK, pattern mode starts in doc.Places.Documents and picture mode starts in
  // doc.Places.Pictures.
  for (const auto& c : before) {
    ShowOpenDialog(doc, c.Mode);
    EXPECT_EQ(view.Folder, c.Start) << c.Step;
    CancelDialog(doc);
  }

  // Each mode's OK is given the only file in the folder just entered, since ChangeFolder previews
  // the first file.
  Pattern("lessons/first.vzl");
  WritePicture(folder.File("photos/sky.png"), 40, 30);
  ShowOpenDialog(doc, kDialogPattern);
  ASSERT_TRUE(ChangeFolder(doc, folder.File("lessons")));
  ConfirmDialog(doc);
  ShowOpenDialog(doc, kDialogPicture);
  ASSERT_TRUE(ChangeFolder(doc, folder.File("photos")));
  ConfirmDialog(doc);
  // Browsing without choosing moves neither.
  ShowOpenDialog(doc, kDialogPattern);
  ASSERT_TRUE(ChangeFolder(doc, folder.File("elsewhere")));
  CancelDialog(doc);

  ShowOpenDialog(doc, kDialogPattern);
  EXPECT_EQ(view.Folder, folder.File("lessons"));
  ASSERT_FALSE(view.Places.empty());
  // The last place offered is this mode's last-used folder, captioned with UI text 64.
  EXPECT_EQ(view.Places.back().Caption, UiText(Script::Simplified, 64));
  EXPECT_EQ(view.Places.back().Folder, folder.File("lessons"));
  CancelDialog(doc);
  ShowOpenDialog(doc, kDialogPicture);
  EXPECT_EQ(view.Folder, folder.File("photos"));
  EXPECT_EQ(view.Places.back().Folder, folder.File("photos"));
  // None of the steps above showed a message.
  EXPECT_TRUE(host.Shown.empty());
}

TEST_F(OpenDialogTest, ATypedPathListsItsFolderAndPreviewsItsFile) {
  fs::create_directory(folder.File("more"));
  Pattern("more/a.vzl");
  const std::string b = Pattern("more/b.vzl");
  ShowOpenDialog(doc, kDialogPattern);

  // Spaces around the typed path are trimmed. A typed folder is listed, and its first file is
  // previewed.
  EXPECT_TRUE(GoToTypedPath(doc, " " + folder.File("more") + " "));
  EXPECT_EQ(view.Folder, folder.File("more"));
  EXPECT_EQ(view.Names, (std::vector<std::string>{"a.vzl", "b.vzl"}));
  EXPECT_EQ(doc.Dialog.PreviewPath, folder.File("more/a.vzl"));

  ShowOpenDialog(doc, kDialogPattern);
  // A typed file path selects that file in its folder's listing, here at index 1, and previews it.
  EXPECT_TRUE(GoToTypedPath(doc, "\"" + b + "\""));  // pasted with its quotes
  EXPECT_EQ(view.Folder, folder.File("more"));
  EXPECT_EQ(view.Selected, 1);
  EXPECT_EQ(doc.Dialog.PreviewPath, b);
  EXPECT_TRUE(doc.Dialog.PatternPreviewed);
  EXPECT_TRUE(host.Shown.empty());

  // A path that names nothing returns false, shows message 52 followed by the path, and leaves the
  // dialog on its current folder.
  EXPECT_FALSE(GoToTypedPath(doc, folder.File("gone")));
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(52) + folder.File("gone")});
  EXPECT_EQ(doc.Dialog.Folder, folder.File("more"));
  // Whitespace alone returns false and shows nothing, so the message count stays at one.
  EXPECT_FALSE(GoToTypedPath(doc, "   "));  // nothing typed: nothing said
  EXPECT_EQ(host.Shown.size(), 1u);
}

TEST_F(OpenDialogTest, APictureChosenInPictureModeGoesBehindTheFigures) {
  WritePicture(folder.File("wide.png"), 1600, 200);  // 64 x 8 units: twice the canvas width
  testing::WriteBytes(folder.File("broken.jpg"), "not a picture");
  Draw(Square(0, 0, 2));
  desk.Note = "typed since opening";
  ShowOpenDialog(doc, kDialogPicture);
  EXPECT_EQ(view.Names, (std::vector<std::string>{"broken.jpg", "wide.png"}));
  // A file that cannot be decoded is reported during the preview, and the next preview still
  // works.
  PreviewFile(doc, "broken.jpg");
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(36)});
  PreviewFile(doc, "wide.png");
  EXPECT_EQ(view.Caption, UiText(Script::Simplified, 25) + " [wide]");
  EXPECT_TRUE(session.Picture.Path.empty());  // not before OK
  // On OK the wide picture is fitted to the canvas width. Width 64 becomes 32 and height 8 becomes
  // 4, the left edge sits at -16, and the top sits at 4 / 2 = 2 so the picture is centred. The
  // stored scale is 1000.
  ConfirmDialog(doc);

  EXPECT_EQ(session.Picture.Path, folder.File("wide.png"));
  const Segment& p = session.PicturePlacement;
  EXPECT_FLOAT_EQ(p.From.X, -16);
  EXPECT_FLOAT_EQ(p.From.Y, 2);  // centred: 4 units high
  EXPECT_FLOAT_EQ(p.To.X, 32);
  EXPECT_FLOAT_EQ(p.To.Y, 4);
  EXPECT_EQ(PictureScaleThousandths(p), 1000);
  // Placing the picture marks the session modified. It keeps the note box text and the shapes, and
  // the main surface records exactly one snapshot.
  EXPECT_TRUE(session.Modified);
  EXPECT_EQ(desk.Note, "typed since opening");
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 1);
  EXPECT_EQ(surface.Snapshots, 1);

  // PctOut removes the picture, so the next save writes only the square. A picture marker left in
  // the file would count as a further shape.
  PctOut(doc);
  EXPECT_TRUE(session.Picture.Path.empty());
  doc.PatternPath = folder.File("after.vzl");
  ASSERT_TRUE(SaveOld(doc));
  EXPECT_EQ(ReadBack(doc.PatternPath).ShapeCount, 1);  // no picture marker
}

}  // namespace
}  // namespace vz::test
