// The video player over the canvas: a QVideoWidget beside the canvas in the
// window, stacked right above it so that the scroll bars and side-panel
// buttons stay on top. It is made on the first clip.
#pragma once

#include <QObject>
#include <QPointer>

#include "shell/media_session.h"

class QAudioOutput;
class QMediaPlayer;
class QVideoWidget;
class QWidget;

namespace vz::platform {

// "description|a;b" as a Qt file dialog filter "description (a b)", each
// pattern also in upper case: Linux file names keep their case.
QString DialogFilter(const std::string& filter);

class QtVideoScreen : public QObject, public VideoScreen {
  Q_OBJECT

 public:
  QtVideoScreen(QWidget* canvas, QWidget* dialogParent, QObject* parent = nullptr);

  void SetCanvasVisible(bool visible) override;
  void ShowVideo(const std::string& path, const PixelRect& area) override;
  void HideVideo() override;
  void SetVideoWidth(int width) override;
  std::string ChooseVideoFile(const std::string& title, const std::string& filter) override;

  QVideoWidget* Widget() const { return video_; }
  QMediaPlayer* Player() const { return player_; }

 private:
  void MakePlayer();

  QPointer<QWidget> canvas_;
  QPointer<QWidget> dialogParent_;
  QVideoWidget* video_ = nullptr;
  QMediaPlayer* player_ = nullptr;
  QAudioOutput* output_ = nullptr;
};

}  // namespace vz::platform
