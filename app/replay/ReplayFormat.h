#pragma once
// The words of a run's recording (docs/replays.md): one change a line, in the console's own words
// wherever the console has them, so a recording can be read, cut down and played by hand.
//
//   replay 1                                  the format's version, first
//   replay seed 42                            the world's random seed
//   replay draw-lists on                      whether the cameras' draw lists were made (the demo: off)
//   replay file build.json 6c62272e07bb0142   each scene file, template and the build list, hashed
//   replay store empty | replay store 3       the store at the start: empty, or so many rows:
//   replay row int "Coins" 500                  type, key and value (strings quoted: \\ \" \xNN)
//   load "Cargo Level"                        then the run: console commands as the console takes them,
//   key w down                                the devices' reports (key, mouse, touch, axis, tilt),
//   press "Canvas/Gas" down                   the on-screen controls the player worked,
//   autopilot drive 1 -0.25 0                 the autopilot's commands to the truck (drive, forks),
//                                             standing until it gives others,
//   frame 0.0166667                           a frame of the window or the demo, with its frame time,
//   check 12 9ab2c4d01e77f3a0                 after a frame (every one, or every few), its number and
//                                             the hash of every placement,
//   end 20989                                 and last, the number of frames the run had.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console/CommandLine.h"

namespace replay {

constexpr int formatVersion = 1;
// The largest recording a replay reads: hours of a window's run, as the game's other data files.
constexpr std::size_t maxRecordingBytes = std::size_t{64} << 20;
// The longest frame a recording may hold (a window cuts a hitch to a tenth of a second).
constexpr float longestFrameSeconds = 10.0f;

// A line of a file as an error quotes it: on one line, cut to a sane length.
std::string excerpt(std::string_view line);

// A float written so that reading it gives the same float back (the shortest such text); and the
// same into `out`, which has room for 32 characters, giving the end of what was written.
std::string exactNumber(float value);
char* appendNumber(char* out, float value);
using console::consoleQuoted;

// FNV-1a, 64 bits, over bytes; as 16 hex digits.
std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 0xcbf29ce484222325ull);
std::string hex(std::uint64_t value);

// The files a run's scenes are built from, relative to the scenes folder, sorted: the build list,
// every scene file and every file under templates/.
std::vector<std::string> sceneFiles(const std::filesystem::path& scenesFolder);
// A file's bytes; nothing when it cannot be read.
std::optional<std::string> fileBytes(const std::filesystem::path& file);
// A 64-bit hash of a file's bytes (a word-wise mix, FNV-1a for the tail); nothing when it cannot be read.
std::optional<std::uint64_t> fileHash(const std::filesystem::path& file);

}  // namespace replay
