// The measurement table as comma-separated text: a header row, then one row
// a line as the table's labels show them, so a recorded lesson becomes a
// table of measured values that a spreadsheet opens.
#pragma once

#include <string>

#include "geometry/measure_table.h"

namespace vz::app {

// The name of a row's kind in the table's "kind" column.
std::string MeasureKindName(int kind);

// UTF-8 text with "\n" line ends; fields with a comma, a quote or a line
// break are quoted.
std::string MeasureTableCsv(const MeasureTable& table);

}  // namespace vz::app
