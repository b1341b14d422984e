// The music list Combo1 is narrow: tune names that differ only in their
// middle must still be told apart, closed and opened.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>

#include "application.h"
#include "platform/eliding_line_edit.h"
#include "platform/main_window.h"

namespace vz::platform {
namespace {

TEST(MusicListBoxTest, LongTuneNamesKeepBothEndsAndShowWholeWhenOpened) {
  EnsureApplication();
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath("mid"));
  const QStringList tunes = {"XiaoXingXing.mid", "XiaoYangGao.mid"};
  for (const QString& tune : tunes) {
    QFile file(folder.filePath("mid/" + tune));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  MainWindow window(ScreenSettings{}, folder.filePath("RofScr.vzd").toStdString(),
                    folder.path().toStdString());
  window.Load(QSize(1280, 1024));
  window.setGeometry(0, 0, 1280, 934);
  window.show();
  QComboBox* list = window.Controls().Combo1;
  auto* edit = qobject_cast<ElidingLineEdit*>(list->lineEdit());
  ASSERT_NE(edit, nullptr);

  QStringList shown;
  for (const QString& tune : tunes) {
    const int row = list->findText(tune);
    ASSERT_GE(row, 0) << tune.toStdString();
    list->setCurrentIndex(row);
    const QString text = edit->ShownText();
    // The shared extension goes first; the ends of the names stay.
    EXPECT_TRUE(text.startsWith("X") && text.contains(QChar(0x2026))) << text.toStdString();
    EXPECT_TRUE(tune.startsWith(text.section(QChar(0x2026), 0, 0)) &&
                tune.section('.', 0, 0).endsWith(text.section(QChar(0x2026), 1)))
        << text.toStdString();
    EXPECT_EQ(edit->toolTip(), tune);
    EXPECT_EQ(list->itemData(row, Qt::ToolTipRole).toString(), tune);
    // The opened list is wide enough for the name itself.
    EXPECT_GE(list->view()->minimumWidth(), list->view()->fontMetrics().horizontalAdvance(tune));
    shown << text;
  }
  EXPECT_NE(shown[0], shown[1]);
  // A name that fits is shown as it is, under the list's own tooltip.
  list->setCurrentIndex(0);
  EXPECT_EQ(edit->ShownText(), "None");
  EXPECT_TRUE(edit->toolTip().isEmpty());
}

}  // namespace
}  // namespace vz::platform
