// The desktop entry and icon that `cmake --install` puts into the menu.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>

#include "application.h"

namespace vz::platform {
namespace {

// Cleaned first: the test data folder itself need not exist.
const QString kDataFolder = QDir::cleanPath(QString(VZKIT_TEST_DATA) + "/../../data") + "/";

TEST(DesktopFilesTest, IconDrawsAtMenuSize) {
  EnsureApplication();
  QSvgRenderer icon(kDataFolder + "vzkit.svg");
  ASSERT_TRUE(icon.isValid());
  QImage image(48, 48, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  icon.render(&painter);
  painter.end();
  EXPECT_GT(qAlpha(image.pixel(24, 24)), 200);  // the tile is opaque in the middle
  EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);      // rounded corners stay clear
}

TEST(DesktopFilesTest, EntryStartsTheProgramWithItsIcon) {
  const QSettings entry(kDataFolder + "vzkit.desktop", QSettings::IniFormat);
  EXPECT_EQ(entry.value("Desktop Entry/Type").toString(), "Application");
  // The file manager passes the double-clicked file.
  EXPECT_EQ(entry.value("Desktop Entry/Exec").toString(), "vzkit %f");
  // The icon is looked up by the name of the installed SVG file.
  EXPECT_EQ(entry.value("Desktop Entry/Icon").toString(), "vzkit");
  EXPECT_TRUE(QFile::exists(kDataFolder + entry.value("Desktop Entry/Icon").toString() + ".svg"));
}

}  // namespace
}  // namespace vz::platform
