// Qt signals and events of the tool and palette controls into the tools.
#include "platform/tool_wiring.h"

#include <QEvent>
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

QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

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

int IndexOf(const auto& widgets, QObject* watched) {
  for (int i = 0; i < static_cast<int>(widgets.size()); ++i)
    if (widgets[i] != nullptr && widgets[i] == watched) return i;
  return -1;
}

// The measurement menu items and the tools they choose.
struct MeasureItem {
  const char* Name;
  ToolCode Tool;
};
constexpr MeasureItem kMeasureItems[] = {
    {"C_DistnOf2Pnt", kToolMeasureSegment}, {"C_Girth", kToolMeasurePerimeter},
    {"C_AreaOfPlg", kToolMeasureArea},      {"C_Angle", kToolMeasureAngle},
    {"C_Length", kToolMeasureCurve},        {"C_Radio", kToolMeasureCircle},
    {"EraseX", kToolEraseMeasurement}};

// The swatch's picture with the box from pixel (4, 2) to (20, 8) xored in.
void XorFeedbackBox(QLabel& label, Color xorColor) {
  if (label.pixmap().isNull()) return;
  QImage image = label.pixmap().toImage().convertToFormat(QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(ToQColor(xorColor));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRect(QPoint(4, 2), QPoint(20, 8)).adjusted(0, 0, -1, -1));
  painter.end();
  label.setPixmap(QPixmap::fromImage(image));
}

}  // namespace

ToolControls FindToolControls(const std::function<QWidget*(const QString&)>& control,
                              const std::function<QAction*(const QString&)>& menuItem) {
  ToolControls c;
  for (int i = 0; i < 33; ++i)
    c.ToolButtons[i] = qobject_cast<QAbstractButton*>(control(Indexed("Command10", i)));
  for (int i = 0; i < 4; ++i)
    c.Lists[i] = qobject_cast<QListWidget*>(control(QString("List%1").arg(i + 1)));
  c.Undo = menuItem("Undo");
  c.Redo = menuItem("Redo");
  c.PaletteImage = qobject_cast<QLabel*>(control("Picture5(0)"));
  c.Swatch = qobject_cast<QLabel*>(control("Picture5(1)"));
  c.PaletteFrame = control("Frame1");
  c.Brightness = qobject_cast<QScrollBar*>(control("HScroll3"));
  c.PickColor = qobject_cast<QAbstractButton*>(control("Command9"));
  for (int i = 1; i <= 8; ++i) c.FillSwatches[i] = control(Indexed("Picture3", i));
  for (int i = 1; i <= 6; ++i) c.LineSwatches[i] = control(Indexed("Picture4", i));
  for (int i = 0; i < 2; ++i) c.Readouts[i] = qobject_cast<QLabel*>(control(Indexed("Label1", i)));
  c.MeasureFrame = control("Frame7");
  for (int row = 1; row <= kMeasureRows; ++row)
    c.MeasureRows[row] = qobject_cast<QLabel*>(control(Indexed("Label4", row)));
  c.FinePrecision = menuItem("Presdn");
  return c;
}

ToolWiring::ToolWiring(CanvasSession& session, ToolControls controls, QObject* parent)
    : QObject(parent), session_(session), controls_(controls) {
  for (int i = 0; i < 33; ++i) {
    if (controls_.ToolButtons[i] == nullptr) continue;
    connect(controls_.ToolButtons[i], &QAbstractButton::clicked, this,
            [this, i] { ToolButton(i); });
  }
  for (int i = 0; i < 4; ++i) {
    QListWidget* list = controls_.Lists[i];
    if (list == nullptr) continue;
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // The row scrolled into view is the value; the arrows scroll it.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, i](int row) {
      if (!syncing_) ScrollParameterList(ListOf(session_, i), row);
    });
  }
  if (controls_.Brightness != nullptr)
    connect(controls_.Brightness, &QScrollBar::valueChanged, this, [this](int v) {
      if (syncing_) return;
      BrightnessChanged(session_.Palette, v);
      ShowSwatch(session_.Palette.SwatchColor);
    });
  if (controls_.PickColor != nullptr)
    connect(controls_.PickColor, &QAbstractButton::clicked, this, [this] {
      SelectPickColor(session_);
      SyncControls();
    });
  for (QWidget* w : {static_cast<QWidget*>(controls_.PaletteImage),
                     static_cast<QWidget*>(controls_.Swatch), controls_.PaletteFrame}) {
    if (w == nullptr) continue;
    w->installEventFilter(this);
    w->setMouseTracking(true);
  }
  for (QWidget* w : controls_.FillSwatches)
    if (w != nullptr) w->installEventFilter(this);
  for (QWidget* w : controls_.LineSwatches)
    if (w != nullptr) w->installEventFilter(this);
  for (QWidget* w : controls_.MeasureRows)
    if (w != nullptr) w->installEventFilter(this);
  session_.Hooks.MenusChanged = [this] { SyncControls(); };
  SyncControls();
}

