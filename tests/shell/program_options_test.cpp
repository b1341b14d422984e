// The program's options file: beside the settings file, never in it.
#include "shell/program_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/settings_file.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder under the temp directory, named from the run's random seed and the
// test name. The folder is removed both before the test, to clear leftovers, and after it.
class ProgramOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vzkit_options_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    settings_ = (folder_ / "VZ_Kit" / "RofScr.vzd").string();
    // The options path is derived from the settings path, which does not yet exist on disk.
    path_ = ProgramOptionsPath(settings_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  std::string settings_;
  std::string path_;
};

// An empty settings path yields an empty options path. The settings file keeps its 4-byte size and
// its value after the options are written beside it.
TEST_F(ProgramOptionsTest, KeptBesideTheSettingsFileWhichTheyLeaveAlone) {
  EXPECT_EQ(fs::path(path_).parent_path(), fs::path(settings_).parent_path());
  EXPECT_NE(path_, settings_);
  EXPECT_EQ(ProgramOptionsPath(""), "");

  ASSERT_TRUE(WriteSettingsValue(settings_, 11.25f).Ok());
  ASSERT_TRUE(WriteProgramOptions(path_, {true, std::nullopt}).Ok());
  EXPECT_TRUE(ReadProgramOptions(path_).FractionLabels);
  EXPECT_EQ(ReadSettingsValue(settings_), 11.25f);
  EXPECT_EQ(fs::file_size(settings_), 4u);
  ASSERT_TRUE(WriteProgramOptions(path_, {false, std::nullopt}).Ok());
  EXPECT_FALSE(ReadProgramOptions(path_).FractionLabels);
}

// Each option survives a save of the other, and a large-controls choice not
// yet made stays unmade, so the screen keeps deciding.
TEST_F(ProgramOptionsTest, EveryOptionReadsBackAsWritten) {
  // Unset large-controls choices are included, so nullopt must survive the write and read as well
  // as both booleans.
  const ProgramOptions cases[] = {
      {false, std::nullopt}, {true, std::nullopt}, {false, true}, {true, false}, {false, false}};
  for (const ProgramOptions& c : cases) {
    ASSERT_TRUE(WriteProgramOptions(path_, c).Ok());
    const ProgramOptions read = ReadProgramOptions(path_);
    EXPECT_EQ(read.FractionLabels, c.FractionLabels);
    EXPECT_EQ(read.LargeControls, c.LargeControls);
  }
}

// Only the exact keys with the value 1 or 0 count. A trailing CR is tolerated and unknown lines
// are skipped, while any other value, a bare key or a longer key leaves the default.
TEST_F(ProgramOptionsTest, WhatCannotBeReadLeavesTheDefaults) {
  EXPECT_FALSE(ReadProgramOptions(path_).FractionLabels);  // no file yet
  EXPECT_EQ(ReadProgramOptions(path_).LargeControls, std::nullopt);
  const struct {
    const char* Text;
    bool FractionLabels;
    std::optional<bool> LargeControls;
  } cases[] = {
      {"fraction-labels=1\n", true, std::nullopt},
      {"fraction-labels=1\r\n", true, std::nullopt},  // edited on another system
      {"zoom=2\nfraction-labels=1", true, std::nullopt},
      {"fraction-labels=yes\n", false, std::nullopt},
      {"fraction-labels\n", false, std::nullopt},
      {"fraction-labels-extra=1\n", false, std::nullopt},
      {"large-controls=1\r\n", false, true},
      {"large-controls=0\nfraction-labels=1\n", true, false},
      {"large-controls=yes\n", false, std::nullopt},
      {"\x01garbage", false, std::nullopt},
      {"", false, std::nullopt},
  };
  // The folder is made by hand here because no write through WriteProgramOptions precedes these
  // raw writes.
  fs::create_directories(fs::path(path_).parent_path());
  for (const auto& c : cases) {
    // Binary mode writes the "\r\n" cases byte for byte.
    std::ofstream(path_, std::ios::binary) << c.Text;
    EXPECT_EQ(ReadProgramOptions(path_).FractionLabels, c.FractionLabels) << c.Text;
    EXPECT_EQ(ReadProgramOptions(path_).LargeControls, c.LargeControls) << c.Text;
  }
}

// An empty path fails, and so does a plain file occupying the folder's name; both report through
// Ok() rather than throwing.
TEST_F(ProgramOptionsTest, AWriteWithoutAFolderSaysWhy) {
  EXPECT_FALSE(WriteProgramOptions("", {true, std::nullopt}).Ok());
  // A file where the folder should be.
  fs::create_directories(folder_);
  std::ofstream((folder_ / "VZ_Kit").string()) << "x";
  EXPECT_FALSE(WriteProgramOptions(path_, {true, std::nullopt}).Ok());
}

}  // namespace
}  // namespace vz
