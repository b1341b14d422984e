// Form7: choosing and previewing a pattern or a background picture.
#include "document/open_dialog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "document/file_names.h"
#include "document/media_files.h"
#include "document/messages.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "model/picture_placement.h"
#include "render/picture_fit.h"
#include "render/piece_drawing.h"
#include "shell/music_library.h"
#include "shell/pattern_media.h"
#include "texts/text_tables.h"
#include "texts/ui_string_numbers.h"

namespace vz {

namespace {

// Matched in lower case by HasExtension, so "A.VZL" is listed too.
constexpr const char* kPatternExtensions[] = {".vzl"};
constexpr const char* kPictureExtensions[] = {".jpg", ".jpeg", ".bmp", ".gif", ".wmf", ".png"};

Script Language(const Document& doc) { return doc.Canvas.Language; }

template <std::size_t N>
bool HasExtension(const std::string& name, const char* const (&extensions)[N]) {
  const std::string lower = AsciiLower(name);
  return std::any_of(std::begin(extensions), std::end(extensions), [&](const char* ext) {
    const std::string e = ext;
    // The name must be longer than the extension, so a bare ".png" does not match.
    return lower.size() > e.size() && lower.compare(lower.size() - e.size(), e.size(), e) == 0;
  });
}

// No pane means no view; every drawing step is then skipped, while the dialog state is still
// updated.
DrawingSurface* Pane(Document& doc) {
  return doc.Dialog.View != nullptr ? doc.Dialog.View->Preview() : nullptr;
}

void WhitenPreview(Document& doc) {
  if (DrawingSurface* pane = Pane(doc)) {
    pane->ClearBackgroundImage();
    pane->SetDrawMode(kDrawCopy);
    pane->SetBackColor(kWhite);
  }
}

void ShowCaption(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  // The caption reads the mode's title followed by " [" + PreviewTitle + "]".
  const int caption = d.DialogMode == kDialogPicture ? kOpenPictureTitle : kOpenPatternTitle;
  if (d.View != nullptr)
    d.View->SetCaption(UiText(Language(doc), caption) + " [" + d.PreviewTitle + "]");
}

void ShowList(Document& doc, int selected) {
  OpenDialogState& d = doc.Dialog;
  if (d.View != nullptr) d.View->ShowFiles(d.Folder, d.Files, selected);
}

void HideDialog(Document& doc) {
  doc.Dialog.Visible = false;
  if (doc.Dialog.View != nullptr) doc.Dialog.View->HideDialog();
}

void ForgetPreview(OpenDialogState& d) {
  // ConfirmDialog checks PreviewPicture.Width and PatternPreviewed, so once the preview is
  // forgotten OK does nothing until something new is previewed.
  d.PreviewDrawing = MakeBlankDrawing();
  d.PatternPreviewed = false;
  d.PreviewPicture = RasterImage{};
  d.PreviewError = 0;
}

bool Readable(const std::string& folder) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error);
  return !error;
}

void PaintFitted(DrawingSurface& pane, const RasterImage& picture, const PictureRect& r) {
  pane.PaintPicture(picture, float(r.Left), float(r.Top), float(r.Width), float(-r.Height));
}

// Where the canvas would put the picture, in canvas units: the preview
// shows the canvas's units, so picture and figures shrink together.
PictureRect FitOnCanvas(const Document& doc, const RasterImage& picture) {
  // Uses the unzoomed view, so the canvas's zoom does not change the preview.
  return FitPictureOnCanvas(picture.Width, picture.Height, UnzoomedView(doc.Canvas.View));
}

void PreviewPicture(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  Result<RasterImage> image = doc.Desk.DecodePicture(d.PreviewPath);
  if (!image.Ok()) {
    // On failure PreviewPicture stays empty (Width 0), so OK refuses.
    ShowMessage(VoiceOf(doc.Canvas), kBadPictureMessage);
    return;
  }
  d.PreviewPicture = std::move(*image);
  if (DrawingSurface* pane = Pane(doc))
    PaintFitted(*pane, d.PreviewPicture, FitOnCanvas(doc, d.PreviewPicture));
}

