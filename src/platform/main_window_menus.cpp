// The menu bar: the design's menus and items, captioned later by the caption
// pass. Items the shell owns are handled here; the others are announced.
#include <QActionGroup>
#include <QMenuBar>

#include "platform/main_window.h"
#include "platform/tool_wiring.h"

namespace vz::platform {

namespace {

struct MenuItemSpec {
  const char* name;  // nullptr = separator
  bool checkable = false;
};

}  // namespace

void MainWindow::BuildMenus() {
  const auto addMenu = [this](QMenu* parentMenu, const char* name) {
    QMenu* menu = parentMenu ? parentMenu->addMenu(QString()) : menuBar()->addMenu(QString());
    controls_.Add(name, menu->menuAction());
    return menu;
  };
  const auto addItems = [this](QMenu* menu, std::initializer_list<MenuItemSpec> items) {
    for (const MenuItemSpec& item : items) {
      if (item.name == nullptr) {
        menu->addSeparator();
        continue;
      }
      QAction* action = menu->addAction(QString());
      action->setCheckable(item.checkable);
      const QString name = item.name;
      controls_.Add(name, action);
      connect(action, &QAction::triggered, this, [this, name] { OnMenuItem(name); });
    }
  };

  QMenu* file = addMenu(nullptr, "File_Menu");
  addItems(file, {{"OpenNew"},
                  {"OpenPtn"},
                  {"SaveOld"},
                  {"SaveNew"},
                  {"DelPatn"},
                  {nullptr},
                  {"ToClipBd"},
                  {"ToPrint"},
                  {nullptr},
                  {"Open_Course"},
                  {"Close_Course"},
                  {nullptr},
                  {"Exit"}});
  QMenu* edit = addMenu(nullptr, "Edit_Menu");
  addItems(edit, {{"Open_Plg"},
                  {"ClosePlg"},
                  {nullptr},
                  {"Pctin"},
                  {"PctOut"},
                  {"Mplyer"},
                  {"CloseMplyer"},
                  {nullptr},
                  {"Undo"},
                  {"Redo"}});
  QMenu* measure = addMenu(nullptr, "Measure");
  addItems(measure, {{"ShowTable"},
                     {"Presdn", true},
                     {nullptr},
                     {"C_DistnOf2Pnt"},
                     {"C_Length"},
                     {"C_Girth"},
                     {"C_Angle"},
                     {"C_AreaOfPlg"},
                     {"C_Radio"},
                     {nullptr},
                     {"EraseX"},
                     {"Erase"}});
  QMenu* tools = addMenu(nullptr, "Help");
  QMenu* ratio = addMenu(tools, "RHW");
  addItems(ratio, {{"R0504", true}, {"R0403", true}, {"R1609", true}, {"R1610", true}});
  QMenu* language = addMenu(tools, "TF");
  addItems(language, {{"Tti", true}, {"Jti", true}});
  tools->addSeparator();
  addItems(tools, {{"Intro"}, {"calculator"}, {"About"}});

  controls_.Action("Undo")->setEnabled(false);
  controls_.Action("Redo")->setEnabled(false);
}

void MainWindow::OnMenuItem(const QString& name) {
  if (wiring_->MenuItem(name)) return;
  for (const RatioMenuItem& item : kRatioMenuItems) {
    if (name == item.Name) {
      ChooseRatio(item.Ratio);
      return;
    }
  }
  if (name == "Tti") {
    SetLanguage(Script::Traditional);
  } else if (name == "Jti") {
    SetLanguage(Script::Simplified);
  } else if (name == "Intro") {
    OpenHandbook();
  } else if (name == "calculator") {
    StartCalculator();
  } else if (name == "About") {
    ShowAbout();
  } else if (name == "Exit") {
    close();
  } else {
    if (name == "DelPatn") ShowHelp(100);
    emit menuItemTriggered(name);
  }
}

}  // namespace vz::platform
