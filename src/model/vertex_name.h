// A vertex's name as the drawing stores it: "text,dx,dy", the text and the
// offset of its box's top left corner from the vertex. The numbers are
// written as the action log writes them.
#pragma once

#include <string>

namespace vz {

struct NameBox {
  std::string Text;
  float Dx = 0;
  float Dy = 0;
};

// Numbers read leniently, a missing one reading 0.
NameBox ParseVertexName(const std::string& name);

std::string VertexNameText(const std::string& text, double dx, double dy);

}  // namespace vz
