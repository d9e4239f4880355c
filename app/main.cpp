// The game's executable: the desktop window where there is a display (app/window), otherwise the
// headless runner with the console or the demo (app/launch/LaunchDecision.h decides which).
//
//   truckgame [--headless] [--console] [--exec FILE] [--strict] [--seed N] [--data-dir DIR] [--scenes DIR]
//             [--scene NAME] [--frames N] [--screenshot FILE] [--window-size WxH]
//             [--record FILE | --replay FILE [--video OUT.mp4]] [--capture-audio FILE.wav]
//   truckgame --scene-schema
//   truckgame --components-doc
//   truckgame --headless --drive LEVEL|all ...   (the computer driver: app/driver/DriveCommand.h)
//   truckgame --version
//   truckgame --help
//
// Headless with --exec, the console runs the file's commands; with --console (or --scene and neither
// --exec nor --frames), it reads commands from standard input. Headless with none of these, the
// autopilot plays the timed cargo level (the demo) in a fresh temporary data folder, unless
// --data-dir names one. A window that cannot open leaves the run headless, as if there were no display.
// --scene-schema prints the JSON Schema of scene files (scenes/scene.schema.json); --components-doc
// the reference of component types (docs/components.md). --version prints the build's version (with its
// commit), --help every option.

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "app/demo/DemoRun.h"
#include "app/devices/UrlOpener.h"
#include "app/driver/DriveCommand.h"
#include "app/launch/GameFiles.h"
#include "app/launch/LaunchDecision.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayDataFolder.h"
#include "app/replay/ReplayFormat.h"
#include "app/replay/ReplayRun.h"
#include "app/replay/Replayer.h"
#include "app/replay/RunArchive.h"
#include "app/replay/TemporaryFolder.h"
#include "app/sound/GameSound.h"
#include "app/types/GameTypes.h"
#include "app/window/RunWindow.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ComponentsDoc.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/SceneSchema.h"
#include "platform/engine/World.h"
#include "platform/gameservices/GameServices.h"
#include "platform/prefs/DataDir.h"
#include "platform/review/ReviewSdk.h"

// The build's version text (cmake/WriteVersion.cmake writes it at every build).
extern const char truckgameVersion[];

namespace {

struct Options {
  std::string dataDir;
  std::string scenesDir;  // the installed scenes, or the source tree's (app/launch/GameFiles.h)
  std::string scene;
  std::string exec;
  std::uint64_t seed = 0;
  long frames = -1;
  std::string screenshot;  // window: a PNG of the last of --frames N
  int windowWidth = 1280;  // window: its size at start (--window-size WxH)
  int windowHeight = 720;
  bool windowSizeGiven = false;  // else the window opens as the player left it
  bool headless = false;
  bool strict = false;
  bool console = false;  // headless: the console reads standard input
  bool sceneSchema = false;
  bool componentsDoc = false;
  bool version = false;
  bool help = false;
  std::string record;        // the run's recording goes here (docs/replays.md)
  std::string replay;        // a recording to play back
  std::string video;         // with --replay: the recording rendered into this video file
  std::string captureAudio;  // the run's sound goes into this WAV file
};

template <class T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  return error == std::errc() && end == text.data() + text.size();
}

// "WxH", each within what a display can have.
bool parseWindowSize(std::string_view text, int& width, int& height) {
  std::size_t x = text.find('x');
  int w = 0;
  int h = 0;
  if (x == std::string_view::npos || !parseNumber(text.substr(0, x), w) ||
      !parseNumber(text.substr(x + 1), h))
    return false;
  if (w < 320 || w > 7680 || h < 240 || h > 4320) return false;
  width = w;
  height = h;
  return true;
}

// The options that take no value.
constexpr std::pair<std::string_view, bool Options::*> flags[] = {
    {"--headless", &Options::headless},
    {"--strict", &Options::strict},
    {"--console", &Options::console},
    {"--scene-schema", &Options::sceneSchema},
    {"--components-doc", &Options::componentsDoc},
    {"--version", &Options::version},
    {"--help", &Options::help}};

