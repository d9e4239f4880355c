// The game's executable. For now it runs the engine headless for a number of frames.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/World.h"

int main(int argc, char** argv) {
  long frames = 60;
  std::uint64_t seed = 0;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--frames" && i + 1 < argc) frames = std::strtol(argv[++i], nullptr, 10);
    if (arg == "--seed" && i + 1 < argc) seed = std::strtoull(argv[++i], nullptr, 10);
  }
  engine::World world({.seed = seed});
  world.log().setSink(
      [](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
  for (long f = 0; f < frames && !world.application().quitRequested(); ++f) world.step(1.0f / 60.0f);
  std::printf("ran %ld frames\n", frames);
  return 0;
}
