// Connects the tool palette, the parameter lists, the colour, fill-style and
// line-style palettes and the Undo, Redo and measurement menu items to the
// canvas session, and shows the session's state back on those controls.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QObject>
#include <QScrollBar>
#include <array>
#include <functional>
#include <optional>

#include "interaction/canvas_session.h"
#include "platform/command_table.h"
#include "platform/window_controls.h"

namespace vz::platform {

// The controls the tools show their state on; any of them may be missing.
struct ToolControls {
  std::array<QAbstractButton*, kToolButtonCount> ToolButtons{};  // Command10(0..32)
  std::array<QListWidget*, 4> Lists{};             // List1..List4
  // Builds list 0..3 the first time it is shown; the lists are hidden at
  // start, so the window need not build them before its first paint.
  std::function<QListWidget*(int)> MakeList;
  QLabel* PaletteImage = nullptr;          // Picture5(0)
  QLabel* Swatch = nullptr;                // Picture5(1)
  QWidget* PaletteFrame = nullptr;         // Frame1
  QScrollBar* Brightness = nullptr;        // HScroll3
  QAbstractButton* PickColor = nullptr;    // Command9
  std::array<QWidget*, 9> FillSwatches{};  // Picture3(1..8), element 0 unused
  std::array<QWidget*, 7> LineSwatches{};  // Picture4(1..6), element 0 unused
  std::array<QLabel*, 2> Readouts{};       // Label1(0), Label1(1)
  QWidget* MeasureFrame = nullptr;         // Frame7
  std::array<QLabel*, 11> MeasureRows{};   // Label4(1..10), element 0 unused
  QAction* FinePrecision = nullptr;        // Presdn
};

ToolControls ToolControlsOf(const WindowControls& controls);

class ToolWiring : public QObject {
  Q_OBJECT

 public:
  // Binds the tool buttons of built tools, the colour-pick button once its
  // tool is built, and the Undo, Redo and Measure menu items.
  ToolWiring(CanvasSession& session, ToolControls controls, CommandTable& commands,
             QObject* parent = nullptr);

  // Shows the session on the controls: which lists are open and on which
  // row, the swatch colour, the read-outs, the measurement frame, the
  // current tool's button pressed and the Undo and Redo enabling. Call after
  // anything changed the session.
  void SyncControls();

 signals:
  // Something was drawn on the canvas surface.
  void canvasChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ToolButton(int button);
  void AdoptList(int i);
  void BindMenus();
  void MenuCommand(const std::function<void()>& command);
  void MeasureRowClick(int row);
  void ShowMeasureRows();
  void ShowSwatch(Color colour);
  Color PaletteImageColour(QPoint at) const;

  CanvasSession& session_;
  ToolControls controls_;
  CommandTable& commands_;
  bool syncing_ = false;
  std::optional<Color> shownSwatch_;
};

}  // namespace vz::platform
