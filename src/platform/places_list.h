// The usual places of a folder chooser (home, documents, pictures, desktop,
// the last folder used) as a short list: one click shows the folder.
#pragma once

#include <QListWidget>
#include <vector>

#include "document/folder_places.h"

namespace vz::platform {

class PlacesList : public QListWidget {
  Q_OBJECT

 public:
  explicit PlacesList(QWidget* parent);

  // The rows; each shows its folder as tooltip.
  void Show(const std::vector<FolderPlace>& places);

  QSize sizeHint() const override;

 signals:
  void chosen(const QString& folder);
};

}  // namespace vz::platform
