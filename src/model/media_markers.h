// The background picture and the video clip travel inside a pattern file as
// two extra shapes on top of the drawing's own: a video marker (kind 9) and a
// picture marker (kind 8, always the last shape). Their header vertex names
// the media file, which lies in the pattern's folder.
#pragma once

#include <string>

#include "model/drawing.h"
#include "model/picture_placement.h"

namespace vz {

struct MediaRefs {
  std::string PicturePath;  // empty when the pattern has no picture
  Segment PicturePlacement;  // see model/picture_placement.h
  std::string VideoPath;  // empty when the pattern has no video
};

// Appends the markers for each non-empty path, video first. Only the file
// name goes into the marker; the caller copies the file beside the pattern.
void AddMediaMarkers(Drawing& drawing, const std::string& videoPath, const std::string& picturePath,
                     const Segment& placement);

// Takes the markers off the top of a drawing just read from `folder`: the
// picture marker first (it is the last shape), then the video marker. A
// marker name holding a colon is an absolute path from an earlier version
// and is kept as it is. The picture's left and top are only taken when its
// scale is above 0.
MediaRefs TakeMediaMarkers(Drawing& drawing, const std::string& folder);

// The file name after the last "/" or "\\".
std::string FileNameOf(const std::string& path);

}  // namespace vz
