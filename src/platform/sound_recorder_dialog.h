// The program's own sound recorder behind Command7(3): records from the
// default microphone, and saves the take under a name of the child's choice
// into the user's music folder, where the music list finds it.
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/media_module.h"
#include "shell/sound_recording.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vz::platform {

class SoundRecorderDialog : public QDialog {
  Q_OBJECT

 public:
  // `takenNames` answers the music list's names, so a recording never hides
  // a tune under the same name.
  SoundRecorderDialog(QString userFolder, std::function<std::vector<std::string>()> takenNames,
                      QWidget* parent = nullptr);
  ~SoundRecorderDialog() override;

  // Shows the dialog in the script, telling at once when there is no
  // microphone.
  void Present(Script script);

  QString StatusText() const;
  bool CanRecord() const;

 signals:
  void saved(const QString& fileName);

 protected:
  void done(int result) override;

 private:
  void ApplyTexts();
  void Record();
  void StopRecording();
  void Save();
  void ShowStatus(RecorderText text, const QString& detail = {});
  void DiscardTake();
  void TakeStopped(const QString& file);
  RecordingFormat ChosenFormat() const;

  QString folder_;
  std::function<std::vector<std::string>()> takenNames_;
  Script script_ = Script::Simplified;
  RecorderText status_ = RecorderText::Ready;
  QString statusDetail_;
  QString take_;  // the last take, not yet saved
  QLabel* statusLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* formatLabel_ = nullptr;
  QLineEdit* name_ = nullptr;
  QComboBox* format_ = nullptr;
  QPushButton* record_ = nullptr;
  QPushButton* stop_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* close_ = nullptr;
  std::unique_ptr<MicrophoneTake> recorder_;  // made on the first Record
};

}  // namespace vz::platform
