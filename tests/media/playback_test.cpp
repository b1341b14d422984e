// Music, clips and recording through the real media stack, in the window.
// Run by with_sound_server.sh: WithSound* with a null-sink sound server,
// WithoutSound* with none, Video* in both; WithoutModule* with a sound server
// but no media module to be found.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QVideoWidget>
#include <chrono>
#include <cmath>
#include <thread>

#include "../platform/application.h"
#include "platform/canvas_widget.h"
#include "platform/desktop_music_player.h"
#include "platform/main_window.h"
#include "platform/media_wiring.h"
#include "platform/sound_recorder_dialog.h"
#include "platform/video_screen.h"
#include "shell/sound_recording.h"

namespace vz::platform {
namespace {

// The program folder comes from the build definition VZKIT_PROGRAM_FOLDER, and the shipped tune
// lies under its mid folder.
const std::string kProgramFolder = VZKIT_PROGRAM_FOLDER;
const std::string kTune = kProgramFolder + "/mid/XiaoXingXing.mid";

// Polls the predicate while running Qt's event loop for up to 20 ms at a time, so timers, queued
// signals and widget updates proceed during the wait. It returns false once the limit (8 s by
// default) is passed, and true at once if the predicate already holds.
bool WaitFor(const std::function<bool()>& done, int milliseconds = 8000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// The predicate never holds, so the event loop simply runs for the whole time.
void Pause(int milliseconds) {
  WaitFor([] { return false; }, milliseconds);
}

// One second of a 440 Hz tone, 16-bit mono.
void WriteWav(const QString& path) {
  // Builds a 44-byte PCM header by hand. At 22050 samples of 2 bytes the data is 44100 bytes, so
  // the RIFF size field is 36 + 44100 = 44136.
  const int rate = 22050;
  QByteArray samples;
  for (int i = 0; i < rate; ++i) {
    // An amplitude of 8000 stays well inside the 16-bit range of ±32767.
    const qint16 value = qint16(8000 * std::sin(2 * M_PI * 440 * i / rate));
    samples.append(reinterpret_cast<const char*>(&value), 2);
  }
  const auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
  const auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
  // The fmt chunk is 16 bytes: format 1 (PCM), 1 channel, the rate, the byte rate (rate × 2), a
  // block of 2 bytes and 16 bits per sample.
  QByteArray wav = "RIFF" + u32(36 + samples.size()) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
                   u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(samples.size()) +
                   samples;
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(wav);
}

// Two seconds of GStreamer's colour bars with a tone, as Motion-JPEG in AVI.
QString MakeClip(const QTemporaryDir& folder) {
  const QString clip = folder.filePath("bars.avi");
  // The -e flag makes gst-launch end the stream cleanly so avimux finishes the file. Sixty frames
  // at 30 per second give two seconds.
  QProcess gst;
  gst.start("gst-launch-1.0",
            {"-q", "-e", "videotestsrc", "num-buffers=60", "!",
             "video/x-raw,width=160,height=120,framerate=30/1", "!", "jpegenc", "!", "mux.",
             "audiotestsrc", "num-buffers=40", "!", "audioconvert", "!", "mux.", "avimux",
             "name=mux", "!", "filesink", "location=" + clip});
  gst.waitForFinished(30000);
  // The path is returned only when the tool exited with 0 and the file exists; otherwise the empty
  // string tells the caller to fail.
  return gst.exitCode() == 0 && QFile::exists(clip) ? clip : QString();
}

// Each test gets a freshly built, shown main window whose settings file lives in a temporary
// folder. Any recorder dialog and the music player are shut before the window goes.
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplication();
    window = std::make_unique<MainWindow>(
        ScreenSettings{}, settings.filePath("RofScr.vzd").toStdString(), kProgramFolder);
    window->Load(QSize(1280, 1024));
    window->setGeometry(0, 0, 1280, 934);
    window->show();
    ASSERT_TRUE(WaitFor([&] { return window->isVisible(); }));
  }
  void TearDown() override {
    // The recorder is rejected and playback stopped before the window is destroyed, so a test that
    // failed midway leaves nothing recording or playing for the next one.
    if (SoundRecorderDialog* recorder = window->Media().Recorder()) recorder->reject();
    window->Media().Player().Stop();
    window.reset();
  }

