/*
 * Turns the measurement table into CSV text, one line per row numbered from 1. Each line holds the
 * row's kind by name and its text, both quoted when needed.
 */
#include "app/measure_table_csv.h"

#include <algorithm>

namespace vz::app {
namespace {

std::string Field(const std::string& text) {
  // Text without a comma, quote or line break is written as it is; otherwise it is wrapped in
  // quotes with each inner quote doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

std::string MeasureKindName(int kind) {
  switch (kind) {
    case kMeasureSegment:
      return "length";
    case kMeasurePerimeter:
      return "perimeter";
    case kMeasureAngle:
      return "angle";
    case kMeasureArea:
      return "area";
    case kMeasureCurve:
      return "curve length";
    case kMeasureDiameter:
      return "diameter";
    case kMeasurePiecesArea:
      return "pieces area";
    case kMeasureAngleSum:
      return "angle sum";
    case kMeasureShare:
      return "share";
    default:
      // Unknown kinds give an empty name, which leaves the kind column blank.
      return "";
  }
}

std::string MeasureTableCsv(const MeasureTable& table) {
  std::string csv = "row,kind,text\n";
  // RowCount is clamped, so a negative count writes only the header and a larger one stops at
  // kMeasureRows.
  const int rows = std::clamp<int>(table.RowCount, 0, kMeasureRows);
  for (int row = 1; row <= rows; ++row) {
    csv += std::to_string(row) + ',' + Field(MeasureKindName(table.RowKind[row])) + ',' +
           Field(table.RowText[row]) + '\n';
  }
  return csv;
}

}  // namespace vz::app
