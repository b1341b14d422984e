/*
 * Checks that ShowFailure turns each kind of file Status into exactly one message box in the
 * chosen script. The box uses the program's title and the same style value every time. The path is
 * quoted in the message and the Status's English text never is. The message is chosen from the
 * error number, the status code and whether the file was being read or written.
 */
#include "texts/file_failure.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "recorders.h"
#include "texts/text_tables.h"

namespace vz {
namespace {

// Builds a kFailed status carrying the given errno. Its English text appears in no expected
// message.
Status SystemFailure(int err) { return Status::Failure("cannot save /x: reason", StatusCode::kFailed, err); }

struct FailureCase {
  const char* Name;
  Status Failure;
  FileAction Action;
  const char* Simplified;
  const char* Traditional;
};

// What the teacher reads for each way a file can fail, with the file named;
// never the English reason the failure carries.
TEST(FileFailureTest, EveryFailureIsSaidInTheChosenScriptWithTheFileNamed) {
  const std::string path = "/课件/第一课.vzl";
  // EACCES gives a different message for reading than for writing, and kReadOnly shares the
  // write-permission message. A parse failure with no code and EISDIR both give the
  // not-a-VZ_Kit-file message with the path first. The old-layout message names no path.
  const FailureCase cases[] = {
      {"missing", SystemFailure(ENOENT), FileAction::kReading,
       "找不到这个文件, 请检查文件的位置和名字:\r\n/课件/第一课.vzl",
       "找不到這個文件, 請檢查文件的位置和名字:\r\n/课件/第一课.vzl"},
      {"no permission to read", SystemFailure(EACCES), FileAction::kReading,
       "这个文件不能读出, 可能没有读取的权限:\r\n/课件/第一课.vzl",
       "這個文件不能讀出, 可能沒有讀取的權限:\r\n/课件/第一课.vzl"},
      {"no permission to write", SystemFailure(EACCES), FileAction::kWriting,
       "这个文件不能写入, 可能没有写入的权限:\r\n/课件/第一课.vzl",
       "這個文件不能寫入, 可能沒有寫入的權限:\r\n/课件/第一课.vzl"},
      {"write-protected", Status::Failure("/x is read-only", StatusCode::kReadOnly),
       FileAction::kWriting, "这个文件不能写入, 可能没有写入的权限:\r\n/课件/第一课.vzl",
       "這個文件不能寫入, 可能沒有寫入的權限:\r\n/课件/第一课.vzl"},
      {"disk full", SystemFailure(ENOSPC), FileAction::kWriting,
       "磁盘已满, 这个文件不能写入:\r\n/课件/第一课.vzl",
       "磁碟已滿, 這個文件不能寫入:\r\n/课件/第一课.vzl"},
      {"not a folder on the way", SystemFailure(ENOTDIR), FileAction::kWriting,
       "这个路径里有一项不是文件夹:\r\n/课件/第一课.vzl",
       "這個路徑裡有一項不是文件夾:\r\n/课件/第一课.vzl"},
      {"damaged", Status::Failure("Shape 3: field Kind at byte 120"), FileAction::kReading,
       "/课件/第一课.vzl: 这不是VZ_Kit文件, VZ_Kit没法打开!",
       "/课件/第一课.vzl: 這不是VZ_Kit文件, VZ_Kit沒法打開!"},
      {"a folder where a file should be", SystemFailure(EISDIR), FileAction::kReading,
       "/课件/第一课.vzl: 这不是VZ_Kit文件, VZ_Kit没法打开!",
       "/课件/第一课.vzl: 這不是VZ_Kit文件, VZ_Kit沒法打開!"},
      {"old library", Status::Failure("old layout", StatusCode::kOldLayout), FileAction::kWriting,
       "这个图件库版本太旧, 请将图件库能取出的图件取出, 重新建立一个新图件库!",
       "這個圖件庫版本太舊, 請將圖件庫能取出的圖件取出, 重新建立一個新圖件庫!"},
  };
  for (const FailureCase& c : cases) {
    for (const Script script : {Script::Simplified, Script::Traditional}) {
      // A fresh recorder for each case and script keeps the single-message check exact.
      test::RecordingHost host;
      ShowFailure({&host, script}, c.Failure, c.Action, path);
      ASSERT_EQ(host.Shown.size(), 1u) << c.Name;
      EXPECT_EQ(host.Shown[0].Text, script == Script::Traditional ? c.Traditional : c.Simplified)
          << c.Name;
      EXPECT_EQ(host.Shown[0].Style, 48) << c.Name;
      EXPECT_EQ(host.Shown[0].Title, AppTitle()) << c.Name;
    }
  }
}

}  // namespace
}  // namespace vz
