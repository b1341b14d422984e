// The canvas session as the plain-text lines the test hooks of both windows
// write (the desktop's state file, the page's vzkit.state()): tool,
// designation, undo, modified, shapes with their first two points, labels and
// the text box. One writer, so the two windows cannot describe alike state
// differently.
#pragma once

#include <string>
#include <vector>

#include "interaction/canvas_session.h"

namespace vz {

// A text as one line: "\" doubled, line breaks written as \n.
std::string OneStateLine(const std::string& text);

// A number as the desktop's lines have always shown it: six significant
// digits, trailing zeros dropped ("%g").
std::string StateNumber(double value);

std::vector<std::string> SessionStateLines(const CanvasSession& session);

}  // namespace vz
