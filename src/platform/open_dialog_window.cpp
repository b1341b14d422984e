/*
 * Builds the open dialog's widgets and passes every user action on to the document's open-dialog
 * functions (ChangeFolder, PreviewFile, ConfirmDialog, CancelDialog, GoToTypedPath). The document
 * answers through the OpenDialogView calls, which fill the path, tree and list, show or hide the
 * window and size the preview surface. filling_ marks the time when the window itself changes the
 * tree and list, so the signals this raises are not sent back as clicks. PreviewBox repaints
 * whenever the surface reports a change and redraws the surface's retained image.
 */
#include "platform/open_dialog_window.h"

#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/open_dialog.h"
#include "model/media_markers.h"
#include "platform/places_list.h"
#include "shell/pattern_media.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz::platform {

// Shows the preview surface's retained image.
class PreviewBox : public QWidget {
 public:
  PreviewBox(QtSurface& surface, QWidget* parent) : QWidget(parent), surface_(surface) {
    setObjectName("Picture1");
    // The listener repaints the box whenever the surface changes. The window's destructor clears
    // it again.
    surface_.SetChangeListener([this] { update(); });
  }
  void Fit() { setFixedSize(surface_.WidthPixels(), surface_.HeightPixels()); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_.Image());
    // The change is taken only after the image has been painted.
    surface_.TakeChanged();
  }

 private:
  QtSurface& surface_;
};

OpenDialogWindow::OpenDialogWindow(Document& doc, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      doc_(doc),
      surface_(kPreviewWidth, kPreviewWidth * 3 / 4) {
  setObjectName("Form7");
  setWindowModality(Qt::ApplicationModal);

  folders_ = new QFileSystemModel(this);
  // The tree lists folders only, without "." and "..".
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_->setRootPath(QDir::rootPath());
  tree_ = new QTreeView(this);
  tree_->setObjectName("Dir1");
  tree_->setModel(folders_);
  // Only the name column stays, so the tree shows no size, type or date columns.
  for (int column = 1; column < folders_->columnCount(); ++column) tree_->hideColumn(column);
  tree_->header()->hide();
  tree_->setMinimumWidth(220);
  // The file list follows the folder shown, however it was reached: a
  // click, the keys, or Enter and a double click, which list it again.
  connect(tree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) { FolderClicked(current); });
  connect(tree_, &QTreeView::activated, this, &OpenDialogWindow::FolderClicked);
  // The model reads folders in the background: the folder on show comes
  // into view once the rows above it are there.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (tree_->currentIndex().isValid()) tree_->scrollTo(tree_->currentIndex());
  });

  path_ = new QLineEdit(this);
  path_->setObjectName("Path1");
  path_->installEventFilter(this);
  places_ = new PlacesList(this);
  places_->setObjectName("Places1");
  connect(places_, &PlacesList::chosen, this,
          [this](const QString& folder) { ChangeFolder(doc_, folder.toStdString()); });

  files_ = new QListWidget(this);
  files_->setObjectName("File1");
  files_->setMinimumWidth(180);
  // Both row changes and clicks lead to FileChosen, which skips a file that is already previewed.
  connect(files_, &QListWidget::currentRowChanged, this, [this](int) { FileChosen(); });
  connect(files_, &QListWidget::itemClicked, this, [this] { FileChosen(); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this] {
    ConfirmDialog(doc_);
    // ConfirmDialog may leave the dialog open, and confirmed is emitted only when it has hidden
    // the dialog.
    if (!doc_.Dialog.Visible) emit confirmed();
  });

  preview_ = new PreviewBox(surface_, this);
  preview_->Fit();
  ok_ = new QPushButton(this);
  ok_->setObjectName("Command1");
  ok_->setDefault(true);
  cancel_ = new QPushButton(this);
  cancel_->setObjectName("Command2");
  connect(ok_, &QPushButton::clicked, this, [this] {
    ConfirmDialog(doc_);
    if (!doc_.Dialog.Visible) emit confirmed();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelDialog(doc_); });

  auto* folders = new QHBoxLayout;
  folders->addWidget(places_);
  folders->addWidget(tree_, 3);
  folders->addWidget(files_, 2);
  auto* lists = new QVBoxLayout;
  lists->addWidget(path_);
  lists->addLayout(folders, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  auto* right = new QVBoxLayout;
  right->addWidget(preview_);
  right->addStretch();
  right->addLayout(buttons);
  auto* all = new QHBoxLayout(this);
  all->addLayout(lists, 1);
  all->addLayout(right);
  // Registers this window as the view that the document's dialog logic drives. The destructor
  // clears the registration only while it still points here.
  doc_.Dialog.View = this;
}

