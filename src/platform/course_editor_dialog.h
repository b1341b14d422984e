// The courseware editor Form8: above the main window, fixed in size. A
// folder-and-file chooser on each side stands for the design's drive,
// folder and file lists: pattern files (*.vzl) to add as pages on the left,
// coursewares (*.vzc) to reopen on the right. Each has a path field (Dir1,
// Dir2) that takes a typed or pasted folder or file, its places (Places1,
// Places2) and the files of its folder (File1, File2). The editor's logic is
// document/course_editor; this window shows its state and feeds it clicks.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "document/course_editor.h"
#include "texts/text_tables.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vz::platform {

class PlacesList;

class CourseEditorDialog : public QDialog {
  Q_OBJECT

 public:
  // `context` makes the courseware start in the main window.
  CourseEditorDialog(CourseEditor& editor, std::function<CourseContext()> context,
                     std::function<Script()> language, QWidget* parent);

  // Open_Course: shown, refreshed, named after the courseware playing.
  void Present(const CoursePlayer& player);
  // The editor's state onto the controls.
  void ShowState();
  // The script was switched while the editor exists.
  void ScriptChanged();

 private:
  QWidget* FolderChooser(QLineEdit*& line, const QString& name, PlacesList*& places,
                         QListWidget*& files);
  void ListFiles(QListWidget* files, const std::string& folder, const QString& pattern);
  void SetPageFolder(const QString& folder);
  void SetCourseFolder(const QString& folder);
  // Enter in Dir1 or Dir2: the folder typed, or the folder of the file
  // typed with that file chosen (a page) or read (a courseware).
  void GoToPagePath(const QString& text);
  void GoToCoursePath(const QString& text);
  // Selects the file in the list; message 47 when the list leaves it out
  // (another kind of file).
  bool ChooseListed(QListWidget* files, const std::string& name);
  // The typed path, or nothing after message 52 when it names nothing.
  std::optional<TypedPath> Resolve(const QString& text, const std::string& folder);
  void Captions();
  void ShowPlaces();
  template <class F>
  void Run(F&& command);

  CourseEditor& editor_;
  std::function<CourseContext()> context_;
  std::function<Script()> language_;
  QLabel* label1_ = nullptr;  // 课件来源:
  QLabel* label2_ = nullptr;  // 课页来源:
  QLabel* label3_ = nullptr;  // 课件名:
  QLabel* label4_ = nullptr;  // 课页数:
  QLabel* label5_ = nullptr;  // the page count
  QLineEdit* dir1_ = nullptr;
  QLineEdit* dir2_ = nullptr;
  PlacesList* places1_ = nullptr;
  PlacesList* places2_ = nullptr;
  QListWidget* file1_ = nullptr;
  QListWidget* file2_ = nullptr;
  QLineEdit* text1_ = nullptr;
  QListWidget* list1_ = nullptr;
  QPushButton* command_[7] = {};  // Command1..Command6 by their numbers
};

}  // namespace vz::platform