  QComboBox* MusicList() const { return window->Controls().Combo1; }
  // Clicks the control's button as a user would, emitting the same signals the window reacts to.
  void Press(ControlRef control) {
    qobject_cast<QAbstractButton*>(window->Controls().Widget(control))->click();
  }
  // Asserts that the row exists first, since findText returns -1 for an absent row and setting
  // that index would clear the choice.
  void Choose(const QString& row) {
    const int index = MusicList()->findText(row);
    ASSERT_GE(index, 0) << row.toStdString();
    MusicList()->setCurrentIndex(index);
  }
  // Looks for any visible message box among the top-level widgets; the silent-failure tests expect
  // none.
  static bool MessageBoxShown() {
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (qobject_cast<QMessageBox*>(widget) != nullptr && widget->isVisible()) return true;
    return false;
  }
  // Recordings are saved under the data folder named by XDG_DATA_HOME.
  std::string UserFolder() const {
    return qEnvironmentVariable("XDG_DATA_HOME").toStdString() + "/VZ_Kit/mid";
  }

  // Both temporary folders are removed with the fixture, so each test starts without earlier
  // files.
  QTemporaryDir settings;
  QTemporaryDir files;
  std::unique_ptr<MainWindow> window;
};

using WithSoundTest = WindowTest;
using WithoutSoundTest = WindowTest;
using VideoTest = WindowTest;
using WithoutModuleTest = WindowTest;

TEST_F(WithSoundTest, ShippedTuneReachesTheSynthesizerAndStops) {
  MidiSynthPlayer midi({"pulseaudio"});
  ASSERT_TRUE(midi.Play(kTune));
  EXPECT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));
  EXPECT_TRUE(midi.Playing());
  midi.Stop();
  EXPECT_FALSE(midi.Playing());
}

// Calling Preload a second time during loading must not disturb it, and destroying a player
// mid-load must not hang or crash. With an empty sound font, Play returns false.
TEST_F(WithSoundTest, ATuneWaitsForTheSoundFontTheWindowIsReading) {
  {
    MidiSynthPlayer midi({"pulseaudio"});
    midi.Preload();
    midi.Preload();  // a second call while reading changes nothing
    ASSERT_TRUE(midi.Play(kTune));
    EXPECT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));
  }
  {
    // The program ends while the font is still being read.
    MidiSynthPlayer midi({"pulseaudio"});
    midi.Preload();
  }
  MidiSynthPlayer fontless({"pulseaudio"}, "");
  fontless.Preload();
  EXPECT_FALSE(fontless.Play(kTune));
}

// An open stream of the sound server plays silence all day; after a quiet
// spell it is closed, and the pointer's return or the next tune opens it.
TEST_F(WithSoundTest, TheSoundDeviceClosesWhenQuietAndOpensForTheNextTune) {
  MidiSynthPlayer midi({"pulseaudio"});
  // CloseDevice returns false both when nothing was opened and while a tune plays. It closes only
  // an idle open device, and Preload opens it again.
  EXPECT_FALSE(midi.CloseDevice());  // nothing open yet
  ASSERT_TRUE(midi.Play(kTune));
  ASSERT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));
  EXPECT_FALSE(midi.CloseDevice());  // a tune is playing
  EXPECT_TRUE(midi.DeviceOpen());
  midi.Stop();
  EXPECT_TRUE(midi.CloseDevice());
  EXPECT_FALSE(midi.DeviceOpen());
  midi.Preload();
  EXPECT_TRUE(midi.DeviceOpen());
  ASSERT_TRUE(midi.Play(kTune));
  EXPECT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));

  // Here the quiet spell is 300 ms: 700 ms of a playing tune must leave the device open, but after
  // Stop it must close within 3 s.
  DesktopMusicPlayer player(nullptr, std::chrono::milliseconds(300));
  ASSERT_TRUE(player.Play(kTune));
  ASSERT_TRUE(WaitFor([&] { return player.Midi().FirstSound().has_value(); }));
  Pause(700);
  EXPECT_TRUE(player.Midi().DeviceOpen()) << "closed under a playing tune";
  player.Stop();
  EXPECT_TRUE(WaitFor([&] { return !player.Midi().DeviceOpen(); }, 3000));
  ASSERT_TRUE(player.Play(kTune));
  EXPECT_TRUE(WaitFor([&] { return player.Midi().FirstSound().has_value(); }));
}