// The preview of a pattern, drawn when there is a pane; the picture is
// looked for either way, so that OK knows whether it was found.
std::int16_t PreviewOfPattern(Document& doc, DrawingSurface* pane, const Drawing& drawing,
                              const std::string& folder) {
  // Only a missing picture file sets kPathNotFound; a picture that cannot be decoded shows its
  // message but returns 0.
  std::int16_t error = 0;
  if (pane != nullptr) {
    pane->ClearBackgroundImage();
    pane->SetDrawMode(kDrawCopy);
    pane->SetBackColor(drawing.BackColor);
  }
  const int top = ItemCount(drawing.ShapeCount, drawing.Shapes);
  // Searches the 1-based shapes from the last one down, and the first picture marker with a header
  // vertex stops the loop, so at most one picture is shown.
  for (int i = top; i >= 1; --i) {
    const Shape& marker = drawing.Shapes[i];
    if (marker.Kind != kPictureMarker || marker.Vertices.empty()) continue;
    const Vertex& header = marker.Vertices[0];
    // A name holding ':' is kept as stored; any other name lies in the pattern's folder.
    const std::string path =
        header.Name.find(':') != std::string::npos ? header.Name : JoinPath(folder, header.Name);
    const MediaFile file = FindMediaFile(path, folder);
    if (file.Path.empty()) {
      ShowMessage(VoiceOf(doc.Canvas), kPictureMissingMessage);
      error = kPathNotFound;
      break;
    }
    Result<RasterImage> image = doc.Desk.DecodePicture(file.Path);
    if (!image.Ok()) {
      ShowMessage(VoiceOf(doc.Canvas), kBadPictureMessage);
      break;
    }
    doc.Dialog.PreviewPicture = std::move(*image);
    // With no pane, the decoded picture is kept only so that OK knows it was found.
    if (pane == nullptr) break;
    const RasterImage& shown = doc.Dialog.PreviewPicture;
    PictureRect r = FitOnCanvas(doc, shown);
    // A positive Aux scales the fitted size and moves the picture to the header's X and Y: a
    // fitted width of 400 with Aux 500 gives a width of 200. Zero or below keeps the fitted
    // rectangle.
    const double scale = header.Aux / 1000.0;
    if (scale > 0) {
      r.Left = header.X;
      r.Top = header.Y;
      r.Width *= scale;
      r.Height *= scale;
    }
    PaintFitted(*pane, shown, r);
    break;
  }
  // The figures are drawn after the picture, so they lie over it.
  if (pane != nullptr) DrawPieceContents(*pane, drawing);
  return error;
}

void PreviewPattern(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  bool tooOld = false;
  std::optional<Drawing> record = ReadPatternToOpen(doc, d.PreviewPath, tooOld);
  if (!record) {
    // A file too old to open closes the dialog; a damaged one leaves it up.
    if (tooOld) {
      HideDialog(doc);
      // A file too old to open leaves the dialog, and the canvas state is reset as after any
      // close.
      ResetCanvasState(doc.Canvas.State, doc.Canvas.Surface);
    }
    return;
  }
  d.PreviewDrawing = std::move(*record);
  d.PatternPreviewed = true;
  // ConfirmDialog reads PreviewError to decide whether the pattern opens without its picture.
  d.PreviewError = PreviewOfPattern(doc, Pane(doc), d.PreviewDrawing, d.Folder);
}

bool LastShapeIsPictureMarker(const Drawing& drawing) {
  const int top = ItemCount(drawing.ShapeCount, drawing.Shapes);
  // Shapes are 1-based, so Shapes[top] is the last shape.
  return top >= 1 && drawing.Shapes[top].Kind == kPictureMarker;
}

}  // namespace

std::vector<std::string> ListDialogFiles(const std::string& folder, std::int16_t mode) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder.empty() ? "." : folder, error), end;
       !error && it != end; it.increment(error)) {
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    const std::string name = it->path().filename().string();
    // Names starting with '.' are hidden files and are skipped.
    if (name.empty() || name[0] == '.') continue;
    const bool listed = mode == kDialogPicture ? HasExtension(name, kPictureExtensions)
                                               : HasExtension(name, kPatternExtensions);
    if (listed) names.push_back(name);
  }
  // Sorted ignoring case, with the exact bytes breaking ties, so "A.vzl" comes before "a.vzl".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = AsciiLower(a), lb = AsciiLower(b);
    return la != lb ? la < lb : a < b;
  });
  return names;
}

