// Recording from the microphone with Qt Multimedia.
#include "platform/sound_recorder_dialog.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/desktop_music_player.h"

namespace vz::platform {

namespace {

QString Caption(Script script, RecorderText text) {
  return QString::fromStdString(RecorderCaption(script, text));
}

QMediaFormat FormatFor(RecordingFormat format) {
  QMediaFormat media(format == RecordingFormat::Ogg ? QMediaFormat::Ogg : QMediaFormat::Wave);
  media.setAudioCodec(format == RecordingFormat::Ogg ? QMediaFormat::AudioCodec::Vorbis
                                                     : QMediaFormat::AudioCodec::Wave);
  return media;
}

}  // namespace

SoundRecorderDialog::SoundRecorderDialog(QString userFolder,
                                         std::function<std::vector<std::string>()> takenNames,
                                         QWidget* parent)
    : QDialog(parent), folder_(std::move(userFolder)), takenNames_(std::move(takenNames)) {
  setObjectName("SoundRecorder");
  setModal(true);
  statusLabel_ = new QLabel(this);
  statusLabel_->setWordWrap(true);
  statusLabel_->setMinimumWidth(280);
  record_ = new QPushButton(this);
  stop_ = new QPushButton(this);
  save_ = new QPushButton(this);
  close_ = new QPushButton(this);
  name_ = new QLineEdit(this);
  format_ = new QComboBox(this);
  format_->addItem("WAV", int(RecordingFormat::Wav));
  format_->addItem("Ogg Vorbis", int(RecordingFormat::Ogg));
  record_->setObjectName("Record");
  stop_->setObjectName("Stop");
  save_->setObjectName("Save");
  name_->setObjectName("Name");
  format_->setObjectName("Format");
  nameLabel_ = new QLabel(this);
  formatLabel_ = new QLabel(this);

  auto* fields = new QFormLayout;
  fields->addRow(nameLabel_, name_);
  fields->addRow(formatLabel_, format_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {record_, stop_, save_, close_}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(statusLabel_);
  layout->addLayout(fields);
  layout->addLayout(buttons);

  connect(record_, &QPushButton::clicked, this, &SoundRecorderDialog::Record);
  connect(stop_, &QPushButton::clicked, this, &SoundRecorderDialog::StopRecording);
  connect(save_, &QPushButton::clicked, this, &SoundRecorderDialog::Save);
  connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

SoundRecorderDialog::~SoundRecorderDialog() { DiscardTake(); }

void SoundRecorderDialog::Present(Script script) {
  script_ = script;
  UseGStreamerMedia();
  const bool microphone = !QMediaDevices::audioInputs().isEmpty();
  ShowStatus(microphone ? RecorderText::Ready : RecorderText::NoMicrophone);
  record_->setEnabled(microphone);
  stop_->setEnabled(false);
  save_->setEnabled(!take_.isEmpty());
  show();
  raise();
  activateWindow();
}

QString SoundRecorderDialog::StatusText() const { return statusLabel_->text(); }

bool SoundRecorderDialog::CanRecord() const { return record_->isEnabled(); }

void SoundRecorderDialog::ApplyTexts() {
  setWindowTitle(Caption(script_, RecorderText::Title));
  record_->setText(Caption(script_, RecorderText::Record));
  stop_->setText(Caption(script_, RecorderText::Stop));
  save_->setText(Caption(script_, RecorderText::Save));
  close_->setText(Caption(script_, RecorderText::Close));
  nameLabel_->setText(Caption(script_, RecorderText::NameLabel));
  formatLabel_->setText(Caption(script_, RecorderText::FormatLabel));
  statusLabel_->setText(Caption(script_, status_) + statusDetail_);
}

void SoundRecorderDialog::ShowStatus(RecorderText text, const QString& detail) {
  status_ = text;
  statusDetail_ = detail;
  ApplyTexts();
}

RecordingFormat SoundRecorderDialog::ChosenFormat() const {
  return RecordingFormat(format_->currentData().toInt());
}

void SoundRecorderDialog::Record() {
  if (capture_ == nullptr) {
    capture_ = new QMediaCaptureSession(this);
    input_ = new QAudioInput(this);
    recorder_ = new QMediaRecorder(this);
    capture_->setAudioInput(input_);
    capture_->setRecorder(recorder_);
    connect(recorder_, &QMediaRecorder::recorderStateChanged, this,
            [this](QMediaRecorder::RecorderState state) {
              if (state != QMediaRecorder::StoppedState) return;
              const QString file = recorder_->actualLocation().toLocalFile();
              if (!isVisible()) {  // closed while recording: nothing to keep
                QFile::remove(file);
                return;
              }
              take_ = QFile::exists(file) ? file : QString();
              record_->setEnabled(true);
              stop_->setEnabled(false);
              save_->setEnabled(!take_.isEmpty());
              if (status_ == RecorderText::Recording)
                ShowStatus(take_.isEmpty() ? RecorderText::NoMicrophone : RecorderText::Recorded);
            });
    connect(recorder_, &QMediaRecorder::errorOccurred, this,
            [this](QMediaRecorder::Error, const QString& why) {
              ShowStatus(RecorderText::NoMicrophone, why.isEmpty() ? QString() : " (" + why + ")");
            });
  }
  DiscardTake();
  QDir().mkpath(folder_);
  input_->setDevice(QMediaDevices::defaultAudioInput());
  recorder_->setMediaFormat(FormatFor(ChosenFormat()));
  recorder_->setQuality(QMediaRecorder::HighQuality);
  // The take stays hidden from the music list until it has a name.
  const QString extension = RecordingExtension(ChosenFormat());
  recorder_->setOutputLocation(QUrl::fromLocalFile(
      folder_ + QString("/.recording-%1%2").arg(QCoreApplication::applicationPid()).arg(extension)));
  ShowStatus(RecorderText::Recording);
  record_->setEnabled(false);
  stop_->setEnabled(true);
  save_->setEnabled(false);
  format_->setEnabled(false);
  recorder_->record();
}

void SoundRecorderDialog::StopRecording() {
  format_->setEnabled(true);
  if (recorder_ != nullptr) recorder_->stop();
}

void SoundRecorderDialog::Save() {
  if (take_.isEmpty()) return;
  const RecordingFormat format =
      take_.endsWith(".ogg", Qt::CaseInsensitive) ? RecordingFormat::Ogg : RecordingFormat::Wav;
  const QString name = QString::fromStdString(
      RecordingFileName(name_->text().toStdString(), format, takenNames_(), script_));
  QFile take(take_);
  if (!take.rename(folder_ + "/" + name)) {
    ShowStatus(RecorderText::SaveFailed, take.errorString());
    return;
  }
  take_.clear();
  save_->setEnabled(false);
  name_->clear();
  ShowStatus(RecorderText::Saved, name);
  emit saved(name);
}

void SoundRecorderDialog::DiscardTake() {
  if (!take_.isEmpty()) QFile::remove(take_);
  take_.clear();
}

void SoundRecorderDialog::done(int result) {
  if (recorder_ != nullptr && recorder_->recorderState() != QMediaRecorder::StoppedState) {
    status_ = RecorderText::Ready;  // the stop that follows is no finished take
    recorder_->stop();
  }
  DiscardTake();
  QDialog::done(result);
}

}  // namespace vz::platform
