// GIF89a: header, looping extension, per frame a control block, a local
// colour table of 256 entries and LZW-compressed indices.
#include "app/gif_writer.h"

#include <algorithm>
#include <unordered_map>

namespace vz::app {

namespace {

constexpr int kCodeSize = 8;  // every frame has a 256-entry table
constexpr int kClearCode = 1 << kCodeSize;
constexpr int kEndCode = kClearCode + 1;
// The largest 12-bit code, the widest a GIF code may be.
constexpr int kMaxCode = 4095;
// A frame's delay is stored in 16 bits.
constexpr int kMaxDelay = 65535;

// Little-endian, as GIF stores numbers: 300 gives 0x2C then 0x01.
void Put16(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

// Packs codes least significant bit first. Before each Put fewer than 8 bits are pending and a
// code is at most 12 bits wide, so the 32-bit buffer never overflows.
class BitSink {
 public:
  void Put(int code, int width) {
    buffer_ |= static_cast<std::uint32_t>(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      bytes_ += static_cast<char>(buffer_ & 0xFF);
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  // Flushes the partial byte, then cuts the stream into sub-blocks of at most 255 bytes, each led
  // by its length, ending with a zero-length block: 600 bytes give blocks of 255, 255 and 90, then
  // 0.
  std::string Blocks() {
    if (bits_ > 0) bytes_ += static_cast<char>(buffer_ & 0xFF);
    bits_ = 0;
    buffer_ = 0;
    std::string out;
    for (std::size_t at = 0; at < bytes_.size(); at += 255) {
      const std::size_t n = std::min<std::size_t>(255, bytes_.size() - at);
      out += static_cast<char>(n);
      out.append(bytes_, at, n);
    }
    out += '\0';
    return out;
  }

 private:
  std::uint32_t buffer_ = 0;
  int bits_ = 0;
  std::string bytes_;
};

// Squared RGB distance, which is enough for comparing.
int Distance(std::uint32_t a, std::uint32_t b) {
  const int dr = int((a >> 16) & 0xFF) - int((b >> 16) & 0xFF);
  const int dg = int((a >> 8) & 0xFF) - int((b >> 8) & 0xFF);
  const int db = int(a & 0xFF) - int(b & 0xFF);
  return dr * dr + dg * dg + db * db;
}

// 3 bits of red and green, 2 of blue: a palette whose error is bounded for
// any colour.
std::uint8_t Reduced(std::uint32_t rgb) {
  // White 0xFFFFFF gives 0xE0 | 0x1C | 0x03 = 0xFF, and ReducedColour(255) gives back 255, 255,
  // 255.
  return static_cast<std::uint8_t>(((rgb >> 16) & 0xE0) | ((rgb >> 11) & 0x1C) | ((rgb >> 6) & 0x03));
}
std::uint32_t ReducedColour(int index) {
  const std::uint32_t r = (index >> 5) & 7, g = (index >> 2) & 7, b = index & 3;
  return ((r * 255 / 7) << 16) | ((g * 255 / 7) << 8) | (b * 255 / 3);
}

// A frame of more than 256 colours that are mostly a few (a drawing shrunk
// smoothly: flat fills with soft edges) keeps its 256 most frequent colours,
// and every other colour takes the nearest of them. Colours spread all over
// (a photograph behind the figures) take the fixed palette. Answers whether
// the frame's own colours were kept.
bool ChoosePalette(const std::unordered_map<std::uint32_t, int>& counts, std::size_t pixels,
                   std::vector<std::uint32_t>& palette,
                   std::unordered_map<std::uint32_t, std::uint8_t>& index) {
  std::vector<std::pair<int, std::uint32_t>> byCount;
  byCount.reserve(counts.size());
  for (const auto& [rgb, count] : counts) byCount.emplace_back(count, rgb);
  const std::size_t kept = std::min<std::size_t>(256, byCount.size());
  std::partial_sort(byCount.begin(), byCount.begin() + std::ptrdiff_t(kept), byCount.end(),
                    [](const auto& a, const auto& b) {
                      // Ties go to the smaller colour value, so the same frame always gets the
                      // same palette.
                      return a.first != b.first ? a.first > b.first : a.second < b.second;
                    });
  std::size_t covered = 0;
  for (std::size_t i = 0; i < kept; ++i) covered += std::size_t(byCount[i].first);
  palette.clear();
  index.clear();
  // Falls back when the kept colours cover under 90% of the pixels: with 10000 pixels and 8900
  // covered, 89000 < 90000. A frame of at most 256 colours is always fully covered.
  if (covered * 10 < pixels * 9) {
    for (int i = 0; i < 256; ++i) palette.push_back(ReducedColour(i));
    return false;
  }
  for (std::size_t i = 0; i < kept; ++i) {
    palette.push_back(byCount[i].second);
    index.emplace(byCount[i].second, static_cast<std::uint8_t>(i));
  }
  // Each remaining colour takes the nearest kept colour by a linear search.
  for (std::size_t i = kept; i < byCount.size(); ++i) {
    const std::uint32_t rgb = byCount[i].second;
    std::size_t best = 0;
    for (std::size_t p = 1; p < palette.size(); ++p)
      if (Distance(rgb, palette[p]) < Distance(rgb, palette[best])) best = p;
    index.emplace(rgb, static_cast<std::uint8_t>(best));
  }
  return true;
}

}  // namespace

// The table maps a prefix code and the following index, packed as prefix << 8 | index, to its
// code; single indices 0..255 are their own codes and are never stored.
std::string GifLzw(const std::vector<std::uint8_t>& indices) {
  BitSink sink;
  std::unordered_map<std::uint32_t, int> table;
  int width = kCodeSize + 1;
  int next = kEndCode + 1;
  sink.Put(kClearCode, width);
  if (indices.empty()) {
    sink.Put(kEndCode, width);
    return sink.Blocks();
  }
  int prefix = indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    const std::uint8_t c = indices[i];
    const std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | c;
    const auto found = table.find(key);
    if (found != table.end()) {
      prefix = found->second;
      continue;
    }
    sink.Put(prefix, width);
    table.emplace(key, next);
    // Widen once the code just assigned no longer fits, as decoders expect.
    if (next >= (1 << width)) ++width;
    // At 4095 the table is full: a clear code, still 12 bits wide, resets the table and the width.
    if (next == kMaxCode) {
      sink.Put(kClearCode, width);
      table.clear();
      width = kCodeSize + 1;
      next = kEndCode + 1;
    } else {
      ++next;
    }
    prefix = c;
  }
  // The pending prefix is always emitted before the end code.
  sink.Put(prefix, width);
  sink.Put(kEndCode, width);
  return sink.Blocks();
}

GifWriter::GifWriter(int width, int height) : width_(width), height_(height) {}

void GifWriter::AddFrame(const QImage& image, int delay) {
  QImage frame = image.convertToFormat(QImage::Format_RGB32);
  if (frame.width() != width_ || frame.height() != height_)
    frame = frame.scaled(width_, height_).convertToFormat(QImage::Format_RGB32);
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
    // The alpha byte is masked off, so that comparisons and palettes see RGB only.
    for (int x = 0; x < width_; ++x) pixels[static_cast<std::size_t>(y) * width_ + x] = line[x] & 0xFFFFFF;
  }

  // The first frame covers the whole picture; each later one covers the bounding box of the pixels
  // that differ from the previous frame.
  int left = 0, top = 0, right = width_ - 1, bottom = height_ - 1;
  if (!previous_.empty()) {
    left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const std::size_t at = static_cast<std::size_t>(y) * width_ + x;
        if (pixels[at] == previous_[at]) continue;
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
    if (right < 0) {
      // No pixel changed: the last frame is held longer and previous_ stays as it is.
      HoldLast(delay);
      return;
    }
  }

  Frame f;
  f.Left = left, f.Top = top, f.Width = right - left + 1, f.Height = bottom - top + 1;
  f.Delay = std::clamp(delay, 0, kMaxDelay);
  f.Indices.reserve(static_cast<std::size_t>(f.Width) * f.Height);
  std::unordered_map<std::uint32_t, int> counts;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) ++counts[pixels[static_cast<std::size_t>(y) * width_ + x]];
  std::unordered_map<std::uint32_t, std::uint8_t> colours;
  const bool own =
      ChoosePalette(counts, std::size_t(f.Width) * std::size_t(f.Height), f.Palette, colours);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const std::uint32_t rgb = pixels[static_cast<std::size_t>(y) * width_ + x];
      // Own palette: the map built by ChoosePalette; otherwise the fixed 3-3-2 index.
      f.Indices.push_back(own ? colours[rgb] : Reduced(rgb));
    }
  frames_.push_back(std::move(f));
  // The full picture is kept, so the next difference is taken against what the viewer shows once
  // this frame is drawn over the kept one.
  previous_ = std::move(pixels);
}

