#include "app/video/FfmpegLibrary.h"

#include <dlfcn.h>

#include <libavutil/macros.h>

namespace app {

bool FfmpegLibrary::load(std::string& error) {
  // Each library by the name of the major version its headers are; the loader keeps them for the
  // rest of the run once opened (a later video opens them again at no cost).
  const char* const names[] = {"libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
                               "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
                               "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
                               "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR)};
  void* libraries[std::size(names)] = {};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    libraries[i] = dlopen(names[i], RTLD_NOW | RTLD_LOCAL);
    if (!libraries[i]) {
      error = std::string("FFmpeg's library ") + names[i] + " cannot be loaded: " + dlerror();
      return false;
    }
  }
  auto find = [&](const char* name) -> void* {
    for (void* library : libraries)
      if (void* found = dlsym(library, name)) return found;
    return nullptr;
  };
#define TRUCK_FFMPEG_TAKE(function)                                 \
  function = reinterpret_cast<decltype(function)>(find(#function)); \
  if (!function) {                                                  \
    error = "FFmpeg's libraries have no " #function;                \
    return false;                                                   \
  }
  TRUCK_FFMPEG_FUNCTIONS(TRUCK_FFMPEG_TAKE)
#undef TRUCK_FFMPEG_TAKE
  return true;
}

}  // namespace app