// Starting a tune links its timer into the synthesizer that the sound
// device's thread is rendering from; a stop unlinks it. Done over and over at
// every point of a render period, neither may pull the list from under it.
TEST_F(WithSoundTest, TunesStartedAndStoppedInQuickSuccessionKeepTheSoundThreadWhole) {
  MidiSynthPlayer midi({"pulseaudio"});
  ASSERT_TRUE(midi.Play(kTune));
  ASSERT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));
  // The sleeps of round × 97 mod 3000 µs spread over 0–3 ms: round 31 sleeps 7 µs. Odd rounds
  // leave the tune playing, so the next Play replaces a playing tune, while even rounds start
  // after a Stop.
  for (int round = 0; round < 200; ++round) {
    ASSERT_TRUE(midi.Play(kTune)) << round;
    std::this_thread::sleep_for(std::chrono::microseconds(round * 97 % 3000));
    if (round % 2 == 0) midi.Stop();
  }
  ASSERT_TRUE(midi.Play(kTune));
  EXPECT_TRUE(WaitFor([&] { return midi.FirstSound().has_value(); }));
  EXPECT_TRUE(midi.Playing());
}

TEST_F(WithSoundTest, WaveFilePlaysAndStops) {
  WriteWav(files.filePath("tone.wav"));
  DesktopMusicPlayer player;
  ASSERT_TRUE(player.Play(files.filePath("tone.wav").toStdString()));
  SoundOutput* sound = player.Sound();
  ASSERT_NE(sound, nullptr);
  // A position beyond 100 ms shows the output is actually advancing, not merely opened.
  EXPECT_TRUE(WaitFor([&] { return sound->PositionMs() > 100; }));
  EXPECT_EQ(sound->ErrorText().toStdString(), "");
  EXPECT_TRUE(player.Playing());
  player.Stop();
  EXPECT_FALSE(player.Playing());
}

// Button 1 of Command7 starts the chosen tune and button 2 stops it. The stop takes effect at
// once, and the chosen row is kept.
TEST_F(WithSoundTest, ListenAndStopButtonsPlayTheChosenTune) {
  Choose("XiaoXingXing.mid");
  Press({ControlArray::Command7, 1});
  EXPECT_TRUE(WaitFor([&] { return window->Media().Player().Midi().FirstSound().has_value(); }));
  EXPECT_TRUE(window->Media().Player().Playing());
  Press({ControlArray::Command7, 2});
  EXPECT_FALSE(window->Media().Player().Playing());
  EXPECT_EQ(MusicList()->currentText(), "XiaoXingXing.mid");
}

