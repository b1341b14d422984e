// The page and the desktop write the session's lines with one Qt-free
// writer; the window's state file showed numbers and texts through QString
// before, and the window tests still read them so.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>

#include "interaction/session_state_lines.h"

namespace vz {
namespace {

TEST(StateLines, NumbersAsQStringArgShowsThem) {
  const float values[] = {0.0f,     -0.0f,   1.0f,      -3.5f,     0.1f,   2.04f,
                          123456.7f, 1e6f,   1234567.f, 0.0001f,   1e-5f,  -7.25e-7f,
                          3.14159265f, 99999.95f, 1e20f, -12.3456789f};
  for (float value : values)
    EXPECT_EQ(StateNumber(value), QString("%1").arg(value).toStdString()) << value;
}

TEST(StateLines, TextsOnOneLineAsBefore) {
  const char* texts[] = {"", "plain", "a\\b", "two\nlines", "crlf\r\nend", "lone\rcr", "三角形\n面积"};
  for (const char* text : texts) {
    QString expected = QString::fromUtf8(text);
    expected.replace('\\', "\\\\").replace("\r\n", "\\n").replace('\n', "\\n");
    EXPECT_EQ(OneStateLine(text), expected.toStdString()) << text;
  }
}

}  // namespace
}  // namespace vz
