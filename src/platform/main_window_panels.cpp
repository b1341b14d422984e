// The controls of the main window and their places. The regions come from
// the layout pass; the insides of the small frames are fixed pixel positions
// of the window design.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "platform/canvas_widget.h"
#include "platform/main_window.h"
#include "platform/note_box.h"
#include "platform/palette_pictures.h"
#include "platform/tool_icons.h"
#include "shell/side_panel.h"

namespace vz::platform {

namespace {

constexpr int kToolButtonSize = 18;  // 270 twips
constexpr int kFrameTitleHeight = 13;

QGroupBox* NewFrame(QWidget* parent) {
  auto* frame = new QGroupBox(parent);
  frame->setFlat(false);
  return frame;
}

QToolButton* NewPictureButton(QWidget* parent, const QIcon& icon, QRect geometry) {
  auto* button = new QToolButton(parent);
  button->setIcon(icon);
  button->setIconSize(geometry.size() - QSize(4, 4));
  button->setGeometry(geometry);
  button->setAutoRaise(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QLabel* NewPicture(QWidget* parent, const QImage& image, QRect geometry) {
  auto* picture = new QLabel(parent);
  picture->setGeometry(geometry);
  picture->setPixmap(QPixmap::fromImage(image));
  picture->setFrameShape(QFrame::Box);
  picture->setLineWidth(1);
  return picture;
}

constexpr int kListRowHeight = 16;

// Exactly one row shows: the row scrolled into view is the list's value.
QListWidget* NewOneRowList(QWidget* parent, QRect geometry) {
  auto* list = new QListWidget(parent);
  list->setStyleSheet(QString("QListWidget { border: 1px solid #7a7a7a; }"
                              "QListWidget::item { height: %1px; padding: 0 2px; }")
                          .arg(kListRowHeight));
  list->setUniformItemSizes(true);
  list->setFocusPolicy(Qt::NoFocus);
  geometry.setHeight(kListRowHeight + 2);
  list->setGeometry(geometry);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  list->hide();
  return list;
}

void SetGeometry(QWidget* widget, const PixelRect& rect) {
  if (widget != nullptr) widget->setGeometry(rect.Left, rect.Top, rect.Width, rect.Height);
}

}  // namespace

void MainWindow::BuildControls() {
  auto* client = new QWidget(this);
  setCentralWidget(client);
  // Compact frames: the design gives each small frame only 73 pixels.
  client->setStyleSheet(
      "QGroupBox { border: 1px solid #8c8c8c; border-radius: 2px; margin-top: 6px; "
      "font-size: 11px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }");

  auto* canvas = new CanvasWidget(client);
  canvas->UseView(&session_.View);
  session_.Surface = &canvas->Surface();
  connect(canvas, &CanvasWidget::redrawRequested, this, [this] { RedrawCanvas(); });
  controls_.Add("Picture1", canvas);

  auto* horizontal = new QScrollBar(Qt::Horizontal, client);
  auto* vertical = new QScrollBar(Qt::Vertical, client);
  controls_.Add("HScroll4", horizontal);
  controls_.Add("VScroll4", vertical);
  new CanvasScrollController(horizontal, vertical, canvas, this);

  // Courseware page buttons and label, shown while a courseware is open.
  auto* autoPlay = new QPushButton("Auto", client);
  auto* next = new QPushButton(">", client);
  auto* previous = new QPushButton("<", client);
  auto* page = new QLabel(client);
  controls_.Add("Command8", autoPlay);
  controls_.Add("Command4", next);
  controls_.Add("Command5", previous);
  controls_.Add("Label2", page);
  for (QWidget* widget : {static_cast<QWidget*>(autoPlay), static_cast<QWidget*>(next),
                          static_cast<QWidget*>(previous), static_cast<QWidget*>(page)}) {
    widget->setFocusPolicy(Qt::NoFocus);
    widget->hide();
  }

  for (int i = 0; i < 2; ++i) {
    auto* toggle = NewPictureButton(client, SidePanelIcon(i), QRect(0, 0, 18, 18));
    controls_.Add(IndexedName("Command2", i), toggle);
  }

  BuildBottomRow(client);
  BuildRightColumn(client);
}

void MainWindow::BuildBottomRow(QWidget* parent) {
  const int top = kFrameTitleHeight + 2;

  // Music.
  auto* music = NewFrame(parent);
  controls_.Add("Frame2", music);
  auto* chooser = new QComboBox(music);
  chooser->setGeometry(4, top, 78, 22);
  chooser->setFocusPolicy(Qt::NoFocus);
  controls_.Add("Combo1", chooser);
  for (int i = 0; i < 4; ++i) {
    auto* button = NewPictureButton(music, MusicButtonIcon(i), QRect(4 + i * 20, top + 27, 19, 19));
    controls_.Add(IndexedName("Command7", i), button);
  }

  // Colour palette.
  auto* palette = NewFrame(parent);
  controls_.Add("Frame1", palette);
  controls_.Add("Picture5(0)", NewPicture(palette, ColourCellImage(52, 52), QRect(4, top, 54, 54)));
  QImage swatch(30, 21, QImage::Format_RGB32);
  swatch.fill(ToQColor(0xFFAA00));
  controls_.Add("Picture5(1)", NewPicture(palette, swatch, QRect(60, top, 32, 23)));
  auto* brightness = new QScrollBar(Qt::Horizontal, palette);
  brightness->setGeometry(60, top + 25, 32, 12);
  controls_.Add("HScroll3", brightness);
  auto* pick = NewPictureButton(palette, ColourPickIcon(), QRect(67, top + 38, 18, 17));
  controls_.Add("Command9", pick);

  // Fill and line styles.
  auto* styles = NewFrame(parent);
  controls_.Add("Frame4", styles);
  for (int i = 1; i <= 8; ++i) {
    const QRect cell(4 + ((i - 1) % 4) * 31, top + ((i - 1) / 4) * 18, 30, 17);
    controls_.Add(IndexedName("Picture3", i),
                  NewPicture(styles, FillStyleSwatch(i - 1, 28, 15), cell));
  }
  for (int i = 1; i <= 6; ++i) {
    const QRect cell(4 + (i - 1) * 21, top + 38, 20, 14);
    controls_.Add(IndexedName("Picture4", i), NewPicture(styles, LineStyleSwatch(i, 18, 12), cell));
  }

  // Tools: three rows of eleven picture buttons.
  auto* tools = NewFrame(parent);
  controls_.Add("Frame3", tools);
  // Design position (row, column) of every button, rows and columns from 1.
  static const int kPlaces[33][2] = {
      {2, 1}, {2, 4}, {3, 8}, {1, 2}, {2, 3}, {3, 9},  {2, 2},  {3, 2},  {1, 3},  {3, 5},  {1, 1},
      {2, 5}, {3, 4}, {1, 9}, {3, 3}, {1, 4}, {1, 5},  {1, 6},  {3, 6},  {3, 7},  {1, 7},  {1, 8},
      {3, 1}, {2, 8}, {2, 9}, {2, 6}, {2, 7}, {1, 10}, {2, 10}, {3, 10}, {1, 11}, {2, 11}, {3, 11}};
  const int toolsTop = (kBottomRowHeight - 3 * kToolButtonSize) / 2 + 1;
  for (int i = 0; i < 33; ++i) {
    const QRect cell(4 + (kPlaces[i][1] - 1) * kToolButtonSize,
                     toolsTop + (kPlaces[i][0] - 1) * kToolButtonSize, kToolButtonSize,
                     kToolButtonSize);
    auto* button = NewPictureButton(tools, ToolIcon(i), cell);
    controls_.Add(IndexedName("Command10", i), button);
    connect(button, &QToolButton::clicked, this, [this, i] { emit toolButtonClicked(i); });
  }
  // The one-row parameter lists open beside the buttons that use them.
  const QRect listPlace(4 + 6 * kToolButtonSize, toolsTop, 5 * kToolButtonSize, 0);
  for (int n = 1; n <= 4; ++n) {
    controls_.Add(QString("List%1").arg(n), NewOneRowList(tools, listPlace));
  }

  // Animation.
  auto* animation = NewFrame(parent);
  controls_.Add("Frame6", animation);
  for (int i = 0; i < 5; ++i) {
    auto* button =
        NewPictureButton(animation, AnimationButtonIcon(i), QRect(4 + i * 20, top, 19, 19));
    controls_.Add(IndexedName("Command6", i), button);
  }
  auto* speed = new QScrollBar(Qt::Horizontal, animation);
  speed->setGeometry(4, top + 22, 99, 12);
  controls_.Add("HScroll2", speed);
  for (int i = 0; i < 2; ++i) {
    auto* readout = new QLabel(animation);
    readout->setGeometry(4 + i * 50, top + 37, 49, 16);
    controls_.Add(IndexedName("Label1", i), readout);
  }

  // Help box: shows texts, takes no typing.
  auto* help = new QPlainTextEdit(parent);
  help->setReadOnly(true);
  help->setFocusPolicy(Qt::NoFocus);
  help->setUndoRedoEnabled(false);
  help->setStyleSheet("QPlainTextEdit { background: #FFFFE8; }");
  controls_.Add("Text1", help);
}

void MainWindow::BuildRightColumn(QWidget* parent) {
  auto* note = new NoteBox(parent);
  controls_.Add("Text2", note);

  auto* library = NewFrame(parent);
  controls_.Add("Frame5", library);
  auto* preview = new QLabel(library);
  preview->setAutoFillBackground(true);
  QPalette white = preview->palette();
  white.setColor(QPalette::Window, Qt::white);
  preview->setPalette(white);
  preview->setFrameShape(QFrame::Box);
  controls_.Add("Picture2", preview);
  for (int i = 0; i < 3; ++i) {
    auto* button = NewPictureButton(library, LibraryButtonIcon(i), QRect());
    controls_.Add(IndexedName("Command3", i), button);
  }
  controls_.Add("HScroll1", new QScrollBar(Qt::Horizontal, library));
  library->hide();

  auto* table = NewFrame(parent);
  controls_.Add("Frame7", table);
  for (int row = 1; row <= 10; ++row) {
    auto* label = new QLabel(table);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    label->setAutoFillBackground(true);
    label->setBackgroundRole(QPalette::Base);
    controls_.Add(IndexedName("Label4", row), label);
  }
  table->hide();
}

void MainWindow::ToggleSidePanel(int button) {
  const SidePanel before = panel_;
  panel_ = button == 0 ? ToggleNoteBox(panel_) : ToggleLibraryPane(panel_);
  if (panel_.NoteShown == before.NoteShown && panel_.LibraryShown == before.LibraryShown) return;
  // The canvas's resize centres the view again and redraws in full.
  PlaceControls();
}

void MainWindow::PlaceControls() {
  const MainLayout l = PlaceSidePanel(layout_, panel_);
  if (QWidget* note = Control("Text2")) note->setVisible(panel_.NoteShown);
  if (QWidget* library = Control("Frame5"))
    library->setVisible(panel_.NoteShown && panel_.LibraryShown);
  static const std::pair<const char*, PixelRect MainLayout::*> kRects[] = {
      {"Text2", &MainLayout::Text2},       {"Frame5", &MainLayout::Frame5},
      {"Frame2", &MainLayout::Frame2},     {"Frame1", &MainLayout::Frame1},
      {"Frame4", &MainLayout::Frame4},     {"Frame3", &MainLayout::Frame3},
      {"Frame6", &MainLayout::Frame6},     {"Text1", &MainLayout::Text1},
      {"Frame7", &MainLayout::Frame7},     {"Picture1", &MainLayout::Picture1},
      {"HScroll4", &MainLayout::HScroll4}, {"VScroll4", &MainLayout::VScroll4},
      {"Command8", &MainLayout::Command8}, {"Command4", &MainLayout::Command4},
      {"Command5", &MainLayout::Command5}, {"Picture2", &MainLayout::Picture2},
      {"HScroll1", &MainLayout::HScroll1}};
  for (const auto& [name, member] : kRects) SetGeometry(Control(name), l.*member);
  for (int i = 0; i < 3; ++i) SetGeometry(Control(IndexedName("Command3", i)), l.Command3[i]);

  // The measurement rows fill the table frame under its caption.
  const int rowHeight = (l.Frame7.Height - kFrameTitleHeight - 8) / 10;
  for (int row = 1; row <= 10; ++row) {
    SetGeometry(
        Control(IndexedName("Label4", row)),
        {5, kFrameTitleHeight + 3 + (row - 1) * rowHeight, l.MeasureLabelWidth, rowHeight - 1});
  }

  // Side-panel toggles sit in the canvas's top right corner, left of its
  // vertical scroll bar.
  for (int i = 0; i < 2; ++i) {
    SetGeometry(Control(IndexedName("Command2", i)),
                {l.VScroll4.Left - 18 - kLayoutMargin, kLayoutMargin + i * 20, 18, 18});
  }

  // The page label sits in the canvas's bottom right corner, above the page
  // buttons.
  if (QWidget* page = Control("Label2")) {
    page->adjustSize();
    page->move(l.VScroll4.Left - kLayoutMargin - page->width(),
               l.Command8.Top - kLayoutMargin - page->height());
  }

  // The scroll bars, buttons and panes lie over the canvas.
  for (const char* name : {"HScroll4", "VScroll4", "Command8", "Command4", "Command5", "Label2",
                           "Command2(0)", "Command2(1)", "Text2", "Frame5", "Frame7"}) {
    if (QWidget* widget = Control(name)) widget->raise();
  }
}

}  // namespace vz::platform