TEST_F(WithSoundTest, RecordingIsSavedIntoTheMusicList) {
  // Button 3 of Command7 opens the recorder dialog.
  Press({ControlArray::Command7, 3});
  SoundRecorderDialog* recorder = window->Media().Recorder();
  ASSERT_NE(recorder, nullptr);
  ASSERT_TRUE(recorder->CanRecord()) << recorder->StatusText().toStdString();
  recorder->findChild<QPushButton*>("Record")->click();
  Pause(1200);
  recorder->findChild<QPushButton*>("Stop")->click();
  QPushButton* save = recorder->findChild<QPushButton*>("Save");
  // Save becomes enabled only once the stopped recording is ready, so the status text is printed
  // if it never does.
  ASSERT_TRUE(WaitFor([&] { return save->isEnabled(); })) << recorder->StatusText().toStdString();
  recorder->findChild<QLineEdit*>("Name")->setText("my song");
  save->click();
  // The name "my song" is saved as mysong.wav, without the blank. More than 10000 bytes shows that
  // real sound from the 1.2 s recording was written.
  const QString saved = QString::fromStdString(UserFolder() + "/mysong.wav");
  EXPECT_TRUE(QFile::exists(saved));
  EXPECT_GT(QFileInfo(saved).size(), 10000);
  EXPECT_EQ(MusicList()->currentText(), "mysong.wav");
  // Nothing half-made is left behind.
  EXPECT_EQ(QDir(QString::fromStdString(UserFolder())).entryList(QDir::Files | QDir::Hidden),
            QStringList{"mysong.wav"});
  recorder->reject();
}

// With no sound server, both players refuse to play. The Listen button then plays nothing, shows
// no message box and keeps the chosen row.
TEST_F(WithoutSoundTest, MusicStaysSilentWithoutAWord) {
  MidiSynthPlayer midi;
  EXPECT_FALSE(midi.Play(kTune));
  WriteWav(files.filePath("tone.wav"));
  DesktopMusicPlayer player;
  EXPECT_FALSE(player.Play(files.filePath("tone.wav").toStdString()));

  Choose("XiaoXingXing.mid");
  Press({ControlArray::Command7, 1});
  Pause(300);
  EXPECT_FALSE(window->Media().Player().Playing());
  EXPECT_FALSE(MessageBoxShown());
  EXPECT_EQ(MusicList()->currentText(), "XiaoXingXing.mid");
}

TEST_F(WithoutSoundTest, RecorderSaysThereIsNoMicrophone) {
  Press({ControlArray::Command7, 3});
  SoundRecorderDialog* recorder = window->Media().Recorder();
  ASSERT_NE(recorder, nullptr);
  EXPECT_FALSE(recorder->CanRecord());
  // The status must be exactly the Simplified-script NoMicrophone caption.
  EXPECT_EQ(recorder->StatusText().toStdString(),
            RecorderCaption(Script::Simplified, RecorderText::NoMicrophone));
  recorder->reject();
}

// With no media module, WAV files get no output object and opening a clip makes no video widget,
// leaving the canvas in view. The synthesizer still plays, and the recorder cannot record yet
// stays quiet.
TEST_F(WithoutModuleTest, SoundFilesClipsAndRecordingStayOutTunesStillPlay) {
  WriteWav(files.filePath("tone.wav"));
  DesktopMusicPlayer player;
  EXPECT_FALSE(player.Play(files.filePath("tone.wav").toStdString()));
  EXPECT_EQ(player.Sound(), nullptr);
  // The synthesizer needs no module.
  EXPECT_TRUE(player.Play(kTune));
  player.Stop();

  window->Media().PatternOpened("None", files.filePath("clip.avi").toStdString(),
                                MediaOrigin::OpenDialog);
  EXPECT_TRUE(window->Canvas()->isVisible());
  EXPECT_EQ(window->Media().Screen().Widget(), nullptr);

  Press({ControlArray::Command7, 3});
  SoundRecorderDialog* recorder = window->Media().Recorder();
  ASSERT_NE(recorder, nullptr);
  EXPECT_FALSE(recorder->CanRecord());
  EXPECT_FALSE(MessageBoxShown());
  recorder->reject();
}

