// Qt signals of the music frame and the video menu items into the media rules.
#include "platform/media_wiring.h"

#include <QAbstractItemView>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "platform/canvas_widget.h"
#include "platform/command_table.h"
#include "platform/desktop_music_player.h"
#include "platform/eliding_line_edit.h"
#include "platform/sound_recorder_dialog.h"
#include "platform/video_screen.h"
#include "shell/background_music.h"
#include "shell/program_folders.h"
#include "shell/video_clip.h"

namespace vz::platform {

namespace {

PixelRect RectOf(const QWidget* widget) {
  if (widget == nullptr) return {};
  const QRect r = widget->geometry();
  return {r.left(), r.top(), r.width(), r.height()};
}

enum MusicButtonIndex { kStore = 0, kListen = 1, kStop = 2, kRecord = 3 };

// Frame, item margins and a little air around the longest name.
constexpr int kPopupPadding = 24;

// The sound font takes the first tune a second or more to read and some
// 35 MiB to hold. Reading starts, on a thread of its own, when the pointer or
// the keyboard comes to the music list or buttons, while the child picks a
// tune; a session without music never reads it.
class ReadSoundFontOnApproach : public QObject {
 public:
  ReadSoundFontOnApproach(DesktopMusicPlayer& player, QObject* parent)
      : QObject(parent), player_(player) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) player_.Preload();
    return QObject::eventFilter(watched, event);
  }

 private:
  DesktopMusicPlayer& player_;
};

}  // namespace

MediaControls MediaControlsOf(const WindowControls& window) {
  MediaControls c;
  c.MusicList = window.Combo1;
  for (int i = 0; i < 4; ++i) c.MusicButtons[i] = window.Command7[i];
  c.LoadVideo = window.Action(MenuItem::Mplyer);
  c.CloseVideo = window.Action(MenuItem::CloseMplyer);
  c.Canvas = window.Picture1;
  for (int i = 0; i < 2; ++i) c.SidePanelToggles[i] = window.Command2[i];
  c.ClearButton = window.Command10[10];
  return c;
}

MediaFolders DesktopMediaFolders(const std::string& programFolder) {
  return {UserMusicFolder(qEnvironmentVariable("XDG_DATA_HOME").toStdString(),
                          QDir::homePath().toStdString()),
          MusicFolder(programFolder)};
}

MediaWiring::MediaWiring(CanvasSession& session, MediaControls controls, CommandTable& commands,
                         const MediaFolders& folders, Host& host,
                         std::function<Script()> language, QWidget* window)
    : QObject(window),
      session_(session),
      controls_(controls),
      language_(std::move(language)),
      window_(window),
      player_(std::make_unique<DesktopMusicPlayer>()),
      screen_(std::make_unique<QtVideoScreen>(controls.Canvas, window)),
      userFolder_(folders.User) {
  // Recordings land in the user's folder, so it exists from the start.
  QDir().mkpath(QString::fromStdString(folders.User));
  media_.Library.Folders = {folders.User, folders.Shipped};
  media_.Player = player_.get();
  media_.Screen = screen_.get();
  media_.MessageHost = &host;

  if (QComboBox* list = controls_.MusicList) {
    // A pattern's music that is no file of the library still shows its name;
    // a name too long for the narrow box shows both its ends.
    list->setLineEdit(new ElidingLineEdit(list));
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setFocusPolicy(Qt::ClickFocus);
  }
  for (int i = 0; i < 4; ++i)
    commands.Bind({ControlArray::Command7, i}, [this, i] { MusicButton(i); });
  commands.Bind(MenuItem::Mplyer, [this] {
    Prepare();
    LoadVideo(media_);
  });
  commands.Bind(MenuItem::CloseMplyer, [this] { CloseVideo(media_); });
  // Connected after the window's own handler, so the canvas has its new size.
  for (QAbstractButton* toggle : controls_.SidePanelToggles) {
    if (toggle != nullptr)
      connect(toggle, &QAbstractButton::clicked, this,
              [this] { FollowCanvas(media_, RectOf(controls_.Canvas)); });
  }
  if (controls_.ClearButton != nullptr) {
    connect(controls_.ClearButton, &QAbstractButton::clicked, this, [this] { PatternCleared(); });
  }
  auto* approach = new ReadSoundFontOnApproach(*player_, this);
  if (controls_.MusicList != nullptr) controls_.MusicList->installEventFilter(approach);
  for (QAbstractButton* button : controls_.MusicButtons)
    if (button != nullptr) button->installEventFilter(approach);
}

