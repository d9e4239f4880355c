#pragma once
// What the executable does with its options and the machine it starts on: a window where there is a
// display, the headless demo or the console where there is none (or where the options ask for it), and
// a refusal when an option needs the window that cannot be had.

#include <string>

namespace app {

struct LaunchRequest {
  bool display = false;                           // DISPLAY or WAYLAND_DISPLAY names one
  bool headless = false;                          // --headless
  bool console = false;                           // --console or --exec: the console runs headless
  bool chosenRun = false;                         // --scene or --frames: the headless run is not the demo
  bool windowOption = false;                      // --screenshot or --video: only the window can do it
  std::string windowOptionName = "--screenshot";  // which, for the line that refuses it
};

enum class LaunchMode { window, demo, console, refused };

struct LaunchDecision {
  LaunchMode mode = LaunchMode::refused;
  std::string why;  // refused: the error line, without the program's name
};

LaunchDecision decideLaunch(const LaunchRequest& request);

// True when the environment names a display to open a window on (DISPLAY or WAYLAND_DISPLAY set and
// not empty).
bool displayNamed();

}  // namespace app
