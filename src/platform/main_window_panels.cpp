// The controls of the main window and their places. The regions come from
// the layout pass; the insides of the small frames are fixed pixel positions
// of the window design.
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>

#include "platform/canvas_widget.h"
#include "platform/control_scaling.h"
#include "platform/main_window.h"
#include "platform/note_box.h"
#include "platform/palette_pictures.h"
#include "platform/tool_icons.h"
#include "platform/window_style.h"
#include "shell/presentation_layout.h"
#include "shell/side_panel.h"
#include "shell/window_fit.h"

namespace vz::platform {

namespace {

constexpr int kFrameTitleHeight = 13;

QGroupBox* NewFrame(QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  MarkDesignFrame(frame);
  return frame;
}

// The icon is painted for the button's own size, less its frame.
QToolButton* NewPictureButton(QWidget* parent, const std::function<QIcon(QSize)>& icon,
                              QRect geometry) {
  auto* button = new QToolButton(parent);
  const QSize iconSize = (geometry.isEmpty() ? QSize(24, 22) : geometry.size()) - QSize(4, 4);
  button->setIcon(icon(iconSize));
  button->setIconSize(iconSize);
  button->setGeometry(geometry);
  button->setAutoRaise(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// A picture button the layout has resized gets its icon painted again for
// the new size (large controls), never stretched.
void FitIcon(QAbstractButton* button, const std::function<QIcon(QSize)>& icon) {
  if (button == nullptr) return;
  const QSize iconSize = button->size() - QSize(4, 4);
  if (iconSize.isEmpty() || button->iconSize() == iconSize) return;
  button->setIcon(icon(iconSize));
  button->setIconSize(iconSize);
}

QLabel* NewPicture(QWidget* parent, const QImage& image, QRect geometry) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(geometry);
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setFrameShape(QFrame::Box);
  picture->setLineWidth(1);
  return picture;
}

// Exactly one row shows: the row scrolled into view is the list's value.
void SizeOneRowList(QListWidget* list, const PixelRect& place, float scale) {
  list->setStyleSheet(QString("QListWidget { border: 1px solid #7a7a7a; }"
                              "QListWidget::item { height: %1px; padding: 0 2px; }")
                          .arg(place.Height - 2));
  list->setGeometry(place.Left, place.Top, place.Width, place.Height);
  ControlScaling::ScaleFont(list, scale);
}

QListWidget* NewOneRowList(QWidget* parent, const PixelRect& place, float scale) {
  auto* list = new QListWidget(parent);
  list->setUniformItemSizes(true);
  list->setFocusPolicy(Qt::NoFocus);
  SizeOneRowList(list, place, scale);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->hide();
  return list;
}

// Wide enough for the longest read-out: three digits before the point and
// three after it, a sign, and the widest prefix.
int ReadoutWidth() {
  const QFontMetrics metrics(QApplication::font());
  int width = 0;
  for (const char* sample : {"X=-888.888", "Y=-888.888", "R=888.888", "A=888.888"})
    width = std::max(width, metrics.horizontalAdvance(QString::fromLatin1(sample)));
  return width + 2;
}

void SetGeometry(QWidget* widget, const PixelRect& rect) {
  if (widget != nullptr) widget->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
}

}  // namespace

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  client->installEventFilter(this);  // a resize fits the regions to it
  WindowControls& c = controls_;

  c.Picture1 = new CanvasWidget(client);
  c.Picture1->UseView(&session_.View);
  session_.Surface = &c.Picture1->Surface();

  c.HScroll4 = new QScrollBar(Qt::Horizontal, client);
  c.VScroll4 = new QScrollBar(Qt::Vertical, client);
  new CanvasScrollController(c.HScroll4, c.VScroll4, c.Picture1, this);

  // Courseware page buttons and label, shown while a courseware is open.
  c.Command8 = new QPushButton(client);  // captioned by the courseware player
  c.Command4 = new QPushButton(">", client);
  c.Command5 = new QPushButton("<", client);
  c.Label2 = new QLabel(client);
  for (QWidget* widget : {static_cast<QWidget*>(c.Command8), static_cast<QWidget*>(c.Command4),
                          static_cast<QWidget*>(c.Command5), static_cast<QWidget*>(c.Label2)}) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->hide();
  }

