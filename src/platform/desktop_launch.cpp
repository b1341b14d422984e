#include "platform/desktop_launch.h"

#include <QFileInfo>
#include <QProcess>

namespace vz::platform {

bool OpenWithDesktopViewer(const QString& path) {
  // xdg-open answers success before the viewer has looked at the file, so a
  // missing handbook has to be caught here.
  if (!QFileInfo(path).isFile()) return false;
  return QProcess::startDetached("xdg-open", {path});
}

bool StartDetached(const QString& program) {
  return !program.isEmpty() && QProcess::startDetached(program, {});
}

}  // namespace vz::platform
