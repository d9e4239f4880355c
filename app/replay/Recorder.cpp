/*
 * Writes a run as lines of text, in the order things happen. The start of the run goes out first,
 * then the recorder listens to the input, the console and the end of each frame, while its owner
 * reports frame times and driving commands. Everything gathers in one buffer that is flushed
 * between lines, and values that repeat are left out by comparing them with the last ones written.
 * After a failure the calls still work but their lines are dropped.
 */
#include "app/replay/Recorder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include <fmt/format.h>

#include "app/replay/FrameWatch.h"
#include "app/replay/PlacementHash.h"
#include "app/replay/ReplayFormat.h"
#include "platform/console/Console.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/prefs/PrefStore.h"
#include "platform/render/RenderSystem.h"

namespace replay {

namespace {

constexpr std::uint64_t flushEvery = 64;  // frames

// The stored type picks the word after "row", so an int 3 gives "replay row int", the quoted key
// and 3.
std::string rowLine(const std::string& key, const prefs::PrefValue& value) {
  struct Writer {
    const std::string& key;
    std::string operator()(int v) const {
      return "replay row int " + consoleQuoted(key) + " " + std::to_string(v);
    }
    std::string operator()(float v) const {
      return "replay row float " + consoleQuoted(key) + " " + exactNumber(v);
    }
    std::string operator()(const std::string& v) const {
      return "replay row string " + consoleQuoted(key) + " " + consoleQuoted(v);
    }
  };
  return std::visit(Writer{key}, value);
}

}  // namespace

std::unique_ptr<Recorder> Recorder::start(engine::World& world, console::Console* console,
                                          const std::filesystem::path& scenesFolder, std::uint64_t seed,
                                          const std::filesystem::path& file, std::string& error,
                                          std::uint64_t checkEvery) {
  std::unique_ptr<Recorder> recorder(new Recorder(world, console));
  recorder->checkEvery_ = std::max<std::uint64_t>(checkEvery, 1);
  if (!recorder->open(file, error)) {
    recorder->finished_ = true;  // nothing to end
    return nullptr;
  }
  // The listeners below capture this reference. It stays good after the return because the
  // recorder lives on the heap and only its owning pointer moves.
  Recorder& r = *recorder;
  r.line(fmt::format("replay {}", formatVersion));
  r.line(fmt::format("replay seed {}", seed));
  // Whether the cameras' draw lists were made: a replay sets its world up the same way.
  r.line(fmt::format("replay draw-lists {}", world.tryOf<render::RenderSystem>() ? "on" : "off"));
  for (const std::string& name : sceneFiles(scenesFolder)) {
    // A file that gives no hash gets no line.
    if (std::optional<std::uint64_t> hash = fileHash(scenesFolder / name))
      r.line("replay file " + consoleQuoted(name) + " " + hex(*hash));
  }
  const auto rows = world.prefs().rows();
  r.line(rows.empty() ? std::string("replay store empty") : fmt::format("replay store {}", rows.size()));
  for (const auto& [key, value] : rows) r.line(rowLine(key, value));
  // Listening begins only after the store's rows are written, so no input line can land among the
  // lines of the start.
  world.of<input::Input>().setReportListener(recorder.get());
  if (console) console->setCommandListener([&r](std::string_view text) { r.line(text); });
  r.watch_ = &frameWatch(world);
  // Frames are counted here, as they end. With checkEvery_ at 10, frames 10, 20 and 30 get a check
  // line and the others are only counted.
  r.watch_->setSeen([&r](engine::World& w) {
    ++r.frames_;
    if (r.frames_ % r.checkEvery_ == 0) {
      r.put("check ");
      r.put(r.frames_);
      r.put(" ");
      r.put(hex(placementHash(w)));
      r.endLine();
    }
    if (r.writeEachFrame_ || r.frames_ % flushEvery == 0) r.flush();
  });
  // Sends the start out at once, so a run that dies in its first frames still leaves it in the
  // file.
  r.flush();
  return recorder;
}

bool Recorder::open(const std::filesystem::path& file, std::string& error) {
  file_ = file;
  // Not truncated before it is known to be a regular file; without waiting for a pipe's reader.
  fd_ = ::open(file.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  struct stat info {};
  const char* why = nullptr;
  if (fd_ < 0) {
    why = errno == ENXIO ? "a pipe with no reader; a recording is a regular file" : std::strerror(errno);
  } else if (::fstat(fd_, &info) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    why = S_ISDIR(info.st_mode) ? "a folder; a recording is a regular file" : "not a regular file";
  } else if (::ftruncate(fd_, 0) != 0) {
    why = std::strerror(errno);
  }
  if (why == nullptr) return true;
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  error = fmt::format("cannot write the recording '{}': {}", file.string(), why);
  return false;
}

bool Recorder::finish() {
  // The destructor calls this again after an explicit finish; the flag keeps a second end line
  // from being written.
  if (finished_) return !failed_;
  finished_ = true;
  // The callbacks refer to this recorder, so they are taken off before it can go away.
  if (watch_) watch_->setSeen({});
  if (auto* input = world_.tryOf<input::Input>()) input->setReportListener(nullptr);
  if (console_) console_->setCommandListener({});
  put("end ");
  put(frames_);
  endLine();
  flush();
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  return !failed_;
}

Recorder::~Recorder() {
  finish();
}

// Leaves the file open for finish to close. From here on failed_ makes endLine and flush throw
// away whatever is put.
void Recorder::stop(const std::string& why) {
  failed_ = true;
  buffer_.clear();
  world_.log().error(fmt::format("recording: {} stopped at frame {}: {}", file_.string(), frames_, why));
}

void Recorder::put(float value) {
  char text[32];
  buffer_.append(text, appendNumber(text, value));
}

void Recorder::put(std::uint64_t value) {
  char text[24];
  buffer_.append(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Flushing only after a line break keeps the buffer to whole lines, which flush relies on when it
// cuts the file back. Past 64 KiB it does not wait for the frame to end.
void Recorder::endLine() {
  if (failed_) {
    buffer_.clear();
    return;
  }
  buffer_ += '\n';
  if (buffer_.size() > (1u << 16)) flush();
}

void Recorder::flush() {
  if (failed_) {
    buffer_.clear();
    return;
  }
  // The cap is tested before writing, and the whole buffer is dropped if it would not fit. With a
  // cap of 1048576 bytes, 1040000 written and 10000 waiting, the file stays at 1040000.
  if (sizeCap_ > 0 && written_ + buffer_.size() > sizeCap_) {
    stop(fmt::format("it reached its size cap of {} MB", sizeCap_ >> 20));
    return;
  }
  // A write may take only part of the buffer, so it goes on from where the last one stopped; an
  // interrupted write is tried again.
  for (std::size_t done = 0; done < buffer_.size();) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      // The part of a line that got out before the disk filled is cut off again, so the file ends
      // with whole lines (when even that fails, the reader skips a last line cut short).
      const int cause = wrote < 0 ? errno : ENOSPC;
      // Finds the last line break among the bytes that got out. If 4 bytes of "ab\ncd\n" were
      // written, the search starts at index 3 and finds index 2, so 3 bytes of this buffer are
      // kept.
      const std::size_t whole = buffer_.rfind('\n', done == 0 ? 0 : done - 1);
      const std::uint64_t keep = written_ + (whole == std::string::npos || done == 0 ? 0 : whole + 1);
      const bool cut = ::ftruncate(fd_, static_cast<off_t>(keep)) == 0;
      static_cast<void>(cut);
      written_ = keep;
      stop(std::strerror(cause));
      return;
    }
    done += static_cast<std::size_t>(wrote);
  }
  written_ += buffer_.size();
  buffer_.clear();
}

bool Recorder::fromConsole() const {
  return console_ && console_->runningCommand();
}

void Recorder::line(std::string_view text) {
  put(text);
  endLine();
}

void Recorder::frame(float seconds) {
  // Most frames take as long as the one before: their line is written once and copied.
  if (seconds != frameSeconds_ || frameLine_.empty()) {
    char text[32];
    frameSeconds_ = seconds;
    frameLine_.assign("frame ").append(text, appendNumber(text, seconds));
  }
  put(frameLine_);
  endLine();
}

void Recorder::drive(const kit::VehicleDrive* truck, const kit::ForkPlatform* forks) {
  if (truck) {
    const float command[3] = {truck->throttle(), truck->steer(), truck->handBrake() ? 1.0f : 0.0f};
    // driven_ makes the first command count as a change even when it is all zeros, like the
    // starting values.
    if (!driven_ || !std::equal(command, command + 3, drive_)) {
      put("autopilot drive ");
      put(command[0]);
      put(" ");
      put(command[1]);
      put(command[2] != 0.0f ? " 1" : " 0");
      endLine();
      std::copy(command, command + 3, drive_);
      driven_ = true;
    }
  }
  if (forks) {
    // Bit 1 is raising and bit 2 lowering, so lowering alone is 2 and writes "0 1". The state
    // starts at 0, so forks at rest write nothing until they first move.
    const int state = (forks->raising() ? 1 : 0) | (forks->lowering() ? 2 : 0);
    if (state != forks_) {
      put("autopilot forks ");
      put((state & 1) ? "1 " : "0 ");
      put((state & 2) ? "1" : "0");
      endLine();
      forks_ = state;
    }
  }
}

void Recorder::pad(const kit::DriveCommands& c) {
  if (c == pad_) return;
  pad_ = c;
  put("pad ");
  for (float value : {c.forward, c.back, c.steer}) {
    put(value);
    put(" ");
  }
  for (bool held : {c.steerFromAxis, c.handBrake, c.forksUp, c.forksDown, c.horn}) put(held ? "1 " : "0 ");
  // Takes off the space after the last flag. The loop above has just added it, so the buffer is
  // not empty even after a failure.
  buffer_.pop_back();
  endLine();
}

void Recorder::driverKey(std::string_view name, bool down) {
  line("driverkey " + consoleQuoted(name) + (down ? " down" : " up"));
}

void Recorder::key(std::string_view name, bool down) {
  if (fromConsole()) return;
  line("key " + consoleQuoted(name) + (down ? " down" : " up"));
}

void Recorder::mouseButton(int button, bool down) {
  if (fromConsole()) return;
  line(fmt::format("mouse button {} {}", button, down ? "down" : "up"));
}

void Recorder::mousePosition(const glm::vec2& position) {
  // mouse_ starts far outside any screen, so a first position of 0, 0 is written too.
  if (fromConsole() || position == mouse_) return;
  mouse_ = position;
  line("mouse move " + exactNumber(position.x) + " " + exactNumber(position.y));
}

void Recorder::axis(std::string_view name, float value) {
  if (fromConsole()) return;
  // An axis not seen before is written whatever its value, even 0; after that only a different
  // value is.
  auto found = axes_.find(name);
  if (found != axes_.end() && found->second == value) return;  // set every frame, mostly unchanged
  if (found == axes_.end()) {
    axes_.emplace(std::string(name), value);
  } else {
    found->second = value;
  }
  line("axis " + consoleQuoted(name) + " " + exactNumber(value));
}

void Recorder::acceleration(const glm::vec3& acceleration) {
  if (fromConsole() || acceleration == tilt_) return;
  tilt_ = acceleration;
  line("tilt " + exactNumber(acceleration.x) + " " + exactNumber(acceleration.y) + " " +
       exactNumber(acceleration.z));
}

void Recorder::touch(int finger, TouchChange change, const glm::vec2& position) {
  if (fromConsole()) return;
  static constexpr const char* names[] = {"began", "moved", "ended", "canceled"};
  // The word is picked by the enum's number, so the order of names must follow TouchChange. An
  // ended touch of finger 0 gives "touch 0 ended", without a position.
  std::string text = fmt::format("touch {} {}", finger, names[static_cast<int>(change)]);
  if (change == TouchChange::began || change == TouchChange::moved)
    text += " " + exactNumber(position.x) + " " + exactNumber(position.y);
  line(text);
}

}  // namespace replay
