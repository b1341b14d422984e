// Qt signals and events of the tool and palette controls into the tools.
#include "platform/tool_wiring.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include "geometry/measure_table.h"
#include "interaction/palettes.h"
#include "interaction/parameter_lists.h"
#include "interaction/tool_buttons.h"
#include "platform/canvas_widget.h"
#include "platform/qt_surface.h"
#include "render/drawing_surface.h"

namespace vz::platform {

namespace {

// Gives list numbers 0..3 in the same order as ToolControls::Lists (List1..List4). Any number
// other than 0, 1 or 2, negative ones included, gives the Cuts list.
ParameterList& ListOf(CanvasSession& s, int i) {
  switch (i) {
    case 0:
      return s.Lists.Sides;
    case 1:
      return s.Lists.Sizes;
    case 2:
      return s.Lists.Angles;
    default:
      return s.Lists.Cuts;
  }
}

// Gives the index of watched in a control array, or -1. Null slots never match. Callers test for
// at least 1, which also excludes the unused element 0 of the 1-based arrays.
int IndexOf(const auto& widgets, QObject* watched) {
  for (int i = 0; i < static_cast<int>(widgets.size()); ++i)
    if (widgets[i] != nullptr && widgets[i] == watched) return i;
  return -1;
}

// The measurement menu items and the tools they choose.
struct MeasureItem {
  vz::MenuItem Item;
  ToolCode Tool;
};
// BindMenus binds each menu item to the measuring tool it selects. EraseX selects the tool that
// deletes the next measurement row clicked.
constexpr MeasureItem kMeasureItems[] = {
    {MenuItem::C_DistnOf2Pnt, kToolMeasureSegment}, {MenuItem::C_Girth, kToolMeasurePerimeter},
    {MenuItem::C_AreaOfPlg, kToolMeasureArea},      {MenuItem::C_Angle, kToolMeasureAngle},
    {MenuItem::C_Length, kToolMeasureCurve},        {MenuItem::C_Radio, kToolMeasureCircle},
    {MenuItem::C_AreaSum, kToolMeasurePiecesArea},
    {MenuItem::C_AngleSum, kToolMeasureAngleSum},
    {MenuItem::C_PartOfWhole, kToolMeasureShare},
    {MenuItem::EraseX, kToolEraseMeasurement}};

// The swatch's picture with the box from pixel (4, 2) to (20, 8) xored in.
void XorFeedbackBox(QLabel& label, Color xorColor) {
  // Does nothing while the label shows no picture. The box is drawn on a 32-bit RGB copy, which
  // then replaces the label's pixmap. XOR-ing the same box twice brings back the original pixels,
  // so a press draws the box and the matching release erases it.
  if (label.pixmap().isNull()) return;
  QImage image = label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(ToQColor(xorColor));
  painter.setBrush(Qt::NoBrush);
  // With a one-pixel pen, drawRect covers one pixel more than the rectangle's width and height.
  // The 17-by-7 rectangle is shrunk to 16 by 6 so that the outline ends on column 20 and row 8.
  painter.drawRect(QRect(QPoint(4, 2), QPoint(20, 8)).adjusted(0, 0, -1, -1));
  painter.end();
  label.setPixmap(QPixmap::fromImage(image));
}

}  // namespace

// Tool buttons and lists are 0-based: List(1..4) goes into Lists[0..3]. Fill swatches, line
// swatches and measurement rows keep the window's 1-based indices, so element 0 of those arrays
// stays null. MakeList is left empty, so the lazy list building in SyncControls is off unless the
// caller sets it.
ToolControls ToolControlsOf(const WindowControls& w) {
  ToolControls c;
  c.ToolButtons = {};
  for (int i = 0; i < kToolButtonCount; ++i) c.ToolButtons[i] = w.Command10[i];
  for (int i = 0; i < 4; ++i) c.Lists[i] = w.List(i + 1);
  c.PaletteImage = w.Picture5[0];
  c.Swatch = w.Picture5[1];
  c.PaletteFrame = w.Frame1;
  c.Brightness = w.HScroll3;
  c.PickColor = w.Command9;
  for (int i = 1; i <= 8; ++i) c.FillSwatches[i] = w.Picture3[i];
  for (int i = 1; i <= 6; ++i) c.LineSwatches[i] = w.Picture4[i];
  c.Readouts = w.Label1;
  c.MeasureFrame = w.Frame7;
  for (int row = 1; row <= kMeasureRows; ++row) c.MeasureRows[row] = w.Label4[row];
  c.FinePrecision = w.Action(MenuItem::Presdn);
  return c;
}

ToolWiring::ToolWiring(CanvasSession& session, ToolControls controls, CommandTable& commands,
                       QObject* parent)
    : QObject(parent), session_(session), controls_(controls), commands_(commands) {
  for (int i = 0; i < kToolButtonCount; ++i) {
    QAbstractButton* button = controls_.ToolButtons[i];
    if (button == nullptr) continue;
    // Pressed while its tool is the current one.
    button->setCheckable(ButtonOfTool(ButtonTool(i)) == i);
    // A press selects the button's tool, shows the new state and emits canvasChanged (see
    // ToolButton).
    commands_.Bind({ControlArray::Command10, i}, [this, i] { ToolButton(i); });
  }
  for (int i = 0; i < 4; ++i)
    if (controls_.Lists[i] != nullptr) AdoptList(i);
  if (controls_.Brightness != nullptr)
    connect(controls_.Brightness, &QScrollBar::valueChanged, this, [this](int v) {
      // While SyncControls is writing the session's brightness into the bar, the resulting
      // valueChanged is ignored, so the value does not go back into the palette.
      if (syncing_) return;
      BrightnessChanged(session_.Palette, v);
      ShowSwatch(session_.Palette.SwatchColor);
    });
  // Checkable so that SyncControls can show it pressed while the pick-colour tool is current. Its
  // command is bound even if the button is missing.
  if (controls_.PickColor != nullptr) controls_.PickColor->setCheckable(true);
  commands_.Bind(Control::Command9, [this] {
    SelectPickColor(session_);
    SyncControls();
  });
  BindMenus();
  for (QWidget* w : {static_cast<QWidget*>(controls_.PaletteImage),
                     static_cast<QWidget*>(controls_.Swatch), controls_.PaletteFrame}) {
    if (w == nullptr) continue;
    w->installEventFilter(this);
    // Mouse tracking sends moves without a button held, so hovering over the palette updates the
    // swatch. Moves over the frame around the palette restore the swatch when the pointer leaves
    // the palette.
    w->setMouseTracking(true);
  }
  for (QWidget* w : controls_.FillSwatches)
    if (w != nullptr) w->installEventFilter(this);
  for (QWidget* w : controls_.LineSwatches)
    if (w != nullptr) w->installEventFilter(this);
  for (QWidget* w : controls_.MeasureRows)
    if (w != nullptr) w->installEventFilter(this);
  // Lets session code that changes menus or tool state ask for a redisplay.
  session_.Hooks.MenusChanged = [this] { SyncControls(); };
  // Shows the starting session state before any event arrives.
  SyncControls();
}

void ToolWiring::AdoptList(int i) {
  QListWidget* list = controls_.Lists[i];
  // Per-item scrolling makes the scroll bar value a row index: value 3 means row 3 is at the top.
  // That index goes to ScrollParameterList, and SyncControls writes TopIndex back into the bar.
  list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  // The row scrolled into view is the value; the arrows scroll it.
  connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, i](int row) {
    // Scroll changes made by SyncControls itself are not fed back into the session.
    if (!syncing_) ScrollParameterList(ListOf(session_, i), row);
  });
}