void GifWriter::HoldLast(int delay) {
  if (frames_.empty()) return;
  // The sum is clamped to the 16-bit delay field.
  frames_.back().Delay = std::clamp(frames_.back().Delay + delay, 0, kMaxDelay);
}

int GifWriter::Centiseconds() const {
  int total = 0;
  for (const Frame& f : frames_) total += f.Delay;
  return total;
}

std::string GifWriter::Bytes() const {
  std::string out = "GIF89a";
  Put16(out, width_);
  Put16(out, height_);
  out += '\0';  // no global colour table
  // Background colour index 0 and no pixel aspect ratio.
  out += '\0';
  out += '\0';
  // The looping application extension; a count of 0 below repeats without end.
  out += "\x21\xFF\x0BNETSCAPE2.0\x03\x01";
  Put16(out, 0);  // loop for ever
  out += '\0';
  for (const Frame& f : frames_) {
    out += "\x21\xF9\x04";
    out += '\x04';  // keep the frame: the next one draws only what changed
    Put16(out, f.Delay);
    // The transparent index, unused because its flag is not set, then the block's terminator.
    out += '\0';
    out += '\0';
    out += '\x2C';
    Put16(out, f.Left);
    Put16(out, f.Top);
    Put16(out, f.Width);
    Put16(out, f.Height);
    out += '\x87';  // local table of 256 entries
    for (int i = 0; i < 256; ++i) {
      // A palette of fewer than 256 colours is padded with black.
      const std::uint32_t rgb = i < static_cast<int>(f.Palette.size()) ? f.Palette[i] : 0;
      out += static_cast<char>((rgb >> 16) & 0xFF);
      out += static_cast<char>((rgb >> 8) & 0xFF);
      out += static_cast<char>(rgb & 0xFF);
    }
    // The minimum code size of 8 that GifLzw's stream starts from.
    out += static_cast<char>(kCodeSize);
    out += GifLzw(f.Indices);
  }
  // The trailer that ends the file.
  out += '\x3B';
  return out;
}

}  // namespace vz::app
