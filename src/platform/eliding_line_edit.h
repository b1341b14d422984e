// A line edit that, while the keyboard is elsewhere, shows a file name too
// long for it without its extension and elided in the middle, so that names
// differing only after a shared beginning ("XiaoXingXing.mid",
// "XiaoYangGao.mid") keep their ends apart, and names the whole text in its
// tooltip. Typing shows and edits the text as it is.
#pragma once

#include <QLineEdit>

namespace vz::platform {

class ElidingLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ElidingLineEdit(QWidget* parent = nullptr);

  // What the edit shows while it does not have the keyboard.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QRect TextArea() const;
  void FollowText();
};

}  // namespace vz::platform
