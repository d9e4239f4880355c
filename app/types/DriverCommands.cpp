/*
 * Registers three console commands that find a control in the scene and work it directly. Each
 * handler limits its number of arguments, looks up its component and throws a ConsoleError when
 * there is none. The wheel is found by its path, the truck's controller and the forks as the first
 * of their kind in the world. Nothing is kept here between calls, so a press, its drags and the
 * release are separate commands.
 */
#include "app/types/DriverCommands.h"

#include <fmt/format.h>

#include "platform/console/Console.h"
#include "platform/console/ConsoleArgs.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"

void addDriverCommands(console::Console& console) {
  console.addCommand(
      "wheel", "wheel <path> press|drag|release [<x> <y>]",
      "works the on-screen steering wheel as a finger would (x, y: the finger from the wheel's centre)",
      [](console::Console& c, const console::ConsoleArgs& args) {
        args.atMost(4);
        const std::string& path = args.text(0, "the wheel's path");
        engine::SceneObject* object = c.findObject(path);
        // A path that names nothing and an object without a wheel end in the same error.
        kit::SteerDial* wheel = object ? object->component<kit::SteerDial>() : nullptr;
        if (!wheel) throw console::ConsoleError(fmt::format("no steering wheel at '{}'", path));
        const std::string& how = args.text(1, "press, drag or release");
        glm::vec2 at{0.0f};
        // Without a point it stays (0, 0), the wheel's centre; once x is given, y is read as well.
        if (args.has(2)) at = {args.number(2, "x"), args.number(3, "y")};
        // An unknown word throws inside the conditional, so no value is made up for it. A release
        // ignores the point.
        const bool taken = how == "press"  ? wheel->press(at)
                           : how == "drag" ? wheel->drag(at)
                           : how == "release"
                               ? wheel->release()
                               : throw console::ConsoleError(fmt::format("no way to work a wheel '{}'", how));
        if (!taken) throw console::ConsoleError(fmt::format("the wheel '{}' does not take it", path));
      });
  console.addCommand("drive", "drive <throttle> <steer> <handbrake>",
                     "gives the truck's controller a drive command (as the autopilot does)",
                     [](console::Console& c, const console::ConsoleArgs& args) {
                       args.atMost(3);
                       kit::VehicleDrive* truck = c.world().findFirst<kit::VehicleDrive>();
                       if (!truck) throw console::ConsoleError("no truck's controller in the scene");
                       truck->drive(args.number(0, "the throttle"), args.number(1, "the steer"),
                                    args.boolean(2, "the hand brake"));
                     });
  console.addCommand("forks", "forks <raise> <lower>",
                     "holds the forks' raise and lower controls (1 held, 0 not)",
                     [](console::Console& c, const console::ConsoleArgs& args) {
                       args.atMost(2);
                       kit::ForkPlatform* forks = c.world().findFirst<kit::ForkPlatform>();
                       if (!forks) throw console::ConsoleError("no forks in the scene");
                       // Both controls are set at each call: "forks 1 0" holds raise, and "forks 0
                       // 0" lets go of both.
                       forks->raise(args.boolean(0, "raise"));
                       forks->lower(args.boolean(1, "lower"));
                     });
}
