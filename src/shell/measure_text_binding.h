// Hands the measurement table the words of the full text tables in place of
// its built-in lookup.
#pragma once

#include "geometry/measure_texts.h"
#include "texts/text_tables.h"

namespace vz {

// The script is read at every call, so a language switch reaches the rows
// written after it.
inline MeasureTexts TableMeasureTexts(const Script* script) {
  MeasureTexts texts;
  texts.UiText = [script](int number) { return UiText(*script, number); };
  return texts;
}

}  // namespace vz
