// What the document commands tell the user about the files they name. Every
// message goes through ShowMessage (texts/show_message.h) in the session's
// voice; a failure's English reason never reaches the window.
#pragma once

#include <string>

#include "interaction/canvas_session.h"
#include "texts/file_failure.h"
#include "texts/show_message.h"

namespace vz {

// A file the user named that is not there (message 48) or cannot be read
// (49), said with its path; true when it was one of the two. A wrong path is
// not a file of another version, nor a damaged one.
bool SayIfMissingOrUnreadable(const CanvasSession& session, const std::string& path);

}  // namespace vz
