// Test doubles for the music player and the video screen, and a music
// library laid out in a temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "../model/temp_folder.h"
#include "shell/media_session.h"

namespace vz::test {

class FakeMusicPlayer : public MusicPlayer {
 public:
  std::vector<std::string> Played;
  int Stops = 0;
  bool Fails = false;

  bool Play(const std::string& path) override {
    if (Fails) return false;
    Played.push_back(path);
    return true;
  }
  void Stop() override { ++Stops; }
};

class FakeVideoScreen : public VideoScreen {
 public:
  bool CanvasVisible = true;
  bool Shown = false;
  std::string Path;
  PixelRect Area;
  std::string Chosen;  // what the file dialog answers; "" = cancel
  std::string DialogTitle, DialogFilter;

  void SetCanvasVisible(bool visible) override { CanvasVisible = visible; }
  void ShowVideo(const std::string& path, const PixelRect& area) override {
    Shown = true;
    Path = path;
    Area = area;
  }
  void HideVideo() override {
    Shown = false;
    Path.clear();
  }
  void SetVideoWidth(int width) override { Area.Width = width; }
  std::string ChooseVideoFile(const std::string& title, const std::string& filter) override {
    DialogTitle = title;
    DialogFilter = filter;
    return Chosen;
  }
};

// A user folder and a shipped folder, both in the library.
struct MusicFolders {
  testing::TempFolder Root;
  std::string User = Root.File("user");
  std::string Shipped = Root.File("shipped");

  MusicFolders() {
    std::filesystem::create_directories(User);
    std::filesystem::create_directories(Shipped);
  }
  MusicLibrary Library() const { return {{User, Shipped}}; }
  static void Add(const std::string& folder, const std::string& name) {
    testing::WriteBytes(folder + "/" + name, "MThd");
  }
};

}  // namespace vz::test
