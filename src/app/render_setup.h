// Set-up shared by the commands that draw a pattern headless: the picture
// size argument, the GUI application fonts need, and the background picture
// painted as the canvas paints it.
#pragma once

#include <QImage>
#include <string>

#include "model/drawing.h"
#include "platform/qt_surface.h"
#include "render/canvas_view.h"

namespace vz::app {

// "WxH" with both between 1 and 16384.
bool ParseSize(const std::string& text, int& width, int& height);

// Fonts need a GUI application; without a display it runs offscreen.
void EnsureGuiApplication();

// The background picture placed and scaled as the pattern recorded it, or,
// without a recorded place, fitted into `canvas` as the window's canvas fits
// it; painted into the surface's background image, whatever window the
// surface shows.
void PaintBackground(QtSurface& surface, const CanvasView& canvas, const RasterImage& picture,
                     const Segment& placement);

}  // namespace vz::app
