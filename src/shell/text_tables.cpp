// Composition of message boxes from the message table.
#include "shell/text_tables.h"

namespace vz {

const std::string& AppTitle() {
  static const std::string title = "VZ_Kit50     ";
  return title;
}

const std::string& LineBreak() {
  static const std::string lineBreak = "\r\n";
  return lineBreak;
}

std::string MessageText(Script, int) { return {}; }
int MessageStyle(int) { return 48; }
std::string UiText(Script, int) { return {}; }

int ShowMessage(Host& host, Script script, int number, const std::string& prefix,
                const std::string& suffix) {
  return ShowMessageStyled(host, script, number, MessageStyle(number), prefix, suffix);
}

int ShowMessageStyled(Host& host, Script script, int number, int style, const std::string& prefix,
                      const std::string& suffix) {
  return host.MessageBox(prefix + MessageText(script, number) + suffix, style, AppTitle());
}

}  // namespace vz
