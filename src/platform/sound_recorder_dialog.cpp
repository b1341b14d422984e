// Recording from the microphone through the media module.
#include "platform/sound_recorder_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vz::platform {

namespace {

QString Caption(Script script, RecorderText text) {
  return QString::fromStdString(RecorderCaption(script, text));
}

}  // namespace

// Takes the folder that takes are saved to, and a callback that lists the names already in use.
// The callback is asked anew at each save, so names taken since then count.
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
  // Each item carries its RecordingFormat as int data, which ChosenFormat reads back.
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

// A take that was never saved is deleted along with the dialog.
SoundRecorderDialog::~SoundRecorderDialog() { DiscardTake(); }

// Loads the media module on each showing and enables Record only when it reports a microphone.
// Save follows whether an unsaved take is held.
void SoundRecorderDialog::Present(Script script) {
  script_ = script;
  MediaModule* media = LoadMediaModule();
  const bool microphone = media != nullptr && media->HasMicrophone();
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
  // The status caption is joined with its detail, such as an error text or the saved name, in the
  // current script.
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
  // The microphone take is made at the first recording and kept for later ones. Its first callback
  // hands over the finished file; its second shows NoMicrophone, with the reason in brackets when
  // one is given.
  if (recorder_ == nullptr) {
    MediaModule* media = LoadMediaModule();
    if (media == nullptr) return;  // Present left the button disabled
    recorder_ = media->MakeMicrophoneTake(
        {[this](const QString& file) { TakeStopped(file); },
         [this](const QString& why) {
           ShowStatus(RecorderText::NoMicrophone, why.isEmpty() ? QString() : " (" + why + ")");
         }});
  }
  // A new recording replaces an unsaved take and deletes its file.
  DiscardTake();
  QDir().mkpath(folder_);
  // The take stays hidden from the music list until it has a name.
  const QString extension = RecordingExtension(ChosenFormat());
  // The name comes from the process id behind a leading dot: with pid 4211 it is .recording-4211
  // followed by the format's extension.
  const QString file =
      folder_ + QString("/.recording-%1%2").arg(QCoreApplication::applicationPid()).arg(extension);
  ShowStatus(RecorderText::Recording);
  record_->setEnabled(false);
  stop_->setEnabled(true);
  save_->setEnabled(false);
  // The format is locked while recording, and StopRecording unlocks it.
  format_->setEnabled(false);
  recorder_->Record(file, ChosenFormat() == RecordingFormat::Ogg);
}

void SoundRecorderDialog::TakeStopped(const QString& file) {
  // A take that stops after the dialog is hidden is deleted at once, since nothing is left to save
  // it.
  if (!isVisible()) {  // closed while recording: nothing to keep
    if (!file.isEmpty()) QFile::remove(file);
    return;
  }
  take_ = file;
  record_->setEnabled(true);
  stop_->setEnabled(false);
  // An empty file name means the recording produced nothing, so Save stays off.
  save_->setEnabled(!take_.isEmpty());
  // Only a stop during recording changes the status. An error shown in the meantime, or the Ready
  // that done() sets, is kept.
  if (status_ == RecorderText::Recording)
    ShowStatus(take_.isEmpty() ? RecorderText::NoMicrophone : RecorderText::Recorded);
}

void SoundRecorderDialog::StopRecording() {
  format_->setEnabled(true);
  // This only asks for the stop; the file arrives later through TakeStopped.
  if (recorder_ != nullptr) recorder_->Stop();
}

void SoundRecorderDialog::Save() {
  if (take_.isEmpty()) return;
  const RecordingFormat format =
      take_.endsWith(".ogg", Qt::CaseInsensitive) ? RecordingFormat::Ogg : RecordingFormat::Wav;
  const QString name = QString::fromStdString(
      RecordingFileName(name_->text().toStdString(), format, takenNames_(), script_));
  QFile take(take_);
  // The rename moves the hidden take to its final name in the same folder. On failure the take is
  // kept, so Save can be tried again.
  if (!take.rename(folder_ + "/" + name)) {
    ShowStatus(RecorderText::SaveFailed, take.errorString());
    return;
  }
  take_.clear();
  save_->setEnabled(false);
  name_->clear();
  ShowStatus(RecorderText::Saved, name);
  // The signal carries only the file name, without the folder.
  emit saved(name);
}

void SoundRecorderDialog::DiscardTake() {
  if (!take_.isEmpty()) QFile::remove(take_);
  take_.clear();
}

void SoundRecorderDialog::done(int result) {
  if (recorder_ != nullptr && recorder_->Recording()) {
    // Setting Ready first keeps TakeStopped from reporting the stopped recording as a finished
    // take.
    status_ = RecorderText::Ready;  // the stop that follows is no finished take
    recorder_->Stop();
  }
  // Whether the stopped take arrives before this line or after the dialog is hidden, its file is
  // deleted, either here or in TakeStopped.
  DiscardTake();
  QDialog::done(result);
}

}  // namespace vz::platform