void SetPreviewWindow(const CanvasView& view, DrawingSurface& pane) {
  // Centres the pane's window on 0 with the canvas's size: ViewLeft -100 and ViewRight 300 give x
  // from -200 to 200.
  const float w = view.ViewRight - view.ViewLeft;
  const float h = view.ViewTop - view.ViewBottom;
  pane.SetWindow(-w / 2, h / 2, w / 2, -h / 2);
}

std::string StartFolder(const Document& doc, std::int16_t mode) {
  const StandardFolders& places = doc.Places;
  if (mode == kDialogPicture)
    return FirstReadableFolder({doc.PictureFolder, places.Pictures, places.Documents, places.Home});
  return FirstReadableFolder({WorkingFolder(doc), places.Documents, places.Home});
}

void ShowOpenDialog(Document& doc, std::int16_t mode) {
  OpenDialogState& d = doc.Dialog;
  d.DialogMode = mode;
  d.Folder = StartFolder(doc, mode);
  // Any earlier preview is dropped before the dialog shows, so OK cannot act on it.
  ForgetPreview(d);
  if (DrawingSurface* pane = Pane(doc)) SetPreviewWindow(UnzoomedView(doc.Canvas.View), *pane);
  WhitenPreview(doc);
  d.Visible = true;
  ActivateDialog(doc);
  if (d.View != nullptr) d.View->ShowDialog();
}

bool OpenPtn(Document& doc) {
  // Nothing opens when AskToSave returns false.
  if (!AskToSave(doc)) return false;
  ShowOpenDialog(doc, kDialogPattern);
  return true;
}

void ActivateDialog(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  ShowCaption(doc);
  if (d.View != nullptr) {
    d.View->SetButtonCaptions(UiText(Language(doc), kOkWord), UiText(Language(doc), kCancelWord));
    // Each mode offers its own last folder among the places.
    const std::string& last = d.DialogMode == kDialogPicture ? doc.PictureFolder : doc.CurrentFolder;
    d.View->ShowPlaces(FolderPlaces(doc.Places, last, Language(doc)));
  }
  d.Files = ListDialogFiles(d.Folder, d.DialogMode);
  // The previewed file is selected only when it is listed in the folder now shown; otherwise
  // nothing is selected.
  const auto shown = std::find(d.Files.begin(), d.Files.end(), FileNameOf(d.PreviewPath));
  ShowList(doc, shown != d.Files.end() && FolderOf(d.PreviewPath) == d.Folder
                    ? int(shown - d.Files.begin())
                    : -1);
}

namespace {

// The folder's files into the list, nothing previewed yet; false after
// message 19 when the folder cannot be read.
bool ListFolder(Document& doc, const std::string& folder) {
  OpenDialogState& d = doc.Dialog;
  // An unreadable folder shows message 19 with the folder's name and leaves Folder and Files as
  // they were.
  if (!Readable(folder)) {
    ShowMessage(VoiceOf(doc.Canvas), kDriveNotReadyMessage, folder + ": ");
    ShowList(doc, -1);
    return false;
  }
  d.Folder = folder;
  d.Files = ListDialogFiles(folder, d.DialogMode);
  return true;
}

}  // namespace

bool ChangeFolder(Document& doc, const std::string& folder) {
  OpenDialogState& d = doc.Dialog;
  if (!ListFolder(doc, folder)) return false;
  // The first file is selected and previewed; an empty folder clears the preview, the title and
  // the caption instead.
  ShowList(doc, d.Files.empty() ? -1 : 0);
  if (!d.Files.empty()) {
    PreviewFile(doc, d.Files.front());
  } else {
    ForgetPreview(d);
    d.PreviewTitle.clear();
    WhitenPreview(doc);
    ShowCaption(doc);
  }
  return true;
}

