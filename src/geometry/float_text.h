// The text of a float as the measurement table and the read-outs write it:
// the fewest significant digits that read back as the same float, without an
// exponent. The standard library's floating-point to_chars gives the same,
// but not every library the engine is built with has it.
#pragma once

#include <string>

namespace vz {

// "0.1" for 0.1f, "1234567.9", "123456792" (a float too large for a fraction
// is written as its exact whole value), "-0" for -0.0f, "inf", "-nan".
std::string ShortestFixedText(float value);

}  // namespace vz