// The options that take one.
constexpr std::string_view valueOptions[] = {"--data-dir",    "--scenes",     "--scene",  "--exec",
                                             "--seed",        "--screenshot", "--record", "--replay",
                                             "--window-size", "--frames",     "--video",  "--capture-audio"};

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    bool Options::*flag = nullptr;
    for (const auto& [name, member] : flags) {
      if (arg == name) flag = member;
    }
    if (flag) {
      options.*flag = true;
      continue;
    }
    if (std::find(std::begin(valueOptions), std::end(valueOptions), arg) == std::end(valueOptions)) {
      std::fprintf(stderr, "truckgame: unknown option %s\n", engine::oneLine(arg).c_str());
      return false;
    }
    if (i + 1 >= argc) {
      std::fprintf(stderr, "truckgame: '%s' needs a value\n", argv[i]);
      return false;
    }
    std::string_view value = argv[++i];
    bool ok = !value.empty();
    if (arg == "--data-dir") {
      options.dataDir = value;
    } else if (arg == "--scenes") {
      options.scenesDir = value;
    } else if (arg == "--scene") {
      options.scene = value;
    } else if (arg == "--exec") {
      options.exec = value;
    } else if (arg == "--seed") {
      ok = parseNumber(value, options.seed);
    } else if (arg == "--screenshot") {
      options.screenshot = value;
    } else if (arg == "--record") {
      options.record = value;
    } else if (arg == "--replay") {
      options.replay = value;
    } else if (arg == "--capture-audio") {
      options.captureAudio = value;
    } else if (arg == "--video") {
      options.video = value;
    } else if (arg == "--window-size") {
      ok = options.windowSizeGiven = parseWindowSize(value, options.windowWidth, options.windowHeight);
    } else if (arg == "--frames") {
      ok = parseNumber(value, options.frames) && options.frames >= 0;
    } else {
      ok = false;
    }
    if (!ok) {
      std::fprintf(stderr, "truckgame: bad option '%s %s'\n", argv[i - 1], argv[i]);
      return false;
    }
  }
  return true;
}

