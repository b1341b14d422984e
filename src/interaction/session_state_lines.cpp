/*
 * Turns a canvas session into plain text lines, one fact per line, in a fixed order: tool,
 * designation, undo and redo, modified flag, shapes, labels and the text box. SessionStateLines
 * reads the session and calls the two helpers. OneStateLine escapes free text so that a label
 * never spans two lines. StateNumber prints coordinates in one fixed number format.
 */
#include "interaction/session_state_lines.h"

#include <cstdio>

namespace vz {

// The backslash is doubled so that an escaped break can't be read as a literal backslash followed
// by n. A CRLF pair collapses to a single \n, so "a\r\nb" becomes a\nb. A lone \r matches no
// branch and is copied as it is.
std::string OneStateLine(const std::string& text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      line += "\\\\";
    } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      line += "\\n";
      ++i;
    } else if (c == '\n') {
      line += "\\n";
    } else {
      line += c;
    }
  }
  return line;
}

std::string StateNumber(double value) {
  // Qt wrote a negative zero (a point dragged back onto an axis) as "0".
  if (value == 0) value = 0;
  char text[32];
  // %g prints 1234567.0 as 1.23457e+06 and 0.5 as 0.5; the 32 bytes hold any double written this
  // way.
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::vector<std::string> SessionStateLines(const CanvasSession& session) {
  const auto n = [](auto value) { return std::to_string(value); };
  std::vector<std::string> lines;
  const CanvasState& state = session.State;
  lines.push_back("tool=" + n(state.Tool));
  lines.push_back("designated=shape " + n(state.DesignatedShape) + " group " +
                  n(state.DesignatedGroup) + " label " + n(state.DesignatedLabel) + " shown " +
                  (session.DesignationShown ? "1" : "0"));
  lines.push_back(std::string("undo=") + (session.UndoHistory.UndoEnabled ? "1" : "0"));
  lines.push_back(std::string("redo=") + (session.UndoHistory.RedoEnabled ? "1" : "0"));
  lines.push_back(std::string("modified=") + (session.Modified ? "1" : "0"));
  const Drawing& drawing = session.CurrentDrawing;
  lines.push_back("shapes=" + n(drawing.ShapeCount));
  // Indices start at 1, so element 0 of Shapes is never listed. The bound comes from ItemCount of
  // both the stored count and the vector.
  for (int i = 1; i <= ItemCount(drawing.ShapeCount, drawing.Shapes); ++i) {
    const Shape& shape = drawing.Shapes[i];
    std::string line = "shape(" + n(i) + ")=kind " + n(shape.Kind) + " points " +
                       n(shape.VertexCount) + " fill " + n(shape.FillColor) + " line " +
                       n(shape.LineColor);
    // The first two points are Vertices[1] and Vertices[2], so both the vertex count and the
    // vector size must reach index 2 before they are read.
    if (shape.VertexCount >= 2 && shape.Vertices.size() > 2) {
      const Vertex& a = shape.Vertices[1];
      const Vertex& b = shape.Vertices[2];
      line += " from " + StateNumber(a.X) + " " + StateNumber(a.Y) + " " + StateNumber(b.X) + " " +
              StateNumber(b.Y);
    }
    lines.push_back(std::move(line));
  }
  lines.push_back("labels=" + n(drawing.LabelCount));
  for (int i = 1; i <= ItemCount(drawing.LabelCount, drawing.Labels); ++i) {
    const TextLabel& label = drawing.Labels[i];
    lines.push_back("label(" + n(i) + ")=" + OneStateLine(label.Text) + " at " +
                    StateNumber(label.Left) + " " + StateNumber(label.Top) + " size " +
                    n(label.FontSize));
  }
  const TextEditorBox& editor = session.Editor;
  // The box adds a line only while it is visible, and its text is escaped the same way as a
  // label's.
  if (editor.Visible)
    lines.push_back("editor=" + OneStateLine(editor.Text) + (editor.Focused ? " [focused]" : ""));
  return lines;
}

}  // namespace vz
