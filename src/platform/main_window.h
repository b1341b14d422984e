// The main window: every control of the window design, placed by the layout
// pass and captioned by the shell's caption pass. Behaviour lives in the
// headless shell and interaction code; the window forwards to it and offers
// its controls by name to whoever wires the tools and palettes.
#pragma once

#include <QAbstractButton>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "interaction/canvas_session.h"
#include "platform/control_registry.h"
#include "platform/message_host.h"
#include "platform/qt_shell_view.h"
#include "shell/layout.h"
#include "shell/settings_file.h"
#include "shell/side_panel.h"

namespace vz::platform {

class AboutDialog;
class CanvasInput;
class MediaWiring;
class ToolWiring;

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

  // Controls by their design names, for the wiring of later features.
  QWidget* Control(const QString& name) const { return controls_.Widget(name); }
  QAction* MenuItem(const QString& name) const { return controls_.Action(name); }
  QAbstractButton* ToolButton(int button) const;  // Command10(0..32)
  QListWidget* ParameterList(int number) const;   // List1..List4
  QWidget* Canvas() const { return controls_.Widget("Picture1"); }
  const ControlRegistry& Controls() const { return controls_; }
  QScrollBar* ScrollBar(const QString& name) const;

  CanvasSession& Session() { return session_; }
  ShellView& View() { return view_; }
  Host& MessageBoxHost() { return host_; }
  const MainLayout& Layout() const { return layout_; }
  const ScreenSettings& Settings() const { return settings_; }
  const std::string& ProgramFolderPath() const { return programFolder_; }
  // The binding of the tool controls to the session; present from construction.
  ToolWiring& Tools() { return *wiring_; }
  // Music, video and the recorder; present from construction.
  MediaWiring& Media() { return *media_; }

  // Saves the pattern when the user answers Yes to the exit prompt. Until the
  // document commands install one, nothing is saved.
  void SetSaveHandler(std::function<void()> save) { save_ = std::move(save); }

  void ShowHelp(int key);
  void SetLanguage(Script script);
  void ChooseRatio(float ratio);

 signals:
  void toolButtonClicked(int button);
  // Menu items whose commands belong to other parts of the program.
  void menuItemTriggered(const QString& name);
  void helpShown(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // main_window_menus.cpp
  void BuildMenus();
  void OnMenuItem(const QString& name);
  // main_window_panels.cpp
  void BuildControls();
  void BuildBottomRow(QWidget* parent);
  void BuildRightColumn(QWidget* parent);
  void PlaceControls();
  // main_window.cpp
  void WatchForHelp();
  void FillMusicList();
  void RedrawCanvas();
  void OpenHandbook();
  void StartCalculator();
  void ShowAbout();
  void WireTools();
  void AfterCanvasEvent();
  // main_window_panels.cpp
  void ToggleSidePanel(int button);

  ScreenSettings settings_;
  std::string settingsPath_;
  std::string programFolder_;
  ControlRegistry controls_;
  QtShellView view_;
  MessageHost host_;
  CanvasSession session_;
  MainLayout layout_;
  SidePanel panel_;
  std::function<void()> save_;
  AboutDialog* about_ = nullptr;
  ToolWiring* wiring_ = nullptr;
  MediaWiring* media_ = nullptr;
  CanvasInput* input_ = nullptr;
  bool closing_ = false;
};

}  // namespace vz::platform
