// Rows and readings of the tools' pop-up parameter lists.
#include "interaction/parameter_lists.h"

#include <algorithm>

#include "interaction/list_rows.h"

namespace vz {

namespace {

// Side rows read 36 down to 3 (row 33 gives 3); size rows read 40 down to 8 in steps of 2.
constexpr int kSidesRows = 34;
constexpr int kSizesRows = 17;

// The rows of List3 past the plain angles turn by a fraction of a full turn.
constexpr double kFractionAngles[] = {72, 51.42857, 40, 36, 22.5};
constexpr int kPlainAngles[] = {270, 180, 135, 120, 90, 60, 45, 30};
constexpr const char* kFractionTexts[] = {"1/5周", "1/7周", "1/9周", "1/10周", "1/16周"};

int ClampRow(const ParameterList& list, int row, int rowCount) {
  // The last row comes from the larger of rowCount and the stored row count. An empty list clamps
  // every row to 0.
  const int last = std::max(0, std::max<int>(rowCount, list.Rows.size()) - 1);
  return std::clamp(row, 0, last);
}

}  // namespace

void FillParameterLists(ParameterLists& lists, Script script) {
  lists.Sides.Rows.clear();
  // Row i reads 36 − i, with a leading blank, as do the size rows.
  for (int i = 0; i < kSidesRows; ++i) lists.Sides.Rows.push_back(" " + std::to_string(36 - i));
  lists.Sizes.Rows.clear();
  for (int i = 0; i < kSizesRows; ++i) lists.Sizes.Rows.push_back(" " + std::to_string(40 - 2 * i));
  lists.Angles.Rows = AngleListRows();
  // "等分" and "自由剪" read the same in both scripts.
  (void)script;
  lists.Cuts.Rows = DivisionListRows();
  // Chosen rows survive a refill, clamped into the new rows.
  for (ParameterList* l : {&lists.Sides, &lists.Sizes, &lists.Angles, &lists.Cuts})
    l->TopIndex = ClampRow(*l, l->TopIndex, int(l->Rows.size()));
}

std::vector<std::string> AngleListRows() {
  std::vector<std::string> rows;
  // The 8 plain rows and 5 fraction rows make the 13 of kAngleRows.
  for (const int degrees : kPlainAngles) rows.push_back(" " + std::to_string(degrees) + "度");
  for (const char* part : kFractionTexts) rows.push_back(part);
  return rows;
}

std::vector<std::string> DivisionListRows() {
  std::vector<std::string> rows;
  // Rows 0..34 read 36 down to 2 parts; the free cut is row 35.
  for (int i = 0; i < kCutRows - 1; ++i) rows.push_back(" " + std::to_string(36 - i) + "等分");
  rows.push_back("自由剪");
  return rows;
}

void HideParameterLists(ParameterLists& lists) {
  lists.Sides.Visible = lists.Sizes.Visible = lists.Angles.Visible = lists.Cuts.Visible = false;
}

void ShowParameterList(ParameterList& list, int row) {
  list.Visible = true;
  // No clamp here; the readings clamp the row themselves.
  list.TopIndex = row;
}

void ScrollParameterList(ParameterList& list, int row) {
  list.TopIndex = ClampRow(list, row, int(list.Rows.size()));
}

int RegularPolygonSides(const ParameterLists& lists) {
  // Clamping keeps the answer in 3..36: a top index of 40 reads 3 sides.
  return 36 - std::clamp(lists.Sides.TopIndex, 0, kSidesRows - 1);
}

int TextFontSize(const ParameterLists& lists) {
  return 40 - 2 * std::clamp(lists.Sizes.TopIndex, 0, kSizesRows - 1);
}

double RotationAngleDegrees(const ParameterLists& lists) {
  return RotationAngleOfRow(lists.Angles.TopIndex);
}

int CutParts(const ParameterLists& lists) { return CutPartsOfRow(lists.Cuts.TopIndex); }

double RotationAngleOfRow(int row) {
  row = std::clamp(row, 0, kAngleRows - 1);
  // Rows 0..7 are plain angles and rows 8..12 fractions: row 4 gives 90 and row 9 gives 51.42857.
  if (row < 8) return kPlainAngles[row];
  return kFractionAngles[row - 8];
}

int CutPartsOfRow(int row) {
  row = std::clamp(row, 0, kCutRows - 1);
  // The last row gives 0 for a free cut; row 34 gives 2 parts.
  return row == kCutRows - 1 ? 0 : 36 - row;
}

}  // namespace vz
