// The command-line face of the program. Each command takes the arguments after
// its name and returns the process exit code; output goes to the streams given.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace vz::app {

using Args = std::vector<std::string>;

int RunDump(const Args& args, std::ostream& out, std::ostream& err);
int RunPack(const Args& args, std::ostream& out, std::ostream& err);
int RunRender(const Args& args, std::ostream& out, std::ostream& err);
int RunPlay(const Args& args, std::ostream& out, std::ostream& err);
int RunExportCourse(const Args& args, std::ostream& out, std::ostream& err);

// Starts the window; argc/argv go to the toolkit.
int RunGui(int argc, char** argv);

}  // namespace vz::app
