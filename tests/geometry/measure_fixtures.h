// The row words of both scripts, standing in for the shell's text tables in
// the measurement tests.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "geometry/measure_texts.h"

namespace vz::testing {

inline MeasureTexts RowWords(bool traditional) {
  // Static, so the map is built once and the lambda below can use it without capturing it.
  static const std::map<int, std::pair<std::string, std::string>> words = {
      {15, {"线段", "線段"}},
      {16, {" 的长度 = ", " 的長度 = "}},
      {17, {"圆 ", "圓 "}},
      {18, {" 的周长 = ", " 的周長 = "}},
      {19, {"图形 ", "圖形 "}},
      {20, {"∠", "∠"}},
      {21, {" 的大小 = ", " 的大小 = "}},
      {22, {"°", "°"}},
      {23, {" 的面积 = ", " 的面積 = "}},
      {24, {"曲线 ", "曲線 "}},
      {46, {" 的直径 = ", " 的直徑 = "}},
      {85, {"块 S=", "塊 S="}},
      {86, {"边形 ∠和=", "邊形 ∠和="}},
      {87, {"部分占整体 ", "部分佔整體 "}},
  };
  MeasureTexts texts;
  // Only the script flag is captured; each call looks up its number and returns the first or the
  // second form.
  texts.UiText = [traditional](int number) {
    const auto it = words.find(number);
    // An unlisted number yields an empty string instead of failing.
    if (it == words.end()) return std::string();
    return traditional ? it->second.second : it->second.first;
  };
  return texts;
}

}  // namespace vz::testing
