// The command line's one table: the shared option parser, what main() does
// with its first argument, and --help listing every option.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

namespace vz::app {
namespace {

// A command of the table's shape, independent of the real commands' options.
const CommandSpec kTwoFiles = {
    "copy", "IN OUT", 2, "", {{"--fast", nullptr, ""}, {"--size", "WxH", ""}, {"-o", "FILE", ""}},
    nullptr};

// Options may come before, between or after the operands; a flag answers Has but has no Value.
TEST(ParseArgs, OptionsAnywhereAmongTheOperands) {
  const ParsedArgs p = ParseArgs(kTwoFiles, {"--size", "4x3", "a", "--fast", "b", "-o", "c"});
  EXPECT_EQ(p.Error, "");
  EXPECT_EQ(p.Operands, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(p.Value("--size"), "4x3");
  EXPECT_EQ(p.Value("-o"), "c");
  EXPECT_TRUE(p.Has("--fast"));
  EXPECT_FALSE(p.Has("--other"));
  EXPECT_EQ(p.Value("--fast"), std::nullopt);
}

TEST(ParseArgs, ValuesAreTakenAsTheyAreAndDoubleDashEndsTheOptions) {
  // A value is taken even when it starts with '-', and after '--' every word is an operand.
  const ParsedArgs p = ParseArgs(kTwoFiles, {"--size", "-1", "--", "-a", "--fast"});
  EXPECT_EQ(p.Error, "");
  EXPECT_EQ(p.Value("--size"), "-1");
  EXPECT_EQ(p.Operands, (std::vector<std::string>{"-a", "--fast"}));
  // A repeated option keeps its last value.
  EXPECT_EQ(ParseArgs(kTwoFiles, {"a", "b", "--size", "1x1", "--size", "2x2"}).Value("--size"),
            "2x2");
}

// Each error names the word that fails, or the expected operands from the spec's usage; too few
// and too many operands fail with different messages.
TEST(ParseArgs, WhatDoesNotFitTheTableIsNamed) {
  const struct {
    Args args;
    const char* error;
  } cases[] = {
      {{"a", "b", "--colour"}, "unknown option --colour"},
      {{"a", "b", "-x"}, "unknown option -x"},
      {{"a", "b", "--size"}, "--size needs a value"},
      {{"a"}, "expected IN OUT"},
      {{}, "expected IN OUT"},
      {{"a", "b", "c"}, "unexpected argument c"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ParseArgs(kTwoFiles, c.args).Error, c.error) << ::testing::PrintToString(c.args);
}

TEST(ClassifyLaunch, DocumentsAndToolkitOptionsStartTheWindowAndTyposDoNot) {
  // Only "lesson" exists, so the other document names are judged by their extension alone.
  const FileTest existing = [](const std::string& path) { return path == "lesson"; };
  // Known extensions start the window in any letter case even when the file is missing, as do
  // toolkit options such as -platform. A missing file with another extension, or with .vzl not at
  // the end, is Unknown.
  const struct {
    Args args;
    Launch launch;
  } cases[] = {
      {{}, Launch::Window},
      {{"lesson"}, Launch::Window},  // an existing file, whatever its name
      {{"missing.vzl"}, Launch::Window},
      {{"Shapes.VZP"}, Launch::Window},
      {{"course.vzc"}, Launch::Window},
      {{"-platform", "offscreen"}, Launch::Window},
      {{"--help"}, Launch::Help},
      {{"-h"}, Launch::Help},
      {{"dump", "x.vzl"}, Launch::Command},
      {{"play"}, Launch::Command},
      {{"dupm", "x.vzl"}, Launch::Unknown},
      {{"--hlep"}, Launch::Unknown},
      {{"missing.txt"}, Launch::Unknown},
      {{"x.vzl.bak"}, Launch::Unknown},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ClassifyLaunch(c.args, existing), c.launch) << ::testing::PrintToString(c.args);
}

TEST(RunCommandLine, UnknownCommandGivesUsageAndExitTwoWithoutAWindow) {
  std::ostringstream out, err;
  bool windowStarted = false;
  // The last argument starts the window; for an unknown command it must never run.
  const int code = RunCommandLine({"dupm", "x.vzl"}, out, err, nullptr, [&] {
    windowStarted = true;
    return 0;
  });
  EXPECT_EQ(code, 2);
  EXPECT_FALSE(windowStarted);
  EXPECT_EQ(out.str(), "");
  EXPECT_NE(err.str().find("unknown command dupm"), std::string::npos);
  // The usage written to err lists the real commands, dump among them.
  EXPECT_NE(err.str().find("vzkit dump"), std::string::npos);
}

TEST(RunCommandLine, DocumentArgumentStartsTheWindow) {
  std::ostringstream out, err;
  // A document argument hands control to the window function, and its 7 becomes the exit code.
  EXPECT_EQ(RunCommandLine({"lesson.vzl"}, out, err, nullptr, [] { return 7; }), 7);
  EXPECT_EQ(err.str(), "");
}

TEST(HelpText, ListsEveryOptionOfEveryCommand) {
  const std::string help = HelpText();
  for (const CommandSpec& command : Commands()) {
    EXPECT_NE(help.find(std::string("vzkit ") + command.Name), std::string::npos) << command.Name;
    for (const OptionSpec& option : command.Options) {
      // Each option shows in its command's section, between its name and the next command.
      const std::size_t section = help.find(std::string("vzkit ") + command.Name + " ");
      const std::size_t next = help.find("\nvzkit ", section + 1);
      const std::size_t at = help.find(std::string("  ") + option.Name, section);
      EXPECT_TRUE(at != std::string::npos && at < next) << command.Name << " " << option.Name;
    }
  }
  // Options shared by commands also appear, with their value names.
  EXPECT_NE(help.find("--codepage NAME"), std::string::npos);
  EXPECT_NE(help.find("--screen WxH"), std::string::npos);
}

// The program itself: a mistyped command must end at once, not open a window
// and wait.
TEST(Program, MistypedCommandExitsWithTwo) {
  const std::string command =
      std::string("timeout 20 ") + VZKIT_BINARY + " dupm x.vzl >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
}  // namespace vz::app
