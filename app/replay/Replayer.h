#pragma once
// Plays a recorded run (ReplayFormat.h) into a world set up as the recording began: the same seed,
// the same store, the same scene files. Each line does again what it did: console commands through
// the console, the devices' reports through the console's device commands (and, for keys, to the
// window's keyboard driving too), each frame with its recorded frame time. After every frame the
// placements are compared with the recording's; the first frame that differs is told once.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Handle.h"
#include "platform/kit/DriveCommands.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"

namespace console {
class Console;
}  // namespace console

namespace engine {
class World;
}  // namespace engine

namespace app {
class LevelDriver;
}

namespace replay {

// What the window does each frame besides the world's own step, done again in a replay.
struct FrameHooks {
  std::function<void(std::string_view key, bool down)> key;  // a key the window's driving hears
  // The window's driving before a frame, with the pads' standing commands.
  std::function<void(const kit::DriveCommands& pad)> beforeFrame;
};

// The hooks that run the window's driving in a replay: `driver` hears the recorded keys and drives
// with the recorded pads' commands on a screen of `screen()` pixels.
FrameHooks windowDrivingHooks(app::LevelDriver& driver, engine::World& world,
                              std::function<glm::vec2()> screen);

struct ReplayResult {
  std::uint64_t frames = 0;   // frames played
  std::uint64_t checked = 0;  // frames compared with the recording
  std::int64_t differs = -1;  // the first frame (from 1) whose placements differ; -1: none
  bool stopped = false;       // stopped early (strict and something differed)
};

// "replay: 1234 frames, every one as recorded" or where it went another way.
std::string summaryLine(const ReplayResult& result);

class Replayer {
 public:
  // Reads a recording; nothing, with `error`, when the file is not one this game can play: not a
  // regular file, larger than maxRecordingBytes, or a line that cannot be read (its number told).
  static std::unique_ptr<Replayer> read(const std::filesystem::path& file, std::string& error);
  // The same from the recording's text; `name` names it in an error.
  static std::unique_ptr<Replayer> parse(std::string_view text, const std::string& name, std::string& error);
  Replayer(const Replayer&) = delete;
  Replayer& operator=(const Replayer&) = delete;
  ~Replayer();

  std::uint64_t seed() const { return seed_; }
  // Whether the recorded world made the cameras' draw lists (the demo does not).
  bool drawLists() const { return drawLists_; }
  // Whether the window's driving ran in the recorded run (a recording made in the window), so the
  // replay runs it too; the demo and console scripts drive without it.
  bool windowDriving() const { return windowDriving_; }
  // One line naming the scene files that differ from the recording's, or empty when all match.
  std::string mismatch(const std::filesystem::path& scenesFolder) const;

  // Sets the world's store as the recording began and starts watching frames. With `strict`, the
  // first frame that differs stops the replay. The world and the console outlive the replayer.
  void begin(engine::World& world, console::Console& console, FrameHooks hooks, bool strict);
  // Plays lines up to and including the next that runs frames; false once the recording is over.
  bool playFrame();
  // Plays to the end.
  ReplayResult playAll();
  const ReplayResult& result() const { return result_; }
  bool finished() const { return next_ >= lines_.size() || result_.stopped; }
  // The frames the recording had (its end line, else its last check).
  std::uint64_t totalFrames() const { return totalFrames_; }

 private:
  // A line of the run, read once: frames, checks and the autopilot's commands are played without
  // going through the console, the rest through it.
  struct Step {
    enum class Kind { console, key, driverKey, frame, check, end, autopilotDrive, autopilotForks, pad };
    Kind kind = Kind::console;
    std::string line;
    float values[3] = {0.0f, 0.0f, 0.0f};
    std::uint64_t hash = 0;
    std::uint64_t frame = 0;  // a check's or the end's frame number
    bool down = false;        // a key's
    kit::DriveCommands pad;   // a pad line's
  };

  // The last frame line read, kept to copy the many like it.
  struct LastFrame {
    std::string_view text;
    Step step;
  };

  Replayer() = default;
  // A line of the run, after the start lines.
  // What is wrong with it, or empty.
  std::string addRunLine(std::string_view line, LastFrame& lastFrame);
  // A start line ("replay seed ...", "replay file ..." ...): what is wrong with it, or empty.
  std::string readStartLine(const std::vector<std::string>& words, std::string_view line);
  static Step stepOf(std::string_view line, std::string& fault);
  void play(const Step& step);
  void compare(std::uint64_t frame, std::uint64_t recorded);

  std::uint64_t seed_ = 0;
  bool drawLists_ = true;
  bool windowDriving_ = false;
  std::vector<std::pair<std::string, std::uint64_t>> files_;
  std::vector<std::string> storeRows_;  // "replay row ..." lines
  std::vector<Step> lines_;             // the run
  std::size_t next_ = 0;
  std::uint64_t totalFrames_ = 0;  // check lines in the recording
  engine::World* world_ = nullptr;
  // The autopilot's standing commands, given again before every frame, and what they command.
  std::optional<std::array<float, 3>> autopilotDrive_;
  std::optional<std::array<bool, 2>> autopilotForks_;
  kit::DriveCommands pad_;  // the pads' standing commands
  engine::Handle<kit::VehicleDrive> truck_;
  engine::Handle<kit::ForkPlatform> forks_;
  console::Console* console_ = nullptr;
  FrameHooks hooks_;
  bool strict_ = false;
  // What the frame watch shares with the replayer (it may outlive the replayer in the world): the
  // frames to hash, the frames played, and the hashes of the checked frames so far.
  struct Seen {
    std::vector<std::uint64_t> checkFrames;
    std::size_t nextCheck = 0;
    std::uint64_t frames = 0;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> hashes;  // frame, hash
  };
  std::shared_ptr<Seen> seen_ = std::make_shared<Seen>();
  std::size_t compared_ = 0;
  std::uint64_t recordedFrames_ = 0;  // from the end line; 0 when the recording has none
  ReplayResult result_;
};

}  // namespace replay
