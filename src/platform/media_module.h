// Qt Multimedia, and the twenty-odd libraries under it (the sound server's
// client, codecs, Qt Network), live in a module of their own that is loaded
// with the first sound file, clip or recording: a start-up that plays nothing
// never loads them. These are the module's faces; nothing else of the program
// names a Qt Multimedia type.
#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QWidget;

namespace vz::platform {

// A sound file played through the default output device.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;
  // Starts the file, replacing the last one.
  virtual void Play(const QString& file) = 0;
  // Stops and closes the file.
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  virtual qint64 PositionMs() const = 0;
  // The framework's reason when the file could not be played, else empty.
  virtual QString ErrorText() const = 0;
};

// A clip's picture in a video widget and its sound through the default
// output, silent when there is no device.
class ClipOutput {
 public:
  virtual ~ClipOutput() = default;
  // The video widget, a hidden child of the parent given to the module; the
  // picture is stretched over it.
  virtual QWidget* Widget() const = 0;
  // Gives the player the file, shows the widget and starts.
  virtual void Play(const QString& file) = 0;
  virtual void Stop() = 0;
  virtual qint64 PositionMs() const = 0;
};

// What a recording tells its owner: the file it wrote once it has stopped
// (empty when none was written), or the framework's reason for failing.
struct MicrophoneEvents {
  std::function<void(const QString& file)> Stopped;
  std::function<void(const QString& reason)> Failed;
};

// Records from the default microphone into a file.
class MicrophoneTake {
 public:
  virtual ~MicrophoneTake() = default;
  // Ogg Vorbis when `ogg`, else WAV, at the framework's high quality.
  virtual void Record(const QString& file, bool ogg) = 0;
  virtual void Stop() = 0;
  virtual bool Recording() const = 0;
};

class MediaModule {
 public:
  virtual bool HasSoundOutput() = 0;
  virtual bool HasMicrophone() = 0;
  virtual std::unique_ptr<SoundOutput> MakeSoundOutput() = 0;
  virtual std::unique_ptr<ClipOutput> MakeClipOutput(QWidget* parent) = 0;
  virtual std::unique_ptr<MicrophoneTake> MakeMicrophoneTake(MicrophoneEvents events) = 0;

 protected:
  ~MediaModule() = default;  // the module's own, kept until the program ends
};

// The module, loaded on the first call and kept; nullptr, with a warning on
// standard error, when it cannot be loaded (the program then plays nothing,
// as without a sound device). It is looked for at $VZKIT_MEDIA_MODULE, next to
// the program (the build tree) and in the installed library folder.
MediaModule* LoadMediaModule();

// The module's one exported function, extern "C": answers its MediaModule.
inline constexpr const char* kMediaModuleEntry = "vzkit_media_module";
using MediaModuleEntry = MediaModule* (*)();

}  // namespace vz::platform
