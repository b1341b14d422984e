// Form7 on the screen: the path field Path1, the places Places1, the folder
// tree Dir1, the file list File1, the preview Picture1 in the canvas's
// proportions and the OK and Cancel buttons. What a click does is the document's open-dialog logic; this
// window only shows what that logic asks for.
#pragma once

#include <QDialog>

#include "document/pattern_document.h"
#include "platform/qt_surface.h"

class QFileSystemModel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeView;

namespace vz::platform {

class PlacesList;
class PreviewBox;

class OpenDialogWindow : public QDialog, public OpenDialogView {
  Q_OBJECT

 public:
  // The preview's width in pixels; its height follows the canvas.
  static constexpr int kPreviewWidth = 360;

  OpenDialogWindow(Document& doc, QWidget* parent);
  ~OpenDialogWindow() override;

  void SetCaption(const std::string& caption) override;
  void SetButtonCaptions(const std::string& ok, const std::string& cancel) override;
  void ShowFiles(const std::string& folder, const std::vector<std::string>& names,
                 int selected) override;
  void ShowPlaces(const std::vector<FolderPlace>& places) override;
  void ShowDialog() override;
  void HideDialog() override;
  DrawingSurface* Preview() override;

  QListWidget* FileList() const { return files_; }

 signals:
  // OK opened a pattern or placed a picture.
  void confirmed();

 protected:
  void reject() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FolderClicked(const QModelIndex& index);
  void FileChosen();

  Document& doc_;
  QFileSystemModel* folders_ = nullptr;
  QLineEdit* path_ = nullptr;
  PlacesList* places_ = nullptr;
  QTreeView* tree_ = nullptr;
  QListWidget* files_ = nullptr;
  PreviewBox* preview_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QtSurface surface_;
  bool filling_ = false;  // the lists are being filled, not clicked
};

}  // namespace vz::platform
