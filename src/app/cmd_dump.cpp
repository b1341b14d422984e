#include <ostream>

#include "app/commands.h"

namespace vz::app {

int RunDump(const Args&, std::ostream&, std::ostream& err) {
  err << "vzkit dump: not available yet\n";
  return 2;
}

}  // namespace vz::app
