/*
 * Opens libwmf at run time and fills a table of its function pointers, all under one mutex. The
 * attempt is made once for each library name, and its success or reason is kept. Setting a new
 * name makes the next call try again.
 */
#include "platform/metafile_library.h"

#include <dlfcn.h>

#include <mutex>

namespace vz::platform {

namespace {

// Tried means the current Name has been attempted; Complete means the handle and every listed
// function resolved. Why stays empty unless the attempt failed.
struct Loader {
  std::mutex Lock;
  std::string Name = kMetafileLibraryName;
  bool Tried = false;
  void* Handle = nullptr;
  MetafileLibrary Library;
  bool Complete = false;
  std::string Why;
};

Loader& TheLoader() {
  static Loader loader;
  return loader;
}

void Load(Loader& loader) {
  loader.Tried = true;
  // The table is emptied first, so a failed earlier attempt leaves no stale pointers.
  loader.Library = {};
  loader.Handle = dlopen(loader.Name.c_str(), RTLD_NOW | RTLD_LOCAL);
  bool complete = loader.Handle != nullptr;
#define VZ_WMF_RESOLVE(name)                                                         \
  if (complete) {                                                                    \
    loader.Library.name = reinterpret_cast<decltype(&::name)>(dlsym(loader.Handle, #name)); \
    complete = loader.Library.name != nullptr;                                       \
  }
  VZ_WMF_FUNCTIONS(VZ_WMF_RESOLVE)
#undef VZ_WMF_RESOLVE
  loader.Complete = complete;
  if (!complete) {
    // When dlerror has nothing to say, the reason names a missing function.
    const char* reason = dlerror();
    loader.Why = "the metafile reader " + loader.Name + " is not installed (" +
                 (reason != nullptr ? reason : "a function is missing") + ")";
  }
}

}  // namespace

const MetafileLibrary* LoadMetafileLibrary(std::string& why) {
  Loader& loader = TheLoader();
  // The lock is held through the whole load, so concurrent first callers wait and the library is
  // opened once. `why` is overwritten on every call.
  const std::lock_guard lock(loader.Lock);
  if (!loader.Tried) Load(loader);
  why = loader.Why;
  return loader.Complete ? &loader.Library : nullptr;
}

void SetMetafileLibraryName(const std::string& soname) {
  Loader& loader = TheLoader();
  const std::lock_guard lock(loader.Lock);
  // A handle already open stays open: pictures drawn from it may still be
  // drawn again at another size.
  loader.Name = soname;
  // The next LoadMetafileLibrary call opens the new name.
  loader.Tried = false;
  loader.Complete = false;
  loader.Why.clear();
}

}  // namespace vz::platform
