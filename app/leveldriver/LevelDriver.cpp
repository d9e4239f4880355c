/*
 * Turns held keys and pad commands into calls on the level's driver input, on-screen wheel, truck,
 * forks and horn. frame() decides each frame whether the devices drive or move the menu focus,
 * then passes the commands to apply(), which are empty in a menu. apply() compares them with the
 * flags kept from the last frame, so a release is sent when a command ends and idle devices leave
 * the on-screen controls alone.
 */
#include "app/leveldriver/LevelDriver.h"

#include <algorithm>
#include <cmath>

#include "driving/InputSystem.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/CommandLine.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/MathUtil.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ForkPlatform.h"
#include "platform/kit/HornUnit.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/SteerDial.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/ControlFocus.h"

namespace app {

namespace {

// The finger goes round the wheel in parts: the wheel reads each drag as the shorter way round.
constexpr float largestDrag = 90.0f;
// How far past an axis' steer the driver input's steering may be before it starts again from
// straight ahead (its steps only lead toward full lock).
constexpr float steerSlack = 0.15f;

}  // namespace

// Repeated downs of a key count once, and an up for a key that is not held does nothing.
void LevelDriver::setKey(std::string_view name, bool down) {
  if (down) {
    held_.insert(std::string(name));
  } else if (auto it = held_.find(name); it != held_.end()) {
    held_.erase(it);
  }
}

// An action is down while at least one of its bound keys is held. Left and right together cancel
// to 0, while forward and back stay separate for apply() to weigh.
kit::DriveCommands LevelDriver::keyCommands(const kit::KeyBindings& bindings) const {
  auto down = [&](kit::KeyAction action) {
    const auto& keys = bindings.keys(action);
    return std::any_of(keys.begin(), keys.end(),
                       [this](const std::string& key) { return held_.contains(key); });
  };
  kit::DriveCommands commands;
  commands.forward = down(kit::KeyAction::drive) ? 1.0f : 0.0f;
  commands.back = down(kit::KeyAction::reverse) ? 1.0f : 0.0f;
  commands.steer =
      (down(kit::KeyAction::steerRight) ? 1.0f : 0.0f) - (down(kit::KeyAction::steerLeft) ? 1.0f : 0.0f);
  commands.handBrake = down(kit::KeyAction::handBrake);
  commands.forksUp = down(kit::KeyAction::forksUp);
  commands.forksDown = down(kit::KeyAction::forksDown);
  commands.horn = down(kit::KeyAction::horn);
  return commands;
}

void LevelDriver::frame(engine::World& world, const glm::vec2& screen, const kit::DriveCommands& pad,
                        const std::vector<ui::FocusStep>& steps,
                        const std::function<void(const std::string& line)>& record) {
  kit::DriveCommands commands;
  auto* focus = world.tryOf<ui::ControlFocus>();
  const bool pressed = std::find(steps.begin(), steps.end(), ui::FocusStep::press) != steps.end();
  if (drivesLevel(world, screen)) {
    // The bindings are read from the store only while a key is held.
    if (!held_.empty()) commands = keyCommands(kit::KeyBindings::stored(world.prefs()));
    commands += pad;
    if (focus) focus->clear();
  } else if (auto* ads = world.tryOf<ads::AdSdk>(); ads && ads->screen()) {
    // A full-screen advert covers the controls: pressing closes it.
    if (pressed && ads->closeScreen() && record) record("ads close");
  } else if (focus) {
    for (ui::FocusStep step : steps) {
      // The path before the press: a pressed button may take its object away.
      std::string path;
      if (step == ui::FocusStep::press && record) {
        if (std::optional<ui::FocusTarget> target = focus->focused(world, screen))
          path = console::format::pathOf(target->control->object());
      }
      // The path is filled only for a press that is being recorded, so moves of the focus write no
      // line.
      if (focus->take(world, screen, step) && !path.empty())
        record("press " + console::consoleQuoted(path) + " tap");
    }
  }
  // Runs in menus too: the empty commands there release the throttle, wheel, brake and forks that
  // were held when the level stopped.
  apply(world, commands);
  input::Input& input = world.of<input::Input>();
  input.setAxis("steer", commands.steer);
  input.setAxis("drive", commands.forward - commands.back);
}

// With a live driver input only the time scale decides, so a paused level hands the devices to the
// menu even if no control can be reached.
bool LevelDriver::drivesLevel(const engine::World& world, const glm::vec2& screen) {
  if (const auto* driver = world.findFirstLive<InputSystem>(); driver && driver->isLive())
    return world.time().timeScale > 0.0f;
  return ui::ControlFocus::reachable(world, screen).empty();
}

// Works the wheel by simulated touches: press at the top, drag round, release when steering ends.
// Returning true also covers a wheel held by someone else, so apply() does not fall back to the
// steer actions.
bool LevelDriver::turnWheel(engine::World& world, const kit::DriveCommands& commands) {
  kit::SteerDial* wheel = world.findFirstLive<kit::SteerDial>();
  if (!wheel || !wheel->isLive()) {
    // The wheel that was held is gone, so the next one has to be pressed afresh.
    wheelHeld_ = false;
    return false;
  }
  if (commands.steer == 0.0f) {
    if (wheelHeld_) wheel->release();
    wheelHeld_ = false;
    return true;
  }
  auto grip = [this] {
    // Zero degrees is straight up, (0, 100), and 90 degrees is to the right, (100, 0).
    float a = glm::radians(wheelPointer_);
    return glm::vec2(std::sin(a), std::cos(a)) * wheelGrip;
  };
  if (!wheelHeld_) {
    if (wheel->held()) return true;  // a finger or the mouse has it
    wheelPointer_ = 0.0f;
    wheelHeld_ = wheel->press(grip());
    wheel->drag(grip());
    if (!wheelHeld_) return true;
  }
  const float limit = std::max(wheel->maximumAngle, 0.0f);
  // An axis sets the angle outright: 0.5 with a maximum of 200 aims at 100 degrees. Keys move
  // toward full lock by 540 degrees a second, 9 degrees in a frame of a sixtieth of a second.
  const float target = commands.steerFromAxis ? commands.steer * limit
                                              : engine::MathUtil::stepTowards(
                                                    wheel->angle(), commands.steer > 0.0f ? limit : -limit,
                                                    wheelTurnSpeed * world.time().frameTime);
  float turn = std::clamp(target, -limit, limit) - wheel->angle();
  // A turn of 200 degrees becomes drags of 90, 90 and 20; a single drag past 180 would be read as
  // going the other way.
  while (turn != 0.0f) {
    const float part = std::clamp(turn, -largestDrag, largestDrag);
    wheelPointer_ += part;
    wheel->drag(grip());
    turn -= part;
  }
  return true;
}

// Steer() only adds steering, so too much is undone by releasing. For a target of 0.2, steering at
// 0.5 exceeds 0.35 and is released, while 0.3 is within the slack and left alone. Steering to the
// opposite side is released as well.
void LevelDriver::steerToward(InputSystem& driver, float target) {
  const float now = driver.steering();
  if (now * target < 0.0f || std::abs(now) > std::abs(target) + steerSlack) driver.SteerRelease();
  // Read again, because the release above may have changed it.
  if (std::abs(driver.steering()) < std::abs(target)) driver.Steer(target > 0.0f);
}

// Throttle and steering are sent again every frame while asked for; the brake, forks and horn are
// sent only when they change.
void LevelDriver::apply(engine::World& world, const kit::DriveCommands& commands) {
  const bool forward = commands.forward >= pedalPressed;
  const bool back = commands.back >= pedalPressed;
  // Both pedals together count as no throttle, which releases one given before.
  const bool throttle = forward != back;
  const bool steer = commands.steer != 0.0f;
  const bool brake = commands.handBrake;

  InputSystem* driver = world.findFirstLive<InputSystem>();
  if (driver && driver->isLive()) {
    if (throttle) {
      // The driver input can only toggle its direction, so it is compared first, and set before
      // the throttle goes on.
      if (driver->reverse() != back) driver->ToggleReversing();
      driver->Throttle();
    } else if (throttling_) {
      driver->ThrottleRelease();
    }
    if (!turnWheel(world, commands)) {
      if (steer && commands.steerFromAxis) {
        steerToward(*driver, commands.steer);
      } else if (steer) {
        driver->Steer(commands.steer > 0.0f);
      } else if (steering_) {
        driver->SteerRelease();
      }
    }
    // Sent on a change only, so an idle brake key does not let go of a brake held on the screen.
    if (brake != braking_) driver->Brake(brake);
  } else if (auto* truck = world.findFirstLive<kit::VehicleDrive>(); truck && truck->isLive()) {
    const bool commanding = commands.forward > 0.0f || commands.back > 0.0f || steer || brake;
    // One more call follows the last command, carrying zeros, so the truck does not keep its old
    // throttle or steering.
    if (commanding || commandingTruck_)
      truck->drive(std::clamp(commands.forward - commands.back, -1.0f, 1.0f),
                   std::clamp(commands.steer, -1.0f, 1.0f), brake);
    commandingTruck_ = commanding;
  }
  // Updated whichever branch ran, so these flags follow the devices even when nothing in the level
  // took the commands.
  throttling_ = throttle;
  steering_ = steer;
  braking_ = brake;

  if (auto* forks = world.findFirstLive<kit::ForkPlatform>(); forks && forks->isLive()) {
    // The call carries true on the press and false on the release.
    if (commands.forksUp != raising_) forks->raise(commands.forksUp);
    if (commands.forksDown != lowering_) forks->lower(commands.forksDown);
  }
  raising_ = commands.forksUp;
  lowering_ = commands.forksDown;

  // Sounds once per press; holding the key does not repeat it, even if a horn unit appears
  // meanwhile.
  if (commands.horn && !horn_) {
    if (auto* unit = world.findFirstLive<kit::HornUnit>(); unit && unit->isLive()) unit->sound();
  }
  horn_ = commands.horn;
}

}  // namespace app
