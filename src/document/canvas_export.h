// The canvas as a picture: the box selection (or the whole view) onto the
// clipboard, and the canvas (or the temporary group's box) to a printer.
// Both copy the pixels of a clean redraw; nothing is drawn anew for them.
#pragma once

#include "interaction/canvas_session.h"
#include "shell/layout.h"

namespace vz {

// The window's clipboard and printer.
class ExportDesk {
 public:
  virtual ~ExportDesk() = default;
  // The canvas's pixels in `source` (pixels off the canvas white) as the
  // clipboard's picture.
  virtual void CopyPixelsToClipboard(const PixelRect& source) = 0;
  // Shows the print dialog and, unless it is cancelled, prints the pixels in
  // `source` scaled to fit the page. Answers whether it printed.
  virtual bool PrintPixels(const PixelRect& source) = 0;
};

// The clipboard's rectangle in canvas pixels: the selection box from
// DragStart to DragLast, or the whole view when the box is less than half a
// unit wide or high; one pixel up and to the left of its corner.
PixelRect ClipboardArea(const CanvasSession& session);

// The printed rectangle in canvas pixels: the temporary group's box, or the
// whole canvas with a one-pixel border.
PixelRect PrintArea(const CanvasSession& session);

// ToClipBd and Ctrl+C.
void CopyToClipboard(CanvasSession& session, ExportDesk& desk);

// ToPrint; an empty drawing prints nothing and shows no dialog. Answers
// whether a page was printed.
bool PrintCanvas(CanvasSession& session, ExportDesk& desk);

}  // namespace vz
