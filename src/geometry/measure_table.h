// The live measurement table: up to ten rows, each remembering what the
// press hit so that it can be measured again after every pointer move.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/measure_texts.h"
#include "model/drawing.h"

namespace vz {

inline constexpr int kMeasureRows = 10;

enum MeasureKind : std::int16_t {
  kMeasureNone = 0,
  kMeasureSegment = 1,
  kMeasurePerimeter = 2,
  kMeasureAngle = 3,
  kMeasureArea = 4,
  kMeasureCurve = 5,
  kMeasureDiameter = 6,
  kMeasurePiecesArea = 7,
  kMeasureAngleSum = 8,
  kMeasureShare = 9,
};

// The part of a pointer hit that a row keeps: positions, not ids, so a row
// measures whatever figure stands at that position later. A row on the
// temporary group keeps its member shapes' ids instead, as the group itself
// ends with the next click elsewhere.
struct MeasureHit {
  std::int16_t VertexIndex = 0;
  std::int16_t EdgeIndex = 0;
  std::int16_t ShapeIndex = 0;
  // Pieces together and the whole of a share: the group's members (shape
  // ids, label members ignored); empty for a single shape at ShapeIndex.
  std::vector<std::int16_t> Members;
  std::int16_t PartIndex = 0;  // the share's part
  bool operator==(const MeasureHit&) const = default;
};

inline const std::string kCoarsePrecision = "#0.0";
inline const std::string kFinePrecision = "#0.000";

// Rows 1..RowCount are in use, oldest first; element 0 is unused.
struct MeasureTable {
  std::int16_t RowCount = 0;
  std::array<std::int16_t, kMeasureRows + 1> RowKind{};
  std::array<MeasureHit, kMeasureRows + 1> RowHit{};
  std::array<std::string, kMeasureRows + 1> RowText;
  std::string Precision = kCoarsePrecision;
};

// Makes a row for a new measurement and answers its number; a full table
// drops its oldest row first.
int AddRow(MeasureTable& table, int kind, const MeasureHit& hit);

// Removes row i; the rows below move up.
void RemoveRow(MeasureTable& table, int row);

// Empties every row; the precision stays.
void ClearTable(MeasureTable& table);

// What measuring a row came to.
enum class MeasureOutcome : std::uint8_t {
  kMeasured,     // the row holds its text
  kGone,         // the figure does not fit the row's kind: the row was removed
  kNeedsCorner,  // an angle at an open figure's end, or the angle sum of no
                 // simple polygon: the row stays for the caller, who asks for
                 // a corner and drops it
};

// True when measured, so a caller may test it as the answer it was.
struct MeasureResult {
  MeasureOutcome Outcome = MeasureOutcome::kGone;
  explicit operator bool() const { return Outcome == MeasureOutcome::kMeasured; }
};

// Computes the text of `row` from the figure the hit names.
MeasureResult MeasureRow(MeasureTable& table, const Drawing& drawing, const MeasureTexts& texts, int kind,
                const MeasureHit& hit, int row);

// Whether point t of the shape is a corner with two arms: any point of a
// closed outline (polygons, regular polygons, circles, sectors and their
// mirror images and rotation copies), else a point other than the ends.
bool HasAngleAt(const Shape& shape, int t);

// Measures every row again; called after each pointer move. A row whose
// figure no longer fits is dropped without a message.
void RefreshRows(MeasureTable& table, const Drawing& drawing, const MeasureTexts& texts);

// A value in the table's number pattern ("#0.0" or "#0.000"), rounded half
// away from zero on the value's shortest decimal form.
std::string FormatMeasure(double value, const std::string& precision);

// The visible name of a point: its Name up to the first comma (the rest are
// stored label offsets).
std::string NameText(const Vertex& vertex);

// The text without blanks and control characters (codes 0 to 32).
std::string StripBlanks(const std::string& text);

}  // namespace vz
