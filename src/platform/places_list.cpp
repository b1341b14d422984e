#include "platform/places_list.h"

#include <QScrollBar>
#include <algorithm>

namespace vz::platform {

namespace {

constexpr int kFolderRole = Qt::UserRole;

}  // namespace

PlacesList::PlacesList(QWidget* parent) : QListWidget(parent) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A click goes there; so do Enter and a double click on the current row.
  connect(this, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { emit chosen(item->data(kFolderRole).toString()); });
  connect(this, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { emit chosen(item->data(kFolderRole).toString()); });
}

void PlacesList::Show(const std::vector<FolderPlace>& places) {
  clear();
  for (const FolderPlace& place : places) {
    auto* item = new QListWidgetItem(QString::fromStdString(place.Caption), this);
    const QString folder = QString::fromStdString(place.Folder);
    item->setData(kFolderRole, folder);
    item->setToolTip(folder);
  }
  updateGeometry();
}

QSize PlacesList::sizeHint() const {
  // Wide enough for the longest caption, high enough for every row.
  int width = 0;
  for (int i = 0; i < count(); ++i)
    width = std::max(width, fontMetrics().horizontalAdvance(item(i)->text()));
  const int rows = std::max(count(), 5);
  const int height = rows * std::max(sizeHintForRow(0), fontMetrics().height() + 2);
  return QSize(width + 2 * frameWidth() + 12, height + 2 * frameWidth());
}

}  // namespace vz::platform
