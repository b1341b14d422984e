// The video clip shown over the canvas: the Edit menu's Mplyer and
// CloseMplyer, and the player following the canvas when the side panel
// changes its width.
#pragma once

#include "shell/media_session.h"

namespace vz {

// The clip file filter of the open dialog, as "description|patterns".
const std::string& VideoFileFilter();

// Mplyer: asks for a clip and shows it over the canvas in place of it.
// Cancelling changes nothing.
void LoadVideo(MediaSession& media);

// CloseMplyer: the canvas comes back and the clip is forgotten.
void CloseVideo(MediaSession& media);

// The canvas got a new place or size: a clip on show keeps its left and top
// and height and takes the new width.
void FollowCanvas(MediaSession& media, const PixelRect& canvas);

}  // namespace vz
