/*
 * A single table of commands, each with its operands, options and run function, drives parsing,
 * the usage lines, the --help text and the dispatch. RunCommandLine first calls ClassifyLaunch to
 * pick window, help, a command or an unknown first word. For a command it hands the remaining
 * arguments to that command's function. Each command then calls ParseArgs with its own table
 * entry, which sorts the arguments into operands, valued options and flags and checks the operand
 * count. UsageLine, UsageSummary and HelpText all read the same entries, so text and parsing
 * cannot drift apart.
 */
#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <ostream>

namespace vz::app {

namespace {

// Shared by dump and pack. kSize is used by play, and kFramedSize by render and export-course.
const OptionSpec kCodePage = {"--codepage", "NAME",
                              "code page of the pattern's texts (default GB18030; BIG5 for "
                              "files from traditional-Chinese systems)"};
const OptionSpec kSize = {"--size", "WxH", "picture size in pixels (default 876x700)"};
const OptionSpec kFramedSize = {
    "--size", "WxH",
    "picture size in pixels (default: the canvas at start-up at the ratio of the settings, "
    "876x700 at 5:4); the whole drawing is shown in it"};

// Options the toolkit takes for itself when the window starts.
constexpr const char* kToolkitOptions[] = {"-platform",        "-platformpluginpath",
                                           "-platformtheme",   "-plugin",
                                           "-display",         "-geometry",
                                           "-qwindowgeometry", "-qwindowtitle",
                                           "-qwindowicon",     "-style",
                                           "-stylesheet",      "-reverse",
                                           "-session",         "-name",
                                           "-title",           "-visual",
                                           "-widgetcount"};

// The cast to unsigned char keeps tolower defined for bytes above 127, such as those in non-ASCII
// file names.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  // The size test comes first so that the start offset cannot wrap around for a name shorter than
  // the ending.
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A pattern, piece library or courseware given to open in the window. The
// name alone decides for the three extensions, so a file that is missing is
// reported by the window, not mistaken for a command.
bool IsDocument(const std::string& arg, const FileTest& isFile) {
  // The extension match ignores case, so "LESSON.VZL" opens in the window. isFile may be empty, in
  // which case it is not called.
  const std::string lower = Lower(arg);
  if (EndsWith(lower, ".vzl") || EndsWith(lower, ".vzp") || EndsWith(lower, ".vzc")) return true;
  return isFile && isFile(arg);
}

bool IsToolkitOption(const std::string& arg) {
  // Only an exact match counts, so "-style=fusion" is not recognised.
  return std::any_of(std::begin(kToolkitOptions), std::end(kToolkitOptions),
                     [&](const char* option) { return arg == option; });
}

// A lone "-" is an operand. An operand such as "-1" looks like an option and fails as an unknown
// one unless it follows "--".
bool IsOptionLike(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// Returns nullptr for a name not in the command's table, and the lookup is case-sensitive.
const OptionSpec* FindOption(const CommandSpec& command, const std::string& name) {
  for (const OptionSpec& option : command.Options)
    if (name == option.Name) return &option;
  return nullptr;
}

// A flag shows only its name, for example "--metrics". A valued option adds its placeholder, for
// example "--size WxH".
std::string OptionUsage(const OptionSpec& option) {
  std::string text = option.Name;
  if (option.Value != nullptr) text += std::string(" ") + option.Value;
  return text;
}

}  // namespace

// The table is built once, on the first call, and the returned reference stays valid for the rest
// of the run. Its order is the order of --help and UsageSummary. OperandCount is what ParseArgs
// enforces, while Operands is only the text shown in usage lines.
const std::vector<CommandSpec>& Commands() {
  static const std::vector<CommandSpec> commands = {
      {"dump",
       "FILE.vzl|FILE.vzp|FILE.vzc",
       1,
       "prints a pattern, piece library or courseware file as JSON",
       {{"--metrics", nullptr, "adds centre, perimeter, area and curve length of each shape"},
        kCodePage},
       RunDump},
      {"pack",
       "FILE.json OUT.vzl|OUT.vzp|OUT.vzc",
       2,
       "writes the pattern, piece library or courseware a JSON document describes (the inverse "
       "of dump)",
       {kCodePage},
       RunPack},
      {"render",
       "FILE.vzl",
       1,
       "draws a pattern as the canvas shows it at start-up, widened to show the whole drawing",
       {{"-o", "OUT.png", "the picture as PNG"},
        {"--svg", "OUT.svg", "the picture as SVG"},
        kFramedSize,
        {"--grid", "0|1|2", "background grid: none, Cartesian or polar"},
        {"--ratio", "R", "screen ratio the vertical scale follows (1.25, 1.3333, 1.7778, 1.6)"},
        {"--screen", "WxH", "screen size in pixels the ratio applies to (default: this screen)"},
        {"--fit", "N", "scales the PNG down to fit N x N pixels, keeping its proportions"},
        {"--thumbnail", "N",
         "a file manager's thumbnail: --fit N, and a pattern with nothing drawn but a "
         "recording shows the recording's end"}},
       RunRender},
      {"play",
       "FILE.vzl",
       1,
       "replays a pattern's recorded animation headless",
       {{"--lines", "N", "plays only the first N lines of the log"},
        {"-o", "OUT.vzl", "writes the final drawing, its log emptied"},
        {"--frames", "DIR", "writes a PNG picture per step into DIR"},
        {"--gif", "OUT.gif", "writes a looping animated GIF"},
        {"--table", "OUT.csv", "writes the measurement table after the replay"},
        kSize},
       RunPlay},
      {"export-course",
       "FILE.vzc",
       1,
       "writes a courseware as a web page that works offline: a slideshow of its pages, "
       "with an animation for each page that has one, and the notes",
       {{"-o", "DIR", "the folder for index.html (made when missing)"},
        kFramedSize,
        {"--script", "simplified|traditional",
         "the script of the page's texts (default: the one of the settings)"},
        {"--live", nullptr,
         "writes a live lesson instead: the browser edition, the courseware and its pages, "
         "which open in the page to be drawn on; it also works opened from a folder"}},
       RunExportCourse},
  };
  return commands;
}

FileKind KindOfFile(const std::string& path) {
  const std::string lower = Lower(path);
  if (EndsWith(lower, ".vzp")) return FileKind::Library;
  if (EndsWith(lower, ".vzc")) return FileKind::Course;
  return FileKind::Pattern;
}

// Exact, case-sensitive name match. Returns nullptr for anything else, which ClassifyLaunch relies
// on.
const CommandSpec* FindCommand(const std::string& name) {
  for (const CommandSpec& command : Commands())
    if (name == command.Name) return &command;
  return nullptr;
}

std::string UsageLine(const CommandSpec& command) {
  // Render reads "usage: vzkit render FILE.vzl [-o OUT.png] [--svg OUT.svg] ...": it has no flags,
  // so its operand comes first.
  std::string line = std::string("usage: vzkit ") + command.Name;
  // Flags first, as "dump [--metrics] FILE.vzl" has always read.
  for (const OptionSpec& option : command.Options)
    if (option.Value == nullptr) line += " [" + OptionUsage(option) + "]";
  line += std::string(" ") + command.Operands;
  for (const OptionSpec& option : command.Options)
    if (option.Value != nullptr) line += " [" + OptionUsage(option) + "]";
  return line + "\n";
}

std::string UsageSummary() {
  std::string text = "usage: vzkit [FILE.vzl|FILE.vzp|FILE.vzc]   starts the program's window\n";
  for (const CommandSpec& command : Commands())
    text += "       " + UsageLine(command).substr(std::string("usage: ").size());
  return text + "       vzkit --help   describes every command and option\n";
}

std::string HelpText() {
  std::string text =
      "usage: vzkit [FILE.vzl|FILE.vzp|FILE.vzc]   starts the program's window\n"
      "       vzkit COMMAND [OPTIONS] FILES...       works without a display\n"
      "       vzkit --help                           shows this text\n";
  for (const CommandSpec& command : Commands()) {
    text += "\n" + UsageLine(command).substr(std::string("usage: ").size());
    text += std::string("  ") + command.Summary + "\n";
    for (const OptionSpec& option : command.Options) {
      std::string name = "  " + OptionUsage(option);
      // The name column is padded to 20 characters, and a longer name always gets two trailing
      // spaces. "  --thumbnail N" is 15 characters and is padded to 20, while "  --script
      // simplified|traditional" is 33 and becomes 35.
      name.resize(std::max<std::size_t>(name.size() + 2, 20), ' ');
      text += name + option.Help + "\n";
    }
  }
  return text;
}

// True for an option given with a value and also for a flag.
bool ParsedArgs::Has(const std::string& option) const {
  return Values.count(option) != 0 || std::find(Flags.begin(), Flags.end(), option) != Flags.end();
}

// Only valued options are stored here, so a flag always answers nullopt and must be tested with
// Has.
std::optional<std::string> ParsedArgs::Value(const std::string& option) const {
  const auto found = Values.find(option);
  if (found == Values.end()) return std::nullopt;
  return found->second;
}

ParsedArgs ParseArgs(const CommandSpec& command, const Args& args) {
  ParsedArgs parsed;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Only the first "--" ends the options. Any later "--" is kept as an operand.
    if (!optionsEnded && arg == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && IsOptionLike(arg)) {
      const OptionSpec* option = FindOption(command, arg);
      if (option == nullptr) {
        // An unknown option stops parsing at once, so the operand count is not checked.
        parsed.Error = "unknown option " + arg;
        return parsed;
      }
      if (option->Value == nullptr) {
        parsed.Flags.push_back(arg);
      } else if (i + 1 < args.size()) {
        // The next argument is taken even if it starts with '-'. A repeated option overwrites its
        // earlier value.
        parsed.Values[arg] = args[++i];
      } else {
        parsed.Error = arg + " needs a value";
        return parsed;
      }
    } else {
      parsed.Operands.push_back(arg);
    }
  }
  // The count is checked after all arguments are read. For render, no operand gives "expected
  // FILE.vzl", and "a.vzl b.vzl" gives "unexpected argument b.vzl", the first operand past the
  // count.
  if (static_cast<int>(parsed.Operands.size()) != command.OperandCount) {
    parsed.Error = parsed.Operands.size() < static_cast<std::size_t>(command.OperandCount)
                       ? std::string("expected ") + command.Operands
                       : "unexpected argument " + parsed.Operands[command.OperandCount];
  }
  return parsed;
}

Launch ClassifyLaunch(const Args& args, const FileTest& isFile) {
  if (args.empty()) return Launch::Window;
  const std::string& first = args[0];
  // Help and command names are tested before files, so a file named "render" runs the command
  // rather than opening.
  if (first == "--help" || first == "-h") return Launch::Help;
  if (FindCommand(first) != nullptr) return Launch::Command;
  if (IsToolkitOption(first) || IsDocument(first, isFile)) return Launch::Window;
  return Launch::Unknown;
}

int RunCommandLine(const Args& args, std::ostream& out, std::ostream& err, const FileTest& isFile,
                   const std::function<int()>& startWindow) {
  switch (ClassifyLaunch(args, isFile)) {
    case Launch::Window:
      return startWindow();
    case Launch::Help:
      out << HelpText();
      return 0;
    case Launch::Command:
      // The command sees only the arguments after its own name.
      return FindCommand(args[0])->Run(Args(args.begin() + 1, args.end()), out, err);
    case Launch::Unknown:
      break;
  }
  // Unknown falls out of the switch and prints the usage, with exit code 2.
  err << "vzkit: unknown command " << args[0] << "\n" << UsageSummary();
  return 2;
}

}  // namespace vz::app
