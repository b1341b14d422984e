/*
 * Builds the JSON texts the page script reads by appending to strings by hand. Each object or
 * array opens with one bracket, and an entry gets a comma before it once the text holds more than
 * that bracket. Every string value passes through JsonString, and numbers go through
 * std::to_string. PageViewJson reads the session, the animation buttons, the course player and the
 * piece library from one WebSession; PageTextsJson reads its caption and tooltip maps.
 */
#include "web/page_json.h"

#include <cstdio>

#include "interaction/colour_cells.h"
#include "interaction/tool_buttons.h"
#include "interaction/tool_table.h"
#include "texts/text_tables.h"
#include "web/web_session.h"

namespace vz {

namespace {

std::string Bool(bool value) { return value ? "true" : "false"; }

// Takes any range of std::string. size() > 1 means an entry already follows the opening bracket,
// so {"a","b"} gives ["a","b"] with one comma.
std::string StringArray(const auto& texts) {
  std::string json = "[";
  for (const std::string& text : texts) {
    if (json.size() > 1) json += ",";
    json += JsonString(text);
  }
  return json + "]";
}

std::string StringMap(const std::map<std::string, std::string>& map) {
  std::string json = "{";
  for (const auto& [key, value] : map) {
    if (json.size() > 1) json += ",";
    json += JsonString(key) + ":" + JsonString(value);
  }
  return json + "}";
}

}  // namespace

std::string JsonString(const std::string& text) {
  std::string json = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\r':
        json += "\\r";
        break;
      case '\t':
        json += "\\t";
        break;
      default:
        // The cast keeps bytes from 0x80 up out of this branch; where char is signed, those bytes
        // are negative.
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          json += escaped;
        } else {
          json += c;
        }
    }
  }
  return json + "\"";
}

// Slots with no row are skipped, so the array can have fewer entries than kToolButtonCount. A row
// whose Help is negative gets an empty help string, and slot 7 is named tool07.png.
std::string ToolRowsJson(Script script) {
  std::string json = "[";
  for (int slot = 0; slot < kToolButtonCount; ++slot) {
    const ToolRow* row = RowOfSlot(slot);
    if (row == nullptr) continue;
    char icon[32];  // room for any int, which GCC 12 checks for
    std::snprintf(icon, sizeof icon, "tool%02d.png", slot);
    if (json.size() > 1) json += ",";
    json += "{\"slot\":" + std::to_string(slot) + ",\"row\":" + std::to_string(row->Button.Row) +
            ",\"column\":" + std::to_string(row->Button.Column) + ",\"icon\":" +
            JsonString(icon) + ",\"tip\":" + JsonString(ToolTooltip(script, slot)) +
            ",\"help\":" + JsonString(row->Help >= 0 ? HelpText(script, row->Help) : "") + "}";
  }
  return json + "]";
}

std::string ColourCellsJson() {
  std::string json = "[";
  for (const auto& row : kColourCells)
    for (const Color colour : row) json += (json.size() > 1 ? "," : "") + std::to_string(colour);
  return json + "]";
}

std::string PageViewJson(const WebSession& web) {
  const CanvasSession& s = web.Session();
  std::string json = "{";
  json += "\"tool\":" + std::to_string(s.State.Tool);
  json += ",\"pressed\":" + std::to_string(ButtonOfTool(s.State.Tool));
  json += ",\"picking\":" + Bool(s.State.Tool == kToolPickColor);
  json += ",\"undo\":" + Bool(s.UndoHistory.UndoEnabled);
  json += ",\"redo\":" + Bool(s.UndoHistory.RedoEnabled);
  json += ",\"modified\":" + Bool(s.Modified);
  const AnimationButtons& b = web.Buttons();
  // Five flags in a fixed order: record, stop, play, delete, pause. Play and pause count only when
  // they are both visible and enabled.
  json += ",\"animation\":[" + Bool(b.RecordEnabled) + "," + Bool(b.StopEnabled) + "," +
          Bool(b.PlayVisible && b.PlayEnabled) + "," + Bool(b.DeleteEnabled) + "," +
          Bool(b.PauseVisible() && b.PauseEnabled) + "]";
  json += ",\"playVisible\":" + Bool(b.PlayVisible);
  json += ",\"lists\":[";
  const ParameterList* lists[] = {&s.Lists.Sides, &s.Lists.Sizes, &s.Lists.Angles, &s.Lists.Cuts};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) json += ",";
    json += "{\"visible\":" + Bool(lists[i]->Visible) + ",\"top\":" +
            std::to_string(lists[i]->TopIndex) + ",\"rows\":" + StringArray(lists[i]->Rows) + "}";
  }
  json += "]";
  std::vector<std::string> rows;
  // Measurement rows are read from index 1, up to RowCount but never past kMeasureRows.
  for (int row = 1; row <= s.Measurements.RowCount && row <= kMeasureRows; ++row)
    rows.push_back(s.Measurements.RowText[row]);
  json += ",\"table\":" + StringArray(rows);
  json += ",\"tableShown\":" + Bool(s.MeasureTableShown);
  json += ",\"readouts\":" + StringArray(std::vector<std::string>{s.Readout.First, s.Readout.Second});
  json += ",\"swatch\":" + std::to_string(s.Palette.SwatchColor);
  json += ",\"help\":" + JsonString(web.Help());
  json += ",\"title\":" + JsonString(web.Title());
  json += ",\"note\":" + JsonString(web.Note());
  const CoursePlayer& p = web.Player();
  json += ",\"pageButtons\":" + Bool(p.ButtonsShown);
  json += ",\"pageLabel\":" + JsonString(p.LabelShown ? p.PageLabel : "");
  json += ",\"autoCaption\":" + JsonString(p.AutoCaption);
  const PieceLibrary& l = web.Library();
  json += ",\"library\":" + JsonString(l.LibraryPath);
  json += ",\"pieces\":" + std::to_string(PieceCount(l));
  json += ",\"pieceNumber\":" + JsonString(web.PieceNumber());
  // The script goes as a number: 1 for Traditional and 0 for any other.
  json += ",\"script\":" + std::to_string(web.Language() == Script::Traditional ? 1 : 0);
  json += ",\"textsRevision\":" + std::to_string(web.TextsRevision());
  return json + "}";
}

std::string PageTextsJson(const WebSession& web) {
  return "{\"captions\":" + StringMap(web.Captions()) + ",\"tooltips\":" +
         StringMap(web.Tooltips()) + "}";
}

}  // namespace vz
