// Label and vertex-name drawing.
#include "render/label_drawing.h"

#include "model/lenient_number.h"
#include "render/renderer.h"

namespace vz {

bool SplitVertexName(std::string_view name, VertexNameParts& parts) {
  // The text is everything before the first comma, Dx is the part between the first two commas,
  // and Dy is all that follows the second: "A,0.2,-0.3" gives "A", 0.2 and −0.3. On false, parts
  // is left unchanged.
  const std::size_t first = name.find(',');
  if (first == std::string_view::npos) return false;
  const std::string_view rest = name.substr(first + 1);
  const std::size_t second = rest.find(',');
  if (second == std::string_view::npos) return false;
  parts.Text = std::string(name.substr(0, first));
  parts.Dx = ReadLenientNumber(rest.substr(0, second));
  parts.Dy = ReadLenientNumber(rest.substr(second + 1));
  return true;
}

namespace {

bool BlankText(const std::string& text) { return text.find_first_not_of(' ') == std::string::npos; }

}  // namespace

void DrawLabel(DrawingSurface& surface, const Drawing& drawing, int index, Color colour) {
  // Labels are numbered from 1; an index outside 1..count draws nothing.
  if (index < 1 || index > ItemCount(drawing.LabelCount, drawing.Labels)) return;
  const TextLabel& label = drawing.Labels[index];
  if (BlankText(label.Text)) return;
  const int savedSize = surface.FontSize();
  const Color savedPen = surface.ForeColor();
  surface.SetForeColor(colour);
  // The label is drawn bold at its own size. Afterwards the pen is restored and the saved size is
  // set again with bold off.
  surface.SetFont(label.FontSize, true);
  surface.SetTextPosition(label.Left, label.Top);
  surface.DrawText(label.Text);
  surface.SetForeColor(savedPen);
  surface.SetFont(savedSize, false);
}

void DrawVertexName(DrawingSurface& surface, const Vertex& vertex, Color colour) {
  if (vertex.Name.empty()) return;
  VertexNameParts parts;
  if (!SplitVertexName(vertex.Name, parts)) return;
  // Aux is used as the point size; 0 means 10 points.
  surface.SetFont(vertex.Aux == 0 ? 10 : vertex.Aux, false);
  surface.SetTextPosition(static_cast<float>(vertex.X + parts.Dx),
                          static_cast<float>(vertex.Y + parts.Dy));
  const Color savedPen = surface.ForeColor();
  surface.SetForeColor(colour);
  surface.DrawText(parts.Text);
  surface.SetForeColor(savedPen);
}

}  // namespace vz
