// The courseware player and its editor: pages stepped by hand and by the
// clock, the pages' own rules and messages, and coursewares saved, moved
// and opened again.
#include <filesystem>

#include "document/course_editor.h"
#include "document/course_player.h"
#include "document_fixture.h"
#include "model/course_file.h"
#include "texts/text_tables.h"

namespace vz::test {
namespace {

namespace fs = std::filesystem;

// The simplified-script text of a numbered message, against which the host's messages are
// compared.
std::string Message(int number) { return MessageText(Script::Simplified, number); }

// A CourseWindow whose clock the test sets by hand; it records whether the auto timer runs, counts
// how often the editor is hidden, and ignores the other calls.
class FakeCourseWindow : public CourseWindow {
 public:
  double Clock = 100;
  bool TimerRunning = false;
  int EditorHidden = 0;

  double Now() const override { return Clock; }
  void SetAutoTimer(bool running) override { TimerRunning = running; }
  void PageControlsChanged() override {}
  void ClearHelpBox() override {}
  void HideEditor() override { ++EditorHidden; }
};

class CoursewareTest : public DocumentTest {
 protected:
  CoursewareTest() {
    // The document treats a course as open only while the player stands on a page, pages counting
    // from 1 and 0 meaning none.
    doc.Course.IsOpen = [this] { return player.CurrentPage > 0; };
  }

  // A page with one square filled in `fill`, written as `name` in `dir`.
  std::string Page(const std::string& name, Color fill, const std::string& dir = "") {
    Drawing d = MakeBlankDrawing();
    AddShape(d, Square(0, 0, 2, fill));
    // The subfolder is made first so the pattern can be written inside it; the full path is
    // returned.
    if (!dir.empty()) fs::create_directories(folder.File(dir));
    const std::string path = folder.File(dir.empty() ? name : dir + "/" + name);
    EXPECT_TRUE(WritePatternFile(path, d).Ok());
    return path;
  }

  Course Pages(const std::vector<std::string>& names) {
    Course course;
    course.CourseName = folder.File("lesson.vzc");
    for (const std::string& name : names) course.Pages.push_back(name);
    course.PageCount = static_cast<std::int16_t>(names.size());
    return course;
  }

  void Start(const Course& course) { StartCourse(context, course, folder.Path(), false); }

  Color Shown() const {
    const Drawing& d = session.CurrentDrawing;
    // Shapes[1] is read as the first drawn shape, its fill telling which page is on the canvas; -1
    // means nothing is shown.
    return d.ShapeCount > 0 ? d.Shapes[1].FillColor : -1;
  }

  CoursePlayer player;
  FakeCourseWindow window;
  CourseContext context{player, doc, window, nullptr};
};

TEST_F(CoursewareTest, PagesWrapAroundBothWays) {
  Page("a.vzl", 1);
  Page("b.vzl", 2);
  Page("c.vzl", 3);
  Start(Pages({"a.vzl", "b.vzl", "c.vzl"}));
  ASSERT_EQ(player.CurrentPage, 1);
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(player.ButtonsShown && player.LabelShown);
  EXPECT_EQ(player.PageLabel, "1 / 3");
  EXPECT_EQ(doc.PatternPath, folder.File("a.vzl"));
  // The caption joins a fixed text with the course and page names, both without their extensions,
  // and starting the course hides the editor once.
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 27) + "  [lesson] -- [a]");
  EXPECT_EQ(window.EditorHidden, 1);

  // From the first page Previous wraps to the last, and Next from the last back to the first.
  PreviousPage(context);
  EXPECT_EQ(player.PageLabel, "3 / 3");
  EXPECT_EQ(Shown(), 3);
  NextPage(context);
  EXPECT_EQ(player.PageLabel, "1 / 3");
  NextPage(context);
  EXPECT_EQ(Shown(), 2);
  EXPECT_EQ(doc.PatternPath, folder.File("b.vzl"));
  // Turning pages loads them without marking the session modified or showing any message.
  EXPECT_FALSE(session.Modified);
  EXPECT_TRUE(host.Shown.empty());
}

TEST_F(CoursewareTest, AOnePageCoursewareReopensItsPage) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2, 7));
  d.ActionLog = "D,1,0,0,0,;U,1,0,0,0,;";
  WritePattern("only.vzl", d);
  Start(Pages({"only.vzl"}));
  // The page is reopened while an animation plays; NextPage on a one-page course stops it and
  // restores the page's own log.
  session.AnimationState = kAnimationPlaying;
  player.AutoPlay = false;
  NextPage(context);
  EXPECT_EQ(player.PageLabel, "1 / 1");
  EXPECT_EQ(session.AnimationState, kAnimationIdle);
  EXPECT_EQ(session.ActionLog, d.ActionLog);
  EXPECT_EQ(Shown(), 7);
}

