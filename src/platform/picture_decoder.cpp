#include "platform/picture_decoder.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <memory>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace vz::platform {

namespace {

constexpr qint64 kMaxMetafileBytes = 64 * 1024 * 1024;
// Metafiles have no pixel size of their own; they are drawn at the screen's
// usual resolution.
constexpr double kMetafileDpi = 96;

std::uint32_t Le32(const QByteArray& bytes, int at) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

std::uint16_t Le16(const QByteArray& bytes, int at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                    (static_cast<unsigned char>(bytes[at + 1]) << 8));
}

int AppendToBuffer(void* buffer, char* bytes, int length) {
  static_cast<QByteArray*>(buffer)->append(bytes, length);
  return length;
}

struct ApiCloser {
  void operator()(wmfAPI* api) const { wmf_api_destroy(api); }
};

Result<QImage> DecodeMetafile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return Status::Failure(file.errorString().toStdString());
  if (file.size() > kMaxMetafileBytes) return Status::Failure("the metafile is too large");
  QByteArray bytes = file.readAll();

  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf_gd_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* raw = nullptr;
  if (wmf_api_create(&raw, flags, &options) != wmf_E_None) {
    if (raw != nullptr) wmf_api_destroy(raw);
    return Status::Failure("the metafile reader could not start");
  }
  const std::unique_ptr<wmfAPI, ApiCloser> api(raw);
  if (wmf_mem_open(api.get(), reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()) !=
      wmf_E_None)
    return Status::Failure("not a metafile");
  wmfD_Rect box;
  if (wmf_scan(api.get(), 0, &box) != wmf_E_None) return Status::Failure("a damaged metafile");
  unsigned int width = 0, height = 0;
  if (wmf_display_size(api.get(), &width, &height, kMetafileDpi, kMetafileDpi) != wmf_E_None ||
      width == 0 || height == 0)
    return Status::Failure("a metafile without a size");
  // A huge declared size is drawn smaller rather than refused: only its
  // proportions matter once the picture is fitted to the canvas.
  const double shrink = std::min(1.0, double(kMaxPictureSide / 4) / std::max(width, height));
  width = std::max(1u, static_cast<unsigned int>(width * shrink));
  height = std::max(1u, static_cast<unsigned int>(height * shrink));

  // Drawn into a PNG in memory: with its own bitmap as the output, libwmf
  // never frees that bitmap.
  wmf_gd_t* device = WMF_GD_GetData(api.get());
  if ((device->flags & WMF_GD_SUPPORTS_PNG) == 0)
    return Status::Failure("the metafile reader cannot draw pictures");
  QByteArray png;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = AppendToBuffer;
  device->width = width;
  device->height = height;
  device->bbox = box;
  if (wmf_play(api.get(), 0, &box) != wmf_E_None) return Status::Failure("a damaged metafile");
  QImage image = QImage::fromData(png, "PNG");
  if (image.isNull()) return Status::Failure("a damaged metafile");
  return image;
}

}  // namespace

bool LooksLikeMetafile(const QByteArray& head) {
  if (head.size() >= 4 && Le32(head, 0) == 0x9AC6CDD7u) return true;  // placeable
  // A plain one: memory or disk type, a header of 9 words, version 0x100 or 0x300.
  return head.size() >= 6 && (Le16(head, 0) == 1 || Le16(head, 0) == 2) && Le16(head, 2) == 9 &&
         (Le16(head, 4) == 0x100 || Le16(head, 4) == 0x300);
}

Result<QImage> DecodePictureImage(const std::string& path) {
  QFile probe(QString::fromStdString(path));
  if (!probe.open(QIODevice::ReadOnly)) return Status::Failure(probe.errorString().toStdString());
  const QByteArray head = probe.read(8);
  probe.close();
  if (LooksLikeMetafile(head)) return DecodeMetafile(path);

  QImageReader reader(QString::fromStdString(path));
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide))
    return Status::Failure("the picture is too large");
  QImage image = reader.read();
  if (image.isNull()) return Status::Failure(reader.errorString().toStdString());
  if (image.width() > kMaxPictureSide || image.height() > kMaxPictureSide)
    return Status::Failure("the picture is too large");
  return image;
}

Result<RasterImage> DecodePicture(const std::string& path) {
  Result<QImage> image = DecodePictureImage(path);
  if (!image.Ok()) return image.Failure();
  return ToRasterImage(*image);
}

RasterImage ToRasterImage(const QImage& image) {
  RasterImage raster;
  raster.Width = image.width();
  raster.Height = image.height();
  raster.Pixels.resize(std::size_t(raster.Width) * raster.Height);
  if (raster.Pixels.empty()) return raster;
  // Painted straight into the raster's own pixels: a picture is large, and
  // every extra buffer of it costs more than the decoding.
  QImage target(reinterpret_cast<uchar*>(raster.Pixels.data()), raster.Width, raster.Height,
                raster.Width * 4, QImage::Format_RGB32);
  {
    QPainter painter(&target);
    if (image.hasAlphaChannel()) {
      target.fill(Qt::white);
    } else {
      painter.setCompositionMode(QPainter::CompositionMode_Source);
    }
    painter.drawImage(0, 0, image);
  }
  for (std::uint32_t& pixel : raster.Pixels) pixel &= 0xFFFFFFu;
  return raster;
}

}  // namespace vz::platform