  for (int i = 0; i < 2; ++i)
    c.Command2[i] = NewPictureButton(
        client, [i](QSize size) { return SidePanelIcon(i, size); }, QRect(0, 0, 18, 18));

  BuildBottomRow(client);
  BuildRightColumn(client);
  for (ControlRef control : AllControls())
    if (QObject* object = c.Object(control))
      object->setObjectName(QString::fromStdString(DesignName(control)));
}

void MainWindow::BuildBottomRow(QWidget* parent) {
  const int top = kFrameTitleHeight + 2;
  WindowControls& c = controls_;
  // Each control inside a frame is kept at its design place, which large
  // controls multiply.
  auto button = [this](QWidget* frame, const ControlScaling::IconPainter& icon, QRect place) {
    QToolButton* made = NewPictureButton(frame, icon, place);
    scaling_.Add(made, place, icon);
    return made;
  };
  auto picture = [this](QWidget* frame, const QImage& image, QRect place) {
    QLabel* made = NewPicture(frame, image, place);
    scaling_.Add(made, place);
    return made;
  };
  auto keep = [this](QWidget* widget, QRect place) {
    widget->setGeometry(place);
    scaling_.Add(widget, place);
  };

  // Music.
  c.Frame2 = NewFrame(parent);
  c.Combo1 = new QComboBox(c.Frame2);
  keep(c.Combo1, QRect(4, top, 78, 22));
  c.Combo1->setFocusPolicy(Qt::NoFocus);
  for (int i = 0; i < 4; ++i)
    c.Command7[i] = button(
        c.Frame2, [i](QSize size) { return MusicButtonIcon(i, size); },
        QRect(4 + i * 20, top + 27, 19, 19));

  // Colour palette.
  c.Frame1 = NewFrame(parent);
  c.Picture5[0] = picture(c.Frame1, ColourCellImage(52, 52), QRect(4, top, 54, 54));
  QImage swatch(30, 21, QImage::Format_RGB32);
  swatch.fill(ToQColor(kStartColor));
  c.Picture5[1] = picture(c.Frame1, swatch, QRect(60, top, 32, 23));
  c.HScroll3 = new QScrollBar(Qt::Horizontal, c.Frame1);
  keep(c.HScroll3, QRect(60, top + 25, 32, 12));
  c.Command9 = button(c.Frame1, ColourPickIcon, QRect(67, top + 38, 18, 17));

  // Fill and line styles.
  c.Frame4 = NewFrame(parent);
  for (int i = 1; i <= 8; ++i) {
    const QRect cell(4 + ((i - 1) % 4) * 31, top + ((i - 1) / 4) * 18, 30, 17);
    c.Picture3[i] = picture(c.Frame4, FillStyleSwatch(i - 1, 28, 15), cell);
  }
  for (int i = 1; i <= 6; ++i) {
    const QRect cell(4 + (i - 1) * 21, top + 38, 20, 14);
    c.Picture4[i] = picture(c.Frame4, LineStyleSwatch(i, 18, 12), cell);
  }

  // Tools: three rows of eleven picture buttons.
  c.Frame3 = NewFrame(parent);
  const int toolsTop = (kBottomRowHeight - kPaletteRows * kToolButtonSize) / 2 + 1;
  for (const ToolRow& row : ToolRows()) {
    const PaletteButton& place = row.Button;
    if (place.Slot < 0) continue;
    const QRect cell(4 + (place.Column - 1) * kToolButtonSize,
                     toolsTop + (place.Row - 1) * kToolButtonSize, kToolButtonSize,
                     kToolButtonSize);
    const ToolIcon icon = row.Icon;
    c.Command10[place.Slot] = button(
        c.Frame3, [icon](QSize size) { return ToolButtonIcon(icon, size); }, cell);
  }
  // The one-row parameter lists are built when a tool first opens one.

  // Animation.
  c.Frame6 = NewFrame(parent);
  for (int i = 0; i < 5; ++i)
    c.Command6[i] = button(
        c.Frame6, [i](QSize size) { return AnimationButtonIcon(i, size); },
        QRect(4 + i * 20, top, 19, 19));
  const int readout = ReadoutWidth();
  c.HScroll2 = new QScrollBar(Qt::Horizontal, c.Frame6);
  keep(c.HScroll2, QRect(4, top + 22, std::max(99, 2 * readout + 2), 12));
  for (int i = 0; i < 2; ++i) {
    c.Label1[i] = new QLabel(c.Frame6);
    keep(c.Label1[i], QRect(4 + i * (readout + 2), top + 37, readout, 16));
  }

  // Help box: shows texts, takes no typing.
  c.Text1 = new QPlainTextEdit(parent);
  c.Text1->setReadOnly(true);
  c.Text1->setFocusPolicy(Qt::NoFocus);
  c.Text1->setUndoRedoEnabled(false);
  QPalette paper = c.Text1->palette();
  paper.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE8));
  c.Text1->setPalette(paper);
}

