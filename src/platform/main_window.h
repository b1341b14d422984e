// The main window: every control of the window design, placed by the layout
// pass and captioned by the shell's caption pass. Behaviour lives in the
// headless shell and interaction code; the window forwards to it. Features
// reach the controls through Controls() and make their menu items and
// buttons work by binding handlers in Commands().
#pragma once

#include <QAbstractButton>
#include <QFont>
#include <QMainWindow>
#include <functional>
#include <QStringList>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "document/pattern_document.h"
#include "interaction/canvas_session.h"
#include "platform/command_table.h"
#include "platform/control_scaling.h"
#include "platform/message_host.h"
#include "platform/qt_shell_view.h"
#include "platform/window_controls.h"
#include "shell/layout.h"
#include "shell/program_options.h"
#include "shell/settings_file.h"
#include "shell/side_panel.h"

namespace vz::platform {

class AboutDialog;
class AnimationWiring;
class ButtonTouchHelp;
class CanvasInput;
class CanvasTextEditor;
class CanvasWidget;
class DocumentWiring;
class CourseWiring;
class LibraryWiring;
class MediaWiring;
class ToolWiring;
class ViewWiring;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(const ScreenSettings& settings, std::string settingsPath, std::string programFolder,
             QWidget* parent = nullptr);
  ~MainWindow() override;

  // The main window's load: layout pass, caption pass, start-up defaults,
  // music list, window caption and the greeting in the help box.
  void Load(QSize screenSize);

  // Places every region for the screen size and the current ratio, resets the
  // view and the scroll bars and sets the menu checks.
  void LayoutPass(QSize screenSize);

  // Values of the start-up table: palettes, blank drawing, one-entry undo
  // history, grid off, sides and size lists filled.
  void ApplyStartupDefaults();

  const WindowControls& Controls() const { return controls_; }
  QAction* Action(MenuItem item) const { return controls_.Action(item); }
  QAbstractButton* ToolButton(int button) const;  // Command10(0..32)
  CanvasWidget* Canvas() const;
  CommandTable& Commands() { return *commands_; }

  CanvasSession& Session() { return session_; }
  ShellView& View() { return view_; }
  Host& MessageBoxHost() { return host_; }
  const MainLayout& Layout() const { return layout_; }
  const ScreenSettings& Settings() const { return settings_; }
  const std::string& ProgramFolderPath() const { return programFolder_; }
  ToolWiring& Tools() { return *wiring_; }
  // Music, video and the recorder; present from construction.
  MediaWiring& Media() { return *media_; }
  // The pattern document: File menu, open dialog, pictures, print, clipboard.
  DocumentWiring& Documents() { return *documents_; }

  // Saving the pattern, bound by the document commands: it answers whether
  // the pattern was saved. It also becomes the SaveOld command. Until one is
  // set, the save questions offer no Yes, since nothing could be saved.
  void SetSaveHandler(std::function<bool()> save);

  // Message 7 while the pattern has unsaved changes; false when the user
  // cancelled or the save failed, so the caller must not go on. For the
  // exit and for the commands that replace the pattern (OpenNew, OpenPtn).
  bool AskToSaveChanges();

  // The library pane comes into view (Open_Plg).
  void RevealLibraryPane();
  // Label2 at the canvas's bottom right after its text changed.
  void PlacePageLabel();
  // The piece library, the courseware player and its editor.
  LibraryWiring& Library() { return *library_; }
  CourseWiring& Course() { return *course_; }
  // Lines the test state file adds for features beyond the window's own.
  void AddStateSource(std::function<QStringList()> source) {
    stateSources_.push_back(std::move(source));
  }
  QStringList ExtraState() const;

  // Presentation mode (F11): the canvas alone on the whole screen, with the
  // courseware's page buttons and label, large, while a courseware is open.
  bool Presenting() const { return presenting_; }
  void SetPresenting(bool on);

  void ShowHelp(int key);
  void SetLanguage(Script script);
  void ChooseRatio(float ratio);

  // Large controls (the view menu's check item): the control area grows by
  // 1.5, or 2 on tall screens, and the canvas keeps its zoom and view.
  bool LargeControls() const { return largeControls_; }
  void SetLargeControls(bool on);

 signals:
  void helpShown(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window_menus.cpp
  void BuildMenus();
  void BindShellCommands();
  // main_window_panels.cpp
  void BuildControls();
  void BuildBottomRow(QWidget* parent);
  void BuildRightColumn(QWidget* parent);
  QListWidget* MakeParameterList(int index);
  void PlaceControls();
  void ToggleSidePanel(int button);
  // main_window.cpp
  void WatchForHelp();
  void FillMusicList();
  void RedrawCanvas();
  void OpenHandbook();
  void StartCalculator();
  void ShowAbout();
  void WireTools();
  void WireDocuments(AnimationWiring* animation);
  void AfterCanvasEvent();

  ScreenSettings settings_;
  std::string settingsPath_;
  ProgramOptions options_;  // as read at start and chosen since
  std::string programFolder_;
  WindowControls controls_;
  QtShellView view_;
  MessageHost host_;
  CanvasSession session_;
  MainLayout layout_;
  MainLayout placed_;  // layout_ as last placed: side panel, fit, presentation
  SidePanel panel_;
  ControlScaling scaling_;
  bool largeControls_ = false;
  std::function<bool()> save_;
  CommandTable* commands_ = nullptr;
  AboutDialog* about_ = nullptr;
  ToolWiring* wiring_ = nullptr;
  MediaWiring* media_ = nullptr;
  DocumentWiring* documents_ = nullptr;
  CanvasInput* input_ = nullptr;
  CanvasTextEditor* editor_ = nullptr;  // Text3 over the canvas
  LibraryWiring* library_ = nullptr;
  CourseWiring* course_ = nullptr;
  ViewWiring* zoom_ = nullptr;  // the view menu, zoom keys and wheel
  QPoint pageLabelCorner_;
  std::vector<std::function<QStringList()>> stateSources_;
  std::map<QObject*, ControlRef> helpControls_;  // controls with help on a right press
  ButtonTouchHelp* touchHelp_ = nullptr;
  bool askingToClose_ = false;
  // main_window_presentation.cpp
  bool presenting_ = false;
  bool maximizedBeforePresenting_ = true;
  QRect geometryBeforePresenting_;
  std::vector<QWidget*> hiddenForPresenting_;
  std::vector<std::pair<QWidget*, QFont>> fontsBeforePresenting_;
};

}  // namespace vz::platform
