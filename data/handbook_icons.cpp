// Writes the window's button icons as PNG pictures for the handbook, so the
// handbook shows exactly what the buttons show.
//   handbook_icons OUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

#include "platform/tool_icons.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: handbook_icons OUT_FOLDER\n");
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) return 1;
  const auto save = [&](const QIcon& icon, const QString& name) {
    return icon.pixmap(32, 32).save(out.filePath(name + ".png"));
  };
  bool ok = true;
  using namespace vz::platform;
  for (int i = 0; i < 33; ++i) ok &= save(ToolIcon(i), QString("tool%1").arg(i, 2, 10, QChar('0')));
  for (int i = 0; i < 4; ++i) ok &= save(MusicButtonIcon(i), QString("music%1").arg(i));
  for (int i = 0; i < 5; ++i) ok &= save(AnimationButtonIcon(i), QString("animation%1").arg(i));
  for (int i = 0; i < 3; ++i) ok &= save(LibraryButtonIcon(i), QString("library%1").arg(i));
  for (int i = 0; i < 2; ++i) ok &= save(SidePanelIcon(i), QString("panel%1").arg(i));
  ok &= save(ColourPickIcon(), "colourpick");
  return ok ? 0 : 1;
}