QListWidget* MainWindow::MakeParameterList(int index) {
  // It opens above the buttons that use it, over the canvas's edge.
  QListWidget* list = NewOneRowList(centralWidget(), placed_.ParameterList, layout_.ControlScale);
  QListWidget** members[] = {&controls_.List1, &controls_.List2, &controls_.List3,
                             &controls_.List4};
  *members[index] = list;
  const ControlRef control =
      std::array{Control::List1, Control::List2, Control::List3, Control::List4}[index];
  list->setObjectName(QString::fromStdString(DesignName(control)));
  view_.Restore(control);
  return list;
}

void MainWindow::BuildRightColumn(QWidget* parent) {
  WindowControls& c = controls_;
  c.Text2 = new NoteBox(parent);

  c.Frame5 = NewFrame(parent);
  c.Picture2 = new QLabel(c.Frame5);
  c.Picture2->setAutoFillBackground(true);
  QPalette white = c.Picture2->palette();
  white.setColor(QPalette::Window, Qt::white);
  c.Picture2->setPalette(white);
  c.Picture2->setFrameShape(QFrame::Box);
  for (int i = 0; i < 3; ++i)
    c.Command3[i] = NewPictureButton(
        c.Frame5, [i](QSize size) { return LibraryButtonIcon(i, size); }, QRect());
  c.HScroll1 = new QScrollBar(Qt::Horizontal, c.Frame5);
  c.Frame5->hide();

  c.Frame7 = NewFrame(parent);
  for (int row = 1; row <= 10; ++row) {
    auto* label = new QLabel(c.Frame7);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    c.Label4[row] = label;
  }
  c.Frame7->hide();
}

void MainWindow::PlacePageLabel() {
  // The page label sits in the canvas's bottom right corner, above the page
  // buttons, and grows to the left as the numbers grow.
  QLabel* label = controls_.Label2;
  if (label == nullptr) return;
  label->adjustSize();
  label->move(pageLabelCorner_.x() - label->width(), pageLabelCorner_.y() - label->height());
  label->raise();
}

void MainWindow::RevealLibraryPane() {
  // The pane lives above the note box, which must be shown for it.
  if (!panel_.NoteShown) ToggleSidePanel(0);
  if (!panel_.LibraryShown) ToggleSidePanel(1);
}

void MainWindow::ToggleSidePanel(int button) {
  const SidePanel before = panel_;
  panel_ = button == 0 ? ToggleNoteBox(panel_) : ToggleLibraryPane(panel_);
  if (panel_.NoteShown == before.NoteShown && panel_.LibraryShown == before.LibraryShown) return;
  // The canvas's resize centres the view again and redraws in full.
  PlaceControls();
}

