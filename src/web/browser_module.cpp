// The engine's entry points for the page script (called through cwrap): one
// WebSession, the canvas's pixels as RGBA for putImageData, and the texts
// the page shows as UTF-8 strings that stay valid until the next call.
#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "texts/text_tables.h"
#include "web/browser_text.h"
#include "web/page_json.h"
#include "web/web_session.h"

// A message box as an in-page dialog. OK-only messages return at once; a
// question is answered by the page synchronously.
EM_JS(int, vzkit_message_box, (const char* text, int style, const char* title), {
  return Module.vzkitMessage(UTF8ToString(text), style, UTF8ToString(title));
});

// Returns seconds: performance.now() is in milliseconds.
EM_JS(double, vzkit_now, (), { return performance.now() / 1000; });

namespace {

// The module's only state. The session keeps a raw pointer to the painter. Each returned buffer
// lives in one of these and stays valid until the next call that refills the same buffer.
std::unique_ptr<vz::BrowserTextPainter> painter;
// Every vz_ call except vz_start, vz_course_pages, vz_tools, vz_colour_cells and vz_ui_text
// dereferences this session, so vz_start must run first.
std::unique_ptr<vz::WebSession> web;
// Shared by vz_frame and vz_pane_frame: a second call reuses this buffer, so the first call's
// pointer no longer holds its image.
std::vector<std::uint8_t> frame;
std::string text;
// Kept apart from text so that the bytes survive vz_saved_name and the other string calls.
std::string saved;

// 0xFFRRGGBB words as the RGBA bytes of an ImageData.
const std::uint8_t* Rgba(const std::vector<std::uint32_t>& pixels) {
  // Four bytes per pixel in the order red, green, blue. Alpha is always 255, whatever the word's
  // top byte holds.
  frame.resize(pixels.size() * 4);
  std::uint8_t* out = frame.data();
  for (const std::uint32_t p : pixels) {
    *out++ = (p >> 16) & 0xFF;
    *out++ = (p >> 8) & 0xFF;
    *out++ = p & 0xFF;
    *out++ = 0xFF;
  }
  return frame.data();
}

// One buffer for every string result, so the page must copy each string before it makes the next
// call that returns a string.
const char* Text(std::string value) {
  text = std::move(value);
  return text.c_str();
}

}  // namespace

