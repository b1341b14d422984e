// The open dialog's logic: both modes (a pattern, a background picture), the
// folder and file lists, the live preview and what OK and Cancel do.
// Previewing changes nothing outside the dialog; only OK does.
#pragma once

#include <string>
#include <vector>

#include "document/pattern_document.h"

namespace vz {

// The files of `folder` the mode lists ("*.vzl"; or the pictures: jpg, jpeg,
// bmp, gif, wmf, png), letter case ignored, sorted by name.
std::vector<std::string> ListDialogFiles(const std::string& folder, std::int16_t mode);

// OpenPtn (after the save question) with mode 0, Pctin with mode 1: the
// preview whitened, the start folder listed, the dialog shown.
void ShowOpenDialog(Document& doc, std::int16_t mode);
// OpenPtn: the save question, then the dialog in pattern mode.
bool OpenPtn(Document& doc);

// Caption, button captions, the places and the file list for the dialog's
// mode.
void ActivateDialog(Document& doc);

// A folder chosen in the tree: listed, its first file previewed. A folder
// that cannot be read gives message 19 after its name, and the lists stay.
bool ChangeFolder(Document& doc, const std::string& folder);

// Enter in the path field: a folder typed or pasted there is listed; a file
// is listed in its folder and previewed. A path that names nothing gives
// message 52 with the path, and the lists stay.
bool GoToTypedPath(Document& doc, const std::string& text);

// The folder the dialog starts in: for a pattern the last pattern's folder,
// else the documents folder; for a picture the last picture's folder, else
// the pictures folder, else the documents folder.
std::string StartFolder(const Document& doc, std::int16_t mode);

// A click on a name in the file list.
void PreviewFile(Document& doc, const std::string& name);

// OK: opens the previewed pattern, or places the previewed picture behind
// the figures. Nothing happens while nothing is previewed.
void ConfirmDialog(Document& doc);
// Cancel: the dialog closes and nothing else changes.
void CancelDialog(Document& doc);

// Draws a pattern as the preview shows it: its background colour, its
// picture (fitted, or at its place and scale), every shape by the pane
// renderer and the labels. `folder` resolves the picture's name; the answer
// is kPathNotFound when the picture was missing, else 0.
std::int16_t DrawPatternPreview(Document& doc, DrawingSurface& pane, const Drawing& drawing,
                                const std::string& folder);

// The preview's window: the canvas's width and height in units, centred.
void SetPreviewWindow(const CanvasView& view, DrawingSurface& pane);

// PctOut: the background picture removed; the pattern is marked changed.
void PctOut(Document& doc);

}  // namespace vz
