/*
 * Lets console scripts play the part of the input devices. Each handler checks its words, finds
 * the world's Input when it runs and calls the same setters a device would, so the listener hears
 * scripted input too. The effect shows at the next input sampling, not at once.
 */
#include "platform/input/InputCommands.h"

#include <string>

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/console/ConsoleArgs.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace input {

namespace {

void key(console::Console& c, const console::ConsoleArgs& args) {
  args.atMost(2);
  const std::string& state = args.text(1, "down or up");
  // Checked before Input is touched, so a mistyped state does not count as a release.
  if (state != "down" && state != "up")
    throw console::ConsoleError(fmt::format("'{}' is neither down nor up", state));
  c.world().of<Input>().setKey(args.text(0, "the key"), state == "down");
}

void touch(console::Console& c, const console::ConsoleArgs& args) {
  args.atMost(4);
  int finger = args.integer(0, "the finger");
  const std::string& phase = args.text(1, "the phase");
  Input& input = c.world().of<Input>();
  bool taken = false;
  if (phase == "began" || phase == "moved") {
    // Braces evaluate left to right, so x is read before y.
    glm::vec2 position{args.number(2, "x"), args.number(3, "y")};
    taken = phase == "began" ? input.touchBegan(finger, position) : input.touchMoved(finger, position);
  } else if (phase == "ended" || phase == "canceled") {
    // Tightens the limit of 4 above: a lift takes no position, and Input uses the finger's last
    // one.
    args.atMost(2);
    taken = phase == "ended" ? input.touchEnded(finger) : input.touchCanceled(finger);
  } else {
    throw console::ConsoleError(fmt::format("no touch phase '{}'", phase));
  }
  // Input refuses a change that does not fit the finger's state. "touch 0 moved 5 5" with finger 0
  // up gives "finger 0 cannot be moved now" instead of passing silently.
  if (!taken) throw console::ConsoleError(fmt::format("finger {} cannot be {} now", finger, phase));
}

void mouse(console::Console& c, const console::ConsoleArgs& args) {
  const std::string& what = args.text(0, "move or button");
  Input& input = c.world().of<Input>();
  if (what == "move") {
    args.atMost(3);
    input.setMousePosition({args.number(1, "x"), args.number(2, "y")});
  } else if (what == "button") {
    args.atMost(3);
    const std::string& state = args.text(2, "down or up");
    if (state != "down" && state != "up")
      throw console::ConsoleError(fmt::format("'{}' is neither down nor up", state));
    // The button number goes through unchecked; the tracker starts an entry for any integer first
    // reported down.
    input.setMouseButton(args.integer(1, "the button"), state == "down");
  } else {
    throw console::ConsoleError(fmt::format("no mouse command '{}'", what));
  }
}

void axis(console::Console& c, const console::ConsoleArgs& args) {
  args.atMost(2);
  // The value is not clamped, and it stays until something sets the axis again.
  c.world().of<Input>().setAxis(args.text(0, "the axis"), args.number(1, "the value"));
}

void tilt(console::Console& c, const console::ConsoleArgs& args) {
  args.atMost(3);
  c.world().of<Input>().setAcceleration(args.vec3(0, "tilt"));
}

}  // namespace

// The handlers are plain functions that capture nothing and reach the world through the console
// passed to them, so registering them does not need an Input yet.
void addInputCommands(console::Console& console) {
  // Listed with the console's own commands, before those that move objects.
  console.addCommand("key", "key <name> down|up", "presses or releases a key", key, "move");
  console.addCommand("touch", "touch <finger> began|moved|ended|canceled [x y]",
                     "puts a finger down, moves or lifts it", touch, "move");
  console.addCommand("mouse", "mouse move <x> <y> | mouse button <n> down|up",
                     "moves the pointer or works a button", mouse, "move");
  console.addCommand("axis", "axis <name> <value>", "sets a named input axis (\"scroll\", \"steer\" ...)",
                     axis, "move");
  console.addCommand("tilt", "tilt <x> <y> <z>", "sets the device's acceleration (tilt), in g", tilt, "move");
}

}  // namespace input
