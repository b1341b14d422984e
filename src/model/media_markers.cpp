/*
 * Writes a pattern's background picture and video clip as marker shapes on top of its drawing and
 * takes them back off after a read. Adding appends the video marker before the picture marker.
 * Taking looks only at the top shape: first for the picture marker, then, once that is removed,
 * for the video marker, so the reverse order pops them both. Each marker is a blank shape of its
 * kind. Its header vertex carries the file name and, for the picture, also the left, top and
 * scale.
 */
#include "model/media_markers.h"

namespace vz {
namespace {

Shape Marker(std::int16_t kind, Vertex header) {
  Shape marker = BlankShape();
  marker.Kind = kind;
  marker.Vertices.push_back(std::move(header));
  return marker;
}

// The top shape when it is a marker of that kind, else nullptr. Element 0 is
// never a marker, whatever it holds.
const Shape* TopMarker(const Drawing& drawing, std::int16_t kind) {
  const int top = ItemCount(drawing.ShapeCount, drawing.Shapes);
  if (top < 1 || drawing.Shapes[top].Kind != kind) return nullptr;
  return &drawing.Shapes[top];
}

std::string MediaPath(const Shape& marker, const std::string& folder) {
  if (marker.Vertices.empty() || marker.Vertices[0].Name.empty()) return {};
  const std::string& name = marker.Vertices[0].Name;
  if (name.find(':') != std::string::npos) return name;
  if (folder.empty()) return name;
  // One slash joins the two: "pats" and "pats/" both give "pats/a.jpg" for "a.jpg".
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

}  // namespace

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

void AddMediaMarkers(Drawing& drawing, const std::string& videoPath, const std::string& picturePath,
                     const Segment& placement) {
  if (!videoPath.empty()) {
    Vertex header;
    header.Name = FileNameOf(videoPath);
    AppendShape(drawing, Marker(kVideoMarker, std::move(header)));
  }
  if (!picturePath.empty()) {
    Vertex header;
    header.Name = FileNameOf(picturePath);
    header.X = placement.From.X;
    header.Y = placement.From.Y;
    header.Aux = PictureScaleThousandths(placement);
    AppendShape(drawing, Marker(kPictureMarker, std::move(header)));
  }
}

MediaRefs TakeMediaMarkers(Drawing& drawing, const std::string& folder) {
  MediaRefs refs;
  if (const Shape* picture = TopMarker(drawing, kPictureMarker)) {
    refs.PicturePath = MediaPath(*picture, folder);
    if (!picture->Vertices.empty()) {
      const Vertex& header = picture->Vertices[0];
      SetPictureScaleThousandths(refs.PicturePlacement, header.Aux);
      if (header.Aux > 0) {
        refs.PicturePlacement.From.X = header.X;
        refs.PicturePlacement.From.Y = header.Y;
      }
    }
    SetPicturePlaced(refs.PicturePlacement, !refs.PicturePath.empty());
    // Everything is taken from the marker before this removal, since the pointer refers into
    // drawing.Shapes.
    RemoveShapeAt(drawing, drawing.ShapeCount);
  }
  if (const Shape* video = TopMarker(drawing, kVideoMarker)) {
    refs.VideoPath = MediaPath(*video, folder);
    RemoveShapeAt(drawing, drawing.ShapeCount);
  }
  return refs;
}

}  // namespace vz
