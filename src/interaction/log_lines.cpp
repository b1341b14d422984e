// Formatting of the recorded pointer lines.
#include "interaction/log_lines.h"

#include <cmath>
#include <cstdio>

namespace vz {

std::string LogNumber(double value) {
  // NaN and both infinities are written as "0".
  if (!std::isfinite(value)) return "0";
  // Whole values below 2^31 in magnitude are written as plain integers: 3.0 gives "3" and -12.0
  // gives "-12". Larger whole values go through %G.
  if (value == std::floor(value) && std::fabs(value) < 2147483648.0)
    return std::to_string(static_cast<long long>(value));
  char buffer[32];
  // %.7G keeps at most 7 significant digits and drops trailing zeros. Very large or very small
  // values switch to exponent form with a capital E.
  std::snprintf(buffer, sizeof buffer, "%.7G", value);
  std::string s = buffer;
  // The leading zero is dropped: "0.5" becomes ".5" and "-0.25" becomes "-.25".
  if (s.rfind("0.", 0) == 0)
    s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0)
    s.erase(1, 1);
  return s;
}

std::string LogField(double value) {
  // NaN takes the blank as well, and its text is "0".
  return (value >= 0 || std::isnan(value) ? " " : "") + LogNumber(value);
}

std::string StripLogLine(const std::string& line) {
  std::string out;
  out.reserve(line.size());
  for (unsigned char c : line)
    if (c > 32) out.push_back(static_cast<char>(c));
  return out;
}

namespace {
std::string Fields(std::initializer_list<double> values) {
  std::string s;
  // Every field is followed by a comma; for example, press 1,0,0 at (3,4) gives "D,1,0,0,3,4,"
  // before the ";".
  for (double v : values) s += LogNumber(v) + ",";
  return s;
}
std::string Close(std::string line, const std::string& extra) {
  if (!extra.empty()) line += extra + ",";
  // The extra fields are stripped together with the rest of the line, so any blanks in them are
  // lost.
  return StripLogLine(line + ";");
}
}  // namespace

std::string PressLine(int tool, int button, int shift, double x, double y,
                      const std::string& extra) {
  return Close("D," + Fields({double(tool), double(button), double(shift), x, y}), extra);
}

std::string MoveLine(int button, int shift, double x, double y) {
  return Close("M," + Fields({double(button), double(shift), x, y}), "");
}

std::string ReleaseLine(int tool, int button, int shift, double x, double y,
                        const std::string& extra) {
  return Close("U," + Fields({double(tool), double(button), double(shift), x, y}), extra);
}

std::string TextLine(int size, double x, double y, std::int64_t colour, const std::string& text,
                     int index) {
  // This line does not pass through StripLogLine, which is what keeps the blanks inside the text.
  return "T," + LogField(size) + "*" + LogField(x) + "*" + LogField(y) + "*" +
         LogField(static_cast<double>(colour)) + "*" + text + "*" + LogField(index) + "*;";
}

}  // namespace vz
