// Row bookkeeping of the measurement table and the text of each row.
#include "geometry/measure_table.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "geometry/coordinate.h"
#include "geometry/float_text.h"
#include "geometry/lesson_measures.h"
#include "geometry/shape_metrics.h"

namespace vz {
namespace {

// Numbers of the UI strings that row texts are built from, looked up through MeasureTexts::UiText.
enum RowWord : int {
  kWordSegment = 15,
  kWordLengthIs = 16,
  kWordCircle = 17,
  kWordPerimeterIs = 18,
  kWordFigure = 19,
  kWordAngle = 20,
  kWordSizeIs = 21,
  kWordDegree = 22,
  kWordAreaIs = 23,
  kWordCurve = 24,
  kWordDiameterIs = 46,
  kWordPiecesArea = 85,
  kWordGonAngleSum = 86,
  kWordPartOfWhole = 87,
};

// Element 0 of every row array is unused.
bool ValidRow(int row) { return row >= 1 && row <= kMeasureRows; }

// Counts the digits after the dot: "#0.000" gives 3, "#0.0" gives 1, and a pattern without a dot
// gives 0.
int Decimals(const std::string& precision) {
  const auto dot = precision.find('.');
  return dot == std::string::npos ? 0 : static_cast<int>(precision.size() - dot - 1);
}

// Adds one unit in the last place of a string of decimal digits.
void IncrementDigits(std::string& digits) {
  // Works from the last digit: each 9 becomes 0 and carries. "0999" becomes "1000", and an
  // all-nines string such as "99" gains a leading 1 to become "100".
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

std::string AllNames(const Shape& shape) {
  std::string names;
  // The visible names of points 1..VertexCount are joined with no separator.
  for (int i = 1; i <= shape.VertexCount; ++i) names += NameText(shape.Vertices[i]);
  return names;
}

// Polygons, regular polygons, circles and sectors close back to point 1, and
// so do their mirror images and rotation copies: a corner that a figure
// shares with its rotation copy measures the same whichever of them is hit.
bool ClosedOutline(int kind) {
  // kind % 10 strips an added multiple of ten, so a mirror image (kind + 10) counts as closed
  // exactly when its base kind does. Negative kinds never do.
  const int base = kind % 10;
  return kind >= 0 && (base == kPolygon || base == kRegular || base == kSector);
}

enum class Outcome { Done, Failed, NeedsVertex };

const Shape* RowShape(const Drawing& drawing, int index) {
  // Checked against both ShapeCount and the stored records, so a count larger than the storage
  // cannot index past it.
  if (index < 1 || index > drawing.ShapeCount || index >= static_cast<int>(drawing.Shapes.size()))
    return nullptr;
  return &drawing.Shapes[index];
}

// The shapes a row adds up: the group's members, else the one shape at the
// row's position; nothing when one of them is gone.
std::optional<std::vector<const Shape*>> RowPieces(const Drawing& drawing, const MeasureHit& hit) {
  std::vector<const Shape*> pieces;
  if (hit.Members.empty()) {
    // Members are used only when AreaOfPieces accepts them; label members are skipped.
    if (const Shape* shape = RowShape(drawing, hit.ShapeIndex)) pieces.push_back(shape);
  } else if (AreaOfPieces(drawing, hit.Members)) {
    for (const std::int16_t member : hit.Members)
      if (!IsLabelMember(member)) pieces.push_back(ShapeAtIndex(drawing, FindShape(drawing, member)));
  }
  // Returns nothing when no piece was collected, so callers never total an empty set.
  if (pieces.empty()) return std::nullopt;
  return pieces;
}

template <typename AreaOf>
double TotalArea(const std::vector<const Shape*>& pieces, AreaOf area) {
  double total = 0;
  for (const Shape* piece : pieces) total += area(*piece);
  return total;
}

Outcome DescribeLesson(const Drawing& drawing, const MeasureTable& table, int kind,
                       const MeasureHit& hit, const std::function<std::string(int)>& word,
                       std::string& text) {
  const auto value = [&](double v) { return FormatMeasure(v, table.Precision); };
  switch (kind) {
    case kMeasurePiecesArea: {
      const auto pieces = RowPieces(drawing, hit);
      if (!pieces) return Outcome::Failed;
      const double area = TotalArea(*pieces, [](const Shape& s) { return double(Area(s)); });
      // The piece count comes first, then the row word and the summed area.
      text = std::to_string(pieces->size()) + word(kWordPiecesArea) + value(area);
      return Outcome::Done;
    }
    case kMeasureAngleSum: {
      const Shape* shape = RowShape(drawing, hit.ShapeIndex);
      if (shape == nullptr) return Outcome::Failed;
      const std::optional<AngleSum> sum = InteriorAngleSum(*shape);
      // A shape with no interior angle sum keeps the row and lets the caller ask for a corner.
      if (!sum) return Outcome::NeedsVertex;
      text = std::to_string(sum->Corners) + word(kWordGonAngleSum) + value(sum->Degrees) +
             word(kWordDegree);
      return Outcome::Done;
    }
    case kMeasureShare: {
      const auto whole = RowPieces(drawing, hit);
      const Shape* part = RowShape(drawing, hit.PartIndex);
      if (!whole || part == nullptr) return Outcome::Failed;
      // The part is measured against the whole's pieces; ShareText can still decline, which drops
      // the row.
      const std::optional<std::string> share =
          ShareText(MeasureShare(*part, *whole), table.Precision);
      if (!share) return Outcome::Failed;
      text = word(kWordPartOfWhole) + *share;
      return Outcome::Done;
    }
    default:
      return Outcome::Failed;
  }
}

Outcome Describe(const Drawing& drawing, const MeasureTexts& texts, const MeasureTable& table,
                 int kind, const MeasureHit& hit, std::string& text) {
  // Without a UiText binding every word is empty, so a row still gets its numbers.
  const std::function<std::string(int)> word = [&](int number) {
    return texts.UiText ? texts.UiText(number) : std::string();
  };
  // Kinds 7 to 9 take their own paths and do their own index checks.
  if (kind >= kMeasurePiecesArea) return DescribeLesson(drawing, table, kind, hit, word, text);
  if (hit.ShapeIndex < 1 || hit.ShapeIndex > drawing.ShapeCount ||
      hit.ShapeIndex >= static_cast<int>(drawing.Shapes.size()))
    return Outcome::Failed;
  const Shape& s = drawing.Shapes[hit.ShapeIndex];
  const int n = s.VertexCount;
  // point(i) indexes Vertices unchecked up to n, so the count must fit the storage.
  if (n < 0 || n >= static_cast<int>(s.Vertices.size())) return Outcome::Failed;
  const auto value = [&](double v) { return FormatMeasure(v, table.Precision); };
  const auto point = [&](int i) -> const Vertex& { return s.Vertices[i]; };

  switch (kind) {
    case kMeasureSegment: {
      const int e = hit.EdgeIndex;
      if (e < 1 || e > n) return Outcome::Failed;
      // Edge e joins point e to point e + 1; in a triangle, edge 3 joins point 3 back to point 1.
      const Vertex& next = point(e == n ? 1 : e + 1);
      text = word(kWordSegment) + StripBlanks(NameText(point(e)) + NameText(next)) +
             word(kWordLengthIs) + value(Distance(point(e), next));
      return Outcome::Done;
    }
    case kMeasurePerimeter:
    case kMeasureArea: {
      const bool circle = IsCircle(s);
      const bool perimeter = kind == kMeasurePerimeter;
      text = word(circle ? kWordCircle : kWordFigure) + StripBlanks(AllNames(s)) +
             word(perimeter ? kWordPerimeterIs : kWordAreaIs) +
             value(perimeter ? Perimeter(s) : Area(s));
      return Outcome::Done;
    }
    case kMeasureAngle: {
      const int t = hit.VertexIndex;
      if (t < 1 || t > n) return Outcome::Failed;
      int before = t - 1;
      int after = t + 1;
      // Checked before wrapping: on an open figure the two end points have no second arm.
      if (!HasAngleAt(s, t)) return Outcome::NeedsVertex;
      if (ClosedOutline(s.Kind)) {
        if (t == 1) before = n;
        if (t == n) after = 1;
        // With a single point, both arms would be the corner itself.
        if (n < 2) return Outcome::Failed;
      }
      double a = AngleOf2Vec(VectorOf(point(t), point(before)), VectorOf(point(t), point(after))) *
                 180 / kPi;
      // The angle between the arms is folded into 0..180 degrees, so a computed 270 is reported as
      // 90.
      if (a > 180) a = 360 - a;
      text = word(kWordAngle) + StripBlanks(NameText(point(t))) + word(kWordSizeIs) +
             value(static_cast<float>(std::fabs(a))) + word(kWordDegree);
      return Outcome::Done;
    }
    case kMeasureCurve:
      // Only polylines get a curve text; other kinds get an empty text yet count as measured, so
      // the row stays.
      text = s.Kind == kPolyline ? word(kWordCurve) + StripBlanks(AllNames(s)) +
                                       word(kWordLengthIs) + value(CurveLength(s))
                                 : std::string();
      return Outcome::Done;
    case kMeasureDiameter:
      text =
          word(kWordCircle) + StripBlanks(AllNames(s)) + word(kWordDiameterIs) + value(Diameter(s));
      return Outcome::Done;
    default:
      return Outcome::Failed;
  }
}

// `live` during the refresh after a pointer move: a figure that changed
// under an angle row drops the row quietly instead of asking for a corner at
// every move.
MeasureOutcome Measure(MeasureTable& table, const Drawing& drawing, const MeasureTexts& texts,
                       int kind, const MeasureHit& hit, int row, bool live) {
  // An out-of-range row number leaves the table untouched.
  if (!ValidRow(row)) return MeasureOutcome::kGone;
  std::string text;
  switch (Describe(drawing, texts, table, kind, hit, text)) {
    case Outcome::Done:
      table.RowText[row] = text;
      return MeasureOutcome::kMeasured;
    case Outcome::NeedsVertex:
      // During a live refresh, the corner prompt is skipped and the row is removed like a failure.
      if (!live) return MeasureOutcome::kNeedsCorner;
      break;
    case Outcome::Failed:
      break;
  }
  // Removing shifts the rows below up by one, so the slot now holds the next row.
  RemoveRow(table, row);
  return MeasureOutcome::kGone;
}

}  // namespace

bool HasAngleAt(const Shape& shape, int t) {
  const int n = shape.VertexCount;
  if (t < 1 || t > n) return false;
  // On an open figure only interior points qualify: in a four-point polyline, points 2 and 3.
  return ClosedOutline(shape.Kind) || (t > 1 && t < n);
}

int AddRow(MeasureTable& table, int kind, const MeasureHit& hit) {
  // With all ten rows in use, row 1, the oldest, is dropped, and the new row becomes row 10.
  if (table.RowCount >= kMeasureRows) RemoveRow(table, 1);
  if (table.RowCount < 0) table.RowCount = 0;
  // The new row's number is the incremented count.
  const int row = ++table.RowCount;
  table.RowKind[row] = static_cast<std::int16_t>(kind);
  table.RowHit[row] = hit;
  return row;
}

void RemoveRow(MeasureTable& table, int row) {
  if (!ValidRow(row)) return;
  // An unused slot is only cleared; the count and the other rows stay.
  if (table.RowKind[row] == kMeasureNone) {
    table.RowText[row].clear();
    return;
  }
  for (int j = row; j < kMeasureRows; ++j) {
    table.RowKind[j] = table.RowKind[j + 1];
    table.RowHit[j] = table.RowHit[j + 1];
    // Text is carried up only with a row in use, so the emptied tail never keeps stale text.
    table.RowText[j] = table.RowKind[j] != kMeasureNone ? table.RowText[j + 1] : std::string();
  }
  if (table.RowCount > 0) --table.RowCount;
  table.RowKind[kMeasureRows] = kMeasureNone;
  table.RowHit[kMeasureRows] = MeasureHit{};
  table.RowText[kMeasureRows].clear();
}

void ClearTable(MeasureTable& table) {
  table.RowCount = 0;
  table.RowKind.fill(kMeasureNone);
  table.RowHit.fill(MeasureHit{});
  for (auto& text : table.RowText) text.clear();
}

MeasureResult MeasureRow(MeasureTable& table, const Drawing& drawing, const MeasureTexts& texts,
                         int kind, const MeasureHit& hit, int row) {
  // Not live: an angle at an open end returns kNeedsCorner and keeps the row.
  return {Measure(table, drawing, texts, kind, hit, row, false)};
}

void RefreshRows(MeasureTable& table, const Drawing& drawing, const MeasureTexts& texts) {
  for (int row = 1; row <= kMeasureRows; ++row) {
    // A dropped row pulls the next one up into this place; measure that one too.
    while (table.RowKind[row] != kMeasureNone &&
           Measure(table, drawing, texts, table.RowKind[row], table.RowHit[row], row, true) !=
               MeasureOutcome::kMeasured) {
    }
  }
}

std::string FormatMeasure(double value, const std::string& precision) {
  const int decimals = Decimals(precision);
  // Rounding works on the float's shortest decimal text, not on the double. If that text is "9.96"
  // at "#0.0", the fraction "96" rounds up through the digits "99" to "100", giving "10.0".
  std::string text = ShortestFixedText(static_cast<float>(value));
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.erase(0, 1);
  const auto dot = text.find('.');
  std::string whole = text.substr(0, dot);
  std::string fraction = dot == std::string::npos ? std::string() : text.substr(dot + 1);
  // A text such as ".5" has no digits before the dot.
  if (whole.empty()) whole = "0";
  if (static_cast<int>(fraction.size()) > decimals) {
    const bool up = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (up) {
      std::string digits = whole + fraction;
      IncrementDigits(digits);
      // The carry may lengthen the digits, so the split counts decimals from the right.
      whole = digits.substr(0, digits.size() - decimals);
      fraction = digits.substr(digits.size() - decimals);
    }
  }
  fraction.resize(decimals, '0');
  std::string result = whole + (decimals > 0 ? "." + fraction : std::string());
  // A negative value that rounds to all zeros, such as -0.04 at "#0.0", loses its sign and gives
  // "0.0".
  if (negative && result.find_first_not_of("0.") != std::string::npos) result = "-" + result;
  return result;
}

// A name without a comma is returned whole.
std::string NameText(const Vertex& vertex) { return vertex.Name.substr(0, vertex.Name.find(',')); }

std::string StripBlanks(const std::string& text) {
  std::string kept;
  for (char c : text)
    if (static_cast<unsigned char>(c) > 32) kept += c;
  return kept;
}

}  // namespace vz
