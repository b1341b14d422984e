/*
 * Makes a courseware page the canvas's pattern. The old background picture goes first. The page's
 * media markers are taken out of the drawing, and its picture is shown through the window. Its log
 * is adopted, and the drawing becomes current with a fresh history and an emptied measurement
 * table. Its note goes to the window, and its music and clip go to the media session when there is
 * one.
 */
#include "document/page_opening.h"

#include "document/file_names.h"
#include "document/messages.h"
#include "geometry/measure_table.h"
#include "model/history.h"
#include "model/media_markers.h"
#include "model/picture_placement.h"
#include "shell/pattern_media.h"

namespace vz {
namespace {

constexpr int kPictureMissing = 23;

}  // namespace

void OpenPatternAsPage(PageOpening& opening, Drawing page, const std::string& path) {
  CanvasSession& session = opening.Session;
  opening.Document.PicturePath.clear();
  opening.Window.RemovePicture();

  MediaRefs media = TakeMediaMarkers(page, FolderOf(path));
  // The session is marked unplaced before any picture is tried, so a page without one, or with one
  // that fails, keeps no placement from the pattern before it.
  SetPicturePlaced(session.PicturePlacement, false);
  if (!media.PicturePath.empty()) {
    const std::string picture = FindFileIgnoringCase(media.PicturePath);
    Segment placement = media.PicturePlacement;
    // `placement` goes by reference and the window may set where the picture lies; the session
    // takes it only when the picture showed.
    if (opening.Window.ShowPicture(picture, placement)) {
      opening.Document.PicturePath = picture;
      session.PicturePlacement = placement;
    } else {
      Say(session, kPictureMissing);
    }
  }
  if (!media.VideoPath.empty()) media.VideoPath = FindFileIgnoringCase(media.VideoPath);

  AdoptLoadedLog(session, opening.Playback, page, LogOrigin::CoursewarePage);
  // A negative label count from the page is taken as zero before the drawing becomes current.
  if (page.LabelCount < 0) page.LabelCount = 0;
  session.CurrentDrawing = std::move(page);
  opening.Document.PatternPath = path;

  ResetHistory(session.UndoHistory, session.CurrentDrawing);
  if (session.Hooks.MenusChanged) session.Hooks.MenusChanged();
  ClearTable(session.Measurements);
  opening.Window.ShowNote(session.CurrentDrawing.NoteText);
  if (opening.Media != nullptr) {
    OpenPatternMedia(*opening.Media, session.CurrentDrawing.MusicName, media.VideoPath,
                     MediaOrigin::CoursewarePage);
  }
}

}  // namespace vz
