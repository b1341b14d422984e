// The media module: music files, clips and recordings through Qt Multimedia's
// GStreamer backend.
#include "platform/media_module.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QAudioOutput>
#include <QFile>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaPlayer>
#include <QMediaRecorder>
#include <QPointer>
#include <QUrl>
#include <QVideoWidget>

namespace vz::platform {
namespace {

// GStreamer unless the user chose another backend; read by the framework
// when it makes its first object.
void UseGStreamerMedia() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

class QtSoundOutput : public SoundOutput {
 public:
  QtSoundOutput() { player_.setAudioOutput(&output_); }

  // Errors of the framework (a format it cannot play, a device that went
  // away) leave the music list as it is and show nothing.
  void Play(const QString& file) override {
    output_.setDevice(QMediaDevices::defaultAudioOutput());
    player_.setSource(QUrl::fromLocalFile(file));
    player_.play();
  }
  void Stop() override {
    player_.stop();
    player_.setSource(QUrl());
  }
  bool Playing() const override { return player_.playbackState() == QMediaPlayer::PlayingState; }
  qint64 PositionMs() const override { return player_.position(); }
  QString ErrorText() const override {
    return player_.error() == QMediaPlayer::NoError ? QString() : player_.errorString();
  }

 private:
  QAudioOutput output_;
  QMediaPlayer player_;  // goes before its output
};

class QtClipOutput : public ClipOutput {
 public:
  explicit QtClipOutput(QWidget* parent) : video_(new QVideoWidget(parent)) {
    video_->setAspectRatioMode(Qt::IgnoreAspectRatio);  // the clip fills the canvas's place
    video_->hide();
    player_.setVideoOutput(video_.data());
    player_.setAudioOutput(&output_);
  }

  QWidget* Widget() const override { return video_.data(); }
  void Play(const QString& file) override {
    output_.setDevice(QMediaDevices::defaultAudioOutput());
    output_.setMuted(QMediaDevices::audioOutputs().isEmpty());
    player_.setSource(QUrl::fromLocalFile(file));
    // Shown once the player has its file, before it starts.
    if (video_ != nullptr) video_->show();
    player_.play();
  }
  void Stop() override {
    player_.stop();
    player_.setSource(QUrl());
  }
  qint64 PositionMs() const override { return player_.position(); }

 private:
  QPointer<QVideoWidget> video_;  // the parent's: it may go first
  QAudioOutput output_;
  QMediaPlayer player_;
};

class QtMicrophoneTake : public MicrophoneTake {
 public:
  explicit QtMicrophoneTake(MicrophoneEvents events) : events_(std::move(events)) {
    capture_.setAudioInput(&input_);
    capture_.setRecorder(&recorder_);
    QObject::connect(&recorder_, &QMediaRecorder::recorderStateChanged, &recorder_,
                     [this](QMediaRecorder::RecorderState state) {
                       if (state != QMediaRecorder::StoppedState || !events_.Stopped) return;
                       const QString file = recorder_.actualLocation().toLocalFile();
                       events_.Stopped(QFile::exists(file) ? file : QString());
                     });
    QObject::connect(&recorder_, &QMediaRecorder::errorOccurred, &recorder_,
                     [this](QMediaRecorder::Error, const QString& why) {
                       if (events_.Failed) events_.Failed(why);
                     });
  }
  // The session goes first and takes the recorder and input out of its
  // pipeline; a stop it causes is no take.
  ~QtMicrophoneTake() override { QObject::disconnect(&recorder_, nullptr, nullptr, nullptr); }

  void Record(const QString& file, bool ogg) override {
    input_.setDevice(QMediaDevices::defaultAudioInput());
    QMediaFormat format(ogg ? QMediaFormat::Ogg : QMediaFormat::Wave);
    format.setAudioCodec(ogg ? QMediaFormat::AudioCodec::Vorbis : QMediaFormat::AudioCodec::Wave);
    recorder_.setMediaFormat(format);
    recorder_.setQuality(QMediaRecorder::HighQuality);
    recorder_.setOutputLocation(QUrl::fromLocalFile(file));
    recorder_.record();
  }
  void Stop() override { recorder_.stop(); }
  bool Recording() const override {
    return recorder_.recorderState() != QMediaRecorder::StoppedState;
  }

 private:
  MicrophoneEvents events_;
  QMediaRecorder recorder_;
  QAudioInput input_;
  QMediaCaptureSession capture_;
};

class QtMediaModule final : public MediaModule {
 public:
  QtMediaModule() { UseGStreamerMedia(); }

  bool HasSoundOutput() override { return !QMediaDevices::audioOutputs().isEmpty(); }
  bool HasMicrophone() override { return !QMediaDevices::audioInputs().isEmpty(); }
  std::unique_ptr<SoundOutput> MakeSoundOutput() override {
    return std::make_unique<QtSoundOutput>();
  }
  std::unique_ptr<ClipOutput> MakeClipOutput(QWidget* parent) override {
    return std::make_unique<QtClipOutput>(parent);
  }
  std::unique_ptr<MicrophoneTake> MakeMicrophoneTake(MicrophoneEvents events) override {
    return std::make_unique<QtMicrophoneTake>(std::move(events));
  }
};

}  // namespace
}  // namespace vz::platform

extern "C" Q_DECL_EXPORT vz::platform::MediaModule* vzkit_media_module() {
  static vz::platform::QtMediaModule module;
  return &module;
}
