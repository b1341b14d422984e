// Writing and reading the action log's lines.
#include "model/action_log.h"

#include <initializer_list>

#include "model/log_numbers.h"

namespace vz {

namespace {

// Pointer lines split at either separator; the text line only at "*", so commas inside its text
// survive.
constexpr std::string_view kPointerSeparators = ",*";
constexpr std::string_view kTextSeparator = "*";

// Each value is followed by its comma, so "D," plus five fields gives "D,45,1,0,0,0," before Close
// adds the value and ";".
std::string Fields(std::initializer_list<double> values) {
  std::string s;
  for (double v : values) s += LogNumber(v) + ",";
  return s;
}

// A pointer or palette line: the optional value as one more field, the end,
// and no blanks anywhere.
std::string Close(std::string line, const std::optional<double>& value) {
  if (value) line += LogNumber(*value) + ",";
  // The ";" is appended before the strip, so the whole line passes through StripLogLine.
  return StripLogLine(line + ";");
}

// Reads the leading numeric fields; false when one of them is missing.
template <std::size_t N>
bool ReadNumbers(LogFields& fields, double (&values)[N]) {
  // Stops at the first field that fails; the caller then drops the whole line.
  for (double& v : values)
    if (!fields.NextNumber(v)) return false;
  return true;
}

std::optional<double> OptionalNumber(LogFields& fields) {
  double value = 0;
  // A missing or unreadable value leaves the line valid, just without it.
  if (fields.HasMore() && fields.NextNumber(value)) return value;
  return std::nullopt;
}

std::optional<LogLine> ParsePress(LogFields& fields) {
  double v[5];
  if (!ReadNumbers(fields, v)) return std::nullopt;
  // Field order: tool, button, keys, x, y, matching FormatLogLine; Button and Keys also pass
  // through the 16-bit conversion.
  return LogPress{LogInt16(v[0]),      LogInt16(v[1]),      LogInt16(v[2]),
                  LogCoordinate(v[3]), LogCoordinate(v[4]), OptionalNumber(fields)};
}

std::optional<LogLine> ParseMove(LogFields& fields) {
  double v[4];
  if (!ReadNumbers(fields, v)) return std::nullopt;
  // A move has no tool field, so its four fields start at the button.
  return LogMove{LogInt16(v[0]), LogInt16(v[1]), LogCoordinate(v[2]), LogCoordinate(v[3])};
}

std::optional<LogLine> ParseRelease(LogFields& fields) {
  double v[5];
  if (!ReadNumbers(fields, v)) return std::nullopt;
  return LogRelease{LogInt16(v[0]),      LogInt16(v[1]),      LogInt16(v[2]),
                    LogCoordinate(v[3]), LogCoordinate(v[4]), OptionalNumber(fields)};
}

std::optional<LogLine> ParsePalettePress(LogFields& fields) {
  double v[6];
  if (!ReadNumbers(fields, v)) return std::nullopt;
  // The sixth field is the colour current after the press.
  return LogPalettePress{LogInt16(v[0]),      LogInt16(v[1]),      LogInt16(v[2]),
                         LogCoordinate(v[3]), LogCoordinate(v[4]),
                         static_cast<Color>(LogColour(v[5]))};
}

std::optional<LogLine> ParseFillStylePress(LogFields& fields) {
  double v[5];
  if (!ReadNumbers(fields, v)) return std::nullopt;
  return LogFillStylePress{LogInt16(v[0]), LogInt16(v[1]), LogInt16(v[2]), LogCoordinate(v[3]),
                           LogCoordinate(v[4])};
}

std::optional<LogLine> ParseText(LogFields& fields) {
  double v[4];
  std::string_view text;
  // The text is read after the four numbers, so a line with a missing number is refused before its
  // text.
  if (!ReadNumbers(fields, v) || !fields.NextText(text)) return std::nullopt;
  LogText line{LogInt16(v[0]), LogCoordinate(v[1]), LogCoordinate(v[2]),
               static_cast<Color>(LogColour(v[3])), std::string(text), std::nullopt};
  // The label index is optional: a text line written without it still parses.
  if (const std::optional<double> index = OptionalNumber(fields)) line.LabelIndex = LogInt16(*index);
  return line;
}

}  // namespace

std::string FormatLogLine(const LogPress& line) {
  return Close("D," + Fields({double(line.Tool), double(line.Button), double(line.Keys), line.X,
                              line.Y}),
               line.Value);
}

std::string FormatLogLine(const LogMove& line) {
  return Close("M," + Fields({double(line.Button), double(line.Keys), line.X, line.Y}),
               std::nullopt);
}

std::string FormatLogLine(const LogRelease& line) {
  return Close("U," + Fields({double(line.Tool), double(line.Button), double(line.Keys), line.X,
                              line.Y}),
               line.Value);
}

std::string FormatLogLine(const LogPalettePress& line) {
  return Close("C," + Fields({double(line.Index), double(line.Button), double(line.Keys), line.X,
                              line.Y, double(line.Colour)}),
               std::nullopt);
}

std::string FormatLogLine(const LogFillStylePress& line) {
  return Close("S," + Fields({double(line.Index), double(line.Button), double(line.Keys), line.X,
                              line.Y}),
               std::nullopt);
}

std::string FormatLogLine(const LogGroup&) { return "G,1;"; }

std::string FormatLogLine(const LogDoubleClick&) { return "B,1;"; }

std::string FormatLogLine(const LogText& line) {
  // Built with LogField and never stripped, so the blanks of the fields and the text stay as
  // typed.
  std::string s = "T," + LogField(line.Size) + "*" + LogField(line.X) + "*" + LogField(line.Y) +
                  "*" + LogField(static_cast<double>(line.Colour)) + "*" + line.Text + "*";
  // Written only when there is a label index, matching the optional read in ParseText.
  if (line.LabelIndex) s += LogField(*line.LabelIndex) + "*";
  return s + ";";
}

std::string FormatLogLine(const LogLine& line) {
  // std::visit picks the overload for whichever record the variant holds.
  return std::visit([](const auto& l) { return FormatLogLine(l); }, line);
}

std::optional<LogLine> ParseLogLine(std::string_view line) {
  if (line.empty()) return std::nullopt;
  const char letter = line[0];
  // The second character is skipped unread; a line of one or two characters gets no fields, so "G"
  // still parses while "D" fails for its missing fields.
  const std::string_view rest = line.size() > 2 ? line.substr(2) : std::string_view();
  LogFields fields(rest, letter == 'T' ? kTextSeparator : kPointerSeparators);
  switch (letter) {
    case 'D':
      return ParsePress(fields);
    case 'M':
      return ParseMove(fields);
    case 'U':
      return ParseRelease(fields);
    case 'C':
      return ParsePalettePress(fields);
    case 'S':
      return ParseFillStylePress(fields);
    case 'G':
      // The group and double-click lines read no fields, so anything after their letter is
      // ignored.
      return LogGroup{};
    case 'B':
      return LogDoubleClick{};
    case 'T':
      return ParseText(fields);
    default:
      return std::nullopt;
  }
}

}  // namespace vz
