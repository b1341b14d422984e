// Built-in row words for the measurement table, in both scripts.
#include "geometry/measure_texts.h"

#include <map>

namespace vz {
namespace {

// One word in both scripts; the traditional flag picks which one is returned.
struct Pair {
  const char* Simplified;
  const char* Traditional;
};

const std::map<int, Pair>& RowWords() {
  // Built once, on first use; numbers missing from the map, among them the lesson-row words 85 to
  // 87, give an empty string.
  static const std::map<int, Pair> words = {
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
  };
  return words;
}

constexpr Pair kPickAngleVertex = {"请选取角的顶点!", "請選取角的頂點!"};
constexpr int kPickAngleVertexNumber = 14;
constexpr int kExclamationOk = 48;
const char* const kMessageTitle = "VZ_Kit50     ";

}  // namespace

// The flag is captured by value. The host pointer is captured raw, so the host must stay valid for
// as long as ShowMessage may be called.
MeasureTexts BuiltInMeasureTexts(bool traditional, Host* host) {
  MeasureTexts texts;
  texts.UiText = [traditional](int number) -> std::string {
    const auto it = RowWords().find(number);
    if (it == RowWords().end()) return {};
    return traditional ? it->second.Traditional : it->second.Simplified;
  };
  texts.ShowMessage = [traditional, host](int number) {
    // Without a host nothing is shown; every number other than kPickAngleVertexNumber is ignored.
    if (host == nullptr || number != kPickAngleVertexNumber) return;
    host->MessageBox(traditional ? kPickAngleVertex.Traditional : kPickAngleVertex.Simplified,
                     kExclamationOk, kMessageTitle);
  };
  return texts;
}

}  // namespace vz