TEST_F(CoursewareTest, AutoPlayTurnsAfterMoreThanFiveSeconds) {
  Page("a.vzl", 1);
  Page("b.vzl", 2);
  Start(Pages({"a.vzl", "b.vzl"}));
  ToggleAutoPlay(context);
  EXPECT_TRUE(window.TimerRunning);
  // The auto caption switches between the stop and auto labels as the timer is toggled.
  EXPECT_EQ(player.AutoCaption, "停止");
  // Shown at clock 100, the page has been up exactly five seconds at 105.
  window.Clock += 5;
  AutoPlayTick(context);
  EXPECT_EQ(player.CurrentPage, 1);  // exactly five seconds is not enough
  window.Clock += 0.02;
  AutoPlayTick(context);
  EXPECT_EQ(player.CurrentPage, 2);
  window.Clock += 3;
  AutoPlayTick(context);
  EXPECT_EQ(player.CurrentPage, 2);  // the clock started again on the new page
  ToggleAutoPlay(context);
  EXPECT_FALSE(window.TimerRunning);
  EXPECT_EQ(player.AutoCaption, "自动");
  window.Clock += 60;
  AutoPlayTick(context);
  EXPECT_EQ(player.CurrentPage, 2);
}

TEST_F(CoursewareTest, AnOldPageKeepsItsLogInShapeZero) {
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2, 5));
  // Shape zero gets one vertex whose name carries the log, which is where older pages keep it.
  d.Shapes[0].Vertices.resize(1);
  d.Shapes[0].Vertices[0].Name = "D,1,0,0,0,;U,1,0,0,0,;";
  WritePattern("old.vzl", d);
  Drawing noSemicolon = MakeBlankDrawing();
  AddShape(noSemicolon, Square(0, 0, 2, 6));
  noSemicolon.ActionLog = "D,1,0,0,0,";
  noSemicolon.NoteText = "note";
  WritePattern("cut.vzl", noSemicolon);

  Start(Pages({"old.vzl", "cut.vzl"}));
  // On loading, the log is read out of shape zero into the session, and the play button is
  // enabled.
  EXPECT_EQ(session.ActionLog, "D,1,0,0,0,;U,1,0,0,0,;");
  EXPECT_TRUE(player.ButtonsShown);
  EXPECT_TRUE(doc.Player.Buttons.PlayEnabled);
  NextPage(context);
  // A page keeps a log without its final ";" as a log, not as note text.
  EXPECT_EQ(session.ActionLog, "D,1,0,0,0,");
  EXPECT_EQ(desk.Note, "note");
}

TEST_F(CoursewareTest, PagesThatCannotBeShownSayWhyAndLeaveTheCanvas) {
  Page("good.vzl", 4);
  // Pages in order: a good one showing 4, an empty file, a drawing with no shapes, a page in a
  // missing folder, and an older version showing 8.
  testing::WriteBytes(folder.File("empty.vzl"), "");
  WritePattern("blank.vzl", MakeBlankDrawing());
  Drawing d = MakeBlankDrawing();
  AddShape(d, Square(0, 0, 2, 8));
  d.PieceMark = 40;  // older files begin with the record, whose first field is the version
  // EncodePattern with 40 writes the file in that older layout.
  const Result<std::string> old = EncodePattern(40, d);
  ASSERT_TRUE(old.Ok());
  testing::WriteBytes(folder.File("old.vzl"), *old);

  Start(Pages({"good.vzl", "empty.vzl", "blank.vzl", "gone/x.vzl", "old.vzl"}));
  const struct {
    const char* what;
    std::vector<std::string> messages;
    Color shown;
  } steps[] = {
      {"an empty file", {Message(35)}, 4},
      {"nothing on the page", {" [blank] " + Message(31)}, 4},
      {"its folder is gone", {Message(30) + " [x] " + UiText(Script::Simplified, 41)}, 4},
      {"an older version", {Message(34)}, 8},
  };
  // Each failing step leaves the previous page on the canvas and names the page in its message;
  // the older file is shown, yet still reported with message 34.
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    host.Shown.clear();
    NextPage(context);
    EXPECT_EQ(Messages(), step.messages);
    EXPECT_EQ(Shown(), step.shown);
  }
  EXPECT_FALSE(fs::exists(folder.File("empty.vzl")));  // what a probe left behind
  // Failing pages still advance the counter, so the last step ends on 5 / 5.
  EXPECT_EQ(player.PageLabel, "5 / 5");
}

