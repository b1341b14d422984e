#include <ostream>

#include "app/commands.h"

namespace vz::app {

int RunPlay(const Args&, std::ostream&, std::ostream& err) {
  err << "vzkit play: not available yet\n";
  return 2;
}

}  // namespace vz::app