bool GoToTypedPath(Document& doc, const std::string& text) {
  OpenDialogState& d = doc.Dialog;
  const TypedPath typed = ResolveTypedPath(text, d.Folder, doc.Places.Home);
  // Blank text does nothing and shows no message.
  if (typed.Path.empty()) return false;
  if (!typed.Found) {
    ShowMessage(VoiceOf(doc.Canvas), kPathNotFoundMessage, "", typed.Path);
    ShowList(doc, -1);
    return false;
  }
  if (typed.FileName.empty()) return ChangeFolder(doc, typed.Folder);
  if (!ListFolder(doc, typed.Folder)) return false;
  const auto listed = std::find(d.Files.begin(), d.Files.end(), typed.FileName);
  ShowList(doc, listed != d.Files.end() ? int(listed - d.Files.begin()) : -1);
  // A file the list leaves out (another extension) is still read: its
  // reader says what is wrong with it.
  PreviewFile(doc, typed.FileName);
  return true;
}

void PreviewFile(Document& doc, const std::string& name) {
  OpenDialogState& d = doc.Dialog;
  // The old preview is forgotten first, so a failed read leaves OK refusing rather than acting on
  // the previous file.
  ForgetPreview(d);
  d.PreviewPath = JoinPath(d.Folder, name);
  d.PreviewTitle = FileTitle(d.PreviewPath);
  WhitenPreview(doc);
  ShowCaption(doc);
  if (d.DialogMode == kDialogPicture) {
    PreviewPicture(doc);
  } else {
    PreviewPattern(doc);
  }
}

std::int16_t DrawPatternPreview(Document& doc, DrawingSurface& pane, const Drawing& drawing,
                                const std::string& folder) {
  return PreviewOfPattern(doc, &pane, drawing, folder);
}

void ConfirmDialog(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  CanvasSession& canvas = doc.Canvas;
  const bool picture = d.DialogMode == kDialogPicture;
  // Nothing previewed means OK is ignored.
  if (picture ? d.PreviewPicture.Width <= 0 : !d.PatternPreviewed) return;
  // Each course hook is checked before it is called, and an open courseware is closed before the
  // canvas changes.
  if (doc.Course.IsOpen && doc.Course.IsOpen() && doc.Course.Close) doc.Course.Close();

  if (picture) {
    doc.PictureFolder = d.Folder;
    PlaceBackgroundPicture(canvas, std::move(d.PreviewPicture), d.PreviewPath);
    // A new picture is a change to save; the note typed so far stays.
    canvas.Modified = true;
    SettleAnimation(canvas, doc.Player);
    HideDialog(doc);
    ForgetPreview(d);
    RedrawCanvas(canvas);
    ResetCanvasState(canvas.State, canvas.Surface);
    doc.Desk.SessionChanged();
  } else {
    // The pattern opens without its picture only when the picture file was missing and the picture
    // marker is the last shape.
    const bool dropPicture =
        d.PreviewError == kPathNotFound && LastShapeIsPictureMarker(d.PreviewDrawing);
    // The drawing and path are taken out before ForgetPreview, which would otherwise reset
    // PreviewDrawing.
    Drawing drawing = std::move(d.PreviewDrawing);
    const std::string path = d.PreviewPath;
    HideDialog(doc);
    ForgetPreview(d);
    OpenPattern(doc, std::move(drawing), path, dropPicture);
  }
  // Both branches end with a white preview.
  WhitenPreview(doc);
}

void CancelDialog(Document& doc) {
  OpenDialogState& d = doc.Dialog;
  WhitenPreview(doc);
  ForgetPreview(d);
  HideDialog(doc);
  d.PreviewTitle.clear();
  // After a cancel the next dialog defaults to patterns.
  d.DialogMode = kDialogPattern;
}

void PctOut(Document& doc) {
  const bool hadPicture = !doc.Canvas.Picture.Path.empty();
  RemoveBackgroundPicture(doc.Canvas);
  doc.Dialog.DialogMode = kDialogPattern;
  // Only removing a picture that was actually shown marks the pattern changed.
  if (hadPicture) doc.Canvas.Modified = true;
}

}  // namespace vz
