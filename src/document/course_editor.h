// The courseware editor Form8: a teacher picks pattern files as pages,
// orders them, names the courseware, saves it into a folder of its own with
// copies of its pages, reopens a saved one and plays it in the main window.
// The state below is what the window shows; the window writes the user's
// typing and clicks into it and shows it again after every command.
#pragma once

#include <string>
#include <vector>

#include "document/course_player.h"
#include "model/course_file.h"

namespace vz {

struct CourseEditor {
  Course EditorCourse;         // pages as full paths
  std::string ChosenPageFile;  // the pattern file last clicked in File1
  std::string ChosenPageTitle;
  std::string ChosenCourseFile;  // the courseware file clicked in File2 or named in Text1
  int SelectedPageIndex = -1;    // the selected List1 row, 0-based; -1 = none

  std::string PageFolder;             // Dir1, listed in File1 ("*.vzl")
  std::string CourseFolder;           // Dir2, listed in File2 ("*.vzc")
  std::string NameBox;                // Text1
  std::vector<std::string> PageList;  // List1
  std::string PageCountText;          // Label5

  // The folder a page was last added from, and the folder a courseware was
  // last read or saved in: each chooser offers its own as the last folder
  // used.
  std::string LastPageFolder;
  std::string LastCourseFolder;
};

// The editor's first load: no pages, no name, both choosers in `folder`
// (the documents folder).
void LoadEditor(CourseEditor& editor, const std::string& folder);
// Open_Course: the editor comes up showing its courseware, named after the
// courseware open in the main window when there is one.
void ShowEditor(CourseEditor& editor, const CoursePlayer& player);
// The name box, the page list and the count from EditorCourse; a courseware
// without pages loses its name.
void RefreshEditor(CourseEditor& editor);

// A click in File1 on `fileName`.
void ChoosePageFile(CourseEditor& editor, const std::string& fileName);
// A click in File2 on `fileName`: the courseware is read and shown.
void LoadCourse(CourseEditor& editor, CourseContext& context, const std::string& fileName);
// Enter in the name box.
void NameCourse(CourseEditor& editor, CourseContext& context);
void AddPage(CourseEditor& editor, CourseContext& context);  // Command2
void DeletePage(CourseEditor& editor);                       // Command1
void ClearPages(CourseEditor& editor);                       // Command6
// Command3: into a folder named after the courseware, with its pages copied
// there. True when the courseware file was written.
bool SaveCourse(CourseEditor& editor, CourseContext& context);
// Command4: the courseware starts in the main window.
void PlayCourse(CourseEditor& editor, CourseContext& context);

// "unit.one.test" → "unit.vzc"; "lesson" → "lesson.vzc".
std::string NormaliseCourseName(const std::string& name);

}  // namespace vz
