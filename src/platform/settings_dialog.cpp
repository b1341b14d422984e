/*
 * Builds the first-run dialog from two groups of radio buttons and an OK button. It preselects the
 * ratio nearest the primary screen's size and the given script, and rewrites every caption
 * whenever the script buttons change. Chosen() reads the checked buttons back into ScreenSettings,
 * passing the ratio button's index through DialogRatio.
 */
#include "platform/settings_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/captions.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz::platform {

namespace {

// The Chinese caption, then the fixed English one.
QString Both(const std::string& chinese, const char* english) {
  // Two spaces set the fixed English caption apart from the Chinese one.
  return QString::fromStdString(chinese) + "  " + english;
}

}  // namespace

SettingsDialog::SettingsDialog(Script script, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form2");
  setWindowTitle("VZ_Kit");

  ratioGroup_ = new QGroupBox(this);
  ratioGroup_->setObjectName("Frame1");
  auto* ratioLayout = new QVBoxLayout(ratioGroup_);
  const char* ratioCaptions[4] = {"5:4", "4:3", "16:9", "16:10"};
  for (int i = 0; i < 4; ++i) {
    ratios_[i] = new QRadioButton(ratioCaptions[i], ratioGroup_);
    ratios_[i]->setObjectName(QString("Option1(%1)").arg(i));
    ratioLayout->addWidget(ratios_[i], 0, Qt::AlignLeft);
  }
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the size is an invalid QSize (-1 by -1), and NearestDialogChoice
  // decides from that.
  const QSize screenSize = screen != nullptr ? screen->size() : QSize();
  // The index NearestDialogChoice returns must lie in 0..3, one of the four buttons above.
  ratios_[NearestDialogChoice(screenSize.width(), screenSize.height())]->setChecked(true);

  scriptGroup_ = new QGroupBox(this);
  scriptGroup_->setObjectName("Frame2");
  auto* scriptLayout = new QVBoxLayout(scriptGroup_);
  traditional_ = new QRadioButton(scriptGroup_);
  traditional_->setObjectName("Option2(0)");
  simplified_ = new QRadioButton(scriptGroup_);
  simplified_->setObjectName("Option2(1)");
  (script == Script::Traditional ? traditional_ : simplified_)->setChecked(true);
  // A button is as wide as its caption: a click beside it would miss it.
  scriptLayout->addWidget(traditional_, 0, Qt::AlignLeft);
  scriptLayout->addWidget(simplified_, 0, Qt::AlignLeft);
  scriptLayout->addStretch();
  // The Chinese captions speak the script being chosen.
  connect(traditional_, &QRadioButton::toggled, this, [this] {
    Captions();
    emit scriptChosen(Chosen().Language);
  });

  ok_ = new QPushButton(this);
  ok_->setObjectName("Command1");
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* groups = new QHBoxLayout;
  groups->addWidget(ratioGroup_);
  groups->addWidget(scriptGroup_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);
  // The fixed size constraint keeps the dialog at its layout's size hint, so new captions in the
  // other script resize it to fit.
  layout->setSizeConstraint(QLayout::SetFixedSize);

  Captions();
  adjustSize();
  // Centred on the primary screen after adjustSize has set its final size.
  if (screen != nullptr) move(screen->geometry().center() - rect().center());
}

void SettingsDialog::Captions() {
  // The captions follow the button checked now, not the script the dialog was built with.
  const Script script = Chosen().Language;
  ratioGroup_->setTitle(Both(CaptionText(script, MenuItem::RHW), "Screen ratio"));
  scriptGroup_->setTitle(Both(CaptionText(script, MenuItem::TF), "T/S Chinese characters selected"));
  traditional_->setText(Both(CaptionText(script, MenuItem::Tti), "Traditional"));
  simplified_->setText(Both(CaptionText(script, MenuItem::Jti), "Simplified"));
  ok_->setText(Both(UiText(script, kOkWord), "OK"));
}

ScreenSettings SettingsDialog::Chosen() const {
  ScreenSettings settings;
  int choice = 0;
  for (int i = 0; i < 4; ++i) {
    // If no button were checked, choice would stay 0, the 5:4 ratio.
    if (ratios_[i]->isChecked()) choice = i;
  }
  settings.ScreenRatio = DialogRatio(choice);
  // Simplified whenever Traditional is not checked.
  settings.Language = traditional_->isChecked() ? Script::Traditional : Script::Simplified;
  return settings;
}

}  // namespace vz::platform
