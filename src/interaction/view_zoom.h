// The zoom commands on the window's canvas session: each changes the view,
// gives the surface its window and redraws. The pointer keeps working in
// canvas units, so tools, recordings and files never see the zoom.
#pragma once

#include <optional>

#include "interaction/canvas_session.h"
#include "render/canvas_zoom.h"

namespace vz {

enum class ZoomCommand { kIn, kOut, kFit, kStart };

// What a fitted view must show: every figure with its vertex names, every
// label and the background picture; nothing on an empty canvas.
std::optional<UnitRect> ShownExtent(const CanvasSession& session);

// Ctrl+=, Ctrl+-, Ctrl+0 and Ctrl+1.
void RunZoomCommand(CanvasSession& session, ZoomCommand command);

// Ctrl+wheel: one step in (steps > 0) or out about the canvas point under
// the pointer.
void ZoomAtPointer(CanvasSession& session, int steps, float x, float y);

// A pinch: the zoom times `factor`, about the point between the fingers.
void ZoomByFactor(CanvasSession& session, float factor, float x, float y);

// A step of a two-finger pinch, in canvas pixels (PinchView).
void PinchStep(CanvasSession& session, float factor, PixelPosition from, PixelPosition to);

// Before the redraw of a pattern or courseware page just opened: a zoomed
// window goes back to the start view, which zooms out just enough to show
// everything. The surface gets the window; the caller redraws.
void FitViewToOpenedDrawing(CanvasSession& session);

// After a library piece joined the drawing: zoomed out just enough to show
// it, if it lies outside the window.
void ShowFetchedPiece(CanvasSession& session, const Drawing& piece);

}  // namespace vz