void MainWindow::PlaceControls() {
  // Until the window is shown its client area has no real size yet; the
  // layout pass's places stand, and the first resize fits them if need be.
  const QWidget* client = centralWidget();
  const MainLayout panelled = PlaceSidePanel(layout_, panel_);
  MainLayout l = client->isVisible() ? FitToClient(panelled, panel_.NoteShown, client->width(),
                                                   client->height())
                                     : panelled;
  if (presenting_) l = PresentationPlaces(l, client->width(), client->height());
  placed_ = l;
  const PixelSize minimum = MinimumClientSize(panelled, panel_.NoteShown);
  if (client->minimumSize() != QSize(minimum.Width, minimum.Height))
    centralWidget()->setMinimumSize(minimum.Width, minimum.Height);
  WindowControls& c = controls_;
  c.Text2->setVisible(panel_.NoteShown && !presenting_);
  c.Frame5->setVisible(panel_.NoteShown && panel_.LibraryShown && !presenting_);
  const std::pair<QWidget*, PixelRect> places[] = {{c.Text2, l.Text2},
                                                   {c.Frame5, l.Frame5},
                                                   {c.Frame2, l.Frame2},
                                                   {c.Frame1, l.Frame1},
                                                   {c.Frame4, l.Frame4},
                                                   {c.Frame3, l.Frame3},
                                                   {c.Frame6, l.Frame6},
                                                   {c.Text1, l.Text1},
                                                   {c.Frame7, l.Frame7},
                                                   {c.Picture1, l.Picture1},
                                                   {c.HScroll4, l.HScroll4},
                                                   {c.VScroll4, l.VScroll4},
                                                   {c.Command8, l.Command8},
                                                   {c.Command4, l.Command4},
                                                   {c.Command5, l.Command5},
                                                   {c.Picture2, l.Picture2},
                                                   {c.HScroll1, l.HScroll1},
                                                   {c.Command3[0], l.Command3[0]},
                                                   {c.Command3[1], l.Command3[1]},
                                                   {c.Command3[2], l.Command3[2]}};
  for (const auto& [widget, rect] : places) SetGeometry(widget, rect);

  // The measurement rows fill the table frame under its caption.
  const int rowHeight = (l.Frame7.Height - kFrameTitleHeight - 8) / 10;
  for (int row = 1; row <= 10; ++row) {
    SetGeometry(c.Label4[row], {5, kFrameTitleHeight + 3 + (row - 1) * rowHeight,
                                l.MeasureLabelWidth, rowHeight - 1});
  }

  // Side-panel toggles sit in the canvas's top right corner, left of its
  // vertical scroll bar.
  const float scale = l.ControlScale;
  const int toggle = ScaledPixels(18, scale);
  for (int i = 0; i < 2; ++i) {
    SetGeometry(c.Command2[i], {l.VScroll4.Left - toggle - kLayoutMargin,
                                kLayoutMargin + i * ScaledPixels(20, scale), toggle, toggle});
    FitIcon(c.Command2[i], [i](QSize size) { return SidePanelIcon(i, size); });
  }
  for (int i = 0; i < 3; ++i)
    FitIcon(c.Command3[i], [i](QSize size) { return LibraryButtonIcon(i, size); });

  // The text of every control grows with it; the presentation enlarges the
  // page buttons on its own.
  for (QWidget* widget : {static_cast<QWidget*>(c.Frame1), static_cast<QWidget*>(c.Frame2),
                          static_cast<QWidget*>(c.Frame3), static_cast<QWidget*>(c.Frame4),
                          static_cast<QWidget*>(c.Frame5), static_cast<QWidget*>(c.Frame6),
                          static_cast<QWidget*>(c.Frame7), static_cast<QWidget*>(c.Text1),
                          static_cast<QWidget*>(c.Text2)})
    ControlScaling::ScaleFont(widget, scale);
  if (!presenting_) {
    for (QWidget* widget : {static_cast<QWidget*>(c.Command8), static_cast<QWidget*>(c.Command4),
                            static_cast<QWidget*>(c.Command5), static_cast<QWidget*>(c.Label2)})
      ControlScaling::ScaleFont(widget, scale);
  }
  for (QListWidget* list : {c.List1, c.List2, c.List3, c.List4}) {
    if (list == nullptr) continue;
    SizeOneRowList(list, l.ParameterList, scale);
    list->raise();
  }

  pageLabelCorner_ = QPoint(l.VScroll4.Left - kLayoutMargin, l.Command8.Top - kLayoutMargin);
  PlacePageLabel();

  // The scroll bars, buttons and panes lie over the canvas.
  for (QWidget* widget : {static_cast<QWidget*>(c.HScroll4), static_cast<QWidget*>(c.VScroll4),
                          static_cast<QWidget*>(c.Command8), static_cast<QWidget*>(c.Command4),
                          static_cast<QWidget*>(c.Command5), static_cast<QWidget*>(c.Label2),
                          static_cast<QWidget*>(c.Command2[0]),
                          static_cast<QWidget*>(c.Command2[1]), static_cast<QWidget*>(c.Text2),
                          static_cast<QWidget*>(c.Frame5), static_cast<QWidget*>(c.Frame7)})
    widget->raise();
}

}  // namespace vz::platform
