#include "document/messages.h"

#include "model/file_io.h"
#include "texts/text_tables.h"

namespace vz {

namespace {
constexpr int kMessageFileMissing = 48;
constexpr int kMessageFileUnreadable = 49;
}  // namespace

int Say(const CanvasSession& session, int number, const std::string& prefix,
        const std::string& suffix) {
  if (session.MessageHost == nullptr) return kResultCancel;
  return ShowMessage(*session.MessageHost, session.Language, number, prefix, suffix);
}

void SayError(const CanvasSession& session, const std::string& text) {
  if (session.MessageHost == nullptr) return;
  ShowMessageStyled(*session.MessageHost, session.Language, 0, kIconExclamation, text);
}

bool SayIfMissingOrUnreadable(const CanvasSession& session, const std::string& path) {
  switch (ProbeFile(path)) {
    case FileProbe::kMissing:
      Say(session, kMessageFileMissing, "", path);
      return true;
    case FileProbe::kUnreadable:
      Say(session, kMessageFileUnreadable, "", path);
      return true;
    default:
      return false;
  }
}

}  // namespace vz
