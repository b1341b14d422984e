// The commands of the command line, their options and operands in one table,
// and the one small parser every command reads its arguments with. --help,
// each command's usage line and the dispatch in main() all come from this
// table, so an option cannot be parsed without also being documented.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/commands.h"

namespace vz::app {

struct OptionSpec {
  const char* Name;   // "--size", "-o"
  const char* Value;  // placeholder of its value ("WxH"), nullptr for a flag
  const char* Help;
};

struct CommandSpec {
  const char* Name;
  const char* Operands;  // as shown in the usage line, e.g. "FILE.json OUT.vzl"
  int OperandCount;
  const char* Summary;
  std::vector<OptionSpec> Options;
  int (*Run)(const Args&, std::ostream& out, std::ostream& err);
};

// Every command, in the order --help lists them.
const std::vector<CommandSpec>& Commands();
const CommandSpec* FindCommand(const std::string& name);

// What a file holds, by its extension (any letter case): ".vzp" a piece
// library, ".vzc" a courseware, anything else a pattern.
enum class FileKind { Pattern, Library, Course };
FileKind KindOfFile(const std::string& path);

// "usage: vzkit play FILE.vzl [--lines N] ..." with a line break.
std::string UsageLine(const CommandSpec& command);

// One usage line per command, for a command line that fits none of them.
std::string UsageSummary();

// What --help prints: how to start the window, then every command with each
// of its options.
std::string HelpText();

struct ParsedArgs {
  std::vector<std::string> Operands;
  std::map<std::string, std::string> Values;  // options that take a value
  std::vector<std::string> Flags;             // options without one
  std::string Error;                          // empty when the arguments fit the table

  bool Has(const std::string& option) const;
  std::optional<std::string> Value(const std::string& option) const;
};

// Options may come before, between and after the operands; "--" ends the
// options. An option's value is the next argument whatever it looks like, so
// "--lines -1" reaches the command's own check. A repeated option keeps its
// last value.
ParsedArgs ParseArgs(const CommandSpec& command, const Args& args);

// Whether a path names an existing file.
using FileTest = std::function<bool(const std::string&)>;

// How main() treats its arguments.
enum class Launch {
  Window,   // no arguments, a document to open, or the toolkit's own options
  Command,  // a known command
  Help,     // --help or -h: the help on standard output
  Unknown,  // anything else: the usage on standard error, exit 2
};
Launch ClassifyLaunch(const Args& args, const FileTest& isFile);

// Runs the command line the way main() does, except that the window is
// started through `startWindow`. Answers the process exit code.
int RunCommandLine(const Args& args, std::ostream& out, std::ostream& err, const FileTest& isFile,
                   const std::function<int()>& startWindow);

}  // namespace vz::app
