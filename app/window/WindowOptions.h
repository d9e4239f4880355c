#pragma once
// How the desktop window runs: its size, and for tests a fixed number of frames with a screenshot of
// the last one.

#include <filesystem>
#include <string>

namespace app {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  // Frames to run before closing by itself; negative: until the player quits.
  long frames = -1;
  // Where the last frame's picture goes (PNG); without frames, the first frame's. Empty: no picture.
  std::string screenshot;
  // Where the scene files are: the running scene is loaded again when its file changes there.
  std::filesystem::path scenesFolder;
};

}  // namespace app
