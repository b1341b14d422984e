#include <ostream>

#include "app/commands.h"

namespace vz::app {

int RunRender(const Args&, std::ostream&, std::ostream& err) {
  err << "vzkit render: not available yet\n";
  return 2;
}

}  // namespace vz::app