TEST_F(VideoTest, OpenedPatternsClipShowsFramesOverTheCanvas) {
  const QString clip = MakeClip(files);
  ASSERT_FALSE(clip.isEmpty()) << "gst-launch-1.0 could not make a clip";
  QWidget* canvas = window->Canvas();
  const QRect place = canvas->geometry();
  window->Media().PatternOpened("None", clip.toStdString(), MediaOrigin::OpenDialog);

  // The clip is shown in a QVideoWidget placed at the canvas's top-left, 1 pixel narrower and 3
  // pixels shorter, while the canvas is hidden.
  auto* video = qobject_cast<QVideoWidget*>(window->Media().Screen().Widget());
  ASSERT_NE(video, nullptr);
  EXPECT_FALSE(canvas->isVisible());
  EXPECT_TRUE(video->isVisible());
  EXPECT_EQ(video->geometry(), QRect(place.topLeft(), place.size() - QSize(1, 3)));
  QImage frame;
  // Only the first valid frame is kept; later frames leave it untouched.
  const auto grab = [&](const QVideoFrame& f) {
    if (f.isValid() && frame.isNull()) frame = f.toImage();
  };
  QObject::connect(video->videoSink(), &QVideoSink::videoFrameChanged, video, grab);
  if (!WaitFor([&] { return !frame.isNull(); })) {
    // Qt's GStreamer sink gives the window's thread one second to start the
    // video surface and otherwise shows nothing ("main thread blocked"); on a
    // machine loaded by other builds that second can pass. Opening the clip
    // again, as a teacher would, starts a new pipeline.
    window->Media().PatternOpened("None", clip.toStdString(), MediaOrigin::OpenDialog);
    ASSERT_TRUE(WaitFor([&] { return !frame.isNull(); }));
  }
  // Colour bars: the first bar is light grey, not black.
  EXPECT_GT(qGray(frame.pixel(2, 2)), 100);

  // Hiding the note box widens the canvas, and the video must follow the new width.
  Press({ControlArray::Command2, 0});  // the note box goes: the canvas widens
  EXPECT_EQ(video->width(), canvas->geometry().width() - 3);
  EXPECT_NE(canvas->geometry().width(), place.width());

  // The clear button, index 10 of Command10, closes the clip and brings the canvas back.
  Press({ControlArray::Command10, 10});  // the clear button closes the clip
  EXPECT_TRUE(canvas->isVisible());
  EXPECT_FALSE(video->isVisible());
  EXPECT_FALSE(window->Media().Media().Video.VideoShown);
}

TEST_F(VideoTest, MenuLoadsAndClosesAClip) {
  const QString clip = MakeClip(files);
  ASSERT_FALSE(clip.isEmpty());
  // The open dialog is answered as a user would.
  QTimer answer;
  // The menu command blocks inside the file dialog, so a 50 ms timer answers it from that dialog's
  // event loop. A message box is rejected with a failure instead of hanging, and the file dialog
  // gets the clip's name and is accepted through a queued call.
  QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (!widget->isVisible()) continue;
      if (auto* box = qobject_cast<QMessageBox*>(widget)) {  // fail, do not hang
        ADD_FAILURE() << "the file dialog asked: " << box->text().toStdString();
        box->reject();
      } else if (auto* dialog = qobject_cast<QFileDialog*>(widget)) {
        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->setText(clip);
        QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
      }
    }
  });
  answer.start(50);
  window->Controls().Action(MenuItem::Mplyer)->trigger();
  answer.stop();
  EXPECT_TRUE(window->Media().Media().Video.VideoShown);
  EXPECT_EQ(window->Media().Media().Video.VideoPath, clip.toStdString());
  EXPECT_FALSE(window->Canvas()->isVisible());
  // A position above 0 shows that the loaded clip is really playing.
  ClipOutput* player = window->Media().Screen().Clip();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(WaitFor([&] { return player->PositionMs() > 0; }));

  // Closing from the menu clears the video flag and swaps the canvas back in for the video widget.
  window->Controls().Action(MenuItem::CloseMplyer)->trigger();
  EXPECT_FALSE(window->Media().Media().Video.VideoShown);
  EXPECT_TRUE(window->Canvas()->isVisible());
  EXPECT_FALSE(window->Media().Screen().Widget()->isVisible());
}

}  // namespace
}  // namespace vz::platform
