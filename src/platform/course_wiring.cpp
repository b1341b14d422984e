/*
 * Joins the course player and the course editor to the main window. It binds the open and close
 * menu items and the three page buttons, drives auto-play from a timer, and makes the editor
 * dialog on first use. Through its CourseWindow overrides the player asks for time, starts or
 * stops the timer, updates the page controls and hides the editor. Every command builds a
 * CourseContext from player_, doc_, this object and media_, and emits canvasChanged when the page
 * may have changed. The destructor empties doc_.Course, whose hooks capture this object.
 */
#include "platform/course_wiring.h"

#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/course_editor_dialog.h"
#include "platform/main_window.h"

namespace vz::platform {
namespace {

// Timer2 looks this often whether the page is due; only the five seconds
// are the rule.
constexpr int kAutoPlayTickMs = 20;

}  // namespace

CourseWiring::CourseWiring(MainWindow& window, Document& doc, MediaSession* media)
    : QObject(&window), window_(window), doc_(doc), media_(media) {
  // The clock starts here, so Now counts seconds from the wiring's construction.
  clock_.start();
  timer2_.setInterval(kAutoPlayTickMs);
  connect(&timer2_, &QTimer::timeout, this, [this] {
    CourseContext c = Context();
    const int page = player_.CurrentPage;
    AutoPlayTick(c);
    // Emitting only when the tick turned the page spares a repaint on each of the fifty ticks a
    // second.
    if (player_.CurrentPage != page) emit canvasChanged();
  });
  // The teacher's own files, never the folder the program is installed in.
  LoadEditor(editor_, doc_.Places.Documents);

  doc_.Course = PlayerHooks(player_, [this] { return Context(); });

  CommandTable& commands = window.Commands();
  commands.Bind(MenuItem::Open_Course, [this] {
    // Made on the first open and parented to the main window; the same dialog is presented after
    // that.
    if (dialog_ == nullptr) {
      dialog_ = new CourseEditorDialog(
          editor_, [this] { return Context(); }, [this] { return doc_.Canvas.Language; }, &window_);
    }
    dialog_->Present(player_);
  });
  commands.Bind(MenuItem::Close_Course, [this] {
    CourseContext c = Context();
    CloseCourse(c);
    emit canvasChanged();
  });
  // Wraps a plain page-turning function into a command that makes a context and repaints
  // afterwards.
  auto page = [this](void (*turn)(CourseContext&)) {
    return [this, turn] {
      CourseContext c = Context();
      turn(c);
      emit canvasChanged();
    };
  };
  commands.Bind(Control::Command4, page(&NextPage));
  commands.Bind(Control::Command5, page(&PreviousPage));
  commands.Bind(Control::Command8, page(&ToggleAutoPlay));
}

CourseWiring::~CourseWiring() { doc_.Course = CourseHooks{}; }

void CourseWiring::PlayFile(const std::string& path) {
  const QFileInfo file(QString::fromStdString(path));
  editor_.CourseFolder = file.absolutePath().toStdString();
  // Both sides of the editor open on the courseware's own folder.
  editor_.PageFolder = editor_.CourseFolder;
  CourseContext c = Context();
  LoadCourse(editor_, c, file.fileName().toStdString());
  if (StoredPageCount(editor_.EditorCourse) == 0) return;  // message 35 was shown
  PlayCourse(editor_, c);
  emit canvasChanged();
}

void CourseWiring::ScriptChanged() {
  if (dialog_ != nullptr) dialog_->ScriptChanged();
  CourseContext c = Context();
  RefreshPageControls(c);
}

CourseContext CourseWiring::Context() { return CourseContext{player_, doc_, *this, media_}; }

// 2500 elapsed milliseconds give 2.5 seconds.
double CourseWiring::Now() const { return static_cast<double>(clock_.elapsed()) / 1000.0; }

void CourseWiring::SetAutoTimer(bool running) {
  if (running) {
    timer2_.start();
  } else {
    timer2_.stop();
  }
}

void CourseWiring::PageControlsChanged() {
  const WindowControls& c = window_.Controls();
  // Each pointer is cast to QWidget* so the initializer list has a single element type.
  for (QWidget* button : {static_cast<QWidget*>(c.Command4), static_cast<QWidget*>(c.Command5),
                          static_cast<QWidget*>(c.Command8)}) {
    if (button != nullptr) button->setVisible(player_.ButtonsShown);
  }
  if (c.Command8 != nullptr) c.Command8->setText(QString::fromStdString(player_.AutoCaption));
  if (c.Label2 != nullptr) {
    c.Label2->setText(QString::fromStdString(player_.PageLabel));
    c.Label2->setVisible(player_.LabelShown);
  }
  // Runs after the label's text and visibility have been set.
  window_.PlacePageLabel();
}

void CourseWiring::ClearHelpBox() {
  if (QPlainTextEdit* help = window_.Controls().Text1) help->clear();
}

void CourseWiring::HideEditor() {
  if (dialog_ != nullptr) dialog_->hide();
}

}  // namespace vz::platform
