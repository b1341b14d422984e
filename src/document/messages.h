// The numbered message boxes of the document commands, shown through the
// session's host in the session's script. Without a host nothing is shown,
// and a question counts as cancelled.
#pragma once

#include <string>

#include "interaction/canvas_session.h"

namespace vz {

int Say(const CanvasSession& session, int number, const std::string& prefix = "",
        const std::string& suffix = "");

// The system's or the reader's own words, in a box with a warning icon.
void SayError(const CanvasSession& session, const std::string& text);

// A file the user named that is not there (message 48) or cannot be read
// (49), said with its path; true when it was one of the two. A wrong path is
// not a file of another version, nor a damaged one.
bool SayIfMissingOrUnreadable(const CanvasSession& session, const std::string& path);

}  // namespace vz