MediaWiring::~MediaWiring() = default;

void MediaWiring::Prepare() {
  media_.Language = language_();
  media_.Canvas = RectOf(controls_.Canvas);
  QComboBox* list = controls_.MusicList;
  if (list == nullptr) return;
  media_.Chooser.Text = list->currentText().toStdString();
  const int row = list->currentIndex();
  media_.Chooser.Selected = row >= 0 && list->itemText(row) == list->currentText() ? row : -1;
}

void MediaWiring::ShowChooser() {
  QComboBox* list = controls_.MusicList;
  if (list == nullptr) return;
  const QSignalBlocker quiet(list);
  QStringList rows;
  for (const std::string& row : media_.Chooser.Rows) rows << QString::fromStdString(row);
  QStringList shown;
  for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
  if (shown != rows) {
    list->clear();
    list->addItems(rows);
    // The opened list is as wide as its longest name, whatever the box's
    // width; each row names its file whole in its tooltip as well.
    int widest = 0;
    for (int i = 0; i < rows.size(); ++i) {
      list->setItemData(i, rows[i], Qt::ToolTipRole);
      widest = std::max(widest, list->view()->fontMetrics().horizontalAdvance(rows[i]));
    }
    list->view()->setMinimumWidth(widest + kPopupPadding +
                                  list->view()->verticalScrollBar()->sizeHint().width());
  }
  list->setCurrentIndex(media_.Chooser.Selected);
  list->setEditText(QString::fromStdString(media_.Chooser.Text));
}

void MediaWiring::FillMusicList() {
  vz::FillMusicList(media_);
  ShowChooser();
}

void MediaWiring::MusicButton(int index) {
  Prepare();
  switch (index) {
    case kStore:
      StoreMusicInPattern(media_, session_.CurrentDrawing);
      break;
    case kListen:
      ListenMusic(media_, session_.CurrentDrawing);
      if (controls_.Canvas != nullptr) controls_.Canvas->setFocus();
      break;
    case kStop:
      StopMusic(media_);
      break;
    case kRecord:
      RecordSound();
      break;
    default:
      break;
  }
  ShowChooser();
}

void MediaWiring::RecordSound() {
  if (recorder_ == nullptr) {
    recorder_ = new SoundRecorderDialog(
        QString::fromStdString(userFolder_), [this] { return media_.Chooser.Rows; }, window_);
    connect(recorder_, &SoundRecorderDialog::saved, this, [this](const QString& name) {
      Prepare();
      ShowRecordedMusic(media_, name.toStdString());
      ShowChooser();
    });
  }
  recorder_->Present(media_.Language);
}

void MediaWiring::PatternOpened(const std::string& musicName, const std::string& videoPath,
                                MediaOrigin origin) {
  Prepare();
  OpenPatternMedia(media_, musicName, videoPath, origin);
  ShowChooser();
  if (controls_.Canvas != nullptr && controls_.Canvas->isVisible()) controls_.Canvas->setFocus();
}

void MediaWiring::PatternCleared() {
  Prepare();
  ClearPatternMedia(media_);
}

void MediaWiring::NewPattern() {
  Prepare();
  NewPatternMedia(media_);
  ShowChooser();
}

void MediaWiring::CourseClosed() {
  Prepare();
  CloseCourseMedia(media_);
  ShowChooser();
}

}  // namespace vz::platform