OpenDialogWindow::~OpenDialogWindow() {
  // The preview box, a child widget, outlives the surface it shows.
  surface_.SetChangeListener(nullptr);
  if (doc_.Dialog.View == this) doc_.Dialog.View = nullptr;
}

void OpenDialogWindow::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

void OpenDialogWindow::SetButtonCaptions(const std::string& ok, const std::string& cancel) {
  ok_->setText(QString::fromStdString(ok));
  cancel_->setText(QString::fromStdString(cancel));
}

void OpenDialogWindow::ShowPlaces(const std::vector<FolderPlace>& places) {
  places_->Show(places);
  path_->setPlaceholderText(QString::fromStdString(UiText(doc_.Canvas.Language, kPathFieldHint)));
}

void OpenDialogWindow::ShowFiles(const std::string& folder, const std::vector<std::string>& names,
                                 int selected) {
  // setCurrentIndex and setCurrentRow below emit currentChanged and currentRowChanged. Without
  // filling_ those would call ChangeFolder or PreviewFile again from inside the document's own
  // update.
  filling_ = true;
  path_->setText(QString::fromStdString(folder));
  const QModelIndex at = folders_->index(QString::fromStdString(folder));
  // When the model has no row for the folder, the tree is left where it was and only the path and
  // files change.
  if (at.isValid()) {
    tree_->setCurrentIndex(at);
    tree_->scrollTo(at);
  }
  files_->clear();
  for (const std::string& name : names) files_->addItem(QString::fromStdString(name));
  files_->setCurrentRow(selected);
  filling_ = false;
}

void OpenDialogWindow::ShowDialog() {
  show();
  raise();
  activateWindow();
  // Focus goes to the file list, so the arrow keys move through the files at once.
  files_->setFocus();
}

void OpenDialogWindow::HideDialog() {
  hide();
  // The keys go back to the window, whose shortcuts (Ctrl+S ...) come next.
  if (QWidget* window = parentWidget()) window->activateWindow();
}

DrawingSurface* OpenDialogWindow::Preview() {
  const CanvasView& v = doc_.Canvas.View;
  // The canvas's visible size in pixels sets the preview's proportions. For example, a view 100
  // units wide and 50 high at 2 pixels per unit gives 200 by 100, so the height is lround(360 *
  // 100 / 200) = 180.
  const double w = (double(v.ViewRight) - v.ViewLeft) * v.PixelsPerUnitX;
  const double h = (double(v.ViewTop) - v.ViewBottom) * v.PixelsPerUnitY;
  int height = kPreviewWidth * 3 / 4;
  // A view with no positive size keeps 4:3 (270 pixels). Other views are clamped to between 1 and
  // 1440 pixels.
  if (w > 0 && h > 0) height = std::clamp(int(std::lround(kPreviewWidth * h / w)), 1, 4 * kPreviewWidth);
  // The surface is resized and the box refitted only when the size changes, so an unchanged size
  // keeps the existing image.
  if (surface_.WidthPixels() != kPreviewWidth || surface_.HeightPixels() != height) {
    surface_.Resize(kPreviewWidth, height);
    preview_->Fit();
  }
  return &surface_;
}

void OpenDialogWindow::reject() {
  // Esc and the title bar's close button are Cancel.
  CancelDialog(doc_);
  QDialog::reject();
}

bool OpenDialogWindow::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the path field goes there; it must not press OK as well.
  if (watched == path_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      GoToTypedPath(doc_, path_->text().toStdString());
      // Consuming the key keeps the dialog's default button, OK, from also taking the Enter.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void OpenDialogWindow::FolderClicked(const QModelIndex& index) {
  if (filling_ || !index.isValid()) return;
  // The model's file path is the folder's full path, which is what ChangeFolder is given.
  ChangeFolder(doc_, folders_->filePath(index).toStdString());
}

void OpenDialogWindow::FileChosen() {
  if (filling_) return;
  const QListWidgetItem* item = files_->currentItem();
  if (item == nullptr) return;
  const std::string name = item->text().toStdString();
  // A second click on the file on show does not read it again.
  const OpenDialogState& d = doc_.Dialog;
  // A file is read again unless it is the same name in the same folder and its preview actually
  // holds a pattern or a picture of nonzero width. A file whose earlier read showed nothing is
  // therefore tried again.
  if (FileNameOf(d.PreviewPath) == name && FolderOf(d.PreviewPath) == d.Folder &&
      (d.PatternPreviewed || d.PreviewPicture.Width > 0))
    return;
  PreviewFile(doc_, name);
}

}  // namespace vz::platform
