// A drawing that uses every part of the record: Chinese and ASCII names,
// header vertices, a group, labels, elements above the counts, an absent
// vertex array and an action log.
#pragma once

#include "model/drawing.h"

namespace vz::testing {

inline Vertex Point(const char* name, float x, float y, std::int16_t mark = 0,
                    std::int16_t aux = 0) {
  Vertex v;
  v.Name = name;
  v.X = x;
  v.Y = y;
  v.Mark = mark;
  v.Aux = aux;
  return v;
}

inline Drawing SampleDrawing() {
  Drawing d = MakeBlankDrawing();
  Shape triangle;
  triangle.Kind = kPolygon;
  triangle.VertexCount = 3;
  triangle.Vertices = {Point("in-symmetl,3", -1, 2, 0, 1), Point("A", 0.1f, -2.5f),
                       Point("顶点B,0.5,-0.25", 3.3333333f, 1e-7f, 3, 12), Point("", -4, 1e6f)};
  triangle.FillColor = 0x00FF8040;
  triangle.FillStyle = 4;
  triangle.LineStyle = 6;
  triangle.LineColor = 255;
  triangle.LineWidth = 2;
  AddShape(d, triangle);
  Shape line;
  line.Kind = kPolyline + kMirrorOffset;
  line.VertexCount = 1;
  line.Vertices = {Point("", 0, 0), Point("终点", -0.0f, 7.25f), Point("stale", 9, 9)};
  AddShape(d, line);
  TextLabel label;
  label.FontSize = 240;
  label.Width = 4.75f;
  label.Color = 0x0000FF;
  label.Top = 3;
  label.Left = -2;
  label.Text = "三角形的面积 = ½ × 底 × 高";
  AddLabel(d, label);
  ShapeGroup group;
  group.MemberCount = 3;
  group.Members = {0, 2, 3, static_cast<std::int16_t>(2 + kLabelIdOffset)};
  AddGroup(d, group);
  d.Shapes.push_back(BlankShape());  // an element above the count
  d.BackColor = 0x00E0F0FF;
  d.ActionLog = "D,0,1,0,1.5,2,;M,1,0,1.75,2,;U,0,1,0,2,2,;T,你好*;";
  d.NoteText = "笔记\r\n第二行";
  d.MusicName = "小星星.mid";
  return d;
}

}  // namespace vz::testing
