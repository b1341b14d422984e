// Test doubles for the host and the main window: they remember what the
// shell logic asked of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "shell/shell_view.h"
#include "texts/host.h"

namespace vz::test {

struct ShownMessage {
  std::string Text;
  int Style = 0;
  std::string Title;
};

class RecordingHost : public Host {
 public:
  int Answer = kResultOk;
  std::vector<ShownMessage> Shown;

  int MessageBox(const std::string& text, int style, const std::string& title) override {
    Shown.push_back({text, style, title});
    return Answer;
  }
};

class RecordingView : public ShellView {
 public:
  std::map<std::string, std::string> Captions;
  std::map<std::string, std::string> Tooltips;
  std::map<std::string, std::vector<std::string>> Lists;
  std::map<std::string, bool> Checks;
  std::string HelpBox;
  int HelpShows = 0;
  int Redraws = 0;

  // Kept by design name, so a check reads like the window design.
  void SetCaption(ControlRef control, const std::string& text) override {
    Captions[DesignName(control)] = text;
  }
  void SetTooltip(ControlRef control, const std::string& text) override {
    Tooltips[DesignName(control)] = text;
  }
  void SetListRows(Control list, const std::vector<std::string>& rows) override {
    Lists[DesignName(list)] = rows;
  }
  void ShowHelpText(const std::string& text) override {
    HelpBox = text;
    ++HelpShows;
  }
  void SetChecked(MenuItem item, bool checked) override { Checks[DesignName(item)] = checked; }
  void RedrawCanvas() override { ++Redraws; }
};

}  // namespace vz::test
