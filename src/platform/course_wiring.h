// The courseware in the window: the File menu's Open_Course (the editor
// Form8) and Close_Course, the page buttons Command5 "<", Command4 ">" and
// Command8 "自动"/"停止" with the page label Label2 over the canvas, and the
// auto-play timer Timer2.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "document/course_editor.h"
#include "document/course_player.h"

namespace vz::platform {

class CourseEditorDialog;
class MainWindow;

class CourseWiring : public QObject, public CourseWindow {
  Q_OBJECT

 public:
  CourseWiring(MainWindow& window, Document& doc, MediaSession* media);
  ~CourseWiring() override;

  CoursePlayer& Player() { return player_; }
  CourseEditor& Editor() { return editor_; }
  CourseEditorDialog* EditorDialog() const { return dialog_; }
  CourseContext Context();
  // A courseware named from outside (the command line): read into the editor
  // from its own folder and started, as the editor's open button would.
  void PlayFile(const std::string& path);
  // The script was switched: the editor and the page controls speak it.
  void ScriptChanged();

  // CourseWindow
  double Now() const override;
  void SetAutoTimer(bool running) override;
  void PageControlsChanged() override;
  void ClearHelpBox() override;
  void HideEditor() override;

 signals:
  void canvasChanged();

 private:
  MainWindow& window_;
  Document& doc_;
  MediaSession* media_;
  CoursePlayer player_;
  CourseEditor editor_;
  CourseEditorDialog* dialog_ = nullptr;
  QTimer timer2_;
  QElapsedTimer clock_;
};

}  // namespace vz::platform
