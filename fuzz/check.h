// A broken promise found by a fuzz target: the message says which, and the
// abort lets libFuzzer (or the replay driver's test) report the input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vz::fuzz {

inline void Require(bool holds, const char* promise, const std::string& detail = {}) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s%s%s\n", promise, detail.empty() ? "" : ": ", detail.c_str());
  std::abort();
}

}  // namespace vz::fuzz
