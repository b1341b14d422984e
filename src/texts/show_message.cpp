/*
 * Routes a numbered message to the voice's host in the voice's script. ShowMessage keeps the
 * table's style. AskMessage keeps only the table's icon bits and puts the caller's buttons in the
 * low four bits. Both answer kResultCancel when the voice has no host, so callers treat a missing
 * host as a declined question.
 */
#include "texts/show_message.h"

#include "texts/text_tables.h"

namespace vz {

namespace {
constexpr int kButtonBits = 0x0F;
}  // namespace

int ShowMessage(const Voice& voice, MessageNumber message, const std::string& prefix,
                const std::string& suffix) {
  if (voice.MessageHost == nullptr) return kResultCancel;
  return ShowMessage(*voice.MessageHost, voice.Language, message, prefix, suffix);
}

int AskMessage(const Voice& voice, MessageNumber message, int buttons) {
  if (voice.MessageHost == nullptr) return kResultCancel;
  // The upper bits (icon) come from the table and the low four bits (buttons) from the caller. For
  // example, table style 36 (question + Yes/No) with buttons 7 gives (36 & ~15) | 7 = 39, a
  // question icon over No/Cancel.
  const int style = (MessageStyle(message) & ~kButtonBits) | buttons;
  return ShowMessageStyled(*voice.MessageHost, voice.Language, message, style);
}

}  // namespace vz
