// The caption pass and the help of the main window's controls.
#include "shell/captions.h"

#include "interaction/list_rows.h"
#include "interaction/tool_table.h"
#include "shell/caption_table.h"
#include "texts/help_keys.h"
#include "texts/text_tables.h"

namespace vz {

// Linear search of CaptionTable for the control's first caption entry, skipping tooltips; any
// script other than Traditional gets the Simplified text.
std::string CaptionText(Script script, ControlRef control) {
  for (const CaptionEntry& entry : CaptionTable()) {
    if (entry.Kind == CaptionKind::Caption && entry.Control == control)
      return script == Script::Traditional ? entry.Traditional : entry.Simplified;
  }
  return {};
}

int HelpKeyForControl(ControlRef control) {
  // Command9 is a single control, so it is tested before the Element check below, which would
  // reject it.
  if (control == ControlRef(Control::Command9)) return RowOfTool(kToolPickColor)->Help;
  if (control.kind() != ControlRef::Kind::Element) return -1;
  const int i = control.index();
  switch (control.array()) {
    case ControlArray::Command10: {
      // Tool buttons give the help of whatever tool occupies slot i, or -1 for an empty slot.
      const ToolRow* row = RowOfSlot(i);
      return row != nullptr ? row->Help : -1;
    }
    case ControlArray::Picture5:
      return i == 1 ? kCurrentColourHelp : -1;
    case ControlArray::Command3:
      // Library buttons map to consecutive keys; for example Command3(2) gives
      // kFirstLibraryButtonHelp + 2.
      return i >= 0 && i <= 2 ? kFirstLibraryButtonHelp + i : -1;
    case ControlArray::Command7: {
      static const int keys[] = {kRecordMusicHelp, kListenMusicHelp, kStopMusicHelp,
                                 kSoundRecorderHelp};
      return i >= 0 && i <= 3 ? keys[i] : -1;
    }
    case ControlArray::Command6:
      return i >= 0 && i <= 4 ? kFirstAnimationButtonHelp + i : -1;
    default:
      return -1;
  }
}

void ApplyCaptions(ShellView& view, Script script) {
  const bool traditional = script == Script::Traditional;
  // Main table first, then the fixed tooltips; a control present in both keeps the later text.
  for (const auto* table : {&CaptionTable(), &FixedTooltips()}) {
    for (const CaptionEntry& entry : *table) {
      const std::string& text = traditional ? entry.Traditional : entry.Simplified;
      if (entry.Kind == CaptionKind::Caption) {
        view.SetCaption(entry.Control, text);
      } else {
        view.SetTooltip(entry.Control, text);
      }
    }
  }
  for (const ToolRow& row : ToolRows()) {
    // Tools with a negative Slot have no button and get no tooltip.
    if (row.Button.Slot >= 0)
      view.SetTooltip({ControlArray::Command10, row.Button.Slot}, UiText(script, row.Tip));
  }
  view.SetListRows(Control::List3, AngleListRows());
  view.SetListRows(Control::List4, DivisionListRows());
  // The pass ends by showing the greeting help.
  ShowHelp(view, script, kGreetingHelp);
}

void ShowHelp(ShellView& view, Script script, int key) { view.ShowHelpText(HelpText(script, key)); }

}  // namespace vz
