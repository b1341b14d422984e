/*
 * Keeps the courseware editor's state in step with its commands: picking page files, inserting and
 * deleting pages, naming, reading a stored courseware and saving one. EditorCourse.Pages is
 * 1-based with slot 0 unused; FitPages trims or pads it to the 16-bit PageCount plus one. PageList
 * row r mirrors Pages[r + 1]. Reading resolves the stored page names against the course folder.
 * Saving first copies every page into the courseware's own folder, then writes the file with bare
 * page names. Then Pages is turned back into full paths to those copies. Failures are reported
 * through ShowMessage or ShowFailure, and the command stops there.
 */
#include "document/course_editor.h"

#include <algorithm>
#include <filesystem>

#include "document/file_names.h"
#include "document/messages.h"
#include "model/file_io.h"
#include "model/media_markers.h"
#include "shell/pattern_media.h"

namespace vz {
namespace {

namespace fs = std::filesystem;


const std::string kCourseExtension = ".vzc";

// Only spaces and tabs count as blank: "  a b\t" gives "a b", and an all-blank text gives "".
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The comparison is case-sensitive, so "unit.VZC" does not end with the extension.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

void ShowCount(CourseEditor& editor) {
  editor.PageCountText = std::to_string(StoredPageCount(editor.EditorCourse));
}

// The page list shows each page's title.
void ListTitles(CourseEditor& editor) {
  // Built from Pages[1..count], so row r shows the title of Pages[r + 1].
  editor.PageList.clear();
  const Course& course = editor.EditorCourse;
  for (int i = 1; i <= StoredPageCount(course); ++i)
    editor.PageList.push_back(FileTitle(course.Pages[i]));
  ShowCount(editor);
}

// The pages 1..PageCount and nothing behind them.
void FitPages(Course& course) {
  // Keeps slot 0 plus one entry per counted page, padding with empty names or dropping any beyond
  // the count.
  course.Pages.resize(static_cast<std::size_t>(StoredPageCount(course)) + 1);
}

// The name the user typed, made a courseware file name; empty after
// message 26 when there is none.
std::string TypedCourseName(CourseEditor& editor, CourseContext& context) {
  // An empty result shows the message and also hides the page controls.
  const std::string name = NormaliseCourseName(Trim(editor.NameBox));
  if (name.empty()) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kNoCourseNameMessage);
    HidePageControls(context);
  }
  return name;
}

// The folder a courseware named `base` is saved in: the chosen folder when
// it already bears that name, else its subfolder of that name, made when
// missing. Empty after the error message when it cannot be made.
std::string CourseFolderFor(const CourseEditor& editor, const std::string& base,
                            const CanvasSession& session) {
  // Trailing slashes are stripped so FileNameOf sees the last folder name; a lone "/" is kept.
  std::string chosen = editor.CourseFolder;
  while (chosen.size() > 1 && chosen.back() == '/') chosen.pop_back();
  // Example: the chosen folder "/docs/unit" and the base "unit" save straight into "/docs/unit".
  if (FileNameOf(chosen) == base) return chosen;
  std::error_code error;
  // An existing subfolder matches regardless of case; if the folder cannot be listed the loop sees
  // no entries and falls through to creating one.
  for (const fs::directory_entry& entry : fs::directory_iterator(chosen, error)) {
    if (entry.is_directory(error) && SamePathIgnoringCase(entry.path().filename().string(), base))
      return entry.path().string();
  }
  const std::string folder = JoinPath(chosen, base);
  fs::create_directories(folder, error);
  if (error) {
    ShowFailure(VoiceOf(session),
                Status::Failure("cannot create the folder " + folder + ": " + error.message(),
                                StatusCode::kFailed, error.value()),
                FileAction::kWriting, folder);
    return {};
  }
  return folder;
}

}  // namespace

// Cuts at the first dot, so ".hidden" has an empty base and yields "", which callers treat as no
// name at all.
std::string NormaliseCourseName(const std::string& name) {
  const std::string base = name.substr(0, name.find('.'));
  return base.empty() ? std::string() : base + kCourseExtension;
}