TEST_F(CoursewareTest, StartingNeedsANameAndPages) {
  // With true as the last argument the one-page start is refused with message 26, and the empty
  // page list with message 27.
  StartCourse(context, Pages({"a.vzl"}), folder.Path(), true);
  StartCourse(context, Pages({}), folder.Path(), false);
  EXPECT_EQ(Messages(), (std::vector<std::string>{Message(26), Message(27)}));
  EXPECT_EQ(player.CurrentPage, 0);
  EXPECT_FALSE(player.ButtonsShown);

  host.Shown.clear();
  Start(Pages({"missing.vzl"}));  // a first page that fails empties the player
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(48) + folder.File("missing.vzl")});
  EXPECT_EQ(player.CurrentPage, 0);
  // The open course is left with no stored pages.
  EXPECT_EQ(StoredPageCount(player.OpenCourse), 0);
}

TEST_F(CoursewareTest, ClosingClearsTheCanvasAndKeepsTheCourse) {
  Page("a.vzl", 1);
  Start(Pages({"a.vzl"}));
  ToggleAutoPlay(context);
  CloseCourse(context);
  EXPECT_EQ(player.CurrentPage, 0);
  EXPECT_FALSE(player.ButtonsShown || player.LabelShown || window.TimerRunning);
  EXPECT_EQ(session.CurrentDrawing.ShapeCount, 0);
  EXPECT_TRUE(doc.PatternPath.empty());
  EXPECT_EQ(desk.Caption, UiText(Script::Simplified, 2));
  // The course itself stays loaded with its one page after closing.
  EXPECT_EQ(StoredPageCount(player.OpenCourse), 1);
}

// Saving, moving and reopening, as the teacher does in Form8.
class CourseEditorTest : public CoursewareTest {
 protected:
  // Each editor test starts with the test folder as the editor's folder.
  CourseEditorTest() { LoadEditor(editor, folder.Path()); }

  // A page goes in by choosing its file first; AddPage alone, with no new choice, adds nothing and
  // reports message 29.
  void Add(const std::string& page) {
    ChoosePageFile(editor, page);
    AddPage(editor, context);
  }

  CourseEditor editor;
};