void printLine(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

void printError(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
}

app::LaunchRequest launchRequest(const Options& options, bool display) {
  app::LaunchRequest request;
  request.display = display;
  request.headless = options.headless;
  request.console = options.console || !options.exec.empty();
  request.chosenRun = !options.scene.empty() || options.frames >= 0 || !options.replay.empty();
  request.windowOption = !options.screenshot.empty() || !options.video.empty();
  if (!options.video.empty()) request.windowOptionName = "--video";
  return request;
}

int playDemo(const Options& options) {
  demo::DemoOptions demoOptions;
  demoOptions.seed = options.seed;
  demoOptions.scenesDir = options.scenesDir;
  demoOptions.dataDir = options.dataDir;
  demoOptions.recordFile = options.record;
  demoOptions.captureAudio = options.captureAudio;
  demo::DemoResult result = demo::runDemo(demoOptions, printLine);
  std::fflush(stdout);
  if (!result.ran) return 1;
  return result.recordingFailed ? 2 : 0;
}

// A recording played headless: 0 when every frame was as recorded, 1 when the run went another
// way, 2 when it could not be played, 3 when strict and the scene files are not the recording's.
int playReplay(const Options& options) {
  replay::ReplayRunOptions replayOptions;
  replayOptions.recording = options.replay;
  replayOptions.scenesDir = options.scenesDir;
  replayOptions.dataDir = options.dataDir;
  replayOptions.strict = options.strict;
  replayOptions.screen = {options.windowWidth, options.windowHeight};
  replayOptions.captureAudio = options.captureAudio;
  const replay::ReplayRunResult result = replay::playRecording(replayOptions, printLine);
  std::fflush(stdout);
  if (!result.ran) return result.filesDiffer ? 3 : 2;
  return result.replay.differs < 0 ? 0 : 1;
}

void printUsage() {
  std::fprintf(stderr,
               "usage: truckgame [--headless] [--console] [--exec FILE] [--strict] [--seed N] "
               "[--data-dir DIR] [--scenes DIR] [--scene NAME] [--frames N] [--screenshot FILE]\n"
               "                [--window-size WxH] [--record FILE | --replay FILE [--video OUT.mp4]]\n"
               "                [--capture-audio FILE.wav]\n"
               "       truckgame --headless --drive LEVEL|all [--level-index N] [--timed] [--seed N]\n"
               "       truckgame --scene-schema | --components-doc | --version | --help\n");
}

// Every option with what it does, for --help (the README's options table says the same at length).
struct OptionHelp {
  const char* option;
  const char* meaning;
};
constexpr OptionHelp optionHelp[] = {
    {"--headless", "no window; with none of --console, --exec, --frames, --scene: the autopilot demo"},
    {"--console", "headless: read console commands from standard input"},
    {"--data-dir DIR",
     "where the save data lives (default: $TRUCKGAME_DATA_DIR, else $XDG_DATA_HOME/truckgame)"},
    {"--seed N", "seed of the random source (same seed, same inputs: same run)"},
    {"--frames N", "run N frames and stop"},
    {"--exec FILE", "run the console commands of FILE"},
    {"--strict", "exit with status 1 when a console command failed"},
    {"--scenes DIR", "the folder of scene files with its build.json"},
    {"--scene NAME", "the scene to start in (default: build index 0)"},
    {"--screenshot FILE", "in the window, with --frames N: write a PNG of frame N and exit"},
    {"--window-size WxH", "in the window: its size at start, e.g. 960x540 (default: as the player left it)"},
    {"--record FILE", "record the run into FILE as it goes"},
    {"--replay FILE", "play a recording back, in the window or headless"},
    {"--video OUT.mp4", "with --replay FILE: render the recording into a video clip"},
    {"--capture-audio FILE.wav", "write the run's sound to a WAV file as it is mixed"},
    {"--drive LEVEL", "headless: the computer driver plays a level of the build list, or all of them"},
    {"--scene-schema", "print the JSON Schema of scene files and exit"},
    {"--components-doc", "print the reference of every component type and exit"},
    {"--version", "print the version and exit"},
    {"--help", "print this list and exit"},
};

void printHelp(const std::string& scenesDir) {
  std::printf(
      "usage: truckgame [OPTION]...\n"
      "A truck-driving game: a window where there is a display, the headless demo where there is "
      "none.\n\n");
  for (const OptionHelp& option : optionHelp) std::printf("  %-26s %s\n", option.option, option.meaning);
  std::printf("\nThe scenes are read from %s unless --scenes names another folder.\n", scenesDir.c_str());
}

// The scene files' schema or the component reference, made from the registry of the game's types.
int printFromRegistry(std::string (*text)(const engine::ComponentRegistry&)) {
  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  std::fputs(text(registry).c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// A replay in the window starts as its recording did: its seed, and a store of its own (never the
// player's) in `data`. Nothing, with the error told, when the recording cannot be read.
std::unique_ptr<replay::Replayer> readReplay(Options& options, std::optional<replay::TemporaryFolder>& data) {
  std::string why;
  std::unique_ptr<replay::Replayer> replayer = replay::Replayer::read(options.replay, why);
  if (!replayer) {
    std::fprintf(stderr, "truckgame: %s\n", why.c_str());
    return nullptr;
  }
  options.seed = replayer->seed();
  if (options.dataDir.empty()) {
    data.emplace("replay");
    options.dataDir = data->path().string();
  } else if (std::string refused = replay::ReplayDataFolder::refusal(options.dataDir); !refused.empty()) {
    std::fprintf(stderr, "truckgame: %s\n", refused.c_str());
    return nullptr;
  } else if (!replay::ReplayDataFolder::claim(options.dataDir, why)) {
    std::fprintf(stderr, "truckgame: %s\n", why.c_str());
    return nullptr;
  }
  return replayer;
}

engine::WorldOptions worldOptionsFor(const Options& options) {
  engine::WorldOptions worldOptions;
  worldOptions.seed = options.seed;
  const std::filesystem::path dataDir = prefs::resolveDataDir(options.dataDir);
  if (!dataDir.empty()) worldOptions.prefsFile = dataDir / prefs::prefsFileName;
  return worldOptions;
}

// The first scene (a replay loads what its recording loaded). The exit code when the run must stop:
// strict, and the scene files are not the recording's.
std::optional<int> loadFirstScene(engine::World& world, const Options& options, replay::Recorder* recorder,
                                  const replay::Replayer* replayer) {
  if (replayer) {
    std::string differs = replayer->mismatch(options.scenesDir);
    if (differs.empty()) return std::nullopt;
    printLine(differs);
    if (options.strict) return 3;
    return std::nullopt;
  }
  std::optional<std::string> first;
  if (!options.scene.empty()) {
    first = options.scene;
  } else if (world.scenes().sceneCount() > 0 && options.exec.empty()) {
    first = world.scenes().buildList().front().name;
  }
  if (first && world.scenes().indexOf(*first) < 0) {
    std::string names;
    for (const engine::SceneEntry& entry : world.scenes().buildList())
      names += (names.empty() ? "" : ", ") + entry.name;
    std::fprintf(stderr, "truckgame: no scene named '%s'; the scenes are: %s\n",
                 engine::oneLine(*first).c_str(), names.c_str());
    return 2;
  }
  if (first) {
    if (recorder) recorder->line("load " + replay::consoleQuoted(*first));
    world.loadSceneNow(*first);
  }
  return std::nullopt;
}

// A player's run in the window is recorded into the data folder's runs/ unless the player turned it off
// (RunArchive.h); a recording that cannot start is one line in the log, and the game plays on.
std::unique_ptr<replay::Recorder> recordWindowRun(engine::World& world, console::Console& console,
                                                  const Options& options) {
  const std::filesystem::path dataDir = world.prefs().file().parent_path();
  if (dataDir.empty() || !replay::RunArchive::enabled(world.prefs())) return nullptr;
  std::string error;
  std::filesystem::path file = replay::RunArchive::prepare(dataDir / "runs", error);
  std::unique_ptr<replay::Recorder> recorder;
  if (!file.empty())
    recorder = replay::Recorder::start(world, &console, options.scenesDir, options.seed, file, error);
  if (!recorder) {
    world.log().error("recording: " + error + "; this run is not recorded");
    return nullptr;
  }
  recorder->writeEachFrame(true);  // a crash keeps every whole frame
  recorder->capSize(replay::RunArchive::runCap);
  return recorder;
}

// The game in its window: the exit code. When the window cannot open the run goes on as if there
// were no display: the demo or a replay played headless here (their exit code), else nothing and
// the headless run follows.
std::optional<int> playInWindow(engine::World& world, console::Console& console, const Options& options,
                                replay::Recorder* recorder, replay::Replayer* replayer) {
  app::WindowOptions windowOptions;
  windowOptions.frames = options.frames;
  windowOptions.screenshot = options.screenshot;
  windowOptions.scenesFolder = options.scenesDir;
  windowOptions.width = options.windowWidth;
  windowOptions.height = options.windowHeight;
  // A player's window opens where it was left; a run of fixed frames, a recording or a replay at its
  // given size (what they store must not depend on where the window was).
  windowOptions.keepPlacement = !options.windowSizeGiven && options.frames < 0 && !replayer && !recorder;
  windowOptions.recorder = recorder;
  windowOptions.replayer = replayer;
  windowOptions.strict = options.strict;
  windowOptions.video = options.video;
  std::string why;
  if (std::optional<int> status = app::runWindow(world, console, windowOptions, why)) return *status;
  if (!options.screenshot.empty() || !options.video.empty()) {
    std::fprintf(stderr, "truckgame: %s needs a window, and it cannot open: %s\n",
                 options.video.empty() ? "--screenshot" : "--video", why.c_str());
    return 2;
  }
  const app::LaunchDecision launch = app::decideLaunch(launchRequest(options, false));
  std::fprintf(stderr, "truckgame: the window cannot open (%s); %s instead\n", why.c_str(),
               launch.mode == app::LaunchMode::demo ? "playing the headless demo" : "running headless");
  if (launch.mode == app::LaunchMode::demo) return playDemo(options);
  if (replayer) return playReplay(options);
  return std::nullopt;
}

// Headless: the script's commands, a number of frames, or the console on standard input.
int runHeadless(engine::World& world, console::Console& console, const Options& options,
                replay::Recorder* recorder) {
  if (!options.exec.empty()) {
    std::string text;
    std::string why;
    if (!engine::readTextFile(options.exec, engine::JsonLimits{}.maxBytes, text, why)) {
      printLine("error: cannot run the script '" + options.exec + "': " + why);
      return 2;
    }
    std::istringstream script(text);
    console.run(script);
  } else if (options.frames >= 0) {
    for (long f = 0; f < options.frames && !world.application().quitRequested(); ++f) {
      if (recorder) recorder->frame(1.0f / 60.0f);
      world.step(1.0f / 60.0f);
    }
  } else {
    console.run(std::cin);
  }
  world.application().quit();
  std::fflush(stdout);
  return options.strict && console.failures() > 0 ? 1 : 0;
}

// The game played in this process, with the world and the console here: in the window (`window`),
// else headless.
int playGame(Options options, bool window) {
  std::unique_ptr<replay::Replayer> replayer;
  std::optional<replay::TemporaryFolder> replayData;
  if (!options.replay.empty()) {
    replayer = readReplay(options, replayData);
    if (!replayer) return 2;
  }

  engine::ComponentRegistry registry;
  registerGameTypes(registry);
  // Headless, the log goes to standard output; what the store found wrong goes to standard error too.
  // (In the window the log itself goes there.)
  engine::World world(worldOptionsFor(options), window ? prefs::PrefErrorSink() : printError);
  // In the window the log goes to standard error from the start: the store's start-up line too.
  if (window) world.log().setSink(printError);
  // A replay without a window sets the world up as its recording had it.
  installGameBackends(world, registry, !replayer || replayer->drawLists() || window);
  app::UrlOpener::connect(world, false);  // the window opens them in the browser as well
  // The window plays the game's sound; any run can write it to a file.
  if (window || !options.captureAudio.empty()) {
    const app::GameSound& sound = app::installGameSound(world, {.capture = options.captureAudio});
    if (!options.captureAudio.empty() && !sound.capturing()) {
      std::fprintf(stderr, "truckgame: %s\n", sound.why().c_str());
      return 2;
    }
  }

  console::Console console(world, registry, printLine);
  addGameCommands(console, world);
  std::string error;
  if (!engine::loadBuildList(world, registry, std::filesystem::path(options.scenesDir) / "build.json",
                             error)) {
    printLine("error: " + error);
    return 1;
  }
  std::unique_ptr<replay::Recorder> recorder;
  if (!options.record.empty()) {
    recorder =
        replay::Recorder::start(world, &console, options.scenesDir, options.seed, options.record, error);
    if (!recorder) {
      printLine("error: " + error);
      return 2;
    }
  } else if (window && !replayer) {
    recorder = recordWindowRun(world, console, options);
  }
  if (std::optional<int> stop = loadFirstScene(world, options, recorder.get(), replayer.get())) return *stop;

  // With a display the game plays in a window; the console's scripts and the headless runs stay here.
  std::optional<int> status;
  if (window) status = playInWindow(world, console, options, recorder.get(), replayer.get());
  if (!status) status = runHeadless(world, console, options, recorder.get());
  // A recording asked for that could not be written whole (its line is in the log) fails the run.
  if (recorder && !recorder->finish() && !options.record.empty() && *status == 0) return 2;
  return *status;
}

}  // namespace

int main(int argc, char** argv) {
  // The computer driver's runs (--drive) take their own options.
  if (std::optional<int> status = driver::runDriveCommand(argc, argv, TRUCK_SCENES_DIR)) return *status;
  Options options;
  options.scenesDir = app::scenesFolderFor(app::runningExecutable(), TRUCK_SCENES_DIR).string();
  if (!parseOptions(argc, argv, options)) {
    printUsage();
    return 2;
  }
  if (options.help) {
    printHelp(options.scenesDir);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (options.version) {
    std::printf("truckgame %s\n", truckgameVersion);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (options.sceneSchema) return printFromRegistry(engine::sceneSchemaText);
  if (options.componentsDoc) return printFromRegistry(engine::componentsDocText);
  if (std::error_code error; !std::filesystem::is_directory(options.scenesDir, error)) {
    std::fprintf(stderr, "truckgame: the scenes folder '%s' %s\n", engine::oneLine(options.scenesDir).c_str(),
                 std::filesystem::exists(options.scenesDir, error) ? "is not a folder" : "does not exist");
    return 2;
  }
  if (!options.video.empty() && options.replay.empty()) {
    std::fprintf(stderr, "truckgame: --video renders a recording: it goes with --replay FILE\n");
    return 2;
  }
  // A file grown past the size limit the shell set fails its write instead of ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  const app::LaunchDecision launch = app::decideLaunch(launchRequest(options, app::displayNamed()));
  if (launch.mode == app::LaunchMode::refused) {
    std::fprintf(stderr, "truckgame: %s\n", launch.why.c_str());
    return 2;
  }
  if (launch.mode == app::LaunchMode::demo) return playDemo(options);

  if (!options.record.empty() && !options.replay.empty()) {
    std::fprintf(stderr, "truckgame: a run is recorded or replayed, not both\n");
    return 2;
  }
  const bool window = launch.mode == app::LaunchMode::window;
  if (!options.replay.empty() && !window) return playReplay(options);
  return playGame(std::move(options), window);
}
