/*
 * Reads the number at the start of a text by copying only the characters its own grammar accepts
 * into a fresh string and handing that to strtod, so strtod never sees a form the grammar lacks,
 * such as hexadecimal or "inf".
 */
#include "model/lenient_number.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace vz {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsExponent(char c) { return c == 'e' || c == 'E' || c == 'd' || c == 'D'; }

}  // namespace

double ReadLenientNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < text.size() && IsDigit(text[i])) number += text[i++], digits = true;
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && IsDigit(text[i])) number += text[i++], digits = true;
  }
  // A sign or a point with no digit, as in "-" or ".e5", reads 0.
  if (!digits) return 0;
  if (i < text.size() && IsExponent(text[i])) {
    std::size_t j = i + 1;
    // A D exponent is rewritten as e, which strtod reads: "1.5D2" becomes "1.5e2", 150.
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    // The exponent is added only when a digit follows its sign, so "5e+" still reads 5.
    if (j < text.size() && IsDigit(text[j])) {
      while (j < text.size() && IsDigit(text[j])) exponent += text[j++];
      number += exponent;
    }
  }
  const double value = std::strtod(number.c_str(), nullptr);
  return std::isfinite(value) ? value : 0;
}

}  // namespace vz
