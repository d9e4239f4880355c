#pragma once
// How the desktop window runs: its size, and for tests a fixed number of frames with a screenshot of
// the last one.

#include <filesystem>
#include <string>

namespace replay {
class Recorder;
class Replayer;
}  // namespace replay

namespace app {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  // The window opens at the size, place and mode the player left it in (stored), and keeps them;
  // otherwise at width x height, and nothing is stored.
  bool keepPlacement = false;
  // Frames to run before closing by itself; negative: until the player quits.
  long frames = -1;
  // Where the last frame's picture goes (PNG); without frames, the first frame's. Empty: no picture.
  std::string screenshot;
  // Where the scene files are: the running scene is loaded again when its file changes there.
  std::filesystem::path scenesFolder;
  // The run is recorded (the frames, the controls worked, the app's pauses) / played from a recording.
  replay::Recorder* recorder = nullptr;
  replay::Replayer* replayer = nullptr;
  bool strict = false;  // a replay stops at the first frame that differs
  // A replay rendered into this video file (VideoEncoder.h) instead of shown: every recorded frame
  // drawn as fast as it goes, pictures taken at `videoFps` on the recording's clock. Empty: none.
  std::filesystem::path video;
  int videoFps = 30;
};

}  // namespace app
