// The main window's load, layout pass, language and ratio switches, help on
// a right click, the help menu's entries and the exit.
#include "platform/main_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QStandardPaths>

#include "platform/about_dialog.h"
#include "platform/animation_wiring.h"
#include "platform/canvas_input.h"
#include "platform/canvas_widget.h"
#include "platform/media_wiring.h"
#include "platform/desktop_launch.h"
#include "platform/note_box.h"
#include "platform/palette_pictures.h"
#include "platform/tool_icons.h"
#include "platform/tool_wiring.h"
#include "shell/measure_text_binding.h"
#include "shell/program_folders.h"
#include "shell/settings_menus.h"
#include "shell/startup.h"
#include "shell/text_tables.h"

namespace vz::platform {

MainWindow::MainWindow(const ScreenSettings& settings, std::string settingsPath,
                       std::string programFolder, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      settingsPath_(std::move(settingsPath)),
      programFolder_(std::move(programFolder)),
      view_(controls_, [this] { RedrawCanvas(); }),
      host_(this) {
  setObjectName("Form1");
  setWindowIcon(ProgramIcon());
  BuildMenus();
  BuildControls();
  if (auto* note = qobject_cast<NoteBox*>(Control("Text2"))) {
    note->SetScriptSource([this] { return settings_.Language; });
  }
  WatchForHelp();
  host_.SetScriptSource([this] { return settings_.Language; });
  session_.MessageHost = &host_;
  session_.Language = settings_.Language;
  session_.MeasureStrings = TableMeasureTexts(&session_.Language, &host_);
  session_.Hooks.ShowHelp = [this](int key) { ShowHelp(key); };
  WireTools();
}

void MainWindow::WireTools() {
  const auto control = [this](const QString& name) { return Control(name); };
  const auto menuItem = [this](const QString& name) { return MenuItem(name); };
  wiring_ = new ToolWiring(session_, FindToolControls(control, menuItem), this);
  input_ = new CanvasInput(session_, qobject_cast<CanvasWidget*>(Canvas()), this);
  connect(wiring_, &ToolWiring::canvasChanged, this, &MainWindow::AfterCanvasEvent);
  connect(input_, &CanvasInput::canvasChanged, wiring_, &ToolWiring::SyncControls);
  AnimationWiring* animation = BindAnimationControls(session_, control, this);
  // A replayed step may change the palettes, lists and read-outs.
  connect(animation, &AnimationWiring::stepped, wiring_, &ToolWiring::SyncControls);
  for (int i = 0; i < 2; ++i) {
    if (QAbstractButton* toggle = qobject_cast<QAbstractButton*>(Control(IndexedName("Command2", i))))
      connect(toggle, &QAbstractButton::clicked, this, [this, i] { ToggleSidePanel(i); });
  }
  media_ = new MediaWiring(session_, FindMediaControls(control, menuItem),
                           DesktopMediaFolders(programFolder_), host_,
                           [this] { return settings_.Language; }, this);
}

void MainWindow::AfterCanvasEvent() {
  // A click on a tool button or a menu item leaves the keyboard with the
  // canvas, where the Ctrl keys and typing belong.
  if (QWidget* canvas = Canvas(); canvas != nullptr && !canvas->hasFocus()) canvas->setFocus();
}

MainWindow::~MainWindow() = default;

QAbstractButton* MainWindow::ToolButton(int button) const {
  return qobject_cast<QAbstractButton*>(Control(IndexedName("Command10", button)));
}

QListWidget* MainWindow::ParameterList(int number) const {
  return qobject_cast<QListWidget*>(Control(QString("List%1").arg(number)));
}

QScrollBar* MainWindow::ScrollBar(const QString& name) const {
  return qobject_cast<QScrollBar*>(Control(name));
}

void MainWindow::Load(QSize screenSize) {
  LayoutPass(screenSize);
  ApplyCaptions(view_, settings_.Language);
  ApplyStartupDefaults();
  FillMusicList();
  setWindowTitle(QString::fromStdString(UiText(settings_.Language, 2)));
  ShowHelp(100);
}

void MainWindow::LayoutPass(QSize screenSize) {
  layout_ = ComputeLayout(screenSize.width(), screenSize.height(), settings_.ScreenRatio);
  session_.View = layout_.View;
  panel_ = SidePanel{};
  PlaceControls();
  session_.Grid.GridColour = kGridGreen;

  struct Bar {
    const char* name;
    int maximum, value;
  };
  for (const Bar& bar : {Bar{"HScroll3", 100, 50}, Bar{"HScroll1", 0, 0}, Bar{"HScroll2", 100, 50},
                         Bar{"HScroll4", 100, 50}, Bar{"VScroll4", 100, 50}}) {
    if (QScrollBar* scroll = ScrollBar(bar.name)) {
      const QSignalBlocker quiet(scroll);
      scroll->setRange(0, bar.maximum);
      scroll->setValue(bar.value);
    }
  }
  ApplyMenuChecks(view_, settings_);
  // The canvas may keep its size while the vertical scale changes.
  if (auto* canvas = qobject_cast<CanvasWidget*>(Canvas())) canvas->ApplyViewAndRedraw();
}

void MainWindow::ApplyStartupDefaults() {
  media_->PatternCleared();  // the new-pattern reset closes a clip on show
  session_.BlankDrawing = MakeBlankDrawing();
  StartSession(session_);
  session_.Language = settings_.Language;
  session_.Grid.GridMode = 0;
  if (auto* swatch = qobject_cast<QLabel*>(Control("Picture5(1)"))) {
    QImage colour(swatch->width() - 2, swatch->height() - 2, QImage::Format_RGB32);
    colour.fill(ToQColor(session_.Palette.CurrentColor));
    swatch->setPixmap(QPixmap::fromImage(colour));
  }
  view_.SetListRows("List1", session_.Lists.Sides.Rows);
  view_.SetListRows("List2", session_.Lists.Sizes.Rows);
  MenuItem("Undo")->setEnabled(false);
  MenuItem("Redo")->setEnabled(false);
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

void MainWindow::WatchForHelp() {
  for (const QString& name : controls_.WidgetNames()) {
    if (HelpKeyForControl(name.toStdString()) >= 0) Control(name)->installEventFilter(this);
  }
  // A press in the help box sends the keyboard back to the canvas.
  if (auto* help = qobject_cast<QPlainTextEdit*>(Control("Text1"))) {
    help->viewport()->installEventFilter(this);
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonPress) return QMainWindow::eventFilter(watched, event);
  auto* help = qobject_cast<QPlainTextEdit*>(Control("Text1"));
  if (help != nullptr && watched == help->viewport()) {
    if (QWidget* canvas = Canvas()) canvas->setFocus();
    return true;
  }
  const auto* press = static_cast<QMouseEvent*>(event);
  if (press->button() == Qt::RightButton) {
    const int key = HelpKeyForControl(watched->objectName().toStdString());
    if (key >= 0) {
      ShowHelp(key);
      return true;  // a right press never selects a tool
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::OpenHandbook() {
  const std::string path = HandbookPath(programFolder_, settings_.Language);
  if (!OpenWithDesktopViewer(QString::fromStdString(path))) {
    vz::ShowMessage(host_, settings_.Language, 22, "", path);
  }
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
    ShowMessageStyled(host_, settings_.Language, 0, 48,
                      "No calculator could be started. Install one of:" + names);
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

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!closing_) {
    closing_ = true;
    ExitProgram(session_.Modified, host_, settings_.Language, save_);
  }
  event->accept();
}

}  // namespace vz::platform
