// An animated GIF built frame by frame, looping for ever, so that a played
// animation can go into a slide. Each frame stores only the rectangle that
// changed since the previous one; a frame with no change lengthens the one
// before.
#pragma once

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

namespace vz::app {

class GifWriter {
 public:
  GifWriter(int width, int height);

  // `delay` in hundredths of a second. Frames of another size are scaled.
  void AddFrame(const QImage& frame, int delay);
  // Lengthens the last frame, e.g. for the hold before the loop restarts.
  void HoldLast(int delay);
  // The whole file.
  std::string Bytes() const;
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  // One round of the animation, every frame's delay added up.
  int Centiseconds() const;

 private:
  struct Frame {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    int Delay = 0;
    std::vector<std::uint32_t> Palette;  // 0x00RRGGBB, at most 256
    std::vector<std::uint8_t> Indices;   // Width x Height
  };

  int width_;
  int height_;
  std::vector<std::uint32_t> previous_;
  std::vector<Frame> frames_;
};

// The LZW stream of GIF image data for 8-bit indices, in sub-blocks,
// without the leading code size byte.
std::string GifLzw(const std::vector<std::uint8_t>& indices);

}  // namespace vz::app
