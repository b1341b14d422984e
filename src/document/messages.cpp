/*
 * Reports a missing or unreadable file in the session's voice, and returns false for any other
 * probe result so the caller can report it its own way.
 */
#include "document/messages.h"

#include "model/file_io.h"

namespace vz {

bool SayIfMissingOrUnreadable(const CanvasSession& session, const std::string& path) {
  switch (ProbeFile(path)) {
    case FileProbe::kMissing:
      ShowMessage(VoiceOf(session), kFileMissingMessage, "", path);
      return true;
    case FileProbe::kUnreadable:
      ShowMessage(VoiceOf(session), kFileUnreadableMessage, "", path);
      return true;
    default:
      return false;
  }
}

}  // namespace vz
