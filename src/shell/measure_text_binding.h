// Hands the measurement table the words and message of the full text tables
// in place of its built-in lookup.
#pragma once

#include "geometry/measure_texts.h"
#include "texts/text_tables.h"

namespace vz {

// The script is read at every call, so a language switch reaches the rows
// written after it. A null host keeps the message silent.
inline MeasureTexts TableMeasureTexts(const Script* script, Host* host) {
  MeasureTexts texts;
  texts.UiText = [script](int number) { return UiText(*script, number); };
  texts.ShowMessage = [script, host](int number) {
    if (host != nullptr) ShowMessage(*host, *script, number);
  };
  return texts;
}

}  // namespace vz