// Starts from a default editor, so the pages, selection and last-used folders are all cleared.
void LoadEditor(CourseEditor& editor, const std::string& folder) {
  editor = CourseEditor{};
  editor.PageFolder = folder;
  editor.CourseFolder = folder;
  RefreshEditor(editor);
}

void ShowEditor(CourseEditor& editor, const CoursePlayer& player) {
  RefreshEditor(editor);
  // The courseware on the canvas names itself; otherwise the editor keeps
  // the name of its own page list.
  if (player.CurrentPage > 0) editor.NameBox = FileTitle(player.OpenCourse.CourseName);
}

// The selection is always dropped, since the list has just been rebuilt.
void RefreshEditor(CourseEditor& editor) {
  if (StoredPageCount(editor.EditorCourse) == 0) editor.EditorCourse.CourseName.clear();
  editor.NameBox = FileTitle(editor.EditorCourse.CourseName);
  ListTitles(editor);
  editor.SelectedPageIndex = -1;
}

void ChoosePageFile(CourseEditor& editor, const std::string& fileName) {
  editor.ChosenPageFile = JoinPath(editor.PageFolder, fileName);
  editor.ChosenPageTitle = FileTitle(fileName);
}

// The name is set before the file is checked, so a failed read still leaves it in the name box and
// in CourseName. PageList takes the names as the file stores them, before they are resolved. The
// resolved full paths go into Pages. The first row is selected when there are any pages.
void LoadCourse(CourseEditor& editor, CourseContext& context, const std::string& fileName) {
  editor.ChosenCourseFile = JoinPath(editor.CourseFolder, fileName);
  editor.NameBox = FileTitle(fileName) + kCourseExtension;
  editor.EditorCourse.CourseName = editor.ChosenCourseFile;
  if (SayIfMissingOrUnreadable(context.Doc.Canvas, editor.ChosenCourseFile)) return;
  Result<Course> read = ReadCourseFile(editor.ChosenCourseFile);
  if (!read.Ok()) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kMissingOrEmptyMessage);
    return;
  }
  Course course = std::move(*read);
  FitPages(course);
  editor.PageList.assign(course.Pages.begin() + 1, course.Pages.end());
  for (std::size_t i = 1; i < course.Pages.size(); ++i)
    course.Pages[i] = ResolveStoredName(editor.CourseFolder, course.Pages[i]);
  course.CourseName = editor.ChosenCourseFile;
  editor.EditorCourse = std::move(course);
  editor.LastCourseFolder = editor.CourseFolder;
  ShowCount(editor);
  editor.SelectedPageIndex = editor.PageList.empty() ? -1 : 0;
}

// CourseName gets the bare normalised name, not a path; SaveCourse and AddPage later prefix a
// folder.
void NameCourse(CourseEditor& editor, CourseContext& context) {
  const std::string name = TypedCourseName(editor, context);
  if (name.empty()) return;
  editor.ChosenCourseFile = JoinPath(editor.CourseFolder, name);
  editor.NameBox = name;
  editor.EditorCourse.CourseName = name;
}

// The raw name box only has to be non-blank here, without normalisation. The extension is appended
// unless it is already there. At 32767 pages the click is ignored, since PageCount is 16-bit.
void AddPage(CourseEditor& editor, CourseContext& context) {
  const std::string typed = Trim(editor.NameBox);
  if (typed.empty()) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kNoCourseNameMessage);
    return;
  }
  if (Trim(editor.ChosenPageFile).empty()) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kChoosePageMessage);
    return;
  }
  Course& course = editor.EditorCourse;
  const int count = StoredPageCount(course);
  if (count >= 32767) return;
  course.CourseName = JoinPath(
      editor.CourseFolder, EndsWith(typed, kCourseExtension) ? typed : typed + kCourseExtension);
  FitPages(course);
  // The new page goes behind the selected row; with no selection (-1) it goes to the front.
  // Example: three pages with row 1 selected give after = 1, so it lands at Pages[3] and row 2
  // becomes selected.
  const int after = std::clamp(editor.SelectedPageIndex, -1, count - 1);
  course.Pages.insert(course.Pages.begin() + after + 2, editor.ChosenPageFile);
  course.PageCount = static_cast<std::int16_t>(count + 1);
  ListTitles(editor);
  editor.SelectedPageIndex = after + 1;
  editor.LastPageFolder = FolderOf(editor.ChosenPageFile);
  // Each click in the file list adds its file once.
  editor.ChosenPageFile.clear();
}

