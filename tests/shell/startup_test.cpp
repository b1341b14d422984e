/*
 * Tests the shell's startup and menu logic against recording doubles. AskToSave and SetLanguage
 * talk to a RecordingHost whose preset answer stands for the user. SetLanguage, ApplyMenuChecks
 * and the captions write into a RecordingView whose maps are checked by design name. Folder,
 * calculator and browser lookups take an existence predicate built from a set of paths, so no real
 * file system is consulted. A last test covers the order of the background music list.
 */
#include "shell/startup.h"

#include <gtest/gtest.h>

#include <set>

#include "recorders.h"
#include "shell/program_folders.h"
#include "shell/settings_menus.h"

namespace vz {
namespace {

// The save question never loses changes by accident: Cancel and closing the
// box keep them, a failed save keeps them, and without a save there is no Yes
// to promise one.
TEST(AskToSaveTest, GoesOnOnlyWhenTheChangesAreSavedOrDiscarded) {
  // kNone leaves the save function empty, meaning the caller has no way to save.
  enum Save { kNone, kSucceeds, kFails };
  struct Case {
    bool modified;
    Save save;
    int answer;
    int expectedStyle;  // 0: no question
    int expectedSaves;
    bool goesOn;
  };
  // An unmodified drawing asks nothing. With a save function the box uses style 51, and without
  // one style 55. Only Yes followed by a successful save, or No, lets the caller go on.
  const Case cases[] = {
      {false, kSucceeds, kResultYes, 0, 0, true},
      {true, kSucceeds, kResultYes, 51, 1, true},
      {true, kFails, kResultYes, 51, 1, false},
      {true, kSucceeds, kResultNo, 51, 0, true},
      {true, kSucceeds, kResultCancel, 51, 0, false},
      {true, kNone, kResultNo, 55, 0, true},
      {true, kNone, kResultCancel, 55, 0, false},
      {true, kNone, kResultYes, 55, 0, false},  // a host that answers what it was not offered
  };
  for (const Case& c : cases) {
    test::RecordingHost host;
    host.Answer = c.answer;
    int saves = 0;
    std::function<bool()> save;
    // The comma expression counts the call, then reports success or failure, so a failed save is
    // still counted once.
    if (c.save != kNone) save = [&] { return ++saves, c.save == kSucceeds; };
    EXPECT_EQ(AskToSave(c.modified, host, Script::Simplified, save), c.goesOn);
    EXPECT_EQ(saves, c.expectedSaves);
    // ASSERT ends the case before Shown[0] is read when no box was expected.
    ASSERT_EQ(host.Shown.size(), c.expectedStyle != 0 ? 1u : 0u);
    if (!host.Shown.empty()) {
      EXPECT_EQ(host.Shown[0].Style, c.expectedStyle);
      // The question is always message 7 in the chosen script.
      EXPECT_EQ(host.Shown[0].Text, MessageText(Script::Simplified, 7));
    }
  }
}

TEST(AboutBoxTest, ClosesWhenTheRoundedElapsedTimeReachesSix) {
  // The elapsed seconds are rounded first: 5.4 rounds to 5 and the box stays open, while 5.6
  // rounds to 6 and it closes.
  EXPECT_FALSE(AboutBoxExpired(0));
  EXPECT_FALSE(AboutBoxExpired(5.4));
  EXPECT_TRUE(AboutBoxExpired(5.6));
  EXPECT_TRUE(AboutBoxExpired(30));
}

TEST(SetLanguageTest, KeepsTheDrawingAndRewritesCaptionsChecksAndSettings) {
  // The settings file lies in a folder that may not exist yet, so SetLanguage must create it when
  // it saves.
  const std::string path = ::testing::TempDir() + "vzkit_language/RofScr.vzd";
  Drawing drawing = MakeBlankDrawing();
  Shape square;
  square.VertexCount = 4;
  square.Vertices.resize(5);
  AddShape(drawing, square);
  // A copy that shows the script switch leaves the drawing as it was.
  const Drawing before = drawing;
  ScreenSettings settings{kRatio16x9, Script::Simplified};
  test::RecordingView view;
  test::RecordingHost host;

  SetLanguage(Script::Traditional, settings, path, drawing, view, host);

  EXPECT_EQ(drawing, before);
  EXPECT_EQ(view.Redraws, 1);
  EXPECT_EQ(view.Captions["File_Menu"], "圖案");
  EXPECT_EQ(view.HelpBox, HelpText(Script::Traditional, 100));
  // Tti and Jti are the two script menu items; exactly one of them is checked.
  EXPECT_TRUE(view.Checks["Tti"]);
  EXPECT_FALSE(view.Checks["Jti"]);
  EXPECT_TRUE(host.Shown.empty());
  // The 16:9 ratio is kept and ten is added for traditional, giving about 11.78 in the file;
  // switching back stores the bare ratio.
  EXPECT_NEAR(ReadSettingsValue(path), 11.7777778, 1e-5);

  SetLanguage(Script::Simplified, settings, path, drawing, view, host);
  EXPECT_EQ(view.Captions["File_Menu"], "图案");
  EXPECT_TRUE(view.Checks["Jti"]);
  EXPECT_NEAR(ReadSettingsValue(path), 1.7777778, 1e-6);
}

TEST(SetLanguageTest, AnUnwritableSettingsFileIsReportedAndTheSwitchStillHappens) {
  Drawing drawing = MakeBlankDrawing();
  ScreenSettings settings;
  test::RecordingView view;
  test::RecordingHost host;
  // An empty path cannot be written. The error goes to the host as one message box, and the
  // captions still switch.
  SetLanguage(Script::Traditional, settings, "", drawing, view, host);
  EXPECT_EQ(host.Shown.size(), 1u);
  EXPECT_EQ(view.Captions["File_Menu"], "圖案");
}

TEST(MenuChecksTest, ExactlyTheMatchingRatioIsChecked) {
  test::RecordingView view;
  // The R items are the four ratio menu items. Only the one equal to the settings ratio is
  // checked, and a ratio of 2.0, which matches none, leaves all four clear.
  ApplyMenuChecks(view, {kRatio4x3, Script::Traditional});
  EXPECT_TRUE(view.Checks["R0403"]);
  EXPECT_FALSE(view.Checks["R0504"]);
  EXPECT_FALSE(view.Checks["R1609"]);
  EXPECT_FALSE(view.Checks["R1610"]);
  EXPECT_TRUE(view.Checks["Tti"]);
  ApplyMenuChecks(view, {2.0f, Script::Simplified});
  EXPECT_FALSE(view.Checks["R0403"]);
  EXPECT_TRUE(view.Checks["Jti"]);
}

TEST(ProgramFolderTest, PrefersTheExecutableFolderThenTheInstalledDataFolder) {
  const auto exists = [](std::set<std::string> folders) {
    return [folders](const std::string& path) { return folders.count(path) > 0; };
  };
  // The executable folder wins when it holds a mid folder, even if the installed data folder
  // exists too. Otherwise share/vzkit beside the bin folder is used if it holds HandBook, and with
  // neither, the executable folder is returned. A trailing slash is dropped.
  EXPECT_EQ(ProgramFolder("/opt/vz/bin/", exists({"/opt/vz/bin/mid", "/opt/vz/share/vzkit/mid"})),
            "/opt/vz/bin");
  EXPECT_EQ(ProgramFolder("/usr/bin", exists({"/usr/share/vzkit/HandBook"})), "/usr/share/vzkit");
  EXPECT_EQ(ProgramFolder("/usr/bin", exists({})), "/usr/bin");
  EXPECT_EQ(HandbookPath("/usr/share/vzkit", Script::Simplified),
            "/usr/share/vzkit/HandBook/zh_CN/index.html");
  EXPECT_EQ(HandbookPath("/usr/share/vzkit", Script::Traditional),
            "/usr/share/vzkit/HandBook/zh_TW/index.html");
}

TEST(CalculatorTest, FirstKnownCalculatorOnTheSearchPath) {
  const auto installed = [](std::set<std::string> paths) {
    return [paths](const std::string& path) { return paths.count(path) > 0; };
  };
  // Both calculators sit in /usr/bin, and gnome-calculator is found ahead of kcalc.
  EXPECT_EQ(FindCalculator("/usr/local/bin:/usr/bin",
                           installed({"/usr/bin/kcalc", "/usr/bin/gnome-calculator"})),
            "/usr/bin/gnome-calculator");
  // Empty entries and a trailing slash in the search path still lead to the program; an empty
  // search path finds nothing.
  EXPECT_EQ(FindCalculator("/usr/bin/::/bin", installed({"/bin/xcalc"})), "/bin/xcalc");
  EXPECT_EQ(FindCalculator("", installed({"/bin/xcalc"})), "");
}

// Without any browser the help menu names the handbook's file at once,
// instead of waiting many seconds for the desktop's opener to give up.
TEST(BrowserTest, ABrowserOnThePathOrAWebPageHandlerInTheMimeTables) {
  const auto installed = [](std::set<std::string> paths) {
    return [paths](const std::string& path) { return paths.count(path) > 0; };
  };
  // Each case gives a $BROWSER value, the text of MIME tables and the installed programs. A
  // $BROWSER command counts when it is installed, found by name on the search path or by its full
  // path. A text/html line naming a handler counts, and an empty one does not.
  const struct {
    const char* Name;
    std::string Browser;
    std::vector<std::string> Tables;
    std::set<std::string> Programs;
    bool Expected;
  } cases[] = {
      {"nothing", "", {}, {}, false},
      {"x-www-browser", "", {}, {"/usr/bin/x-www-browser"}, true},
      {"firefox", "", {}, {"/usr/local/bin/firefox"}, true},
      {"console browsers show nothing at the desktop", "", {}, {"/usr/bin/w3m"}, false},
      {"$BROWSER by name", "surf %s:w3m", {}, {"/usr/bin/surf"}, true},
      {"$BROWSER by path", "/opt/web/run", {}, {"/opt/web/run"}, true},
      {"$BROWSER missing", "surf", {}, {}, false},
      {"a handler for web pages",
       "",
       {"[MIME Cache]\ntext/plain=vim.desktop;\ntext/html=firefox-esr.desktop;\n"},
       {},
       true},
      {"no handler for web pages",
       "",
       {"[MIME Cache]\ntext/plain=vim.desktop;\n", "[Default Applications]\ntext/html=\n"},
       {},
       false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DesktopCanShowHtml("/usr/local/bin:/usr/bin", c.Browser, c.Tables,
                                 installed(c.Programs)),
              c.Expected)
        << c.Name;
}

}  // namespace
}  // namespace vz

namespace vz {
namespace {

TEST(MusicListTest, NoneFirstThenFourPassesByExtension) {
  const std::vector<std::string> listing = {"b.mp3", "a.MID", "x.txt", ".wav",
                                            "c.wav", "d.mid", "e.wma", "mid"};
  // None leads; then files come in groups by extension in the order mid, wav, mp3, wma, with any
  // letter case. Other extensions, a bare .wav with no stem, and a name with no dot are left out.
  EXPECT_EQ(MusicListRows(listing),
            (std::vector<std::string>{"None", "a.MID", "d.mid", "c.wav", "b.mp3", "e.wma"}));
}

}  // namespace
}  // namespace vz
