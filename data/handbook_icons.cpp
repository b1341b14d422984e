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
  const QSize size(32, 32);
  const auto save = [&](const QIcon& icon, const QString& name) {
    return icon.pixmap(size).save(out.filePath(name + ".png"));
  };
  bool ok = true;
  using namespace vz::platform;
  // The handbook names a palette button's picture by its slot: tool00..tool32.
  for (const vz::ToolRow& row : vz::ToolRows()) {
    if (row.Button.Slot < 0) continue;
    ok &= save(ToolButtonIcon(row.Icon, size),
               QString("tool%1").arg(row.Button.Slot, 2, 10, QChar('0')));
  }
  for (int i = 0; i < 4; ++i) ok &= save(MusicButtonIcon(i, size), QString("music%1").arg(i));
  for (int i = 0; i < 5; ++i)
    ok &= save(AnimationButtonIcon(i, size), QString("animation%1").arg(i));
  for (int i = 0; i < 3; ++i) ok &= save(LibraryButtonIcon(i, size), QString("library%1").arg(i));
  for (int i = 0; i < 2; ++i) ok &= save(SidePanelIcon(i, size), QString("panel%1").arg(i));
  ok &= save(ColourPickIcon(size), "colourpick");
  return ok ? 0 : 1;
}
