// The program's widget style: the platform's own, with two things painted
// here instead of read from picture files or run through a style sheet,
// both of which start-up pays for. The frames of the window design (titled
// boxes with a thin grey rounded border and a small caption) and the menu
// bar's extension arrows.
#pragma once

#include <QProxyStyle>

class QGroupBox;

namespace vz::platform {

class WindowStyle : public QProxyStyle {
  Q_OBJECT

 public:
  WindowStyle();

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override;
};

// Makes the application use WindowStyle, once.
void InstallWindowStyle();

// Marks a frame of the window design; other group boxes (dialogs) keep the
// platform's look.
void MarkDesignFrame(QGroupBox* frame);

}  // namespace vz::platform
