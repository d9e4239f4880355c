// The game's executable. For now it runs the engine headless for a number of frames; the console,
// the scenes and the window arrive with the later parts of the game.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/World.h"
#include "platform/prefs/DataDir.h"

namespace {

struct Options {
  std::string dataDir;
  std::uint64_t seed = 0;
  long frames = 600;
  bool headless = false;
};

template <class T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    std::string_view value = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
    bool ok = true;
    if (arg == "--headless") {
      options.headless = true;
      continue;
    } else if (arg == "--data-dir" && !value.empty()) {
      options.dataDir = value;
    } else if (arg == "--seed") {
      ok = parseNumber(value, options.seed);
    } else if (arg == "--frames") {
      ok = parseNumber(value, options.frames);
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "truckgame: bad option '%s'\n", argv[i]);
      return false;
    }
    ++i;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: truckgame [--headless] [--data-dir DIR] [--seed N] [--frames N]\n");
    return 2;
  }
  std::filesystem::path dataDir = engine::resolveDataDir(options.dataDir);
  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  if (!dataDir.empty()) worldOptions.prefsFile = dataDir / engine::prefsFileName;

  engine::World world(worldOptions);
  world.log().setSink([](std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  long frame = 0;
  for (; frame < options.frames && !world.application().quitRequested(); ++frame) world.step(1.0f / 60.0f);
  world.application().quit();
  std::printf("truckgame: ran %ld frames; save data in %s\n", frame,
              dataDir.empty() ? "memory only" : dataDir.string().c_str());
  return 0;
}
