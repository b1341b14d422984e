#include "geometry/float_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vz {
namespace {

// A decimal number Digits × 10^(Exponent − Digits.size() + 1): the digits
// of its scientific form.
struct Decimal {
  std::string Digits;
  int Exponent = 0;
};

// The p-digit decimal nearest to the value; printf converts exactly.
Decimal Nearest(double value, int digits) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*e", digits - 1, value);
  Decimal d;
  for (const char* c = text; *c != 'e'; ++c)
    if (*c >= '0' && *c <= '9') d.Digits += *c;
  d.Exponent = std::atoi(std::strchr(text, 'e') + 1);
  return d;
}

// The p-digit decimal one unit in the last place up or down.
Decimal Step(Decimal d, bool up) {
  const std::size_t n = d.Digits.size();
  if (up) {
    std::size_t i = n;
    while (i > 0 && d.Digits[i - 1] == '9') d.Digits[--i] = '0';
    if (i == 0) {  // 99..9 → 100..0, one digit too many
      d.Digits = "1" + std::string(n - 1, '0');
      ++d.Exponent;
    } else {
      ++d.Digits[i - 1];
    }
  } else if (d.Digits == "1" + std::string(n - 1, '0')) {
    // Below a power of ten the grid of p digits is ten times finer.
    d.Digits = std::string(n, '9');
    --d.Exponent;
  } else {
    std::size_t i = n;
    while (d.Digits[i - 1] == '0') d.Digits[--i] = '9';
    --d.Digits[i - 1];
  }
  return d;
}

bool ReadsBackAs(const Decimal& d, float value) {
  const std::string text = d.Digits + "e" + std::to_string(d.Exponent - int(d.Digits.size()) + 1);
  return std::strtof(text.c_str(), nullptr) == value;
}

// Of the decimals with the fewest digits that read back as the value, the
// one nearest to it. The nearest p-digit decimal reads back whenever any
// does, except just above a power of two, where the float's interval
// reaches less far down than up; then the one on the other side may.
Decimal Shortest(float value) {
  const double exact = value;
  for (int digits = 1;; ++digits) {
    const Decimal nearest = Nearest(exact, digits);
    if (ReadsBackAs(nearest, value)) return nearest;
    const double at = std::strtod(
        (nearest.Digits + "e" + std::to_string(nearest.Exponent - digits + 1)).c_str(), nullptr);
    const Decimal other = Step(nearest, at < exact);
    if (ReadsBackAs(other, value)) return other;
  }
}

}  // namespace

std::string ShortestFixedText(float value) {
  const bool negative = std::signbit(value);
  std::string text = negative ? "-" : "";
  if (std::isnan(value)) return text + "nan";
  if (std::isinf(value)) return text + "inf";
  if (value == 0) return text + "0";
  const float magnitude = std::fabs(value);
  Decimal d = Shortest(magnitude);
  while (d.Digits.size() > 1 && d.Digits.back() == '0') d.Digits.pop_back();
  const int digits = static_cast<int>(d.Digits.size());
  if (d.Exponent >= digits - 1) {
    // No fraction: every such float is a whole number, written in full
    // rather than as its short digits padded with zeros.
    char whole[64];
    std::snprintf(whole, sizeof whole, "%.0f", double(magnitude));
    return text + whole;
  }
  if (d.Exponent < 0) return text + "0." + std::string(-d.Exponent - 1, '0') + d.Digits;
  return text + d.Digits.substr(0, d.Exponent + 1) + "." + d.Digits.substr(d.Exponent + 1);
}

}  // namespace vz
