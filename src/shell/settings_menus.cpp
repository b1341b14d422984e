// The language and ratio menus.
#include "shell/settings_menus.h"

#include "shell/captions.h"
#include "shell/layout.h"
#include "texts/file_failure.h"
#include "texts/text_tables.h"

namespace vz {

void ApplyMenuChecks(ShellView& view, const ScreenSettings& settings) {
  const std::optional<MenuItem> checked = CheckedRatioItem(settings.ScreenRatio);
  // Every ratio item is set, so the old check is cleared. When the ratio matches none of them,
  // `checked` is empty and all four are unchecked.
  for (const RatioMenuItem& item : kRatioMenuItems)
    view.SetChecked(item.Item, checked == item.Item);
  // Tti and Jti are set as a pair, so exactly one of them is checked.
  view.SetChecked(MenuItem::Tti, settings.Language == Script::Traditional);
  view.SetChecked(MenuItem::Jti, settings.Language != Script::Traditional);
}

void StoreSettings(const ScreenSettings& settings, const std::string& settingsPath, Host& host) {
  const Status stored = WriteSettingsValue(settingsPath, EncodeSettings(settings));
  if (!stored.Ok())
    ShowFailure({&host, settings.Language}, stored, FileAction::kWriting, settingsPath);
}

void SetLanguage(Script script, ScreenSettings& settings, const std::string& settingsPath,
                 Drawing& currentDrawing, ShellView& view, Host& host) {
  // The caption pass must never touch the pattern; the copy makes that hold
  // even if a caption owner writes through to the drawing.
  const Drawing workDrawing = currentDrawing;
  settings.Language = script;
  // Stored before the captions change. A failed write is reported in the new script, and the
  // switch still goes ahead.
  StoreSettings(settings, settingsPath, host);
  view.SetChecked(MenuItem::Tti, script == Script::Traditional);
  view.SetChecked(MenuItem::Jti, script != Script::Traditional);
  ApplyCaptions(view, script);
  // Puts back the copy taken on entry, undoing any change the caption pass made, before the canvas
  // is redrawn.
  currentDrawing = workDrawing;
  view.RedrawCanvas();
}

void ChooseRatio(float ratio, ScreenSettings& settings, const std::string& settingsPath,
                 Host& host) {
  // The new ratio stays in the settings even when storing it fails.
  settings.ScreenRatio = ratio;
  StoreSettings(settings, settingsPath, host);
}

}  // namespace vz
