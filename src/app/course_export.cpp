/*
 * Renders each courseware page to a PNG still, plus an animated GIF when the page has a recording,
 * and assembles everything into one HTML page. RenderCoursePages reads the stored page files in
 * order. For each readable page, RenderPage replays its recording on a headless canvas, widening
 * the frame once if a figure leaves it. CourseHtml embeds the stills and GIFs as base64 data URLs
 * next to a fixed stylesheet and script, so the page needs no other files. HtmlEscape guards every
 * text placed in the markup.
 */
#include "app/course_export.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <optional>

#include "animation/log_reading.h"
#include "app/framing.h"
#include "app/gif_writer.h"
#include "app/replay_canvas.h"
#include "document/file_names.h"
#include "model/media_markers.h"
#include "model/pattern_file.h"
#include "platform/picture_decoder.h"
#include "shell/pattern_media.h"
#include "texts/message_numbers.h"
#include "texts/ui_string_numbers.h"

namespace vz::app {
namespace {

// GIF delays are counted in hundredths of a second, so each step lasts 50 ms and the last frame is
// held 3 s.
constexpr int kStepCentiseconds = 5;    // the speed bar's middle position
constexpr int kHoldCentiseconds = 300;  // the hold before the animation loops

// Messages of a replayed step are not a reader's business here.
class QuietHost : public Host {
 public:
  int MessageBox(const std::string&, int, const std::string&) override { return kResultOk; }
};

// The image is encoded in memory, and the result of save is not checked, so a failed encoding
// gives an empty string.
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

// An empty reach takes the new rectangle, and an empty new one leaves reach as it was.
void Widen(std::optional<UnitRect>& reach, const std::optional<UnitRect>& more) {
  if (more) reach = reach ? Union(*reach, *more) : *more;
}

// The drawing is taken by value because the media markers and the legacy page log are removed from
// it before drawing.
void RenderPage(Drawing drawing, const std::string& folder, const PageLook& look,
                ExportedPage& page) {
  const MediaRefs media = TakeMediaMarkers(drawing, folder);
  // A negative label count is treated as no labels.
  if (drawing.LabelCount < 0) drawing.LabelCount = 0;
  TakeLegacyPageLog(drawing);
  page.Note = drawing.NoteText;
  // A page without its picture still exports.
  LoadedPicture picture;
  if (!media.PicturePath.empty()) {
    // The stored name is matched ignoring case. A picture that fails to decode leaves the picture
    // empty.
    const std::string path = FindFileIgnoringCase(media.PicturePath);
    if (Result<RasterImage> image = platform::DecodePicture(path); image.Ok())
      picture = {std::move(*image), path, media.PicturePlacement};
  }

  auto extent = [&](const Drawing& d) { return DrawingExtent(d, look.Start, MeasureCanvasText); };
  ExportFrame frame = FrameDrawing(look.Start, drawing, look.Width, look.Height);
  // The animation plays in the frame of the still picture. When a figure
  // moves out of it, it plays again in a frame that holds every step, and
  // the still is drawn in that frame too, so that the two pictures match.
  for (int round = 1;; ++round) {
    QuietHost host;
    // A fresh canvas each round makes the replay start again from the page's own drawing.
    ReplayCanvas canvas(frame, host, look.Language);
    canvas.Open(drawing, LogOrigin::CoursewarePage, &picture, look.Start);
    RedrawCanvas(canvas.Session);
    // Round 2 overwrites this still, so the still is drawn in the same frame as the GIF.
    page.Png = PngBytes(ToImageSize(canvas.Surface.Image(), look.Width, look.Height));
    // A page without a recording keeps only its still and gets no GIF.
    if (IsBlankLog(canvas.Session.ActionLog)) return;

    GifWriter gif(look.Width, look.Height);
    auto shoot = [&] {
      gif.AddFrame(ToImageSize(canvas.Surface.Image(), look.Width, look.Height),
                   kStepCentiseconds);
    };
    std::optional<UnitRect> reach = extent(canvas.Session.CurrentDrawing);
    shoot();
    // After every step a frame is added and the reach is widened by that step's extent, so reach
    // covers every state shown.
    canvas.Play(-1, [&](int) {
      shoot();
      Widen(reach, extent(canvas.Session.CurrentDrawing));
    });
    const ExportFrame whole = FrameForExport(look.Start, reach, look.Width, look.Height);
    // SameFrame decides whether the frame holding every step differs from the current one. If it
    // does, the page is redrawn once in that frame.
    if (round == 1 && !SameFrame(whole, frame)) {
      frame = whole;
      continue;
    }
    gif.HoldLast(kHoldCentiseconds);
    // A GIF with only its first frame would merely repeat the still, so it is kept only when at
    // least one step was shot.
    if (gif.FrameCount() > 1) {
      page.Gif = gif.Bytes();
      page.GifCentiseconds = gif.Centiseconds();
    }
    return;
  }
}

// Pages are hidden unless they carry the class "shown", which the script moves from page to page.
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

// The texts come from the data attributes of <main>, in the page's script;
// every button already carries its text in the HTML.
const char* const kScript = R"(
(function () {
  var texts = document.querySelector('main').dataset;
  var pages = document.querySelectorAll('.page');
  var counter = document.getElementById('counter');
  var auto = document.getElementById('auto');
  var current = 0;
  var timer = null;
  function animate(page, playing) {
    var img = page.querySelector('img');
    var button = page.querySelector('.play');
    if (!img || !img.dataset.animation) return;
    img.src = playing ? img.dataset.animation : img.dataset.still;
    button.textContent = playing ? '\u25A0 ' + texts.stopAnimation
                                 : '\u25B6 ' + texts.playAnimation;
  }
  // As the program's auto play: a page stays five seconds, and a page with
  // an animation plays it once through first.
  function turnLater() {
    clearTimeout(timer);
    var img = pages[current].querySelector('img');
    var wait = 5000;
    if (img && img.dataset.animation) {
      animate(pages[current], true);
      wait = Math.max(wait, Number(img.dataset.duration) * 10);
    }
    timer = setTimeout(function () { show(current + 1); }, wait);
  }
  function show(n) {
    animate(pages[current], false);
    pages[current].classList.remove('shown');
    current = (n + pages.length) % pages.length;
    pages[current].classList.add('shown');
    counter.textContent = texts.counter.replace('%1', current + 1).replace('%2', pages.length);
    if (timer !== null) turnLater();
  }
  document.getElementById('previous').onclick = function () { show(current - 1); };
  document.getElementById('next').onclick = function () { show(current + 1); };
  auto.onclick = function () {
    if (timer === null) {
      auto.textContent = texts.stopAuto;
      timer = 0;
      turnLater();
    } else {
      clearTimeout(timer);
      timer = null;
      auto.textContent = texts.auto;
    }
  };
  document.querySelectorAll('.play').forEach(function (button) {
    button.onclick = function () {
      var page = button.closest('.page');
      var img = page.querySelector('img');
      animate(page, img.src !== img.dataset.animation);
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

// Fills in the first "%1" and the first "%2", two characters each. A text "%1 / %2" with page 1 of
// 3 becomes "1 / 3".
std::string Counter(Script script, std::size_t page, std::size_t count) {
  std::string text = UiText(script, kPageCounterText);
  for (const auto& [mark, value] : {std::pair{"%1", page}, std::pair{"%2", count}})
    if (const std::size_t at = text.find(mark); at != std::string::npos)
      text.replace(at, 2, std::to_string(value));
  return text;
}

}  // namespace

// Escapes the five characters that matter in both element text and quoted attribute values.
// Carriage returns are dropped, so CRLF notes show single line breaks under pre-wrap.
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

// The view is built with aspect factor 1, so no screen ratio is applied.
PageLook LookOfSize(int width, int height, Script script) {
  return {StartView(1.0f, width, height), width, height, script};
}

std::vector<ExportedPage> RenderCoursePages(const Course& course, const std::string& folder,
                                            const PageLook& look) {
  std::vector<ExportedPage> pages;
  // Stored pages are indexed from 1 to their count, and the output keeps that order.
  for (int i = 1; i <= StoredPageCount(course); ++i) {
    ExportedPage page;
    const std::string path = FindFileIgnoringCase(ResolveStoredName(folder, course.Pages[i]));
    page.Title = FileTitle(path);
    Result<PatternBytes> file = ReadPatternFile(path);
    // A page that cannot be read becomes a message in the output instead of stopping the export.
    if (!file.Ok()) {
      page.Problem = MessageText(look.Language, kPageNotFoundMessage) + " [" + page.Title + "] " +
                     UiText(look.Language, kMovedAwaySuffix) + " (" + file.Error() + ")";
    } else {
      RenderPage(std::move(file->Record), FolderOf(path), look, page);
    }
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string CourseHtml(const std::string& title, const std::vector<ExportedPage>& pages,
                       Script script) {
  const std::string heading = HtmlEscape(title);
  auto text = [&](int number) { return HtmlEscape(UiText(script, number)); };
  const std::string play = "\u25B6 " + text(kPlayAnimationWord);
  // The texts of <main>'s data attributes are what the script reads for buttons and the counter.
  // The counter starts at "1" or at "0" when there are no pages.
  std::string html =
      std::string("<!DOCTYPE html>\n<html lang=\"") +
      (script == Script::Traditional ? "zh-TW" : "zh-CN") +
      "\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>" +
      heading + "</title>\n<style>" + kStyle +
      "</style>\n</head>\n<body>\n"
      "<header>" +
      heading + "</header>\n<main data-counter=\"" + HtmlEscape(UiText(script, kPageCounterText)) +
      "\" data-auto=\"" + text(kAutoTurnPagesWord) + "\" data-stop-auto=\"" +
      text(kStopTurningPagesWord) + "\" data-play-animation=\"" + text(kPlayAnimationWord) +
      "\" data-stop-animation=\"" + text(kStopAnimationWord) +
      "\">\n<nav><button id=\"previous\" title=\"&larr;\">&lt;</button><button id=\"next\" "
      "title=\"&rarr;\">&gt;</button><button id=\"auto\">" +
      text(kAutoTurnPagesWord) + "</button><span id=\"counter\">" +
      HtmlEscape(Counter(script, pages.empty() ? 0 : 1, pages.size())) + "</span></nav>\n";
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const ExportedPage& page = pages[i];
    // Sections are numbered page-1, page-2 and so on, in page order.
    html += "<section class=\"page\" id=\"page-" + std::to_string(i + 1) + "\">\n<h2>" +
            HtmlEscape(page.Title) + "</h2>\n";
    if (!page.Problem.empty()) {
      html += "<div class=\"problem\">" + HtmlEscape(page.Problem) + "</div>\n";
    } else {
      // The still goes into both src and data-still, so the script can switch back from the
      // animation.
      const std::string still = DataUrl("image/png", page.Png);
      html += "<img alt=\"" + HtmlEscape(page.Title) + "\" src=\"" + still + "\" data-still=\"" +
              still + "\"";
      if (!page.Gif.empty()) {
        // data-duration is in centiseconds, and the script multiplies it by 10 to get milliseconds
        // for auto page turning.
        html += " data-animation=\"" + DataUrl("image/gif", page.Gif) + "\" data-duration=\"" +
                std::to_string(page.GifCentiseconds) + "\"";
      }
      html += ">\n";
      // Only a page with an animation gets a play button, which the script wires by its "play"
      // class.
      if (!page.Gif.empty()) html += "<nav><button class=\"play\">" + play + "</button></nav>\n";
      if (!page.Note.empty()) html += "<div class=\"note\">" + HtmlEscape(page.Note) + "</div>\n";
    }
    html += "</section>\n";
  }
  html += "</main>\n<script>" + std::string(kScript) + "</script>\n</body>\n</html>\n";
  return html;
}

}  // namespace vz::app
