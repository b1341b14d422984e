// Atomic saving: the modes a saved file ends up with.
#include "model/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "temp_folder.h"

namespace vz {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

mode_t ModeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Sets the process's umask for one test and puts the old one back.
class UmaskScope {
 public:
  explicit UmaskScope(mode_t mask) : old_(::umask(mask)) {}
  ~UmaskScope() { ::umask(old_); }
  UmaskScope(const UmaskScope&) = delete;
  UmaskScope& operator=(const UmaskScope&) = delete;

 private:
  mode_t old_;
};

TEST(SaveFileAtomically, NewFilesFollowTheUmaskAndReplacedFilesKeepTheirMode) {
  const struct {
    mode_t Umask;
    int Existing;  // the old file's mode, or -1 for a new file
    mode_t Expected;
  } cases[] = {
      {022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {077, 0664, 0664}, {022, 0600, 0600},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    const std::string path = folder.File("a.vzl");
    if (c.Existing >= 0) {
      WriteBytes(path, "old");
      ::chmod(path.c_str(), static_cast<mode_t>(c.Existing));
    }
    const UmaskScope scope(c.Umask);
    ASSERT_TRUE(SaveFileAtomically(path, "new").Ok());
    EXPECT_EQ(ModeOf(path), c.Expected) << std::oct << c.Umask << " " << c.Existing;
    EXPECT_EQ(ReadBytes(path), "new");
    // Saving leaves the process's umask as it was.
    const mode_t now = ::umask(c.Umask);
    EXPECT_EQ(now, c.Umask);
  }
}

}  // namespace
}  // namespace vz
