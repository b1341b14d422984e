// The settings file the commands read (screen ratio and script), kept in a
// folder of the test's own: XDG_CONFIG_HOME points there while a
// UserSettings lives. Every test of this program starts without one
// (user_settings.cpp), whatever the machine's own settings say.
#pragma once

#include <string>

#include "../model/temp_folder.h"

namespace vz::app {

class UserSettings {
 public:
  // `stored` as the settings file holds it: the ratio, plus 10 for the
  // traditional script; 0 writes no file.
  explicit UserSettings(float stored);
  ~UserSettings();
  UserSettings(const UserSettings&) = delete;
  UserSettings& operator=(const UserSettings&) = delete;

 private:
  vz::testing::TempFolder folder_;
  std::string before_;
};

}  // namespace vz::app
