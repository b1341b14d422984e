/*
 * Passes the arguments after the program name to the command-line runner, with a file test that
 * does not throw and with the GUI start left to a callback.
 */
#include <filesystem>
#include <iostream>

#include "app/command_line.h"

int main(int argc, char** argv) {
  const vz::app::Args args(argv + 1, argv + argc);
  const auto isFile = [](const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
  };
  return vz::app::RunCommandLine(args, std::cout, std::cerr, isFile,
                                 [&] { return vz::app::RunGui(argc, argv); });
}
