// The settings dialog Form2: screen ratio and script, shown when no settings
// are stored yet. Its English captions are the ones it has always had; each
// follows a Chinese caption in the script chosen in it, so that a reader of
// either script finds her way.
#pragma once

#include <QDialog>

#include "shell/settings_file.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace vz::platform {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  // `script` is preselected (the one the system's locale suggests).
  explicit SettingsDialog(Script script, QWidget* parent = nullptr);
  // The settings the user chose; meaningful after OK.
  ScreenSettings Chosen() const;

 signals:
  // The script buttons changed the choice; Qt's own texts may follow.
  void scriptChosen(Script script);

 private:
  void Captions();

  QGroupBox* ratioGroup_ = nullptr;
  QGroupBox* scriptGroup_ = nullptr;
  QRadioButton* ratios_[4] = {};
  QRadioButton* traditional_ = nullptr;
  QRadioButton* simplified_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace vz::platform