void ToolWiring::ToolButton(int button) {
  SelectTool(session_, button);
  SyncControls();
  emit canvasChanged();
}

void ToolWiring::MenuCommand(const std::function<void()>& command) {
  // Every menu command is followed by a full resync and canvasChanged, whether or not it drew
  // anything.
  command();
  SyncControls();
  emit canvasChanged();
}

void ToolWiring::BindMenus() {
  const auto bind = [this](vz::MenuItem item, std::function<void()> command) {
    commands_.Bind(item, [this, command] { MenuCommand(command); });
  };
  bind(MenuItem::Undo, [this] { UndoCommand(session_); });
  bind(MenuItem::Redo, [this] { RedoCommand(session_); });
  bind(MenuItem::ShowTable, [this] { session_.MeasureTableShown = !session_.MeasureTableShown; });
  bind(MenuItem::Presdn, [this] {
    // The item's own check mark has already flipped.
    session_.FinePrecision = controls_.FinePrecision != nullptr
                                 ? controls_.FinePrecision->isChecked()
                                 : !session_.FinePrecision;
    // The row texts are rebuilt at once, so the table shows the new number of decimals.
    session_.Measurements.Precision =
        session_.FinePrecision ? kFinePrecision : kCoarsePrecision;
    RefreshRows(session_.Measurements, session_.CurrentDrawing, session_.MeasureStrings);
  });
  bind(MenuItem::Erase, [this] {
    // Deletes the first row kMeasureRows times, which is the table's full capacity. The table is
    // then set empty and hidden.
    for (int i = 0; i < kMeasureRows; ++i) RemoveRow(session_.Measurements, 1);
    session_.Measurements.RowCount = 0;
    session_.MeasureTableShown = false;
  });
  for (const MeasureItem& item : kMeasureItems)
    bind(item.Item, [this, tool = item.Tool] { SelectMeasureTool(session_, tool); });
}

