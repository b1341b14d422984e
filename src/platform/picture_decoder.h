// Background pictures from files: everything Qt's image plugins read (JPEG,
// BMP, GIF, PNG ...) and Windows metafiles through libwmf, which draws the
// metafile into a bitmap at its nominal size and again at whatever size a
// surface shows it (RasterImage::Scalable). Oversized pictures are refused
// before any pixel is allocated.
#pragma once

#include <QImage>
#include <string>

#include "model/result.h"
#include "render/drawing_surface.h"

namespace vz::platform {

// The largest side a background picture may have, in pixels.
inline constexpr int kMaxPictureSide = 16384;

// Whether the bytes begin like a Windows metafile (placeable or plain).
bool LooksLikeMetafile(const QByteArray& head);

// The picture in the file; a failure when it is no picture that can be read.
// A metafile comes at its nominal size, and as a RasterImage with the means
// to draw it again at any size.
Result<QImage> DecodePictureImage(const std::string& path);
Result<RasterImage> DecodePicture(const std::string& path);

// Metafiles are read by libwmf, loaded with the first of them. Tests point
// the loader at another file name, a missing one for one; the next metafile
// loads that one.
inline constexpr const char* kMetafileLibraryName = "libwmf-0.2.so.7";
void SetMetafileLibraryName(const std::string& soname);

// 0x00RRGGBB pixels, row by row; transparent pixels land on white.
RasterImage ToRasterImage(const QImage& image);

}  // namespace vz::platform
