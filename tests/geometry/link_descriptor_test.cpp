// The link texts of header vertices: how numbers are written and read back,
// and what a damaged text yields.
#include "geometry/link_descriptor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vz {
namespace {

Shape WithHeaderName(const std::string& name) {
  Shape shape = BlankShape();
  shape.Vertices.assign(1, Vertex{});
  shape.Vertices[0].Name = name;
  return shape;
}

TEST(LinkNumber, BlankBeforeNonNegativeAndShortestForm) {
  const std::pair<double, const char*> cases[] = {
      {5, " 5"},       {-1, "-1"},  {0, " 0"},      {51.42857f, " 51.42857"},
      {22.5, " 22.5"}, {72, " 72"}, {-0.5, "-0.5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(LinkNumber(value), text) << value;
}

TEST(LinkText, InPartsAndOutPartAsWritten) {
  EXPECT_EQ(MirrorInPart(5, 3, 2), "in-symmetl, 5, 3, 2,");
  EXPECT_EQ(RotationInPart(5, 3, 4, 72), "in-rotps, 5, 3, 4, 72,");
  EXPECT_EQ(RotationInPart(9, -1, 0, 51.42857f), "in-rotps, 9,-1, 0, 51.42857,");

  Shape shape = WithHeaderName("in-symmetl, 5, 3, 2,");
  AddDependent(shape, 7);
  AddDependent(shape, 12);
  EXPECT_EQ(shape.Vertices[0].Name, "in-symmetl, 5, 3, 2,out- 7, 12,");

  Shape bare = BlankShape();  // no header vertex at all
  AddDependent(bare, 4);
  EXPECT_EQ(bare.Vertices.at(0).Name, "out- 4,");
}

TEST(LinkText, SplittingTheHeaderName) {
  struct Case {
    std::string Name, In, Out;
  };
  const Case cases[] = {
      {"", "", ""},
      {"in-symmetl, 5, 3, 2,out- 7,", "symmetl, 5, 3, 2,", " 7,"},
      {"  OUT- 7, 9,  ", "", " 7, 9,"},
      {"out- 7,", "", " 7,"},
      {"in-rotps, 5,-1, 0, 72,", "rotps, 5,-1, 0, 72,", ""},
      {"note", "", ""},
  };
  for (const Case& c : cases) {
    const Shape shape = WithHeaderName(c.Name);
    EXPECT_EQ(InDescriptor(shape), c.In) << c.Name;
    EXPECT_EQ(OutList(shape), c.Out) << c.Name;
  }
}

TEST(LinkText, LenientNumbersAndDamagedLists) {
  const std::pair<const char*, double> numbers[] = {
      {"  12abc", 12}, {"", 0}, {"abc", 0}, {"-1.5e2,", -150}, {"5e", 5}, {" .5", 0.5},
  };
  for (const auto& [text, value] : numbers) EXPECT_EQ(ReadLenientNumber(text), value) << text;

  const std::pair<const char*, std::vector<std::int16_t>> lists[] = {
      {" 7, 9,", {7, 9}},
      {" 7, 9", {7}},          // the unterminated last id is not read
      {" 7.5, 8.5,", {8, 8}},  // halves to even
      {" x, 3,", {0, 3}},
      {" 99999, 3,", {}},  // no id that large: reading stops
      {"", {}},
  };
  for (const auto& [text, ids] : lists) EXPECT_EQ(OutListIds(text), ids) << text;

  const InLink full = ParseInDescriptor("rotps, 5,-1, 0, 51.42857,");
  EXPECT_EQ(full.Kind, "rotps");
  ASSERT_EQ(full.Numbers.size(), 4u);
  EXPECT_DOUBLE_EQ(full.Numbers[3], 51.42857);
  // A last number without its comma is read to the end of the text.
  EXPECT_EQ(ParseInDescriptor("symmetl, 5, 3, 2").Numbers, (std::vector<double>{5, 3, 2}));
  EXPECT_EQ(ParseInDescriptor("symmetl,,").Numbers, (std::vector<double>{0}));
  EXPECT_TRUE(ParseInDescriptor("symmetl").Numbers.empty());
}

}  // namespace
}  // namespace vz