void ToolWiring::MeasureRowClick(int row) {
  // A click deletes the row only when the erase-measurement tool is current and the row is filled.
  // For example, with RowCount 3 a click on row 5 deletes nothing. Any click on a row leaves no
  // tool selected.
  if (session_.State.Tool == kToolEraseMeasurement && row <= session_.Measurements.RowCount)
    RemoveRow(session_.Measurements, row);
  session_.State.Tool = kToolNone;
  ShowMeasureRows();
}

void ToolWiring::ShowMeasureRows() {
  const MeasureTable& table = session_.Measurements;
  for (int row = 1; row <= kMeasureRows; ++row) {
    QLabel* label = controls_.MeasureRows[row];
    if (label == nullptr) continue;
    // Rows past RowCount are blanked. setText runs only on a change, because this is called from
    // every SyncControls.
    const std::string text = row <= table.RowCount ? table.RowText[row] : std::string();
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown) label->setText(shown);
  }
}

void ToolWiring::ShowSwatch(Color colour) {
  if (controls_.Swatch == nullptr) return;
  // Before layout the label may have no size; 32 by 23 is used then. The cache compares both
  // colour and size, so the swatch is repainted after a resize. shownSwatch_ starts empty, so the
  // first call always paints.
  const QSize size = controls_.Swatch->size().isEmpty() ? QSize(32, 23) : controls_.Swatch->size();
  // Runs after every pointer move: repaint the swatch only when it changes.
  if (shownSwatch_ == colour && controls_.Swatch->pixmap().size() == size) return;
  shownSwatch_ = colour;
  QPixmap pixmap(size);
  pixmap.fill(ToQColor(colour));
  controls_.Swatch->setPixmap(pixmap);
}

Color ToolWiring::PaletteImageColour(QPoint at) const {
  // Gives 0 when the palette picture is missing. A point outside the picture, such as the label's
  // border, gives the current swatch colour, so hovering there changes nothing.
  if (controls_.PaletteImage == nullptr) return 0;
  const QPixmap pixmap = controls_.PaletteImage->pixmap();
  const QImage image = pixmap.toImage();
  if (!image.rect().contains(at)) return session_.Palette.SwatchColor;
  return FromQRgb(image.pixel(at));
}

void ToolWiring::SyncControls() {
  // The flag covers the whole pass, so the valueChanged signals from the setValue calls below are
  // ignored by the list and brightness handlers.
  syncing_ = true;
  for (int i = 0; i < 4; ++i) {
    const ParameterList& state = ListOf(session_, i);
    // A list still missing is built by MakeList the first time the session shows it, then wired
    // like the others.
    if (controls_.Lists[i] == nullptr && state.Visible && controls_.MakeList) {
      controls_.Lists[i] = controls_.MakeList(i);
      if (controls_.Lists[i] != nullptr) AdoptList(i);
    }
    QListWidget* list = controls_.Lists[i];
    if (list == nullptr) continue;
    // Only the row count is compared: the items are rebuilt when the number of rows changes.
    if (list->count() != static_cast<int>(state.Rows.size())) {
      list->clear();
      for (const std::string& row : state.Rows) list->addItem(QString::fromStdString(row));
    }
    // Runs after every pointer move: touch the list only when it differs.
    if (list->isHidden() == state.Visible) list->setVisible(state.Visible);
    if (list->verticalScrollBar()->value() != state.TopIndex) {
      // The scroll range follows the item layout, which Qt otherwise runs later.
      list->doItemsLayout();
      list->verticalScrollBar()->setValue(state.TopIndex);
    }
  }
  if (controls_.Brightness != nullptr) controls_.Brightness->setValue(session_.Palette.Brightness);
  ShowSwatch(session_.Palette.SwatchColor);
  commands_.SetAvailable(MenuItem::Undo, session_.UndoHistory.UndoEnabled);
  commands_.SetAvailable(MenuItem::Redo, session_.UndoHistory.RedoEnabled);
  // If pressed matches no button index, every checkable tool button ends up unchecked.
  const int pressed = ButtonOfTool(session_.State.Tool);
  for (int i = 0; i < kToolButtonCount; ++i) {
    QAbstractButton* button = controls_.ToolButtons[i];
    if (button != nullptr && button->isCheckable() && button->isChecked() != (i == pressed))
      button->setChecked(i == pressed);
  }
  if (controls_.PickColor != nullptr &&
      controls_.PickColor->isChecked() != (session_.State.Tool == kToolPickColor))
    controls_.PickColor->setChecked(session_.State.Tool == kToolPickColor);
  if (controls_.Readouts[0] != nullptr)
    controls_.Readouts[0]->setText(QString::fromStdString(session_.Readout.First));
  if (controls_.Readouts[1] != nullptr)
    controls_.Readouts[1]->setText(QString::fromStdString(session_.Readout.Second));
  // isVisibleTo the parent tests the frame's own shown or hidden state, so the result holds even
  // before the window is on screen.
  if (controls_.MeasureFrame != nullptr &&
      controls_.MeasureFrame->isVisibleTo(controls_.MeasureFrame->parentWidget()) !=
          session_.MeasureTableShown)
    controls_.MeasureFrame->setVisible(session_.MeasureTableShown);
  if (controls_.FinePrecision != nullptr)
    controls_.FinePrecision->setChecked(session_.FinePrecision);
  ShowMeasureRows();
  syncing_ = false;
}

