#pragma once
// What the console prints of a sound source: its clip, whether it plays, its time, volume, loop,
// mute and enabled flags.
//
//   print audio <path>

namespace console {
class Console;
}  // namespace console

namespace audio {

// Listed before the sky when the rendering's subjects are there (print's subjects keep their order).
void addAudioCommands(console::Console& console);

}  // namespace audio
