// The state of the open dialog Form7, which picks a pattern to open or a
// background picture and previews the clicked file in the canvas's
// proportions and coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "document/folder_places.h"
#include "model/drawing.h"
#include "render/drawing_surface.h"

namespace vz {

inline constexpr std::int16_t kDialogPattern = 0;
inline constexpr std::int16_t kDialogPicture = 1;
// PreviewError after the previewed pattern's picture was not found.
inline constexpr std::int16_t kPathNotFound = 76;

// The dialog window itself; the window implements it with Qt widgets.
class OpenDialogView {
 public:
  virtual ~OpenDialogView() = default;
  virtual void SetCaption(const std::string& caption) = 0;
  virtual void SetButtonCaptions(const std::string& ok, const std::string& cancel) = 0;
  // The folder tree shows `folder`; the file list its `names`, `selected`
  // marked (-1: none).
  virtual void ShowFiles(const std::string& folder, const std::vector<std::string>& names,
                         int selected) = 0;
  // The places beside the folder tree (home, documents, ...).
  virtual void ShowPlaces(const std::vector<FolderPlace>& places) { (void)places; }
  virtual void ShowDialog() = 0;
  virtual void HideDialog() = 0;
  // The preview box Picture1, sized in the canvas's proportions; null while
  // it has none (tests of the dialog's logic alone).
  virtual DrawingSurface* Preview() = 0;
};

struct OpenDialogState {
  std::int16_t DialogMode = kDialogPattern;
  std::string Folder;              // File1's folder
  std::vector<std::string> Files;  // File1's names
  std::string PreviewPath;
  std::string PreviewTitle;
  Drawing PreviewDrawing = MakeBlankDrawing();
  bool PatternPreviewed = false;  // PreviewDrawing holds the clicked pattern
  RasterImage PreviewPicture;
  std::int16_t PreviewError = 0;
  bool Visible = false;
  OpenDialogView* View = nullptr;
};

}  // namespace vz
