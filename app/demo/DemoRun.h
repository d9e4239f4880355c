#pragma once
// The headless demo: the timed cargo level played by the autopilot from its start to the end of the
// countdown, with the game's log printed as it comes and a summary line at the end.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace demo {

struct DemoOptions {
  std::uint64_t seed = 0;
  std::filesystem::path scenesDir;  // holds build.json
  // The store lives here; empty: a fresh temporary folder, removed at the end, so a player's save is
  // never touched.
  std::filesystem::path dataDir;
  bool drawLists = false;      // build the cameras' draw lists each frame, as a window would
  float frameSeconds = 0.02f;  // fixed frame step, game seconds
  // Each delivery adds more time than a good run spends on it, so the countdown only runs out once
  // the autopilot stops delivering: after this much game time it parks with the next piece.
  double playSeconds = 300.0;
  double gameSecondsLimit = 3600.0;  // stops a run whose countdown never ends
  // Where the run's recording goes (docs/replays.md); empty: not recorded.
  std::filesystem::path recordFile;
  // Where the run's sound goes (a WAV file); empty: nothing is heard.
  std::filesystem::path captureAudio;
  // Recorded as the window records a player's run: the placements checked after every frame and
  // each frame written out as it ends (the demo's own: every 25th frame, written in large pieces).
  bool recordLikeWindow = false;
};

struct DemoResult {
  bool ran = false;  // false: the game could not be set up (the error was printed)
  bool gameOver = false;
  bool recordingFailed = false;  // the recording could not be written whole (its line was printed)
  int delivered = 0;
  std::string money;  // as the game-over panel shows it
  double gameSeconds = 0.0;
  double wallSeconds = 0.0;
};

using LinePrinter = std::function<void(std::string_view line)>;

// Plays the demo; every line goes to `print`. The last line is the summary; the lines before it
// depend only on the seed.
DemoResult runDemo(const DemoOptions& options, const LinePrinter& print);

// The summary line, e.g. "demo: 4 pieces delivered, money 40, game time 241.30 s, wall time 0.52 s".
std::string summaryLine(const DemoResult& result);

}  // namespace demo
