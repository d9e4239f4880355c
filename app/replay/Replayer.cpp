/*
 * Turns the text of a recording into a list of steps and plays them against a world. Parsing comes
 * first and touches no world. Then begin ties the replayer to a world and a console, fills the
 * store and installs a frame watch, so it must run before a frame is played. During play the watch
 * counts frames and hashes the placements at the frames that check lines name, and compare holds
 * those hashes against the recorded ones. Both sides meet in seen_, which carries the frame count,
 * the check frames and the hashes.
 */
#include "app/replay/Replayer.h"

#include <algorithm>
#include <charconv>
#include <map>

#include <fmt/format.h>

#include "app/leveldriver/LevelDriver.h"
#include "app/replay/FrameWatch.h"
#include "app/replay/PlacementHash.h"
#include "app/replay/ReplayFormat.h"
#include "platform/console/CommandLine.h"
#include "platform/console/Console.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/World.h"
#include "platform/prefs/PrefStore.h"

namespace replay {

namespace {

// A line that cannot be split gives no words, just like a blank one, so callers test the count
// before they index.
std::vector<std::string> wordsOf(std::string_view line) {
  std::string error;
  std::optional<std::vector<std::string>> words = console::splitCommandLine(line, error);
  return words ? std::move(*words) : std::vector<std::string>();
}

// The whole text must be the number: an empty text and "12x" both fail, though the second still
// leaves 12 in `out`.
template <class T>
bool parsed(std::string_view text, T& out, int base = 10) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return error == std::errc() && end == text.data() + text.size();
}

// As above for floats; "nan" and "inf" are read as numbers too, so a caller that needs a range
// must test it.
bool parsedFloat(std::string_view text, float& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The hooks hold references to the driver and the world, which must outlive them. The screen size
// is asked for again at each frame.
FrameHooks windowDrivingHooks(app::LevelDriver& driver, engine::World& world,
                              std::function<glm::vec2()> screen) {
  FrameHooks hooks;
  hooks.key = [&driver](std::string_view key, bool down) { driver.setKey(key, down); };
  hooks.beforeFrame = [&driver, &world, screen = std::move(screen)](const kit::DriveCommands& pad) {
    driver.frame(world, screen(), pad, {});
  };
  return hooks;
}

// A negative `differs` means no difference was found; otherwise it is the number of the first
// frame that differed.
std::string summaryLine(const ReplayResult& result) {
  if (result.differs < 0) return fmt::format("replay: {} frames, every one as recorded", result.frames);
  return fmt::format("replay: {} frames played, from frame {} not as recorded{}", result.frames,
                     result.differs, result.stopped ? " (stopped there)" : "");
}

std::unique_ptr<Replayer> Replayer::read(const std::filesystem::path& file, std::string& error) {
  std::string text;
  std::string why;
  if (!engine::readTextFile(file, maxRecordingBytes, text, why)) {
    error = fmt::format("cannot read the recording '{}': {}", file.string(), why);
    return nullptr;
  }
  return parse(text, file.filename().string(), error);
}

// Walks the text line by line. The first line that has words must give the format version; after
// it, lines that begin with "replay " set up the start and the others become steps. The first
// fault ends the parse and no replayer is returned, so a recording is played whole or not at all.
std::unique_ptr<Replayer> Replayer::parse(std::string_view text, const std::string& name,
                                          std::string& error) {
  std::unique_ptr<Replayer> replayer(new Replayer());
  replayer->lines_.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  bool versioned = false;
  int number = 0;
  LastFrame lastFrame;
  for (std::size_t at = 0; at < text.size();) {
    // A last line without a line end runs to the end of the text; `at` then passes the size and
    // the loop stops.
    const std::size_t end = std::min(text.find('\n', at), text.size());
    std::string_view line(text.data() + at, end - at);
    at = end + 1;
    // Blank lines are counted too, so that an error names the line an editor shows.
    ++number;
    // Line ends of another system read the same.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string fault;
    if (versioned && line.substr(0, 7) != "replay ") {  // the run: most lines
      fault = replayer->addRunLine(line, lastFrame);
    } else {
      const std::vector<std::string> words = wordsOf(line);
      if (words.empty()) continue;
      if (!versioned) {
        int version = 0;
        if (words.size() != 2 || words[0] != "replay" || !parsed(words[1], version))
          fault = "not a recording of this game (it starts with \"replay <version>\")";
        else if (version != formatVersion)
          fault = fmt::format("recorded in format {}; this game plays format {}", version, formatVersion);
        versioned = true;
      } else if (words[0] == "replay") {  // else a comment
        fault = replayer->readStartLine(words, line);
      }
    }
    if (!fault.empty()) {
      error = fmt::format("{}: line {}: {}", name, number, fault);
      return nullptr;
    }
  }
  if (!versioned) {
    error = fmt::format("{}: an empty file is not a recording", name);
    return nullptr;
  }
  return replayer;
}

// Appends the step for one line of the run and notes the frame numbers needed later; blank lines
// are dropped.
std::string Replayer::addRunLine(std::string_view line, LastFrame& lastFrame) {
  if (line.find_first_not_of(" \t") == std::string_view::npos) return {};
  // Most lines are frames of the same length: read once, copied after.
  if (!lastFrame.text.empty() && line == lastFrame.text) {
    lines_.push_back(lastFrame.step);
    return {};
  }
  std::string fault;
  Step step = stepOf(line, fault);
  if (!fault.empty()) return fault;
  if (step.kind == Step::Kind::frame) lastFrame = {line, step};
  if (step.kind == Step::Kind::check) {
    // Gathered while parsing, so that during play the watch knows beforehand which frames to hash
    // and leaves the others unhashed.
    seen_->checkFrames.push_back(step.frame);
    totalFrames_ = std::max(totalFrames_, step.frame);
  } else if (step.kind == Step::Kind::end) {
    // Without an end line the total stays the highest check number and recordedFrames_ is not set
    // here, so playAll has no length to compare.
    recordedFrames_ = totalFrames_ = step.frame;
  }
  lines_.push_back(std::move(step));
  return {};
}

// Picks the kind of line by its second word and its word count together; a known word with the
// wrong count is reported as an unknown line.
std::string Replayer::readStartLine(const std::vector<std::string>& words, std::string_view line) {
  if (words.size() == 3 && words[1] == "seed") {
    if (!parsed(words[2], seed_)) return "the seed is not a number";
  } else if (words.size() == 4 && words[1] == "file") {
    std::uint64_t hash = 0;
    if (!parsed(words[3], hash, 16)) return "a file's hash is not 16 hex digits";
    files_.emplace_back(words[2], hash);
  } else if (words.size() == 3 && words[1] == "draw-lists") {
    drawLists_ = words[2] == "on";
  } else if (words.size() == 3 && words[1] == "driving") {
    windowDriving_ = words[2] == "window";
  } else if (words.size() == 3 && words[1] == "store") {
    // "empty" or the number of rows; the rows follow.
  } else if (words.size() == 5 && words[1] == "row") {
    // The values are parsed here only to reject a bad row early. The line is kept as text, and
    // begin reads it again when it fills the store.
    int i = 0;
    float f = 0.0f;
    const bool readable = (words[2] == "int" && parsed(words[4], i)) ||
                          (words[2] == "float" && parsedFloat(words[4], f)) || words[2] == "string";
    if (!readable) return fmt::format("a stored key that cannot be read: '{}'", excerpt(line));
    storeRows_.emplace_back(line);
  } else {
    return fmt::format("a start line this game does not know: '{}'", excerpt(line));
  }
  return {};
}

Replayer::~Replayer() = default;

// Compares by name and hash. With a.json and b.json recorded, and a folder holding an altered
// a.json and a new c.json, the list reads "a.json (changed), c.json (new), b.json (gone)". An
// empty result means that all agree.
std::string Replayer::mismatch(const std::filesystem::path& scenesFolder) const {
  std::map<std::string, std::uint64_t> recorded(files_.begin(), files_.end());
  std::vector<std::string> differ;
  for (const std::string& name : sceneFiles(scenesFolder)) {
    auto found = recorded.find(name);
    if (found == recorded.end()) {
      differ.push_back(name + " (new)");
      continue;
    }
    std::optional<std::uint64_t> hash = fileHash(scenesFolder / name);
    // A file that can no longer be read counts as changed.
    if (!hash || *hash != found->second) differ.push_back(name + " (changed)");
    // What is left in the map after the loop was recorded but is not in the folder.
    recorded.erase(found);
  }
  for (const auto& [name, hash] : recorded) differ.push_back(name + " (gone)");
  if (differ.empty()) return {};
  std::string list;
  for (const std::string& d : differ) list += (list.empty() ? "" : ", ") + d;
  return "replay: the scene files are not the recording's: " + list + "; the run may go another way";
}

// Keeps plain pointers to the world and the console, so both must outlive the playing.
void Replayer::begin(engine::World& world, console::Console& console, FrameHooks hooks, bool strict) {
  world_ = &world;
  console_ = &console;
  hooks_ = std::move(hooks);
  strict_ = strict;
  prefs::PrefStore& store = world.prefs();
  // Keys left from before would not be in the recording and could steer the run another way.
  store.deleteAll();
  for (const std::string& line : storeRows_) {
    // readStartLine accepted only rows of five words, so the indexes below are in range.
    const std::vector<std::string> w = wordsOf(line);  // replay row <type> <key> <value>
    int i = 0;
    float f = 0.0f;
    if (w[2] == "int" && parsed(w[4], i)) {
      store.setInt(w[3], i);
    } else if (w[2] == "float" && parsedFloat(w[4], f)) {
      store.setFloat(w[3], f);
    } else if (w[2] == "string") {
      store.setString(w[3], w[4]);
    }
  }
  frameWatch(world).setSeen([seen = seen_](engine::World& w) {
    ++seen->frames;
    // Check frames already passed are dropped, or the cursor would stick on them: counting starts
    // at 1, so a check for frame 0 would otherwise keep later frames from being hashed.
    while (seen->nextCheck < seen->checkFrames.size() && seen->checkFrames[seen->nextCheck] < seen->frames)
      ++seen->nextCheck;
    if (seen->nextCheck < seen->checkFrames.size() && seen->checkFrames[seen->nextCheck] == seen->frames) {
      seen->hashes.emplace_back(seen->frames, placementHash(w));
      ++seen->nextCheck;
    }
  });
}

// The hashes stand in the order the frames ran, and compared_ points at the next one not yet used.
// It moves on only when the frame number fits, so a check for a frame that did not run uses up no
// other frame's hash.
void Replayer::compare(std::uint64_t frame, std::uint64_t recorded) {
  const auto& hashes = seen_->hashes;
  const bool played = compared_ < hashes.size() && hashes[compared_].first == frame;
  const bool same = played && hashes[compared_].second == recorded;
  if (played) ++compared_;
  ++result_.checked;
  // Only the first difference is reported and kept, as later ones mostly follow from it; later
  // checks are still counted.
  if (same || result_.differs >= 0) return;
  result_.differs = static_cast<std::int64_t>(frame);
  console_->print(fmt::format("replay: frame {} is not as recorded ({}); the run went another way", frame,
                              played ? "the placements differ" : "the frame did not run"));
  if (strict_) result_.stopped = true;
}

// Reads one line into a step. The kind stays console until a line has been read completely as one
// of the recording's own, and the end of the method relies on this to tell a broken line from a
// console command.
Replayer::Step Replayer::stepOf(std::string_view line, std::string& fault) {
  // Frames, checks and the autopilot's commands are most of a recording: they are read here word by
  // word without the console's line splitter (their words are never quoted).
  std::string_view rest = line;
  auto word = [&rest] {
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::string_view();
    rest.remove_prefix(start);
    const std::size_t end = std::min(rest.find(' '), rest.size());
    std::string_view w = rest.substr(0, end);
    rest.remove_prefix(end);
    return w;
  };
  auto ends = [&rest] { return rest.find_first_not_of(' ') == std::string_view::npos; };
  // Takes exactly `count` numbers: "frame 0.02 1" fails because a word is left over.
  auto numbers = [&](Step& step, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
      if (!parsedFloat(word(), step.values[i])) return false;
    return ends();
  };
  Step step;
  const std::string_view first = word();
  bool ours = true;  // a line of the recording's own words, never one for the console
  if (first == "frame") {
    if (numbers(step, 1)) {
      const float seconds = step.values[0];
      // Written as a negated range so that "nan", which fails both comparisons, is refused as
      // well.
      if (!(seconds >= 0.0f && seconds <= longestFrameSeconds)) {
        fault = fmt::format("a frame time must be from 0 to {} seconds: '{}'", longestFrameSeconds,
                            excerpt(line));
        return step;
      }
      step.kind = Step::Kind::frame;
    }
  } else if (first == "check") {
    if (parsed(word(), step.frame) && parsed(word(), step.hash, 16) && ends()) step.kind = Step::Kind::check;
  } else if (first == "end") {
    if (parsed(word(), step.frame) && ends()) step.kind = Step::Kind::end;
  } else if (first == "autopilot") {
    const std::string_view what = word();
    if (what == "drive" && numbers(step, 3)) step.kind = Step::Kind::autopilotDrive;
    if (what == "forks" && numbers(step, 2)) step.kind = Step::Kind::autopilotForks;
  } else if (first == "pad") {
    float v[8] = {};
    bool read = true;
    // After the first word that is not a number no further ones are read; a pad line needs all
    // eight.
    for (float& value : v) read = read && parsedFloat(word(), value);
    if (read && ends()) {
      step.kind = Step::Kind::pad;
      step.pad = {.forward = v[0],
                  .back = v[1],
                  .steer = v[2],
                  .steerFromAxis = v[3] != 0.0f,
                  .handBrake = v[4] != 0.0f,
                  .forksUp = v[5] != 0.0f,
                  .forksDown = v[6] != 0.0f,
                  .horn = v[7] != 0.0f};
    }
  } else if (first == "key" || first == "driverkey") {
    // A key's name may be quoted, so these lines do need the console's splitter. The step keeps
    // the name without its quotes.
    const std::vector<std::string> w = wordsOf(line);
    if (w.size() == 3 && (w[2] == "down" || w[2] == "up")) {
      step.kind = first == "key" ? Step::Kind::key : Step::Kind::driverKey;
      step.down = w[2] == "down";
      step.line = w[1];
      return step;
    }
  } else {
    ours = false;
  }
  // A line of the recording's own words that does not read as its kind is a fault of the file: a
  // check that cannot be read must never count as a match.
  if (ours && step.kind == Step::Kind::console) {
    fault = fmt::format("a '{}' line that cannot be read: '{}'", first, excerpt(line));
    return step;
  }
  // Anything else goes to the console as it stands.
  if (step.kind == Step::Kind::console) step.line = std::string(line);
  return step;
}

// Carries out one step. Only a frame step advances the world directly; autopilot and pad steps
// just store values that hold for the following frames until others replace them.
void Replayer::play(const Step& step) {
  // The first live controller and forks (the autopilot drives the level's one truck).
  auto live = [this](auto& handle) {
    using T = std::remove_reference_t<decltype(*handle.get())>;
    // The found object is kept for later frames and looked up again once it is gone. When the
    // world has none the handle stays empty, and the command is skipped for that frame.
    if (!handle.get() || !handle.get()->isLive()) handle = engine::Handle<T>(world_->findFirst<T>());
    return handle.get();
  };
  switch (step.kind) {
    case Step::Kind::check:
      compare(step.frame, step.hash);
      return;
    case Step::Kind::end:
      return;
    case Step::Kind::frame:
      // The autopilot gives its standing commands before every frame, then the window's driving.
      if (autopilotDrive_)
        if (kit::VehicleDrive* truck = live(truck_))
          truck->drive((*autopilotDrive_)[0], (*autopilotDrive_)[1], (*autopilotDrive_)[2] != 0.0f);
      if (autopilotForks_)
        if (kit::ForkPlatform* forks = live(forks_)) {
          forks->raise((*autopilotForks_)[0]);
          forks->lower((*autopilotForks_)[1]);
        }
      // Driving has to be applied before the step, or it would take effect one frame later than in
      // the recording.
      if (hooks_.beforeFrame) hooks_.beforeFrame(pad_);
      world_->step(step.values[0]);
      return;
    case Step::Kind::autopilotDrive:
      // The third number is a flag, stored as a float and turned into a bool when the command is
      // given.
      autopilotDrive_ = std::array<float, 3>{step.values[0], step.values[1], step.values[2]};
      return;
    case Step::Kind::autopilotForks:
      autopilotForks_ = std::array<bool, 2>{step.values[0] != 0.0f, step.values[1] != 0.0f};
      return;
    case Step::Kind::key:
      // The name lost its quotes in stepOf, and the console will split this line again.
      console_->execute("key " + consoleQuoted(step.line) + (step.down ? " down" : " up"));
      return;
    case Step::Kind::driverKey:
      if (hooks_.key) hooks_.key(step.line, step.down);
      return;
    case Step::Kind::pad:
      pad_ = step.pad;
      return;
    case Step::Kind::console:
      console_->execute(step.line);
      return;
  }
}

// Plays on until one more frame has been counted, then takes in the checks that follow. For the
// lines key, frame, check, frame, the first call plays three and stops before the second frame.
// False means that nothing is left to play.
bool Replayer::playFrame() {
  // The watch's count is what ends the loop, not the kind of line, so lines that run no frame are
  // simply played on the way.
  const std::uint64_t before = seen_->frames;
  while (!finished() && seen_->frames == before) play(lines_[next_++]);
  // The check of the frame just run belongs to it.
  while (!finished() && lines_[next_].kind == Step::Kind::check) play(lines_[next_++]);
  result_.frames = seen_->frames;
  return !finished();
}

// Plays what is left and then compares the length of the run, which finds a run that agreed at its
// checks but had too few or too many frames.
ReplayResult Replayer::playAll() {
  while (!finished()) playFrame();
  result_.frames = seen_->frames;
  if (!result_.stopped && result_.differs < 0 && recordedFrames_ > 0 && result_.frames != recordedFrames_) {
    // The first frame that only one of the runs had: 118 played of 120 recorded gives 119, and 125
    // played of 120 gives 121.
    result_.differs = static_cast<std::int64_t>(std::min(result_.frames, recordedFrames_) + 1);
    console_->print(fmt::format("replay: {} frames played, {} recorded; the run went another way",
                                result_.frames, recordedFrames_));
  }
  return result_;
}

}  // namespace replay
