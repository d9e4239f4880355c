#pragma once
// The console's commands for the input devices: what the player's keys, pointer, fingers, axes and
// tilt report, set from a script (the devices of the world's Input backend).
//
//   key <name> down|up
//   touch <finger> began|moved <x> <y> | touch <finger> ended|canceled
//   mouse move <x> <y> | mouse button <n> down|up
//   axis <name> <value>
//   tilt <x> <y> <z>

namespace console {
class Console;
}  // namespace console

namespace input {

void addInputCommands(console::Console& console);

}  // namespace input
