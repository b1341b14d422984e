// Damaged pattern files: every truncation and random byte flips of good files
// must give an error or a drawing, never a crash or an allocation out of
// proportion to the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "model/pattern_file.h"
#include "sample_drawing.h"

namespace {

// The largest single allocation while `watching` is set.
bool watching = false;
std::size_t largestAllocation = 0;

}  // namespace

// GCC cannot see that these replace the global pair and warns about free().
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  if (watching) largestAllocation = std::max(largestAllocation, size);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace vz {
namespace {

// Reading must end in an error or in a drawing that writes back and reads
// back the same, with no allocation beyond a small multiple of the input.
void CheckRead(const std::string& bytes, const std::string& what) {
  largestAllocation = 0;
  watching = true;
  const Result<PatternBytes> read = DecodePattern(bytes);
  watching = false;
  ASSERT_LE(largestAllocation, 16 * bytes.size() + 4096) << what;
  if (!read.Ok()) {
    ASSERT_FALSE(read.Error().empty()) << what;
    return;
  }
  const Result<std::string> again = EncodePattern(read->Version, read->Record);
  ASSERT_TRUE(again.Ok()) << what << ": " << again.Error();
  // Compared as bytes: a flipped float may be a NaN, which never equals itself.
  const Result<PatternBytes> reread = DecodePattern(*again);
  ASSERT_TRUE(reread.Ok()) << what << ": " << reread.Error();
  const Result<std::string> third = EncodePattern(reread->Version, reread->Record);
  ASSERT_TRUE(third.Ok()) << what << ": " << third.Error();
  ASSERT_EQ(*third, *again) << what;
}

std::vector<std::string> GoodFiles() {
  std::vector<std::string> files;
  Drawing withLongLog = testing::SampleDrawing();
  withLongLog.ActionLog.clear();
  while (withLongLog.ActionLog.size() < 70000) withLongLog.ActionLog += "M,1,0,2.5,-1,;";
  Drawing legacy = testing::SampleDrawing();
  legacy.PieceMark = 12;
  for (const auto& [version, drawing] :
       {std::pair<std::int16_t, Drawing>{50, testing::SampleDrawing()},
        {50, withLongLog},
        {12, legacy}}) {
    files.push_back(*EncodePattern(version, drawing));
  }
  return files;
}

TEST(PatternFuzz, EveryTruncationIsAnErrorOrASoundDrawing) {
  for (const std::string& file : GoodFiles()) {
    // The long file is cut around its record end and its text block only.
    const std::size_t step = file.size() > 10000 ? 97 : 1;
    for (std::size_t length = 0; length < file.size(); length += step) {
      CheckRead(file.substr(0, length), "cut at " + std::to_string(length));
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(PatternFuzz, RandomByteFlipsAreAnErrorOrASoundDrawing) {
  std::mt19937 random(20261212);
  const std::vector<std::string> files = GoodFiles();
  for (int round = 0; round < 20000; ++round) {
    std::string bytes = files[round % 2 == 0 ? 0 : (round % 4 == 1 ? 1 : 2)];
    const int flips = 1 + static_cast<int>(random() % 4);
    for (int f = 0; f < flips; ++f) {
      // Small files: anywhere. The long one: mostly in its record head.
      const std::size_t span = std::min<std::size_t>(bytes.size(), 400);
      bytes[random() % span] = static_cast<char>(random() % 256);
    }
    CheckRead(bytes, "round " + std::to_string(round));
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace vz
