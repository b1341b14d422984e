// The lines the canvas events append to the action log while recording.
#pragma once

#include <cstdint>
#include <string>

namespace vz {

// A number as the log writes it: integers in decimal, other values in the
// shortest form of at most 7 significant digits without a leading zero
// (.5, -.25).
std::string LogNumber(double value);

// A number in a field of its own: a blank in the sign place of a
// non-negative number, as the text line keeps it.
std::string LogField(double value);

// Removes every character of code 32 or below, as every recorded line does.
std::string StripLogLine(const std::string& line);

// "D,", "M,", "U," lines; `extra` fields are appended before ",;" when given.
std::string PressLine(int tool, int button, int shift, double x, double y,
                      const std::string& extra);
std::string MoveLine(int button, int shift, double x, double y);
std::string ReleaseLine(int tool, int button, int shift, double x, double y,
                        const std::string& extra);

// "T," line of a text commit. Fields end in "*" because the text may hold
// commas, and its blanks are kept; the text itself goes in unescaped.
std::string TextLine(int size, double x, double y, std::int64_t colour, const std::string& text,
                     int index);

}  // namespace vz
