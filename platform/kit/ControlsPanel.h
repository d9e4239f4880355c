#pragma once
// The settings screen's Controls panel: a row per driving action that shows its keys and, clicked,
// waits for the next key to give it; and for a steering wheel with pedals, which axis steers,
// throttles and brakes (each maybe inverted) beside the device's axes as they read now. Every choice
// is stored at once (KeyBindings, WheelSetup).
//
// While a row waits, the window hands the next key pressed to takeKey instead of playing it; Escape
// stops waiting, and so does hiding the panel.

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/WheelSetup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace kit {

class ControlsPanel : public engine::Component {
 public:
  std::vector<engine::Handle<ui::Text>> keyLabels;        // a row's label per action, in KeyBindings' order
  std::vector<engine::Handle<ui::Dropdown>> axisChoices;  // steer, throttle, brake: filled with the axes
  std::vector<engine::Handle<ui::Toggle>> axisInverted;   // steer, throttle, brake
  engine::Handle<ui::Text> deviceName;                    // the wheel or pad found, or that there is none
  std::vector<engine::Handle<ui::Text>> axisReadings;     // "Axis 1: -0.52", one per axis shown

  // A row was clicked: its action waits for the next key (a row out of range waits for nothing).
  void listen(int row);
  // The key pressed while a row waits; escape only stops waiting.
  void takeKey(std::string key);
  bool waitingForKey() const { return waiting_.has_value(); }
  void restoreKeys();

  // Dropdown entries: 0 the device's own layout, 1 none, 2 and on axis 1 and on.
  void chooseSteerAxis(int entry) { choose(WheelRole::steer, entry); }
  void chooseThrottleAxis(int entry) { choose(WheelRole::throttle, entry); }
  void chooseBrakeAxis(int entry) { choose(WheelRole::brake, entry); }
  void invertSteer(bool inverted) { invert(WheelRole::steer, inverted); }
  void invertThrottle(bool inverted) { invert(WheelRole::throttle, inverted); }
  void invertBrake(bool inverted) { invert(WheelRole::brake, inverted); }

  // The dropdown entry of an axis choice, and back.
  static int entryOf(int axis);
  static int axisOf(int entry);
  static constexpr int axesListed = 8;

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onSwitchOff() override { waiting_.reset(); }

  static void describe(engine::TypeBuilder<ControlsPanel>& t);

 private:
  void choose(WheelRole role, int entry);
  void invert(WheelRole role, bool inverted);
  void showKeys();
  void showAxes();

  std::optional<KeyAction> waiting_;
};

}  // namespace kit
