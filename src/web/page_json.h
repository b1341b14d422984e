// What the page script reads from the engine, as JSON: the tool palette's
// rows, and after each event the controls as the session leaves them.
#pragma once

#include <string>

#include "texts/script.h"

namespace vz {

class WebSession;

// Every palette button in slot order: {"slot","row","column","icon","tip",
// "help"}; icons are named as the window's pictures are (tool07.png).
std::string ToolRowsJson(Script script);

// The colour palette's cells, row by row.
std::string ColourCellsJson();

// The controls: tool and pressed button, undo and redo, the animation
// buttons, the parameter lists, the measurement table, the read-outs, the
// help, title and note, the page controls, the piece library, and the
// revision of the captions and tooltips.
std::string PageViewJson(const WebSession& web);

// Every caption and tooltip by the controls' design names:
// {"captions":{...},"tooltips":{...}}.
std::string PageTextsJson(const WebSession& web);

// A string as a JSON string literal.
std::string JsonString(const std::string& text);

}  // namespace vz
