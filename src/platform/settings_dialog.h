// The settings dialog Form2: screen ratio and script, with the fixed English
// captions it has always had, shown when no settings are stored yet.
#pragma once

#include <QDialog>

#include "shell/settings_file.h"

class QRadioButton;

namespace vz::platform {

class SettingsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsDialog(QWidget* parent = nullptr);
  // The settings the user chose; meaningful after OK.
  ScreenSettings Chosen() const;

 private:
  QRadioButton* ratios_[4] = {};
  QRadioButton* traditional_ = nullptr;
};

}  // namespace vz::platform
