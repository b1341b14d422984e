#include "platform/eliding_line_edit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace vz::platform {

namespace {

// The line edit keeps its text this far from the sides of its contents.
constexpr int kTextInset = 2;

}  // namespace

ElidingLineEdit::ElidingLineEdit(QWidget* parent) : QLineEdit(parent) {
  connect(this, &QLineEdit::textChanged, this, [this] { FollowText(); });
}

QRect ElidingLineEdit::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
  return area.marginsRemoved(textMargins()).adjusted(kTextInset, 0, -kTextInset, 0);
}

QString ElidingLineEdit::ShownText() const {
  const QString whole = text();
  const int width = TextArea().width();
  if (fontMetrics().horizontalAdvance(whole) <= width) return whole;
  // A name that must be cut gives up its extension first, which the names
  // of one list share, so that more of what tells them apart is left.
  const int dot = whole.lastIndexOf('.');
  const QString name = dot > 0 ? whole.left(dot) : whole;
  return fontMetrics().elidedText(name, Qt::ElideMiddle, width);
}

void ElidingLineEdit::FollowText() {
  // Without a tooltip of its own the edit shows its owner's (the music
  // list's "选择背景音乐"); a cut name shows whole.
  setToolTip(ShownText() == text() ? QString() : text());
  update();
}

void ElidingLineEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  FollowText();
}

void ElidingLineEdit::paintEvent(QPaintEvent* event) {
  const QString shown = ShownText();
  if (hasFocus() || shown == text()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                 QPalette::Text));
  painter.drawText(TextArea(), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

}  // namespace vz::platform
