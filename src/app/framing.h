// How the commands that make pictures of a pattern frame it: the canvas at
// start-up on a screen of the user's ratio, widened until the whole drawing
// shows (render/export_frame.h), drawn at the canvas's scale and shrunk to
// the picture's size.
#pragma once

#include <QImage>
#include <string>

#include "model/drawing.h"
#include "render/export_frame.h"
#include "shell/settings_file.h"

namespace vz::app {

// The settings file the window reads; 5:4 in simplified Chinese when there
// is none yet.
ScreenSettings UserScreenSettings();

// The canvas at start-up on a screen of the ratio whose pixels are square:
// 700 pixels high and, as the layout gives the canvas three quarters of the
// screen's width, wider in proportion to the ratio: 876 at 5:4, 1246 at 16:9.
// A ratio outside 0.5..4 (a damaged settings file) counts as 5:4.
int StartWidthPixels(float ratio);
inline constexpr int kStartHeightPixels = 700;

// Text sizes in the canvas font; needs the GUI application.
TextPixels MeasureCanvasText(const std::string& utf8, int points, bool bold);

// FrameForExport with the drawing's extent, texts measured in the canvas font.
ExportFrame FrameDrawing(const CanvasView& start, const Drawing& drawing, int imageWidth,
                         int imageHeight);

// The frame's picture at the image's size: shrunk smoothly when the frame
// was widened, the very same picture otherwise.
QImage ToImageSize(const QImage& framePicture, int imageWidth, int imageHeight);

}  // namespace vz::app
