// The video player over the canvas: the media module's video widget beside
// the canvas in the window, stacked right above it so that the scroll bars
// and side-panel buttons stay on top. It is made on the first clip.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "platform/media_module.h"
#include "shell/media_session.h"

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

  // Both null until the first clip.
  QWidget* Widget() const { return video_; }
  ClipOutput* Clip() const { return clip_.get(); }

 private:
  void MakePlayer();

  QPointer<QWidget> canvas_;
  QPointer<QWidget> dialogParent_;
  std::unique_ptr<ClipOutput> clip_;
  QPointer<QWidget> video_;
};

}  // namespace vz::platform
