// Finding and loading the media module.
#include "platform/media_module.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace vz::platform {

namespace {

// The file name is looked for in both folders that ModuleCandidates builds below.
constexpr const char* kModuleName = "libvzkit_media.so";

// Candidates in the order they are tried: the path in VZKIT_MEDIA_MODULE when it is set and
// non-empty, then the program's folder, then the folder reached from it through the build-time
// VZKIT_MEDIA_MODULE_FROM_PROGRAM path.
QStringList ModuleCandidates() {
  QStringList candidates;
  const QString named = qEnvironmentVariable("VZKIT_MEDIA_MODULE");
  if (!named.isEmpty()) candidates << named;
  const QString programFolder = QCoreApplication::applicationDirPath();
  candidates << programFolder + "/" + kModuleName;
  candidates << programFolder + "/" VZKIT_MEDIA_MODULE_FROM_PROGRAM "/" + kModuleName;
  return candidates;
}

MediaModule* Load() {
  QString why = "no such file";
  // The first candidate whose entry function resolves answers the module. Each failure overwrites
  // `why`, so the warning gives only the last reason, or "no such file" when no candidate exists.
  for (const QString& candidate : ModuleCandidates()) {
    if (!QFile::exists(candidate)) continue;
    void* handle = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
    auto entry =
        handle != nullptr ? reinterpret_cast<MediaModuleEntry>(dlsym(handle, kMediaModuleEntry))
                          : nullptr;
    if (entry != nullptr) return entry();
    const char* error = dlerror();
    why = error != nullptr ? QString::fromLocal8Bit(error) : candidate;
  }
  qWarning("VZ_Kit: the media module %s cannot be loaded (%s); sound files, clips and recording "
           "stay silent.",
           kModuleName, qUtf8Printable(why));
  return nullptr;
}

}  // namespace

MediaModule* LoadMediaModule() {
  // A function-local static, so Load runs only on the first call; a nullptr result is kept too, so
  // a failed load is never retried and warns once.
  static MediaModule* const module = Load();
  return module;
}

}  // namespace vz::platform