extern "C" {

// Builds the painter and the session for the given canvas size and script. The session's callbacks
// reach the page through the two EM_JS functions.
EMSCRIPTEN_KEEPALIVE void vz_start(int width, int height, int traditional) {
  painter = std::make_unique<vz::BrowserTextPainter>();
  vz::WebPageCalls calls;
  calls.MessageBox = [](const std::string& message, int style, const std::string& title) {
    return vzkit_message_box(message.c_str(), style, title.c_str());
  };
  calls.Now = [] { return vzkit_now(); };
  web = std::make_unique<vz::WebSession>(width, height, painter.get(), std::move(calls),
                                         traditional ? vz::Script::Traditional
                                                     : vz::Script::Simplified);
}

// The pointer is to width x height x 4 bytes; vz_width and vz_height give the dimensions.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vz_frame() { return Rgba(web->Canvas().Pixels()); }
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vz_pane_frame() { return Rgba(web->PiecePane().Pixels()); }
EMSCRIPTEN_KEEPALIVE int vz_width() { return web->Canvas().WidthPixels(); }
EMSCRIPTEN_KEEPALIVE int vz_height() { return web->Canvas().HeightPixels(); }
EMSCRIPTEN_KEEPALIVE int vz_pane_width() { return web->PiecePane().WidthPixels(); }
EMSCRIPTEN_KEEPALIVE int vz_pane_height() { return web->PiecePane().HeightPixels(); }

// Each handler is passed straight to the session with the button, shift and coordinates unchanged.
EMSCRIPTEN_KEEPALIVE void vz_press(int b, int s, float x, float y) { web->Press(b, s, x, y); }
EMSCRIPTEN_KEEPALIVE void vz_move(int b, int s, float x, float y) { web->Move(b, s, x, y); }
EMSCRIPTEN_KEEPALIVE void vz_release(int b, int s, float x, float y) { web->Release(b, s, x, y); }
EMSCRIPTEN_KEEPALIVE void vz_double_click() { web->DoubleClick(); }
EMSCRIPTEN_KEEPALIVE void vz_key(int code) { web->Key(code); }

// `points` holds id, x, y for each finger on the canvas.
EMSCRIPTEN_KEEPALIVE void vz_touch(int count, const float* points) {
  std::vector<vz::TouchPoint> touching;
  for (int i = 0; i < count; ++i)
    touching.push_back({static_cast<int>(points[3 * i]), points[3 * i + 1], points[3 * i + 2]});
  web->Touch(touching);
}

// Answers 1 when the session's Tick returns true, else 0.
EMSCRIPTEN_KEEPALIVE int vz_tick() { return web->Tick() ? 1 : 0; }
EMSCRIPTEN_KEEPALIVE void vz_tool(int slot) { web->ToolButton(slot); }
EMSCRIPTEN_KEEPALIVE void vz_tool_help(int slot) { web->ToolHelp(slot); }
EMSCRIPTEN_KEEPALIVE void vz_control_help(const char* name) { web->ControlHelp(name); }
EMSCRIPTEN_KEEPALIVE void vz_colour(int colour, int x, int y, int button) {
  web->PaletteColour(colour, x, y, button);
}
EMSCRIPTEN_KEEPALIVE void vz_fill(int index) { web->FillStyle(index); }
EMSCRIPTEN_KEEPALIVE void vz_line(int index) { web->LineStyle(index); }
EMSCRIPTEN_KEEPALIVE void vz_list(int list, int row) { web->ListValue(list, row); }
EMSCRIPTEN_KEEPALIVE void vz_undo() { web->Undo(); }
EMSCRIPTEN_KEEPALIVE void vz_redo() { web->Redo(); }
EMSCRIPTEN_KEEPALIVE void vz_clear() { web->ClearCanvas(); }
EMSCRIPTEN_KEEPALIVE void vz_measure(int tool) { web->MeasureMenu(tool); }
EMSCRIPTEN_KEEPALIVE void vz_show_table() { web->ToggleMeasureTable(); }
EMSCRIPTEN_KEEPALIVE void vz_measure_row(int row) { web->MeasureRowClick(row); }
EMSCRIPTEN_KEEPALIVE void vz_pick_colour() { web->PickColour(); }
EMSCRIPTEN_KEEPALIVE void vz_animation(int button) { web->AnimationButton(button); }
EMSCRIPTEN_KEEPALIVE void vz_speed(int value) { web->Speed(value); }
EMSCRIPTEN_KEEPALIVE void vz_page(int which) { web->PageButton(which); }
EMSCRIPTEN_KEEPALIVE void vz_library_show(int value) { web->LibraryShow(value); }
EMSCRIPTEN_KEEPALIVE void vz_library_fetch() { web->LibraryFetch(); }
// A nonzero argument selects Traditional; the same mapping holds in vz_start, vz_tools and
// vz_ui_text.
EMSCRIPTEN_KEEPALIVE void vz_script(int traditional) {
  web->SetScript(traditional ? vz::Script::Traditional : vz::Script::Simplified);
}
EMSCRIPTEN_KEEPALIVE void vz_resize(int width, int height) { web->Resize(width, height); }
EMSCRIPTEN_KEEPALIVE void vz_note(const char* note) { web->SetNote(note); }
// The pages a courseware names, one a line, relative to its folder.
EMSCRIPTEN_KEEPALIVE const char* vz_course_pages(const char* path) {
  std::string lines;
  for (const std::string& page : vz::WebSession::CoursePageFiles(path)) lines += page + "\n";
  return Text(std::move(lines));
}
// Answers 1 on success and 0 on failure.
EMSCRIPTEN_KEEPALIVE int vz_open(const char* path) { return web->OpenFile(path) ? 1 : 0; }

// The pattern as saved; its length from vz_saved_size.
EMSCRIPTEN_KEEPALIVE const char* vz_save() {
  // Returned with a length because the saved bytes may contain zero bytes, so a C string read
  // would cut them short.
  saved = web->SaveBytes();
  return saved.data();
}
EMSCRIPTEN_KEEPALIVE int vz_saved_size() { return static_cast<int>(saved.size()); }
// The title of the pattern's path with the pattern extension added.
EMSCRIPTEN_KEEPALIVE const char* vz_saved_name() {
  return Text(vz::FileTitle(web->Doc().PatternPath) + vz::kPatternExtension);
}

// One state line per text line, each ending in a newline.
EMSCRIPTEN_KEEPALIVE const char* vz_state() {
  std::string lines;
  for (const std::string& line : web->StateLines()) lines += line + "\n";
  return Text(std::move(lines));
}
EMSCRIPTEN_KEEPALIVE const char* vz_view() { return Text(vz::PageViewJson(*web)); }
EMSCRIPTEN_KEEPALIVE const char* vz_texts() { return Text(vz::PageTextsJson(*web)); }
// Takes its own script argument and needs no session.
EMSCRIPTEN_KEEPALIVE const char* vz_tools(int traditional) {
  return Text(vz::ToolRowsJson(traditional ? vz::Script::Traditional : vz::Script::Simplified));
}
EMSCRIPTEN_KEEPALIVE const char* vz_colour_cells() { return Text(vz::ColourCellsJson()); }
EMSCRIPTEN_KEEPALIVE const char* vz_ui_text(int traditional, int number) {
  return Text(vz::UiText(traditional ? vz::Script::Traditional : vz::Script::Simplified, number));
}

}  // extern "C"
