/*
 * Asks Qt for the user's writable standard locations and returns them as standard strings. The
 * documents folder falls back to the home folder when Qt gives an empty path or a path that is not
 * an existing directory.
 */
#include "platform/standard_folders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace vz::platform {

namespace {

std::string Location(QStandardPaths::StandardLocation location) {
  return QStandardPaths::writableLocation(location).toStdString();
}

}  // namespace

StandardFolders DesktopFolders() {
  StandardFolders folders;
  folders.Home = QDir::homePath().toStdString();
  folders.Documents = Location(QStandardPaths::DocumentsLocation);
  if (folders.Documents.empty() || !QFileInfo(QString::fromStdString(folders.Documents)).isDir())
    folders.Documents = folders.Home;
  folders.Pictures = Location(QStandardPaths::PicturesLocation);
  // Pictures and desktop get no fallback and can stay empty.
  folders.Desktop = Location(QStandardPaths::DesktopLocation);
  return folders;
}

}  // namespace vz::platform
