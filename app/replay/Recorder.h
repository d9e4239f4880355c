#pragma once
// Records a run into a file (ReplayFormat.h): the start (seed, scene files, the store), then every
// change the game was given, in order: the devices' reports, the console's commands, the on-screen
// controls the player worked, the autopilot's drive commands, each frame with its frame time, and
// after each frame (or every few) the hash of the placements; at the end the number of frames. The file is
// written as the run goes, so a run that ends badly leaves its recording up to the last few frames (up
// to the last whole frame when each frame is written out as it ends, as the window's runs are).
// The file must be a regular file (a pipe or a device is refused, never waited on); the first write
// that fails (a full disk) is one line in the log, and the recording stops there: failed() says so.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/input/InputReports.h"
#include "platform/kit/DriveCommands.h"

namespace console {
class Console;
}  // namespace console

namespace kit {
class ForkPlatform;
class VehicleDrive;
}  // namespace kit

namespace engine {
class World;
}  // namespace engine

namespace replay {

class FrameWatch;

class Recorder final : public input::InputReports {
 public:
  // Starts recording into `file`: writes the start of the run as the world is now and listens to
  // its input (and the console's commands, when given). The placements are checked after every
  // `checkEvery`-th frame (a long headless run checks less often to stay cheap). Nothing, with
  // `error`, when the file cannot be written. The world and the console must outlive the recorder.
  static std::unique_ptr<Recorder> start(engine::World& world, console::Console* console,
                                         const std::filesystem::path& scenesFolder, std::uint64_t seed,
                                         const std::filesystem::path& file, std::string& error,
                                         std::uint64_t checkEvery = 1);
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  ~Recorder() override;

  // A console line for what the run did by itself (its first load, say, or a reload).
  void line(std::string_view text);
  // A frame of the window or the demo is about to run with this frame time.
  void frame(float seconds);
  // The autopilot's commands as they stand on the truck's controller and its forks (either may be
  // missing), written when they changed: a replay gives them again before every frame.
  void drive(const kit::VehicleDrive* truck, const kit::ForkPlatform* forks);
  // The pads' and wheels' commands this frame, written when they changed: a replay gives them to
  // the window's driving before every frame until the next such line.
  void pad(const kit::DriveCommands& commands);
  // A key as the window's driving hears it (before the player's bindings name it for the game).
  void driverKey(std::string_view name, bool down);
  std::uint64_t framesSeen() const { return frames_; }
  // Writes the file out at the end of every frame, so that a crash keeps every whole frame (a write
  // a frame: next to nothing at a window's 60 frames a second, more than the demo's budget).
  void writeEachFrame(bool each) { writeEachFrame_ = each; }
  // The recording stops, with one line in the log, once the file would grow past `bytes` (0: no cap).
  void capSize(std::uint64_t bytes) { sizeCap_ = bytes; }
  // Writes the end line and stops listening (the destructor does it when not done before); false when
  // the recording could not be written whole.
  bool finish();
  // True once a write failed or the cap was reached: the file ends at the last whole line before.
  bool failed() const { return failed_; }
  // The bytes written so far.
  std::uint64_t bytesWritten() const { return written_; }

  void key(std::string_view name, bool down) override;
  void mouseButton(int button, bool down) override;
  void mousePosition(const glm::vec2& position) override;
  void axis(std::string_view name, float value) override;
  void acceleration(const glm::vec3& acceleration) override;
  void touch(int finger, TouchChange change, const glm::vec2& position) override;

 private:
  Recorder(engine::World& world, console::Console* console) : world_(world), console_(console) {}
  // Opens `file` for writing without waiting on it; false with `error` when it is no regular file.
  bool open(const std::filesystem::path& file, std::string& error);
  void stop(const std::string& why);
  // What the devices report while a console command runs comes from that command, already written.
  bool fromConsole() const;

  // The file is written from a buffer in large pieces: a line a frame must cost next to nothing.
  void put(std::string_view text) { buffer_.append(text); }
  void put(float value);
  void put(std::uint64_t value);
  void endLine();
  void flush();

  engine::World& world_;
  console::Console* console_;
  FrameWatch* watch_ = nullptr;
  int fd_ = -1;
  std::filesystem::path file_;
  std::string buffer_;
  std::map<std::string, float, std::less<>> axes_;  // the last value written of each axis
  glm::vec2 mouse_{-1.0e30f};
  glm::vec3 tilt_{-1.0e30f};
  // The autopilot's last commands written (its commands stand until it gives others).
  float drive_[3] = {0.0f, 0.0f, 0.0f};
  int forks_ = 0;
  kit::DriveCommands pad_;
  bool driven_ = false;
  std::uint64_t frames_ = 0;
  std::uint64_t checkEvery_ = 1;
  bool writeEachFrame_ = false;
  std::uint64_t sizeCap_ = 0;
  std::uint64_t written_ = 0;
  bool failed_ = false;
  bool finished_ = false;
  float frameSeconds_ = 0.0f;  // the last frame's time, and its line
  std::string frameLine_;
};

}  // namespace replay
