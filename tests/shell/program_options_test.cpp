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

class ProgramOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() /
              ("vzkit_options_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    settings_ = (folder_ / "VZ_Kit" / "RofScr.vzd").string();
    path_ = ProgramOptionsPath(settings_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  fs::path folder_;
  std::string settings_;
  std::string path_;
};

TEST_F(ProgramOptionsTest, KeptBesideTheSettingsFileWhichTheyLeaveAlone) {
  EXPECT_EQ(fs::path(path_).parent_path(), fs::path(settings_).parent_path());
  EXPECT_NE(path_, settings_);
  EXPECT_EQ(ProgramOptionsPath(""), "");

  ASSERT_TRUE(WriteSettingsValue(settings_, 11.25f).Ok());
  ASSERT_TRUE(WriteProgramOptions(path_, {true}).Ok());
  EXPECT_TRUE(ReadProgramOptions(path_).FractionLabels);
  EXPECT_EQ(ReadSettingsValue(settings_), 11.25f);
  EXPECT_EQ(fs::file_size(settings_), 4u);
  ASSERT_TRUE(WriteProgramOptions(path_, {false}).Ok());
  EXPECT_FALSE(ReadProgramOptions(path_).FractionLabels);
}

TEST_F(ProgramOptionsTest, WhatCannotBeReadLeavesTheDefaults) {
  EXPECT_FALSE(ReadProgramOptions(path_).FractionLabels);  // no file yet
  const struct {
    const char* Text;
    bool FractionLabels;
  } cases[] = {
      {"fraction-labels=1\n", true},
      {"fraction-labels=1\r\n", true},  // edited on another system
      {"zoom=2\nfraction-labels=1", true},
      {"fraction-labels=yes\n", false},
      {"fraction-labels\n", false},
      {"fraction-labels-extra=1\n", false},
      {"", false},
  };
  fs::create_directories(fs::path(path_).parent_path());
  for (const auto& c : cases) {
    std::ofstream(path_, std::ios::binary) << c.Text;
    EXPECT_EQ(ReadProgramOptions(path_).FractionLabels, c.FractionLabels) << c.Text;
  }
}

TEST_F(ProgramOptionsTest, AWriteWithoutAFolderSaysWhy) {
  EXPECT_FALSE(WriteProgramOptions("", {true}).Ok());
  // A file where the folder should be.
  fs::create_directories(folder_);
  std::ofstream((folder_ / "VZ_Kit").string()) << "x";
  EXPECT_FALSE(WriteProgramOptions(path_, {true}).Ok());
}

}  // namespace
}  // namespace vz
