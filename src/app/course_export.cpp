#include "app/course_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "animation/animation.h"
#include "animation/log_reading.h"
#include "animation/playback.h"
#include "app/gif_writer.h"
#include "app/render_setup.h"
#include "document/file_names.h"
#include "interaction/background_picture.h"
#include "interaction/canvas_session.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "model/picture_placement.h"
#include "platform/picture_decoder.h"
#include "platform/qt_surface.h"
#include "shell/pattern_media.h"
#include "shell/text_tables.h"

namespace vz::app {
namespace {

constexpr int kStepCentiseconds = 5;    // the speed bar's middle position
constexpr int kHoldCentiseconds = 300;  // the hold before the animation loops

// Messages of a replayed step are not a reader's business here.
class QuietHost : public Host {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return kResultOk; }
};

std::string PngBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

std::string DataUrl(const char* type, const std::string& bytes) {
  const QByteArray encoded = QByteArray::fromStdString(bytes).toBase64();
  return std::string("data:") + type + ";base64," + encoded.toStdString();
}

void RenderPage(Drawing drawing, const std::string& folder, int width, int height,
                ExportedPage& page) {
  const MediaRefs media = TakeMediaMarkers(drawing, folder);
  if (drawing.LabelCount < 0) drawing.LabelCount = 0;
  TakeLegacyPageLog(drawing);

  QtSurface surface(width, height);
  QuietHost host;
  CanvasSession session;
  session.Surface = &surface;
  session.MessageHost = &host;
  session.View = StartView(1.0f, width, height);
  ApplyView(session.View, surface);
  StartSession(session);
  // The picture lies with the session, as in the window, so that a page's
  // recorded drags of the picture move it; a page without it still exports.
  if (!media.PicturePath.empty()) {
    const std::string path = FindFileIgnoringCase(media.PicturePath);
    if (Result<RasterImage> image = platform::DecodePicture(path); image.Ok()) {
      surface.SetBackColor(drawing.BackColor);
      const Segment& p = media.PicturePlacement;
      PlaceBackgroundPicture(session, std::move(*image), path, p.From.X, p.From.Y,
                             PictureScale(p));
    }
  }
  Animation animation;
  AdoptLoadedLog(session, animation, drawing, LogOrigin::CoursewarePage);
  animation.RecordStartDrawing = drawing;
  session.CurrentDrawing = drawing;
  page.Note = drawing.NoteText;

  RedrawCanvas(session);
  page.Png = PngBytes(surface.Image());
  if (IsBlankLog(session.ActionLog)) return;
  GifWriter gif(width, height);
  gif.AddFrame(surface.Image(), kStepCentiseconds);
  PlayHeadless(session, animation, -1,
               [&](int) { gif.AddFrame(surface.Image(), kStepCentiseconds); });
  gif.HoldLast(kHoldCentiseconds);
  if (gif.FrameCount() > 1) page.Gif = gif.Bytes();
}

const char* const kStyle = R"(
body { margin: 0; font-family: sans-serif; background: #eef0f3; color: #222; }
header { padding: 10px 16px; background: #2d5f8b; color: white; font-size: 1.3em; }
main { max-width: 960px; margin: 12px auto; padding: 0 10px; }
.page { display: none; }
.page.shown { display: block; }
.page img { display: block; max-width: 100%; max-height: 72vh; height: auto; margin: 0 auto;
            background: white; border: 1px solid #999; }
.page h2 { font-size: 1.1em; margin: 6px 0; }
.note { white-space: pre-wrap; background: #fffbe6; border: 1px solid #d9c98a;
        padding: 8px; margin-top: 8px; }
.problem { background: white; border: 1px solid #999; padding: 40px; text-align: center;
           color: #a00; }
nav { display: flex; align-items: center; gap: 10px; margin: 10px 0; }
nav button { font-size: 1.1em; min-width: 3em; padding: 4px 10px; }
#counter { margin-left: auto; font-weight: bold; }
)";

const char* const kScript = R"(
(function () {
  var pages = document.querySelectorAll('.page');
  var counter = document.getElementById('counter');
  var current = 0;
  function still(page) {
    var img = page.querySelector('img');
    var button = page.querySelector('.play');
    if (img && img.dataset.still) img.src = img.dataset.still;
    if (button) button.textContent = '\u25B6 Animation';
  }
  function show(n) {
    still(pages[current]);
    pages[current].classList.remove('shown');
    current = (n + pages.length) % pages.length;
    pages[current].classList.add('shown');
    counter.textContent = (current + 1) + ' of ' + pages.length;
  }
  document.getElementById('previous').onclick = function () { show(current - 1); };
  document.getElementById('next').onclick = function () { show(current + 1); };
  document.querySelectorAll('.play').forEach(function (button) {
    button.onclick = function () {
      var img = button.closest('.page').querySelector('img');
      var playing = img.src === img.dataset.animation;
      img.src = playing ? img.dataset.still : img.dataset.animation;
      button.textContent = playing ? '\u25B6 Animation' : '\u25A0 Start';
    };
  });
  document.addEventListener('keydown', function (event) {
    if (event.key === 'ArrowRight' || event.key === 'PageDown' || event.key === ' ') {
      show(current + 1); event.preventDefault();
    } else if (event.key === 'ArrowLeft' || event.key === 'PageUp') {
      show(current - 1); event.preventDefault();
    } else if (event.key === 'Home') {
      show(0);
    } else if (event.key === 'End') {
      show(pages.length - 1);
    }
  });
  if (pages.length > 0) show(0);
})();
)";

}  // namespace

std::string HtmlEscape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      case '\r':
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::vector<ExportedPage> RenderCoursePages(const Course& course, const std::string& folder,
                                            int width, int height) {
  std::vector<ExportedPage> pages;
  for (int i = 1; i <= StoredPageCount(course); ++i) {
    ExportedPage page;
    const std::string path = FindFileIgnoringCase(ResolveStoredName(folder, course.Pages[i]));
    page.Title = FileTitle(path);
    Result<PatternBytes> file = ReadPatternFile(path);
    if (!file.Ok()) {
      page.Problem = MessageText(Script::Simplified, 30) + " [" + page.Title + "] " +
                     UiText(Script::Simplified, 41) + " (" + file.Error() + ")";
    } else {
      RenderPage(std::move(file->Record), FolderOf(path), width, height, page);
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string CourseHtml(const std::string& title, const std::vector<ExportedPage>& pages) {
  const std::string heading = HtmlEscape(title);
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"zh\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" +
      heading + "</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n"
      "<header>" +
      heading +
      "</header>\n<main>\n<nav><button id=\"previous\" "
      "title=\"&larr;\">&lt;</button><button id=\"next\" title=\"&rarr;\">&gt;</button>"
      "<span id=\"counter\"></span></nav>\n";
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const ExportedPage& page = pages[i];
    html += "<section class=\"page\" id=\"page-" + std::to_string(i + 1) + "\">\n<h2>" +
            HtmlEscape(page.Title) + "</h2>\n";
    if (!page.Problem.empty()) {
      html += "<div class=\"problem\">" + HtmlEscape(page.Problem) + "</div>\n";
    } else {
      const std::string still = DataUrl("image/png", page.Png);
      html += "<img alt=\"" + HtmlEscape(page.Title) + "\" src=\"" + still + "\" data-still=\"" +
              still + "\"";
      if (!page.Gif.empty()) html += " data-animation=\"" + DataUrl("image/gif", page.Gif) + "\"";
      html += ">\n";
      if (!page.Gif.empty()) html += "<nav><button class=\"play\"></button></nav>\n";
      if (!page.Note.empty()) html += "<div class=\"note\">" + HtmlEscape(page.Note) + "</div>\n";
    }
    html += "</section>\n";
  }
  html += "</main>\n<script>" + std::string(kScript) + "</script>\n</body>\n</html>\n";
  return html;
}

}  // namespace vz::app
