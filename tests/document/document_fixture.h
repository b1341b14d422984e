// A pattern document over a recording surface, a recording host and a desk
// that remembers what the document asked of the window, in a fresh folder.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "../model/temp_folder.h"
#include "../render/recording_surface.h"
#include "../shell/recorders.h"
#include "document/pattern_document.h"
#include "model/pattern_file.h"
#include "render/canvas_view.h"

namespace vz::test {

// Pictures are files whose first line is "picture WxH"; anything else is no
// picture.
class FakeDesk : public DocumentDesk {
 public:
  std::string Caption;
  std::string Note;
  std::optional<std::string> SaveAnswer;  // what the save dialog returns
  int SaveDialogs = 0;
  std::string SuggestedSavePath;
  std::string OpenedMusic;
  std::string OpenedVideo;
  std::string Video;  // the clip on show
  int MediaCleared = 0;
  int MediaStarted = 0;

  void SetCaption(const std::string& caption) override { Caption = caption; }
  std::string NoteText() const override { return Note; }
  void SetNoteText(const std::string& text) override { Note = text; }
  std::optional<std::string> ChooseSaveFile(const std::string&, const std::string&,
                                            const std::string& suggested) override {
    ++SaveDialogs;
    SuggestedSavePath = suggested;
    return SaveAnswer;
  }
  void PatternMediaOpened(const std::string& music, const std::string& video) override {
    OpenedMusic = music;
    OpenedVideo = video;
    Video = video;
  }
  void PatternMediaCleared() override {
    ++MediaCleared;
    Video.clear();
  }
  void PatternMediaStarted() override { ++MediaStarted; }
  std::string VideoPath() const override { return Video; }
  Result<RasterImage> DecodePicture(const std::string& path) override {
    const std::string bytes = testing::ReadBytes(path);
    int width = 0, height = 0;
    if (std::sscanf(bytes.c_str(), "picture %dx%d", &width, &height) != 2 || width <= 0 ||
        height <= 0)
      return Status::Failure("not a picture");
    RasterImage image;
    image.Width = width;
    image.Height = height;
    image.Pixels.assign(std::size_t(width) * height, 0x336699);
    return image;
  }
};

inline void WritePicture(const std::string& path, int width, int height) {
  testing::WriteBytes(path, "picture " + std::to_string(width) + "x" + std::to_string(height));
}

inline Shape Square(float left, float top, float side, Color fill = 0x00FF00) {
  Shape s = BlankShape();
  s.Kind = kPolygon;
  s.FillColor = fill;
  s.LineColor = 0;
  s.LineWidth = 1;
  s.Vertices = {Vertex{}, Vertex{"", left, top, 0, 0}, Vertex{"", left + side, top, 0, 0},
                Vertex{"", left + side, top - side, 0, 0}, Vertex{"", left, top - side, 0, 0}};
  s.VertexCount = 4;
  return s;
}

class DocumentTest : public ::testing::Test {
 protected:
  // 800 x 600 pixels at 25 pixels per unit: x from -16 to 16, y from -12 to 12.
  DocumentTest() : surface(800, 600), doc(session, player, desk) {
    session.Surface = &surface;
    session.MessageHost = &host;
    session.View = StartView(1.0f, 800, 600);
    ApplyView(session.View, surface);
    StartSession(session);
    doc.Places.Documents = folder.Path();
  }

  void Draw(const Shape& shape) { AddShape(session.CurrentDrawing, shape); }

  // A pattern file in the folder from a drawing, as another session saved it.
  std::string WritePattern(const std::string& name, const Drawing& drawing) {
    const std::string path = folder.File(name);
    EXPECT_TRUE(WritePatternFile(path, drawing).Ok());
    return path;
  }

  Drawing ReadBack(const std::string& path) {
    Result<PatternBytes> file = ReadPatternFile(path);
    EXPECT_TRUE(file.Ok()) << file.Error();
    return file.Ok() ? file->Record : MakeBlankDrawing();
  }

  std::vector<std::string> Messages() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : host.Shown) texts.push_back(m.Text);
    return texts;
  }

  testing::TempFolder folder;
  RecordingSurface surface;
  RecordingHost host;
  CanvasSession session;
  Animation player;
  FakeDesk desk;
  Document doc;
};

}  // namespace vz::test
