/*
 * Turns a classic message-box style code into a QMessageBox and the pressed button back into the
 * shell's result codes. The bits under 0x70 pick the icon and the low four bits pick the button
 * set. When a script source is set, the button captions are replaced with Chinese words read at
 * each box.
 */
#include "platform/message_host.h"

#include <QMessageBox>
#include <QPushButton>

namespace vz::platform {

namespace {

// Only OK has a separate traditional form; any result other than OK, Cancel or Yes gets the No
// caption.
QString ButtonCaption(int result, bool traditional) {
  switch (result) {
    case kResultOk:
      return traditional ? QString::fromUtf8("確定") : QString::fromUtf8("确定");
    case kResultCancel:
      return QString::fromUtf8("取消");
    case kResultYes:
      return QString::fromUtf8("是");
    default:
      return QString::fromUtf8("否");
  }
}

}  // namespace

int MessageHost::MessageBox(const std::string& textUtf8, int style, const std::string& titleUtf8) {
  QMessageBox box(parent_);
  box.setWindowTitle(QString::fromStdString(titleUtf8));
  // Windows-style CRLF breaks become single newlines.
  box.setText(QString::fromStdString(textUtf8).replace("\r\n", "\n"));
  // For example, style 0x34 gives 0x34 & 0x70 = 0x30 = 48, a warning icon, and 0x34 & 0x0F = 4,
  // Yes and No.
  switch (style & 0x70) {
    case 16:
      box.setIcon(QMessageBox::Critical);
      break;
    case 32:
      box.setIcon(QMessageBox::Question);
      break;
    case 48:
      box.setIcon(QMessageBox::Warning);
      break;
    case 64:
      box.setIcon(QMessageBox::Information);
      break;
    default:
      box.setIcon(QMessageBox::NoIcon);
      break;
  }
  // Button sets of the classic codes, and the result each button answers.
  struct Choice {
    QMessageBox::StandardButton button;
    int result;
  };
  std::vector<Choice> choices;
  // Code 1 gives OK/Cancel, 3 gives Yes/No/Cancel, 4 gives Yes/No and kButtonsNoCancel gives
  // No/Cancel; any other code, 0 included, gives OK alone.
  switch (style & 0x0F) {
    case 1:
      choices = {{QMessageBox::Ok, kResultOk}, {QMessageBox::Cancel, kResultCancel}};
      break;
    case 3:
      choices = {{QMessageBox::Yes, kResultYes},
                 {QMessageBox::No, kResultNo},
                 {QMessageBox::Cancel, kResultCancel}};
      break;
    case 4:
      choices = {{QMessageBox::Yes, kResultYes}, {QMessageBox::No, kResultNo}};
      break;
    case kButtonsNoCancel:
      choices = {{QMessageBox::No, kResultNo}, {QMessageBox::Cancel, kResultCancel}};
      break;
    default:
      choices = {{QMessageBox::Ok, kResultOk}};
      break;
  }
  QMessageBox::StandardButtons buttons;
  for (const Choice& choice : choices) buttons |= choice.button;
  box.setStandardButtons(buttons);
  // Enter must not discard: where No is the only other answer, Cancel is the
  // default.
  box.setDefaultButton((style & 0x0F) == kButtonsNoCancel ? QMessageBox::Cancel
                                                          : choices.front().button);
  if (script_) {
    const bool traditional = script_() == Script::Traditional;
    for (const Choice& choice : choices) {
      if (QAbstractButton* button = box.button(choice.button))
        button->setText(ButtonCaption(choice.result, traditional));
    }
  }
  const int pressed = box.exec();
  // exec answers the StandardButton pressed. When no choice matches, the fallback below answers No
  // for Yes/No, Cancel for the other sets of two or three buttons, and OK for the single-button
  // box.
  for (const Choice& choice : choices) {
    if (pressed == choice.button) return choice.result;
  }
  // Closing the box with its frame button counts as the escape button.
  return choices.size() == 2 && choices[1].result == kResultNo ? kResultNo
         : choices.size() > 1                                  ? kResultCancel
                                                               : kResultOk;
}

}  // namespace vz::platform