// Consumes presses on the palette, the swatch, the fill swatches and the measurement rows, and
// presses and releases on the line swatches. Leave, moves and all other events pass on.
bool ToolWiring::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  const bool press = type == QEvent::MouseButtonPress;
  const bool release = type == QEvent::MouseButtonRelease;
  const bool move = type == QEvent::MouseMove;
  // A quick pointer can leave the palette without one move over its frame;
  // the swatch must not keep showing the colour it hovered last.
  if (type == QEvent::Leave && watched == controls_.PaletteImage) {
    LeavePalette(session_.Palette);
    ShowSwatch(session_.Palette.SwatchColor);
    return false;
  }
  if (!press && !release && !move) return QObject::eventFilter(watched, event);
  // Only press, release and move events get here, so the cast matches the event.
  const auto* mouse = static_cast<QMouseEvent*>(event);
  QPoint at = mouse->position().toPoint();
  // Large controls show the palette's picture enlarged; presses are worked
  // out (and recorded) in the picture's own pixels, as at the design size.
  if (watched == controls_.PaletteImage && controls_.PaletteImage != nullptr &&
      controls_.PaletteImage->hasScaledContents()) {
    const QLabel* label = controls_.PaletteImage;
    // Example: a 100-pixel picture with a 1-pixel frame gives a design width of 102. In a 204-wide
    // label, the point (50, 30) becomes (25, 15). Both axes are divided by the width ratio.
    const int design = label->pixmap().width() + 2 * label->frameWidth();
    if (label->width() > design && design > 0)
      at = QPoint(at.x() * design / label->width(), at.y() * design / label->width());
  }
  const int button = ButtonCode(mouse->button());
  const int shift = ShiftCode(mouse->modifiers());
  const bool recording = IsRecording(session_);

  // Applies a palette result in order: set the tool if it asks to, show help text, log the line,
  // then resync every control.
  auto apply = [&](const PaletteEffect& effect) {
    if (effect.SetsTool) session_.State.Tool = effect.Tool;
    if (effect.HelpText > 0 && session_.Hooks.ShowHelp) session_.Hooks.ShowHelp(effect.HelpText);
    if (!effect.LogLine.empty()) AppendLogLine(session_, effect.LogLine);
    SyncControls();
  };

  if (watched == controls_.PaletteImage) {
    if (press) {
      apply(PalettePress(session_.Palette, 0, button, shift, at.x(), at.y(), PaletteImageColour(at),
                         recording));
    } else if (move) {
      PaletteHover(session_.Palette, session_.State.Tool, PaletteImageColour(at));
      ShowSwatch(session_.Palette.SwatchColor);
    }
    // The palette keeps its presses; its moves pass on, as do moves over the frame below.
    return press;
  }
  if (watched == controls_.Swatch) {
    if (press)
      apply(PalettePress(session_.Palette, 1, button, shift, at.x(), at.y(), 0, recording));
    return press;
  }
  if (watched == controls_.PaletteFrame) {
    if (move) {
      LeavePalette(session_.Palette);
      ShowSwatch(session_.Palette.SwatchColor);
    }
    return false;
  }
  // fill must be at least 1, which excludes both "not found" (-1) and the unused element 0.
  if (const int fill = IndexOf(controls_.FillSwatches, watched); fill >= 1) {
    if (press)
      apply(FillStylePress(session_.Palette, fill, button, shift, at.x(), at.y(), recording));
    return press;
  }
  if (const int row = IndexOf(controls_.MeasureRows, watched); row >= 1) {
    if (press) MeasureRowClick(row);
    return press;
  }
  if (const int line = IndexOf(controls_.LineSwatches, watched); line >= 1) {
    // Both press and release XOR the box: it appears on press and disappears on release. The line
    // style itself is chosen only on release.
    if (press || release) {
      // Pressing draws the feedback box, releasing erases it again.
      if (auto* label = qobject_cast<QLabel*>(controls_.LineSwatches[line]))
        XorFeedbackBox(*label, session_.XorColor);
      if (release) apply(LineStyleClick(session_.Palette, line));
    }
    return press || release;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace vz::platform
