#include "document/messages.h"

#include "shell/text_tables.h"

namespace vz {

int Say(const CanvasSession& session, int number, const std::string& prefix,
        const std::string& suffix) {
  if (session.MessageHost == nullptr) return kResultCancel;
  return ShowMessage(*session.MessageHost, session.Language, number, prefix, suffix);
}

void SayError(const CanvasSession& session, const std::string& text) {
  if (session.MessageHost == nullptr) return;
  ShowMessageStyled(*session.MessageHost, session.Language, 0, kIconExclamation, text);
}

}  // namespace vz
