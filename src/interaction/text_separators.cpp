/*
 * Copies a text with the separator bytes replaced by their multi-byte full-width forms, and can
 * shift a caret byte offset to match. Bytes inside multi-byte characters never equal these ASCII
 * separators, so other text passes through unchanged.
 */
#include "interaction/text_separators.h"

namespace vz {

namespace {

const char* FullWidthForm(char c, bool vertexName) {
  switch (c) {
    case '*':
      return "＊";
    case ';':
      return "；";
    case ',':
      return vertexName ? "，" : nullptr;
    default:
      return nullptr;
  }
}

}  // namespace

std::string WithoutSeparators(const std::string& text, bool vertexName, int* caret) {
  std::string safe;
  safe.reserve(text.size());
  int movedCaret = caret != nullptr ? *caret : 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* wide = FullWidthForm(text[i], vertexName);
    if (wide == nullptr) {
      safe += text[i];
      continue;
    }
    const std::string form(wide);
    safe += form;
    // Each replaced byte before the caret pushes it on by the form's extra bytes. One ";" before a
    // caret of 3 moves it to 5.
    if (caret != nullptr && static_cast<int>(i) < *caret)
      movedCaret += static_cast<int>(form.size()) - 1;
  }
  if (caret != nullptr) *caret = movedCaret;
  return safe;
}

}  // namespace vz
