#include "platform/picture_decoder.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/metafile_library.h"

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
  const MetafileLibrary* Wmf = nullptr;
  void operator()(wmfAPI* api) const { Wmf->wmf_api_destroy(api); }
};
using MetafilePlayer = std::unique_ptr<wmfAPI, ApiCloser>;

// A player of the bytes, scanned: `box` is the extent of what it draws. The
// bytes must outlive it.
Result<MetafilePlayer> OpenMetafile(const QByteArray& bytes, wmfD_Rect& box) {
  std::string why;
  const MetafileLibrary* wmf = LoadMetafileLibrary(why);
  if (wmf == nullptr) return Status::Failure(why);
  wmfAPI_Options options;
  std::memset(&options, 0, sizeof options);
  options.function = wmf->wmf_gd_function;
  const unsigned long flags =
      WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
  wmfAPI* raw = nullptr;
  if (wmf->wmf_api_create(&raw, flags, &options) != wmf_E_None) {
    if (raw != nullptr) wmf->wmf_api_destroy(raw);
    return Status::Failure("the metafile reader could not start");
  }
  MetafilePlayer api(raw, ApiCloser{wmf});
  // libwmf only reads the bytes it is given.
  auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.constData()));
  if (wmf->wmf_mem_open(api.get(), data, bytes.size()) != wmf_E_None)
    return Status::Failure("not a metafile");
  if (wmf->wmf_scan(api.get(), 0, &box) != wmf_E_None) return Status::Failure("a damaged metafile");
  return api;
}

// The part of the metafile's box between the fractions, as libwmf's
// drawing box: its corners map onto the corners of the bitmap.
struct BoxPart {
  double Left = 0, Top = 0, Right = 1, Bottom = 1;
};

// Plays the metafile into a bitmap of width x height pixels showing `part`
// of it. Drawn into a PNG in memory: with its own bitmap as the output,
// libwmf never frees that bitmap.
Result<QImage> PlayMetafile(const QByteArray& bytes, unsigned int width, unsigned int height,
                            const BoxPart& part) {
  wmfD_Rect box;
  Result<MetafilePlayer> api = OpenMetafile(bytes, box);
  if (!api.Ok()) return api.Failure();
  wmf_gd_t* device = WMF_GD_GetData(api->get());
  if ((device->flags & WMF_GD_SUPPORTS_PNG) == 0)
    return Status::Failure("the metafile reader cannot draw pictures");
  QByteArray png;
  device->type = wmf_gd_png;
  device->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
  device->sink.context = &png;
  device->sink.function = AppendToBuffer;
  device->width = width;
  device->height = height;
  const double boxWidth = double(box.BR.x) - box.TL.x;
  const double boxHeight = double(box.BR.y) - box.TL.y;
  device->bbox.TL.x = float(box.TL.x + part.Left * boxWidth);
  device->bbox.TL.y = float(box.TL.y + part.Top * boxHeight);
  device->bbox.BR.x = float(box.TL.x + part.Right * boxWidth);
  device->bbox.BR.y = float(box.TL.y + part.Bottom * boxHeight);
  if (api->get_deleter().Wmf->wmf_play(api->get(), 0, &box) != wmf_E_None)
    return Status::Failure("a damaged metafile");
  QImage image = QImage::fromData(png, "PNG");
  if (image.isNull()) return Status::Failure("a damaged metafile");
  return image;
}

// A metafile kept as its bytes, drawn again for every size it is shown at.
class MetafilePicture : public ScalablePicture {
 public:
  explicit MetafilePicture(QByteArray bytes) : bytes_(std::move(bytes)) {}

  RasterImage Draw(double left, double top, double right, double bottom, int widthPixels,
                   int heightPixels) const override {
    if (widthPixels < 1 || heightPixels < 1 || widthPixels > kMaxPictureSide ||
        heightPixels > kMaxPictureSide || !(left < right) || !(top < bottom))
      return {};
    Result<QImage> image = PlayMetafile(bytes_, unsigned(widthPixels), unsigned(heightPixels),
                                        {left, top, right, bottom});
    return image.Ok() ? ToRasterImage(*image) : RasterImage{};
  }

 private:
  QByteArray bytes_;
};

Result<RasterImage> DecodeMetafile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return Status::Failure(file.errorString().toStdString());
  if (file.size() > kMaxMetafileBytes) return Status::Failure("the metafile is too large");
  const QByteArray bytes = file.readAll();

  // The nominal size, at the screen's usual resolution, is the picture's
  // natural size on the canvas.
  unsigned int width = 0, height = 0;
  {
    wmfD_Rect box;
    Result<MetafilePlayer> api = OpenMetafile(bytes, box);
    if (!api.Ok()) return api.Failure();
    if (api->get_deleter().Wmf->wmf_display_size(api->get(), &width, &height, kMetafileDpi,
                                                 kMetafileDpi) != wmf_E_None ||
        width == 0 || height == 0)
      return Status::Failure("a metafile without a size");
  }
  // A huge declared size is drawn smaller rather than refused: only its
  // proportions matter once the picture is fitted to the canvas.
  const double shrink = std::min(1.0, double(kMaxPictureSide / 4) / std::max(width, height));
  width = std::max(1u, static_cast<unsigned int>(width * shrink));
  height = std::max(1u, static_cast<unsigned int>(height * shrink));
  Result<QImage> image = PlayMetafile(bytes, width, height, {});
  if (!image.Ok()) return image.Failure();
  RasterImage raster = ToRasterImage(*image);
  raster.Scalable = std::make_shared<MetafilePicture>(bytes);
  return raster;
}

}  // namespace

bool LooksLikeMetafile(const QByteArray& head) {
  if (head.size() >= 4 && Le32(head, 0) == 0x9AC6CDD7u) return true;  // placeable
  // A plain one: memory or disk type, a header of 9 words, version 0x100 or 0x300.
  return head.size() >= 6 && (Le16(head, 0) == 1 || Le16(head, 0) == 2) && Le16(head, 2) == 9 &&
         (Le16(head, 4) == 0x100 || Le16(head, 4) == 0x300);
}

namespace {

bool IsMetafile(const std::string& path, Status& error) {
  QFile probe(QString::fromStdString(path));
  if (!probe.open(QIODevice::ReadOnly)) {
    error = Status::Failure(probe.errorString().toStdString());
    return false;
  }
  return LooksLikeMetafile(probe.read(8));
}

Result<QImage> ReadWithImagePlugins(const std::string& path) {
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

}  // namespace

Result<QImage> DecodePictureImage(const std::string& path) {
  Status error;
  if (IsMetafile(path, error)) {
    Result<RasterImage> metafile = DecodeMetafile(path);
    if (!metafile.Ok()) return metafile.Failure();
    return QImage(reinterpret_cast<const uchar*>(metafile->Pixels.data()), metafile->Width,
                  metafile->Height, metafile->Width * 4, QImage::Format_RGB32)
        .copy();
  }
  if (!error.Ok()) return error;
  return ReadWithImagePlugins(path);
}

Result<RasterImage> DecodePicture(const std::string& path) {
  Status error;
  if (IsMetafile(path, error)) return DecodeMetafile(path);
  if (!error.Ok()) return error;
  Result<QImage> image = ReadWithImagePlugins(path);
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
