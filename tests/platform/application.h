// One QApplication for the whole test program, made on first use.
#pragma once

#include <QApplication>

namespace vz::platform {

inline void EnsureApplication() {
  if (QCoreApplication::instance() == nullptr) {
    static int argc = 1;
    static char name[] = "vzkit_platform_tests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
  }
}

}  // namespace vz::platform
