#pragma once
// Console commands for the driver's own controls, which otherwise only the window and the demo work,
// so a recording (and anyone at the console) can work them too:
//   wheel <path> press|drag|release [<x> <y>]   works the on-screen steering wheel; x, y from its centre
//   drive <throttle> <steer> <handbrake>        gives the truck's controller a drive command

namespace console {
class Console;
}  // namespace console

void addDriverCommands(console::Console& console);
