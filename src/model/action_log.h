// The lines of the action log, one record per letter, and the one place that
// writes and reads them. The canvas writes them while recording, the player
// reads them back; a stored log never changes meaning, so a new kind of line
// takes a new letter and an old letter keeps its fields.
//
// Every line ends in ";". Its fields follow the letter and a comma, each
// field ended by its separator: "," in the pointer and palette lines (the
// player also takes "*"), "*" in the text line, whose text may hold commas.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "model/color.h"

namespace vz {

// "D,45,1,0,0,0,6,;": a press on the canvas with the tool it used, its
// button and Shift/Ctrl bits as the pointer gave them, the point after the
// grid snap, and the list value the tools that read one record.
struct LogPress {
  std::int16_t Tool = 0;
  int Button = 0;
  int Keys = 0;
  float X = 0;
  float Y = 0;
  std::optional<double> Value;
  bool operator==(const LogPress&) const = default;
};

// "M,1,0,-1.125,1.5,;": a move while a drag goes on.
struct LogMove {
  int Button = 0;
  int Keys = 0;
  float X = 0;
  float Y = 0;
  bool operator==(const LogMove&) const = default;
};

// "U,45,1,0,2,0,6,;": a release; only the regular polygon records a value,
// which the player does not read.
struct LogRelease {
  std::int16_t Tool = 0;
  int Button = 0;
  int Keys = 0;
  float X = 0;
  float Y = 0;
  std::optional<double> Value;
  bool operator==(const LogRelease&) const = default;
};

// "C,0,1,0,10,20,65280,;": a press on the colour palette (Index 0) or the
// current-colour swatch (1) at a point of that picture, and the colour
// current after it.
struct LogPalettePress {
  std::int16_t Index = 0;
  int Button = 0;
  int Keys = 0;
  float X = 0;
  float Y = 0;
  Color Colour = 0;
  bool operator==(const LogPalettePress&) const = default;
};

// "S,3,1,0,2.5,4,;": a press on fill-style swatch Index.
struct LogFillStylePress {
  std::int16_t Index = 0;
  int Button = 0;
  int Keys = 0;
  float X = 0;
  float Y = 0;
  bool operator==(const LogFillStylePress&) const = default;
};

// "G,1;": the temporary group made a group.
struct LogGroup {
  bool operator==(const LogGroup&) const = default;
};

// "B,1;": a double click on the canvas.
struct LogDoubleClick {
  bool operator==(const LogDoubleClick&) const = default;
};

// "T, 14* 1* 2* 255*Hi* 0*;": a text committed, with its size, the box's
// left and top, the colour and the label it edited (0 for a new one). Its
// blanks are kept, and the text goes in as typed (the text box types "*"
// and ";" full-width).
struct LogText {
  std::int16_t Size = 0;
  float X = 0;
  float Y = 0;
  Color Colour = 0;
  std::string Text;
  std::optional<std::int16_t> LabelIndex;
  bool operator==(const LogText&) const = default;
};

using LogLine = std::variant<LogPress, LogMove, LogRelease, LogPalettePress, LogFillStylePress,
                             LogGroup, LogDoubleClick, LogText>;

// The line with its ";", as the recording appends it.
std::string FormatLogLine(const LogPress& line);
std::string FormatLogLine(const LogMove& line);
std::string FormatLogLine(const LogRelease& line);
std::string FormatLogLine(const LogPalettePress& line);
std::string FormatLogLine(const LogFillStylePress& line);
std::string FormatLogLine(const LogGroup& line);
std::string FormatLogLine(const LogDoubleClick& line);
std::string FormatLogLine(const LogText& line);
std::string FormatLogLine(const LogLine& line);

// One line as the log is split into them, without its ";". The letter is the
// first character and the fields start at the third, whatever the second;
// numbers are read leniently, integers saturate at 16 bits, coordinates stay
// finite. Nothing for an unknown letter or a line short of its fields; the
// optional value and label index only when their field is complete.
std::optional<LogLine> ParseLogLine(std::string_view line);

}  // namespace vz
