/*
 * Adds the `audio` subject to the console's print command: the path argument is resolved to a
 * sound source, whose state is read at that moment and printed as one line.
 */
#include "platform/audio/AudioCommands.h"

#include <string>

#include <fmt/format.h>

#include "platform/audio/AudioSource.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleArgs.h"
#include "platform/console/ConsoleFormat.h"

namespace audio {

namespace {

using console::format::number;

// isPlaying() and time() are worked out from the clock, so a non-looping clip past its known
// length prints playing false and time 0 although nobody stopped it.
std::string audioLine(const AudioSource& source) {
  return fmt::format("clip \"{}\" playing {} time {} volume {} loop {} mute {} enabled {}", source.clip,
                     source.isPlaying(), number(static_cast<float>(source.time())), number(source.volume()),
                     source.loop, source.mute, source.enabled());
}

}  // namespace

void addAudioCommands(console::Console& console) {
  console.addPrintSubject(
      "audio <path>", "a sound",
      [](console::Console& c, const console::ConsoleArgs& args) {
        args.atMost(2);
        AudioSource& source = c.control<AudioSource>(args, 1, "sound source");
        c.print(fmt::format("audio {}: {}", console::format::pathOf(source.object()), audioLine(source)));
      },
      "sky");
}

}  // namespace audio
