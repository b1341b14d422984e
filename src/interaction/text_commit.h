// Ending an edit in the canvas text box: the typed text becomes a label, a
// changed label or a vertex name, and the recorded text line.
#pragma once

#include <string>

#include "interaction/canvas_session.h"

namespace vz {

// Hit-box width of a label: W(text, size) in drawing units.
float LabelWidth(const CanvasSession& session, const std::string& text, int size);

// Runs when the box loses the focus, on Enter, and at the release of a label
// or name drag. While recording it appends the text line; while playing it
// hands the pacing back to the playback timer. A commit that changed the
// drawing, or follows a drag that did (`dragChanged`), is an undo step and
// marks the pattern changed.
void CommitText(CanvasSession& session, bool dragChanged = false);

}  // namespace vz
