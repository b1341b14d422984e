// libwmf, the reader of Windows metafiles, loaded with the first metafile
// rather than linked: it brings libjpeg, libpng, X11 and expat along, whose
// loading every start-up paid for a picture format few patterns use.
#pragma once

#include <string>

// libwmf defines macros (U8, U16) that Qt's headers use as names: they come
// after every Qt header.
#include "platform/picture_decoder.h"

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace vz::platform {

#define VZ_WMF_FUNCTIONS(X) \
  X(wmf_api_create)         \
  X(wmf_api_destroy)        \
  X(wmf_gd_function)        \
  X(wmf_mem_open)           \
  X(wmf_scan)               \
  X(wmf_play)               \
  X(wmf_display_size)

struct MetafileLibrary {
#define VZ_WMF_POINTER(name) decltype(&::name) name = nullptr;
  VZ_WMF_FUNCTIONS(VZ_WMF_POINTER)
#undef VZ_WMF_POINTER
};

// The library, loaded on the first call; null when it or one of its
// functions is missing, with the reason, for the picture's message, in `why`.
const MetafileLibrary* LoadMetafileLibrary(std::string& why);

}  // namespace vz::platform
