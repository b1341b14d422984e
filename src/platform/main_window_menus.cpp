// The menu bar from one table: the design's menus and items in order, their
// check marks and keyboard shortcuts. Captions come later from the caption
// pass; what each item does is bound in the command table.
#include <QKeySequence>
#include <QMenuBar>

#include "platform/main_window.h"
#include "shell/program_options.h"

namespace vz::platform {

namespace {

struct MenuEntry {
  MenuItem Item;
  MenuItem Owner;  // the menu it is in; the item itself for a menu on the bar
  bool Menu = false;
  bool Checkable = false;
  bool SeparatorBefore = false;
  const char* Shortcuts = nullptr;  // "; "-separated, portable text
};

using M = MenuItem;
constexpr bool kMenu = true;
constexpr bool kItem = false;
constexpr bool kCheck = true;
constexpr bool kSeparator = true;

// Shortcuts are the desktop's usual keys; a disabled item's key does
// nothing, so the keys of unbuilt commands wait with their items.
constexpr MenuEntry kMenus[] = {
    {M::File_Menu, M::File_Menu, kMenu},
    {M::OpenNew, M::File_Menu, kItem, false, false, "Ctrl+N"},
    {M::OpenPtn, M::File_Menu, kItem, false, false, "Ctrl+O"},
    {M::SaveOld, M::File_Menu, kItem, false, false, "Ctrl+S"},
    {M::SaveNew, M::File_Menu, kItem, false, false, "Ctrl+Shift+S"},
    {M::DelPatn, M::File_Menu},
    {M::ToClipBd, M::File_Menu, kItem, false, kSeparator},
    {M::ToPrint, M::File_Menu, kItem, false, false, "Ctrl+P"},
    {M::Open_Course, M::File_Menu, kItem, false, kSeparator},
    {M::Close_Course, M::File_Menu},
    {M::Exit, M::File_Menu, kItem, false, kSeparator, "Ctrl+Q"},
    {M::Edit_Menu, M::Edit_Menu, kMenu},
    {M::Open_Plg, M::Edit_Menu},
    {M::ClosePlg, M::Edit_Menu},
    {M::Pctin, M::Edit_Menu, kItem, false, kSeparator},
    {M::PctOut, M::Edit_Menu},
    {M::Mplyer, M::Edit_Menu},
    {M::CloseMplyer, M::Edit_Menu},
    {M::Undo, M::Edit_Menu, kItem, false, kSeparator, "Ctrl+Z"},
    {M::Redo, M::Edit_Menu, kItem, false, false, "Ctrl+Y; Ctrl+Shift+Z"},
    {M::Measure, M::Measure, kMenu},
    {M::ShowTable, M::Measure},
    {M::Presdn, M::Measure, kItem, kCheck},
    {M::C_DistnOf2Pnt, M::Measure, kItem, false, kSeparator},
    {M::C_Length, M::Measure},
    {M::C_Girth, M::Measure},
    {M::C_Angle, M::Measure},
    {M::C_AreaOfPlg, M::Measure},
    {M::C_AreaSum, M::Measure},
    {M::C_AngleSum, M::Measure},
    {M::C_PartOfWhole, M::Measure},
    {M::FracLabel, M::Measure, kItem, kCheck},
    {M::C_Radio, M::Measure},
    {M::EraseX, M::Measure, kItem, false, kSeparator},
    {M::Erase, M::Measure},
    {M::Help, M::Help, kMenu},
    {M::RHW, M::Help, kMenu},
    {M::R0504, M::RHW, kItem, kCheck},
    {M::R0403, M::RHW, kItem, kCheck},
    {M::R1609, M::RHW, kItem, kCheck},
    {M::R1610, M::RHW, kItem, kCheck},
    {M::TF, M::Help, kMenu},
    {M::Tti, M::TF, kItem, kCheck},
    {M::Jti, M::TF, kItem, kCheck},
    {M::Intro, M::Help, kItem, false, kSeparator, "F1"},
    {M::calculator, M::Help},
    {M::About, M::Help},
};

}  // namespace

void MainWindow::BuildMenus() {
  std::array<QMenu*, kMenuItemCount> menus{};
  for (const MenuEntry& entry : kMenus) {
    const int index = static_cast<int>(entry.Item);
    QMenu* owner = entry.Owner == entry.Item ? nullptr : menus[static_cast<int>(entry.Owner)];
    if (owner != nullptr && entry.SeparatorBefore) owner->addSeparator();
    QAction* action = nullptr;
    if (entry.Menu) {
      QMenu* menu = owner != nullptr ? owner->addMenu(QString()) : menuBar()->addMenu(QString());
      menus[index] = menu;
      action = menu->menuAction();
    } else {
      action = owner->addAction(QString());
      action->setCheckable(entry.Checkable);
      if (entry.Shortcuts != nullptr)
        action->setShortcuts(QKeySequence::listFromString(entry.Shortcuts));
    }
    action->setObjectName(QString::fromStdString(DesignName(entry.Item)));
    controls_.Menu[index] = action;
  }
}

void MainWindow::BindShellCommands() {
  CommandTable& c = *commands_;
  for (const RatioMenuItem& item : kRatioMenuItems)
    c.Bind(item.Item, [this, ratio = item.Ratio] { ChooseRatio(ratio); });
  c.Bind(M::Tti, [this] { SetLanguage(Script::Traditional); });
  c.Bind(M::Jti, [this] { SetLanguage(Script::Simplified); });
  c.Bind(M::Intro, [this] { OpenHandbook(); });
  c.Bind(M::calculator, [this] { StartCalculator(); });
  c.Bind(M::About, [this] { ShowAbout(); });
  c.Bind(M::Exit, [this] { close(); });
  c.Bind(M::FracLabel, [this] {
    // The item's own check mark has already flipped.
    session_.FractionLabels = options_.FractionLabels = controls_.Action(M::FracLabel)->isChecked();
    StoreProgramOptions(options_, ProgramOptionsPath(settingsPath_), {&host_, settings_.Language});
  });
}

}  // namespace vz::platform
