#include "platform/settings_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace vz::platform {

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form2");
  setWindowTitle("VZ_Kit");

  auto* ratioGroup = new QGroupBox("Screen ratio", this);
  auto* ratioLayout = new QVBoxLayout(ratioGroup);
  const char* ratioCaptions[4] = {"5:4", "4:3", "16:9", "16:10"};
  for (int i = 0; i < 4; ++i) {
    ratios_[i] = new QRadioButton(ratioCaptions[i], ratioGroup);
    ratioLayout->addWidget(ratios_[i]);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenSize = screen != nullptr ? screen->size() : QSize();
  ratios_[NearestDialogChoice(screenSize.width(), screenSize.height())]->setChecked(true);

  auto* scriptGroup = new QGroupBox("T/S Chinese characters selected", this);
  auto* scriptLayout = new QVBoxLayout(scriptGroup);
  traditional_ = new QRadioButton("Traditional", scriptGroup);
  auto* simplified = new QRadioButton("Simplified", scriptGroup);
  traditional_->setChecked(true);
  scriptLayout->addWidget(traditional_);
  scriptLayout->addWidget(simplified);
  scriptLayout->addStretch();

  auto* ok = new QPushButton("OK", this);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* groups = new QHBoxLayout;
  groups->addWidget(ratioGroup);
  groups->addWidget(scriptGroup);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(ok, 0, Qt::AlignHCenter);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  adjustSize();
  if (screen != nullptr) move(screen->geometry().center() - rect().center());
}

ScreenSettings SettingsDialog::Chosen() const {
  ScreenSettings settings;
  int choice = 0;
  for (int i = 0; i < 4; ++i) {
    if (ratios_[i]->isChecked()) choice = i;
  }
  settings.ScreenRatio = DialogRatio(choice);
  settings.Language = traditional_->isChecked() ? Script::Traditional : Script::Simplified;
  return settings;
}

}  // namespace vz::platform
