// The window's side of the pattern document as far as courseware pages need
// it: the caption, the note box, the page's music and clip, and pictures
// decoded by Qt. A page's clip lies over the canvas while the player opens
// the page (`OpeningPage`); a pattern's replaces it.
#pragma once

#include <QObject>
#include <functional>

#include "document/document_desk.h"

namespace vz::platform {

class MainWindow;
class MediaWiring;
class NoteBox;

class PageDesk : public QObject, public DocumentDesk {
  Q_OBJECT

 public:
  PageDesk(MainWindow& window, MediaWiring& media, NoteBox* note);

  std::function<bool()> OpeningPage;

  void SetCaption(const std::string& caption) override;
  std::string NoteText() const override;
  void SetNoteText(const std::string& text) override;
  std::optional<std::string> ChooseSaveFile(const std::string& title, const std::string& filter,
                                            const std::string& suggestedPath) override;
  void PatternMediaOpened(const std::string& musicName, const std::string& videoPath) override;
  void PatternMediaCleared() override;
  void PatternMediaStarted() override;
  std::string VideoPath() const override;
  Result<RasterImage> DecodePicture(const std::string& path) override;
  void SessionChanged() override;

 signals:
  void sessionChanged();

 private:
  MainWindow& window_;
  MediaWiring& media_;
  NoteBox* note_;
};

}  // namespace vz::platform
