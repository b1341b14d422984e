// Commands are enabled exactly while a handler is bound and their state
// allows it, for menu items and buttons alike.
#include "platform/command_table.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include "application.h"

namespace vz::platform {
namespace {

TEST(CommandTableTest, EnabledExactlyWhileBoundAndAvailable) {
  EnsureApplication();
  QAction save;
  QAction fileMenu;
  QToolButton button;
  WindowControls window;
  window.Menu[static_cast<int>(MenuItem::SaveOld)] = &save;
  window.Menu[static_cast<int>(MenuItem::File_Menu)] = &fileMenu;
  window.Command3[0] = &button;
  CommandTable commands(window);
  EXPECT_FALSE(save.isEnabled());
  EXPECT_FALSE(button.isEnabled());
  EXPECT_TRUE(fileMenu.isEnabled());  // a menu opens; it is no command

  int saves = 0, clicks = 0;
  commands.Bind(MenuItem::SaveOld, [&] { ++saves; });
  commands.Bind({ControlArray::Command3, 0}, [&] { ++clicks; });
  EXPECT_TRUE(save.isEnabled());
  EXPECT_TRUE(button.isEnabled());
  save.trigger();
  button.click();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(clicks, 1);

  commands.SetAvailable(MenuItem::SaveOld, false);
  EXPECT_FALSE(save.isEnabled());
  EXPECT_FALSE(commands.Run(MenuItem::SaveOld));
  commands.SetAvailable(MenuItem::SaveOld, true);
  commands.Unbind(MenuItem::SaveOld);
  EXPECT_FALSE(save.isEnabled());
  EXPECT_FALSE(commands.Run(MenuItem::SaveOld));
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace vz::platform
