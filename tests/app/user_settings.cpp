/*
 * Points XDG_CONFIG_HOME at a UserSettings' own temporary folder while it lives, writing the
 * stored value there unless it is 0, and registers a global environment that starts every test at
 * a configuration folder that is never made.
 */
#include "user_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "shell/settings_file.h"

namespace vz::app {

UserSettings::UserSettings(float stored) {
  // The previous value is kept so the destructor can put it back.
  if (const char* now = std::getenv("XDG_CONFIG_HOME")) before_ = now;
  ::setenv("XDG_CONFIG_HOME", folder_.Path().c_str(), 1);
  if (stored != 0) {
    EXPECT_TRUE(WriteSettingsValue(SettingsFilePath(folder_.Path().c_str(), nullptr), stored).Ok());
  }
}

UserSettings::~UserSettings() { ::setenv("XDG_CONFIG_HOME", before_.c_str(), 1); }

namespace {

// No settings for the whole program: a configuration folder that is never
// made.
class NoSettings : public ::testing::Environment {
 public:
  void SetUp() override {
    ::setenv("XDG_CONFIG_HOME", "/nonexistent/vzkit-tests-have-no-settings", 1);
  }
};

[[maybe_unused]] ::testing::Environment* const kNoSettings =
    ::testing::AddGlobalTestEnvironment(new NoSettings);

}  // namespace

}  // namespace vz::app
