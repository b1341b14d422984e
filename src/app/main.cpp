#include <cstring>
#include <iostream>

#include "app/commands.h"

namespace {

struct Command {
  const char* Name;
  int (*Run)(const vz::app::Args&, std::ostream&, std::ostream&);
  const char* Usage;
};

constexpr Command kCommands[] = {
    {"dump", vz::app::RunDump, "vzkit dump [--metrics] FILE.vzl"},
    {"pack", vz::app::RunPack, "vzkit pack FILE.json OUT.vzl"},
    {"render", vz::app::RunRender,
     "vzkit render FILE.vzl -o OUT.png [--svg OUT.svg] [--size WxH] [--grid 0|1|2] [--ratio R]"},
    {"play", vz::app::RunPlay,
     "vzkit play FILE.vzl [--lines N] [-o OUT.vzl] [--frames DIR] [--gif OUT.gif] [--size WxH]"},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::cout << "Usage: vzkit            start the program\n";
    for (const Command& c : kCommands) std::cout << "       " << c.Usage << "\n";
    return 0;
  }
  if (argc >= 2) {
    for (const Command& c : kCommands) {
      if (std::strcmp(argv[1], c.Name) == 0) {
        return c.Run(vz::app::Args(argv + 2, argv + argc), std::cout, std::cerr);
      }
    }
  }
  return vz::app::RunGui(argc, argv);
}
