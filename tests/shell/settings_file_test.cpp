/*
 * Tests the four-byte settings file and the startup decisions built on it. Each fixture test gets
 * its own temporary folder, writes or plants raw bytes at a settings path below it, and checks
 * both the exact bytes and what DecodeSettings and DecideStartup make of them. Writing goes
 * EncodeSettings, then WriteSettingsValue, then the file; reading goes ReadSettingsValue, then
 * DecodeSettings or DecideStartup, so each round trip crosses the whole path. The free tests cover
 * how the settings path is chosen from the config and home folders, which dialog choice fits a
 * screen shape, and which script a locale string selects.
 */
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "shell/startup.h"

namespace vz {
namespace {

namespace fs = std::filesystem;

// Fixture giving each test a private folder, removed before and after, so leftover files from an
// earlier run or another test cannot change what ReadSettingsValue sees.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random seed and the test name make the folder unique per test and per run; with one
    // fixed name, tests in the same run could read each other's file.
    folder_ =
        fs::temp_directory_path() /
        ("vzkit_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears leftovers from a run that stopped before TearDown; remove_all on a missing folder is
    // not an error.
    fs::remove_all(folder_);
    // The file sits two folders below folder_, so the first write must also create the missing
    // VZ_Kit folder.
    path_ = (folder_ / "VZ_Kit" / "RofScr.vzd").string();
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string Bytes() const {
    std::ifstream file(path_, std::ios::binary);
    // Reads the whole file as raw bytes; a missing file gives an empty string because the stream
    // fails at once.
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  void WriteBytes(const std::string& bytes) {
    // Creates the parent folders first, since ofstream does not create them and would write
    // nothing.
    fs::create_directories(fs::path(path_).parent_path());
    std::ofstream(path_, std::ios::binary) << bytes;
  }

  fs::path folder_;
  std::string path_;
};

TEST_F(SettingsFileTest, StoresTheRatioPlusTenForTraditionalAsLittleEndianFloat) {
  struct Case {
    ScreenSettings settings;
    std::string bytes;
  };
  // Traditional adds ten to the ratio, so 5:4, which is 1.25, is stored as 11.25; simplified
  // stores the ratio itself. The expected bytes are the float with its least significant byte
  // first.
  const Case cases[] = {
      {{kRatio5x4, Script::Traditional}, std::string("\x00\x00\x34\x41", 4)},   // 11.25
      {{kRatio16x10, Script::Simplified}, std::string("\xCD\xCC\xCC\x3F", 4)},  // 1.6
      {{kRatio5x4, Script::Simplified}, std::string("\x00\x00\xA0\x3F", 4)},
      {{kRatio4x3, Script::Simplified}, std::string("\xAB\xAA\xAA\x3F", 4)},
      {{kRatio16x9, Script::Simplified}, std::string("\x39\x8E\xE3\x3F", 4)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WriteSettingsValue(path_, EncodeSettings(c.settings)).Error(), "");
    EXPECT_EQ(Bytes(), c.bytes);
    // Reading and decoding must undo the plus ten, giving back both the plain ratio and the
    // script; NEAR allows for float rounding of ratios such as 4:3.
    const auto decoded = DecodeSettings(ReadSettingsValue(path_));
    ASSERT_TRUE(decoded.has_value());
    EXPECT_NEAR(decoded->ScreenRatio, c.settings.ScreenRatio, 1e-5);
    EXPECT_EQ(decoded->Language, c.settings.Language);
  }
}

TEST_F(SettingsFileTest, MissingShortOrDamagedFilesAskTheUser) {
  // A missing file reads as 0, which DecideStartup treats as no choice made, so the dialog
  // appears.
  EXPECT_EQ(ReadSettingsValue(path_), 0.0f);
  EXPECT_TRUE(DecideStartup(ReadSettingsValue(path_)).ShowDialog);
  // Each damaged value, whether too short, zero, NaN, infinite or negative, must lead to the
  // dialog rather than a usable ratio; streaming the size tells the failing case apart.
  const std::string damaged[] = {"",
                                 std::string("\x00\x00", 2),
                                 std::string(4, '\0'),
                                 std::string("\x00\x00\xC0\x7F", 4),   // NaN
                                 std::string("\x00\x00\x80\x7F", 4),   // infinity
                                 std::string("\x00\x00\x80\xBF", 4)};  // -1
  for (const std::string& bytes : damaged) {
    WriteBytes(bytes);
    EXPECT_TRUE(DecideStartup(ReadSettingsValue(path_)).ShowDialog) << bytes.size();
  }
}

TEST_F(SettingsFileTest, StartupDecisionFollowsTheStoredValue) {
  // 11.25 is above ten, so ten is taken off and the script is traditional: ratio 1.25.
  const StartupDecision traditional = DecideStartup(11.25f);
  EXPECT_FALSE(traditional.ShowDialog);
  EXPECT_EQ(traditional.Settings.ScreenRatio, 1.25f);
  EXPECT_EQ(traditional.Settings.Language, Script::Traditional);

  const StartupDecision simplified = DecideStartup(1.6f);
  EXPECT_FALSE(simplified.ShowDialog);
  EXPECT_EQ(simplified.Settings.ScreenRatio, 1.6f);
  EXPECT_EQ(simplified.Settings.Language, Script::Simplified);

  // A value that is none of the four ratios is used as it is.
  EXPECT_EQ(DecideStartup(2.5f).Settings.ScreenRatio, 2.5f);
}

TEST_F(SettingsFileTest, DialogChoiceIsWrittenAsFourBytes) {
  // DialogRatio maps the dialog's option index to a ratio: 0 is 5:4, 1 is 4:3 and 3 is 16:10,
  // while index 2 is the one written here.
  ScreenSettings chosen{DialogRatio(2), Script::Simplified};
  EXPECT_EQ(WriteSettingsValue(path_, EncodeSettings(chosen)).Error(), "");
  // Whatever ratio is chosen, the file holds exactly one four-byte float.
  EXPECT_EQ(fs::file_size(path_), 4u);
  EXPECT_EQ(DialogRatio(0), kRatio5x4);
  EXPECT_EQ(DialogRatio(1), kRatio4x3);
  EXPECT_EQ(DialogRatio(3), kRatio16x10);
}

TEST_F(SettingsFileTest, UnwritableFolderReportsTheSystemError) {
  // Puts a plain file at path_, so the blocked path below needs a folder where a file already
  // exists, and creating it must fail.
  WriteBytes("x");  // a file where the folder should be
  const std::string blocked = (fs::path(path_) / "RofScr.vzd").string();
  EXPECT_NE(WriteSettingsValue(blocked, 1.25f).Error(), "");
  // An empty path, which SettingsFilePath returns when no home folder is known, must also give an
  // error message.
  EXPECT_NE(WriteSettingsValue("", 1.25f).Error(), "");
}

TEST(SettingsPathTest, FollowsTheXdgConfigFolder) {
  EXPECT_EQ(SettingsFilePath("/cfg", "/home/a"), "/cfg/VZ_Kit/RofScr.vzd");
  EXPECT_EQ(SettingsFilePath(nullptr, "/home/a"), "/home/a/.config/VZ_Kit/RofScr.vzd");
  // A relative XDG_CONFIG_HOME is invalid and ignored.
  EXPECT_EQ(SettingsFilePath("cfg", "/home/a"), "/home/a/.config/VZ_Kit/RofScr.vzd");
  // With neither folder known there is no path, and an empty string is returned.
  EXPECT_EQ(SettingsFilePath(nullptr, nullptr), "");
}

// A wide screen must not start with 5:4 preselected: accepting the dialog
// would make every circle an oval.
TEST(NearestDialogChoiceTest, PreselectsTheScreensOwnShape) {
  // Choices index the dialog's ratios as DialogRatio does: 0 for 5:4, 1 for 4:3, 2 for 16:9, 3 for
  // 16:10. 1366x768 is about 1.78 and gets 16:9; 3440x1440, about 2.39, has no closer choice than
  // 16:9; portrait 1080x1920 and the zero size get 0.
  const struct {
    int Width, Height, Choice;
  } cases[] = {{1280, 1024, 0}, {1024, 768, 1},  {1600, 1200, 1}, {1920, 1080, 2},
               {1366, 768, 2},  {2560, 1440, 2}, {1440, 900, 3},  {1920, 1200, 3},
               {3440, 1440, 2}, {1080, 1920, 0}, {0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(NearestDialogChoice(c.Width, c.Height), c.Choice) << c.Width << "x" << c.Height;
}

// The first start speaks the script of the system's locale: a teacher in
// Taipei must not meet simplified characters before she has chosen.
TEST(LocaleScriptTest, TaiwanHongKongAndMacaoReadTraditional) {
  // Traditional follows from a TW, HK or MO region or an explicit Hant script, in any letter case.
  // An explicit Hans overrides the HK region. A bare zh, any other language or an empty string
  // gives simplified.
  const std::pair<const char*, Script> cases[] = {
      {"zh_TW.UTF-8", Script::Traditional}, {"zh_HK.UTF-8", Script::Traditional},
      {"zh_MO", Script::Traditional},       {"zh_TW.Big5@euro", Script::Traditional},
      {"zh-Hant", Script::Traditional},     {"zh_Hant_SG", Script::Traditional},
      {"zh_CN.UTF-8", Script::Simplified},  {"zh_SG.GB18030", Script::Simplified},
      {"zh-Hans-HK", Script::Simplified},   {"zh", Script::Simplified},
      {"en_US.UTF-8", Script::Simplified},  {"C", Script::Simplified},
      {"", Script::Simplified},             {"ZH_tw", Script::Traditional},
  };
  for (const auto& [locale, script] : cases)
    EXPECT_EQ(ScriptOfLocale(locale), script) << "'" << locale << "'";
}

TEST(LocaleScriptTest, MessagesFollowLcAllThenLcMessagesThenLang) {
  // The first variable that is neither null nor empty wins, in the POSIX order LC_ALL,
  // LC_MESSAGES, LANG; when all are null or empty the result is an empty string.
  EXPECT_EQ(MessagesLocale("zh_TW.UTF-8", "zh_CN.UTF-8", "en_US"), "zh_TW.UTF-8");
  EXPECT_EQ(MessagesLocale("", "zh_HK", "zh_CN"), "zh_HK");
  EXPECT_EQ(MessagesLocale(nullptr, nullptr, "zh_MO"), "zh_MO");
  EXPECT_EQ(MessagesLocale(nullptr, "", nullptr), "");
}

}  // namespace
}  // namespace vz