TEST_F(CourseEditorTest, PagesGoInAfterTheSelection) {
  for (const char* name : {"a.vzl", "b.vzl", "c.vzl", "d.vzl"}) Page(name, 1);
  editor.NameBox = "lesson";
  // A page added with nothing selected becomes the selected one, which is why b then lands after
  // a; the list shows names without extensions.
  Add("a.vzl");  // nothing selected: at the top
  Add("b.vzl");  // after a
  editor.SelectedPageIndex = 0;
  Add("c.vzl");  // after a, before b
  editor.SelectedPageIndex = -1;
  Add("d.vzl");
  EXPECT_EQ(editor.PageList, (std::vector<std::string>{"d", "a", "c", "b"}));
  EXPECT_EQ(editor.PageCountText, "4");
  EXPECT_EQ(editor.SelectedPageIndex, 0);
  // The course name is the name box plus .vzc, in the editor's folder.
  EXPECT_EQ(editor.EditorCourse.CourseName, folder.File("lesson.vzc"));

  AddPage(editor, context);  // each click in the file list adds once
  // A blank name box refuses the addition with message 26.
  editor.NameBox = " ";
  Add("a.vzl");
  EXPECT_EQ(Messages(), (std::vector<std::string>{Message(29), Message(26)}));

  editor.SelectedPageIndex = 0;
  DeletePage(editor);
  EXPECT_EQ(editor.PageList, (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_EQ(editor.SelectedPageIndex, -1);  // deleting the first leaves no selection
  ClearPages(editor);
  EXPECT_EQ(editor.PageCountText, "0");
  EXPECT_TRUE(editor.PageList.empty());
}

TEST_F(CourseEditorTest, NamesBecomeCoursewareNames) {
  const struct {
    const char* typed;
    const char* name;
  } cases[] = {{"lesson", "lesson.vzc"},
               {"unit.one.test", "unit.vzc"},
               {"lesson.VZC", "lesson.vzc"},
               {".hidden", ""}};
  // Everything from the first dot on is dropped and .vzc put on, so a typed upper-case extension
  // comes out lower-case, and a name starting with a dot leaves nothing.
  for (const auto& c : cases) EXPECT_EQ(NormaliseCourseName(c.typed), c.name) << c.typed;

  Page("a.vzl", 1);
  editor.NameBox = "unit.one";
  Add("a.vzl");
  // While pages are added the course name is the typed text plus .vzc; only NameCourse cuts it
  // down, and saving puts the course in a folder of its own name.
  EXPECT_EQ(editor.EditorCourse.CourseName, folder.File("unit.one.vzc"));
  NameCourse(editor, context);
  EXPECT_EQ(editor.NameBox, "unit.vzc");
  ASSERT_TRUE(SaveCourse(editor, context));
  EXPECT_TRUE(fs::exists(folder.File("unit/unit.vzc")));
}

TEST_F(CourseEditorTest, SavingMakesAFolderWithThePagesAndReusesIt) {
  Page("one.vzl", 1, "src");
  Page("two.vzl", 2, "src");
  Page("three.vzl", 3, "src");
  editor.PageFolder = folder.File("src");
  editor.NameBox = "lesson";
  for (const char* name : {"one.vzl", "two.vzl", "three.vzl"}) {
    // Selecting the last entry each time appends, keeping the order one, two, three; on the first
    // pass the index is -1.
    editor.SelectedPageIndex = static_cast<int>(editor.PageList.size()) - 1;
    Add(name);
  }
  ASSERT_TRUE(SaveCourse(editor, context));
  const std::string saved = folder.File("lesson/lesson.vzc");
  EXPECT_EQ(editor.CourseFolder, folder.File("lesson"));
  for (const char* name : {"one.vzl", "two.vzl", "three.vzl"})
    EXPECT_TRUE(fs::exists(folder.File(std::string("lesson/") + name))) << name;
  Result<Course> read = ReadCourseFile(saved);
  ASSERT_TRUE(read.Ok()) << read.Error();
  // The saved file lists bare page names after an empty first entry, and the editor's paths now
  // point into the new folder.
  EXPECT_EQ(read->Pages, (std::vector<std::string>{"", "one.vzl", "two.vzl", "three.vzl"}));
  EXPECT_EQ(read->CourseName, saved);
  EXPECT_EQ(editor.EditorCourse.Pages[1], folder.File("lesson/one.vzl"));

  // Again from the courseware's own folder, one page fewer: the folder is
  // reused and the shorter course leaves no stale bytes behind.
  const auto longer = fs::file_size(saved);
  // Index 2 is three.vzl, so the course keeps one and two.
  editor.SelectedPageIndex = 2;
  DeletePage(editor);
  ASSERT_TRUE(SaveCourse(editor, context));
  EXPECT_FALSE(fs::exists(folder.File("lesson/lesson")));
  read = ReadCourseFile(saved);
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read->PageCount, 2);
  EXPECT_LT(fs::file_size(saved), longer);

  host.Shown.clear();
  ClearPages(editor);
  // A course with no pages is not saved, with message 27 as when starting one.
  EXPECT_FALSE(SaveCourse(editor, context));
  EXPECT_EQ(Messages(), std::vector<std::string>{Message(27)});
}

TEST_F(CourseEditorTest, AMovedCoursewareOpensFromItsNewFolder) {
  Page("one.vzl", 1, "src");
  Page("Two.VZL", 2, "src");
  editor.PageFolder = folder.File("src");
  editor.NameBox = "lesson";
  Add("one.vzl");
  Add("Two.VZL");
  ASSERT_TRUE(SaveCourse(editor, context));
  // Moved elsewhere, and its second page renamed as a case-insensitive
  // system would not notice.
  fs::rename(folder.File("lesson"), folder.File("moved"));
  fs::rename(folder.File("moved/Two.VZL"), folder.File("moved/two.vzl"));

  CourseEditor other;
  LoadEditor(other, folder.File("moved"));
  LoadCourse(other, context, "lesson.vzc");
  // The list keeps the names as stored, Two.VZL included, and the first page is selected.
  EXPECT_EQ(other.PageList, (std::vector<std::string>{"one.vzl", "Two.VZL"}));
  EXPECT_EQ(other.NameBox, "lesson.vzc");
  EXPECT_EQ(other.SelectedPageIndex, 0);
  // Playing starts at page 1, and the renamed second page opens without any message.
  PlayCourse(other, context);
  ASSERT_EQ(player.CurrentPage, 1);
  NextPage(context);
  EXPECT_EQ(Shown(), 2);
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(host.Shown.empty()) << host.Shown.front().Text;

  // A courseware that is not there is said by its path, not called empty.
  LoadCourse(other, context, "nothing.vzc");
  // The message is message 48 followed by the folder and the course name joined with a slash.
  EXPECT_EQ(Messages(),
            std::vector<std::string>{Message(48) + folder.File("moved") + "/nothing.vzc"});
}

}  // namespace
}  // namespace vz::test