// The row is checked against the stored count; Pages is offset by one from the rows. Deleting row
// 0 leaves nothing selected (-1).
void DeletePage(CourseEditor& editor) {
  Course& course = editor.EditorCourse;
  const int count = StoredPageCount(course);
  const int row = editor.SelectedPageIndex;
  if (row < 0 || row >= count) return;
  FitPages(course);
  course.Pages.erase(course.Pages.begin() + row + 1);
  course.PageCount = static_cast<std::int16_t>(count - 1);
  if (row < static_cast<int>(editor.PageList.size()))
    editor.PageList.erase(editor.PageList.begin() + row);
  ShowCount(editor);
  editor.SelectedPageIndex = row - 1;
}

// Slot 0 is kept, so the 1-based layout holds with zero pages.
void ClearPages(CourseEditor& editor) {
  editor.EditorCourse.Pages = {std::string()};
  editor.EditorCourse.PageCount = 0;
  editor.PageList.clear();
  editor.SelectedPageIndex = -1;
  ShowCount(editor);
}

// The folder is named after the courseware without ".vzc", which NormaliseCourseName always
// appended. CourseFolder changes before the page check, so even a save refused for having no pages
// remembers the folder.
bool SaveCourse(CourseEditor& editor, CourseContext& context) {
  const std::string name = TypedCourseName(editor, context);
  if (name.empty()) return false;
  editor.NameBox = name;
  const std::string folder = CourseFolderFor(
      editor, name.substr(0, name.size() - kCourseExtension.size()), context.Doc.Canvas);
  if (folder.empty()) return false;
  editor.CourseFolder = folder;

  Course& course = editor.EditorCourse;
  course.CourseName = name;
  FitPages(course);
  const int count = StoredPageCount(course);
  if (count == 0) {
    ShowMessage(VoiceOf(context.Doc.Canvas), kNoPagesMessage);
    HidePageControls(context);
    return false;
  }
  const std::string path = JoinPath(folder, name);
  // A courseware whose pages are not all beside it would not open again:
  // it is written only when every copy is in place.
  Course stored = course;
  // Stops at the first page that cannot be copied, so the courseware file is not written at all.
  for (int i = 1; i <= count; ++i) {
    const std::string& page = course.Pages[i];
    if (Status copied = CopyBeside(page, path); !copied.Ok()) {
      // The page is named when it cannot be read, else the copy that could
      // not be written beside the courseware.
      const FileProbe probe = ProbeFile(page);
      const bool readable = probe == FileProbe::kReadable || probe == FileProbe::kEmpty;
      ShowFailure(VoiceOf(context.Doc.Canvas), copied,
                  readable ? FileAction::kWriting : FileAction::kReading,
                  readable ? JoinPath(folder, FileNameOf(page)) : page);
      return false;
    }
    // The stored copy names each page by its bare file name, relative to the courseware.
    stored.Pages[i] = FileNameOf(page);
  }
  stored.CourseName = path;
  if (Status written = WriteCourseFile(path, stored); !written.Ok()) {
    // A read-only target gets its own message; other failures report the path.
    if (written.Code() == StatusCode::kReadOnly) {
      ShowMessage(VoiceOf(context.Doc.Canvas), kReadOnlyMessage);
    } else {
      ShowFailure(VoiceOf(context.Doc.Canvas), written, FileAction::kWriting, path);
    }
    return false;
  }
  course.CourseName = path;
  // From now on the editor's pages are the copies beside the saved courseware.
  for (int i = 1; i <= count; ++i) course.Pages[i] = JoinPath(folder, stored.Pages[i]);
  editor.ChosenCourseFile = path;
  editor.LastCourseFolder = folder;
  return true;
}

void PlayCourse(CourseEditor& editor, CourseContext& context) {
  // A blank name box makes StartCourse show its message instead of playing.
  StartCourse(context, editor.EditorCourse, editor.CourseFolder, Trim(editor.NameBox).empty());
}

}  // namespace vz
