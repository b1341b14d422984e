// The main window's load, layout pass, language and ratio switches, help on
// a right click, the help menu's entries and the exit.
#include "platform/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMouseEvent>

#include "geometry/measure_table.h"
#include "interaction/text_editor.h"
#include "platform/about_dialog.h"
#include "platform/animation_wiring.h"
#include "platform/button_touch_help.h"
#include "platform/canvas_input.h"
#include "platform/canvas_text_editor.h"
#include "platform/canvas_widget.h"
#include "platform/course_wiring.h"
#include "platform/desktop_launch.h"
#include "platform/document_wiring.h"
#include "platform/library_wiring.h"
#include "platform/media_wiring.h"
#include "platform/note_box.h"
#include "platform/qt_translations.h"
#include "platform/tool_icons.h"
#include "platform/tool_wiring.h"
#include "platform/view_wiring.h"
#include "platform/window_style.h"
#include "shell/captions.h"
#include "shell/control_scale.h"
#include "shell/measure_text_binding.h"
#include "shell/program_folders.h"
#include "shell/program_options.h"
#include "shell/settings_menus.h"
#include "shell/startup.h"
#include "texts/show_message.h"
#include "texts/text_tables.h"

namespace vz::platform {

namespace {


}  // namespace

MainWindow::MainWindow(const ScreenSettings& settings, std::string settingsPath,
                       std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      settingsPath_(std::move(settingsPath)),
      options_(ReadProgramOptions(ProgramOptionsPath(settingsPath_))),
      programFolder_(std::move(programFolder)),
      view_(controls_, [this] { RedrawCanvas(); }),
      host_(this) {
  setObjectName("Form1");
  // Before the menu bar, which asks the style for its pictures. The menu bar
  // belongs to the window design and the layout counts it, so it stays in the
  // window even on desktops with a global menu; not asking the desktop for
  // one (over its message bus) also spares start-up a slow round trip.
  InstallWindowStyle();
  QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  setWindowIcon(ProgramIcon());
  BuildMenus();
  BuildControls();
  commands_ = new CommandTable(controls_, this);
  controls_.Text2->SetScriptSource([this] { return settings_.Language; });
  WatchForHelp();
  host_.SetScriptSource([this] { return settings_.Language; });
  session_.MessageHost = &host_;
  session_.Language = settings_.Language;
  session_.MeasureStrings = TableMeasureTexts(&session_.Language);
  session_.Hooks.ShowHelp = [this](int key) { ShowHelp(key); };
  session_.FractionLabels = options_.FractionLabels;
  if (QAction* item = controls_.Action(MenuItem::FracLabel)) item->setChecked(session_.FractionLabels);
  BindShellCommands();
  WireTools();
}

void MainWindow::WireTools() {
  ToolControls tools = ToolControlsOf(controls_);
  tools.MakeList = [this](int index) { return MakeParameterList(index); };
  wiring_ = new ToolWiring(session_, tools, *commands_, this);
  input_ = new CanvasInput(session_, controls_.Picture1, this);
  connect(wiring_, &ToolWiring::canvasChanged, this, &MainWindow::AfterCanvasEvent);
  connect(input_, &CanvasInput::canvasChanged, wiring_, &ToolWiring::SyncControls);
  editor_ = new CanvasTextEditor(session_, controls_.Picture1);
  connect(editor_, &CanvasTextEditor::committed, wiring_, &ToolWiring::SyncControls);
  AnimationWiring* animation =
      new AnimationWiring(session_, AnimationControlsOf(controls_), *commands_, this);
  // A replayed step may change the palettes, lists and read-outs.
  connect(animation, &AnimationWiring::stepped, wiring_, &ToolWiring::SyncControls);
  for (int i = 0; i < 2; ++i)
    commands_->Bind({ControlArray::Command2, i}, [this, i] { ToggleSidePanel(i); });
  media_ = new MediaWiring(session_, MediaControlsOf(controls_), *commands_,
                           DesktopMediaFolders(programFolder_), host_,
                           [this] { return settings_.Language; }, this);
  WireDocuments(animation);
  zoom_ = new ViewWiring(*this, session_);
}

void MainWindow::WireDocuments(AnimationWiring* animation) {
  documents_ = new DocumentWiring(*this, session_, animation->State(), *media_, controls_.Text2,
                                  controls_.Picture1);
  Document& document = documents_->Doc();
  library_ = new LibraryWiring(*this, session_);
  course_ = new CourseWiring(*this, document, &media_->Media());
  document.CanvasCleared = [this] { library_->CanvasCleared(); };
  auto follow = [this, animation] {
    animation->SyncButtons();
    wiring_->SyncControls();
  };
  connect(documents_, &DocumentWiring::sessionChanged, this, follow);
  connect(library_, &LibraryWiring::canvasChanged, this, follow);
  connect(course_, &CourseWiring::canvasChanged, this, follow);
  AddStateSource([this] {
    const PieceLibrary& l = library_->Library();
    const CoursePlayer& p = course_->Player();
    return QStringList{
        QString("library=%1").arg(QString::fromStdString(l.LibraryPath)),
        QString("library pieces=%1 current=%2").arg(PieceCount(l)).arg(l.CurrentPiece),
        "library number=" + library_->PieceNumber(),
        QString("course page=%1 of %2 auto=%3")
            .arg(p.CurrentPage)
            .arg(StoredPageCount(p.OpenCourse))
            .arg(p.AutoPlay ? 1 : 0)};
  });
}

QStringList MainWindow::ExtraState() const {
  QStringList lines;
  for (const auto& source : stateSources_) lines << source();
  return lines;
}

void MainWindow::AfterCanvasEvent() {
  // A click on a tool button or a menu item leaves the keyboard with the
  // canvas, where the Ctrl keys and typing belong.
  // The text box keeps the keys while something is being written in it.
  if (session_.Editor.Visible && session_.Editor.Focused) return;
  if (QWidget* canvas = Canvas(); canvas != nullptr && !canvas->hasFocus()) canvas->setFocus();
}

MainWindow::~MainWindow() {
  // The courseware's hooks live in the document: they go first.
  delete course_;
  delete library_;
}

QAbstractButton* MainWindow::ToolButton(int button) const {
  return qobject_cast<QAbstractButton*>(controls_.Widget({ControlArray::Command10, button}));
}

CanvasWidget* MainWindow::Canvas() const { return controls_.Picture1; }

void MainWindow::Load(QSize screenSize) {
  LayoutPass(screenSize);
  ApplyCaptions(view_, settings_.Language);  // it also shows the greeting, help 100
  zoom_->ApplyCaptions(settings_.Language);
  ApplyStartupDefaults();
  FillMusicList();
  RefreshCaption(documents_->Doc());
  emit helpShown(100);
}

void MainWindow::LayoutPass(QSize screenSize) {
  // The frame holds the animation buttons and, side by side, the read-outs.
  largeControls_ = options_.LargeControls.value_or(LargeControlsByDefault(screenSize.height()));
  const float scale = ControlScale(largeControls_, screenSize.height());
  scaling_.Apply(scale);
  const int readouts = controls_.Label1[1]->geometry().right() + 1 + ScaledPixels(4, scale);
  layout_ = ComputeLayout(screenSize.width(), screenSize.height(), settings_.ScreenRatio, readouts,
                          scale);
  session_.View = layout_.View;
  panel_ = SidePanel{};
  PlaceControls();
  session_.Grid.GridColour = kGridGreen;

  struct Bar {
    QScrollBar* bar;
    int maximum, value;
  };
  for (const Bar& bar : {Bar{controls_.HScroll3, 100, 50}, Bar{controls_.HScroll1, 0, 0},
                         Bar{controls_.HScroll2, 100, 50}, Bar{controls_.HScroll4, 100, 50},
                         Bar{controls_.VScroll4, 100, 50}}) {
    if (bar.bar == nullptr) continue;
    const QSignalBlocker quiet(bar.bar);
    bar.bar->setRange(0, bar.maximum);
    bar.bar->setValue(bar.value);
  }
  ApplyMenuChecks(view_, settings_);
  // The canvas may keep its size while the vertical scale changes.
  if (controls_.Picture1 != nullptr) controls_.Picture1->ApplyViewAndRedraw();
}

void MainWindow::ApplyStartupDefaults() {
  media_->PatternCleared();  // the new-pattern reset closes a clip on show
  session_.BlankDrawing = MakeBlankDrawing();
  StartSession(session_);
  session_.Language = settings_.Language;
  session_.Grid.GridMode = kGridNone;
  view_.SetListRows(Control::List1, session_.Lists.Sides.Rows);
  view_.SetListRows(Control::List2, session_.Lists.Sizes.Rows);
  session_.MeasureTableShown = false;
  ClearTable(session_.Measurements);
  wiring_->SyncControls();
  RedrawCanvas();
}

void MainWindow::FillMusicList() {
  media_->FillMusicList();
}

void MainWindow::RedrawCanvas() {
  if (session_.Surface != nullptr) vz::RedrawCanvas(session_);
}

void MainWindow::ShowHelp(int key) {
  vz::ShowHelp(view_, settings_.Language, key);
  emit helpShown(key);
}

void MainWindow::SetLanguage(Script script) {
  vz::SetLanguage(script, settings_, settingsPath_, session_.CurrentDrawing, view_, host_);
  session_.Language = script;
  UseQtTranslations(script);
  RefreshCaption(documents_->Doc());
  course_->ScriptChanged();
  zoom_->ApplyCaptions(script);
  FillParameterLists(session_.Lists, script);
  wiring_->SyncControls();
  emit helpShown(100);
}

void MainWindow::ChooseRatio(float ratio) {
  const Drawing workDrawing = session_.CurrentDrawing;
  vz::ChooseRatio(ratio, settings_, settingsPath_, host_);
  LayoutPass(QSize(layout_.ScreenWidthPx, layout_.ScreenHeightPx));
  session_.CurrentDrawing = workDrawing;
  RedrawCanvas();
}

void MainWindow::SetLargeControls(bool on) {
  if (on == largeControls_) return;
  largeControls_ = on;
  options_.LargeControls = on;
  StoreProgramOptions(options_, ProgramOptionsPath(settingsPath_), {&host_, settings_.Language});
  // The regions again at the new size; the view is the session's own, so
  // the canvas's resize keeps its zoom and what it shows.
  const int height = layout_.ScreenHeightPx;
  const float scale = ControlScale(on, height);
  scaling_.Apply(scale);
  const int readouts = controls_.Label1[1]->geometry().right() + 1 + ScaledPixels(4, scale);
  layout_ = ComputeLayout(layout_.ScreenWidthPx, height, settings_.ScreenRatio, readouts, scale);
  PlaceControls();
}

void MainWindow::WatchForHelp() {
  // A finger held on a button is the right press of the mouse.
  touchHelp_ = new ButtonTouchHelp(
      [this](QObject* button) {
        const auto help = helpControls_.find(button);
        if (help != helpControls_.end()) ShowHelp(HelpKeyForControl(help->second));
      },
      this);
  for (ControlRef control : AllControls()) {
    if (HelpKeyForControl(control) < 0) continue;
    if (QWidget* widget = controls_.Widget(control)) {
      widget->installEventFilter(this);
      helpControls_.emplace(widget, control);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) touchHelp_->Watch(button);
    }
  }
  // A press in the help box sends the keyboard back to the canvas.
  controls_.Text1->viewport()->installEventFilter(this);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) PlaceControls();
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  if (watched == controls_.Text1->viewport()) {
    if (QWidget* canvas = Canvas()) canvas->setFocus();
    return true;
  }
  const auto* press = static_cast<QMouseEvent*>(event);
  const auto help = helpControls_.find(watched);
  if (press->button() == Qt::RightButton && help != helpControls_.end()) {
    ShowHelp(HelpKeyForControl(help->second));
    return true;  // a right press never selects a tool
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OpenHandbook() {
  const std::string path = HandbookPath(programFolder_, settings_.Language);
  if (!QFileInfo::exists(QString::fromStdString(path))) {
    vz::ShowMessage({&host_, settings_.Language}, kSeeHandbookMessage, "", path);
    return;
  }
  // The message names the file, so that it can be opened by hand.
  OpenWebPage(QString::fromStdString(path), this, [this, path] {
    vz::ShowMessage({&host_, settings_.Language}, kNoBrowserMessage, "", path);
  });
}

void MainWindow::StartCalculator() {
  const QByteArray searchPath = qgetenv("PATH");
  const std::string calculator =
      FindCalculator(searchPath.toStdString(), [](const std::string& candidate) {
        const QFileInfo info(QString::fromStdString(candidate));
        return info.isFile() && info.isExecutable();
      });
  if (!StartDetached(QString::fromStdString(calculator))) {
    std::string names;
    for (const std::string& name : CalculatorCandidates()) names += " " + name;
    vz::ShowMessage({&host_, settings_.Language}, kNoCalculatorMessage, "", names);
  }
}

void MainWindow::ShowAbout() {
  if (about_ == nullptr) {
    about_ = new AboutDialog(this);
    connect(about_, &AboutDialog::dismissed, this, [this] {
      show();
      activateWindow();
    });
  }
  about_->Present();
}

void MainWindow::SetSaveHandler(std::function<bool()> save) {
  save_ = std::move(save);
  if (save_) {
    commands_->Bind(MenuItem::SaveOld, [this] { save_(); });
  } else {
    commands_->Unbind(MenuItem::SaveOld);
  }
}

bool MainWindow::AskToSaveChanges() {
  return AskToSave(session_.Modified, host_, settings_.Language, save_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // The question is modal; a second close request while it is up (the window
  // manager's button pressed twice) must not ask again or close under it.
  if (askingToClose_) {
    event->ignore();
    return;
  }
  askingToClose_ = true;
  // A label still being typed is part of the work the question is about.
  FinishTextEntry(session_);
  const bool mayClose = ExitProgram(session_.Modified, host_, settings_.Language, save_);
  askingToClose_ = false;
  if (mayClose) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace vz::platform
