// The four one-row pop-up lists whose visible row is a tool's parameter:
// sides of a regular polygon, text size, rotation angle, cut mode.
#pragma once

#include <string>
#include <vector>

#include "texts/text_tables.h"

namespace vz {

struct ParameterList {
  std::vector<std::string> Rows;
  int TopIndex = 0;  // the row scrolled into view is the chosen value
  bool Visible = false;
};

struct ParameterLists {
  ParameterList Sides;   // List1, regular polygon
  ParameterList Sizes;   // List2, text
  ParameterList Angles;  // List3, rotation
  ParameterList Cuts;    // List4, scissors
};

inline constexpr int kSidesRowOfThree = 33;
inline constexpr int kSizesRowOf14 = 13;
inline constexpr int kAnglesRowOf90 = 4;
inline constexpr int kCutsRowFreeCut = 35;
inline constexpr int kAngleRows = 13;
inline constexpr int kCutRows = 36;

// Fills the rows in the given script (start-up and every script switch); the
// top indices are kept, clamped into the new rows.
void FillParameterLists(ParameterLists& lists, Script script);

void HideParameterLists(ParameterLists& lists);

// Shows the list scrolled to `row`.
void ShowParameterList(ParameterList& list, int row);

// Sets the scrolled row as the user does with the list's arrows; out-of-range
// rows are clamped.
void ScrollParameterList(ParameterList& list, int row);

int RegularPolygonSides(const ParameterLists& lists);  // 3..36
int TextFontSize(const ParameterLists& lists);         // 40 down to 8
double RotationAngleDegrees(const ParameterLists& lists);
// 2..36 equal parts, or 0 for a free cut.
int CutParts(const ParameterLists& lists);
// The same readings for a given row of List3 and List4, clamped into them.
double RotationAngleOfRow(int row);
int CutPartsOfRow(int row);

}  // namespace vz
