#include "app/replay_canvas.h"

#include "animation/playback.h"
#include "interaction/background_picture.h"
#include "model/picture_placement.h"

namespace vz::app {

ReplayCanvas::ReplayCanvas(const ExportFrame& frame, Host& host, Script script)
    : Surface(frame.WidthPixels, frame.HeightPixels) {
  Session.Surface = &Surface;
  Session.MessageHost = &host;
  Session.Language = script;
  Session.View = frame.View;
  ApplyView(Session.View, Surface);
  StartSession(Session);
}

void ReplayCanvas::Open(Drawing drawing, LogOrigin origin, const LoadedPicture* picture,
                        const CanvasView& canvas) {
  AdoptLoadedLog(Session, Player, drawing, origin);
  Player.RecordStartDrawing = drawing;  // also when there is nothing to play
  Session.CurrentDrawing = std::move(drawing);
  // The picture lies with the session, as in the window, so that replayed
  // drags of the picture move it.
  if (picture != nullptr && picture->Image.Width > 0) {
    const CanvasView frameView = Session.View;
    Session.View = canvas;
    const Segment& p = picture->Placement;
    PlaceBackgroundPicture(Session, picture->Image, picture->Path, p.From.X, p.From.Y,
                           PictureScale(p));
    Session.View = frameView;
  }
}

void ReplayCanvas::Play(int maxLines, const std::function<void(int line)>& afterStep) {
  PlayHeadless(Session, Player, maxLines, afterStep);
}

}  // namespace vz::app