void ToolWiring::ToolButton(int button) {
  SelectTool(session_, button);
  SyncControls();
  emit canvasChanged();
}

bool ToolWiring::MenuItem(const QString& name) {
  if (name == "Undo") {
    UndoCommand(session_);
  } else if (name == "Redo") {
    RedoCommand(session_);
  } else if (name == "ShowTable") {
    session_.MeasureTableShown = !session_.MeasureTableShown;
  } else if (name == "Presdn") {
    // The item's own check mark has already flipped.
    session_.FinePrecision = controls_.FinePrecision != nullptr
                                 ? controls_.FinePrecision->isChecked()
                                 : !session_.FinePrecision;
    session_.Measurements.Precision =
        session_.FinePrecision ? kFinePrecision : kCoarsePrecision;
    RefreshRows(session_.Measurements, session_.CurrentDrawing, session_.MeasureStrings);
  } else if (name == "Erase") {
    for (int i = 0; i < kMeasureRows; ++i) RemoveRow(session_.Measurements, 1);
    session_.Measurements.RowCount = 0;
    session_.MeasureTableShown = false;
  } else {
    const MeasureItem* found = nullptr;
    for (const MeasureItem& item : kMeasureItems)
      if (name == item.Name) found = &item;
    if (found == nullptr) return false;
    SelectMeasureTool(session_, found->Tool);
  }
  SyncControls();
  emit canvasChanged();
  return true;
}

void ToolWiring::MeasureRowClick(int row) {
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
    const std::string text = row <= table.RowCount ? table.RowText[row] : std::string();
    const QString shown = QString::fromStdString(text);
    if (label->text() != shown) label->setText(shown);
  }
}

void ToolWiring::ShowSwatch(Color colour) {
  if (controls_.Swatch == nullptr) return;
  const QSize size = controls_.Swatch->size().isEmpty() ? QSize(32, 23) : controls_.Swatch->size();
  // Runs after every pointer move: repaint the swatch only when it changes.
  if (shownSwatch_ == colour && controls_.Swatch->pixmap().size() == size) return;
  shownSwatch_ = colour;
  QPixmap pixmap(size);
  pixmap.fill(ToQColor(colour));
  controls_.Swatch->setPixmap(pixmap);
}

Color ToolWiring::PaletteImageColour(QPoint at) const {
  if (controls_.PaletteImage == nullptr) return 0;
  const QPixmap pixmap = controls_.PaletteImage->pixmap();
  const QImage image = pixmap.toImage();
  if (!image.rect().contains(at)) return session_.Palette.SwatchColor;
  return FromQRgb(image.pixel(at));
}

void ToolWiring::SyncControls() {
  syncing_ = true;
  for (int i = 0; i < 4; ++i) {
    QListWidget* list = controls_.Lists[i];
    if (list == nullptr) continue;
    const ParameterList& state = ListOf(session_, i);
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
  if (controls_.Undo != nullptr) controls_.Undo->setEnabled(session_.UndoHistory.UndoEnabled);
  if (controls_.Redo != nullptr) controls_.Redo->setEnabled(session_.UndoHistory.RedoEnabled);
  if (controls_.Readouts[0] != nullptr)
    controls_.Readouts[0]->setText(QString::fromStdString(session_.Readout.First));
  if (controls_.Readouts[1] != nullptr)
    controls_.Readouts[1]->setText(QString::fromStdString(session_.Readout.Second));
  if (controls_.MeasureFrame != nullptr &&
      controls_.MeasureFrame->isVisibleTo(controls_.MeasureFrame->parentWidget()) !=
          session_.MeasureTableShown)
    controls_.MeasureFrame->setVisible(session_.MeasureTableShown);
  if (controls_.FinePrecision != nullptr)
    controls_.FinePrecision->setChecked(session_.FinePrecision);
  ShowMeasureRows();
  syncing_ = false;
}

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
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  const int button = ButtonCode(mouse->button());
  const int shift = ShiftCode(mouse->modifiers());
  const bool recording = IsRecording(session_);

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
