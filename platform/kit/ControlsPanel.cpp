/*
 * The panel keeps only the waiting action itself; bindings and axis choices live in the stored
 * preferences. Labels are rebuilt from there every frame, and key changes also redraw them at
 * once. The dropdowns and toggles are filled once, in onStart, and afterwards each change goes
 * through choose or invert into the store. Dropdown entries and axis numbers differ by an offset,
 * which entryOf and axisOf translate.
 */
#include "platform/kit/ControlsPanel.h"

#include <cstddef>

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/input/Input.h"

namespace kit {

namespace {

constexpr int ownLayoutEntry = 0;
constexpr int noAxisEntry = 1;
constexpr int firstAxisEntry = 2;

// The order must match the entry constants above: two fixed entries, then the axes, named from 1.
std::vector<std::string> axisEntries() {
  std::vector<std::string> entries{"Auto", "None"};
  for (int axis = 1; axis <= ControlsPanel::axesListed; ++axis)
    entries.push_back(fmt::format("Axis {}", axis));
  return entries;
}

// The lists are indexed by the role's numeric value; a list too short for the role gives null, so
// a scene may leave controls out.
template <class T>
T* roleControl(const std::vector<engine::Handle<T>>& controls, WheelRole role) {
  const auto i = static_cast<std::size_t>(role);
  return i < controls.size() ? controls[i].get() : nullptr;
}

constexpr WheelRole roles[] = {WheelRole::steer, WheelRole::throttle, WheelRole::brake};

}  // namespace

// Axis 0 becomes entry 2, shown as "Axis 1"; a negative value other than none falls back to the
// device's own layout.
int ControlsPanel::entryOf(int axis) {
  if (axis == WheelAxisChoice::none) return noAxisEntry;
  return axis >= 0 ? axis + firstAxisEntry : ownLayoutEntry;
}

// The inverse of entryOf: entry 5 gives axis 3, and an entry below 0 gives the own layout.
int ControlsPanel::axisOf(int entry) {
  if (entry == noAxisEntry) return WheelAxisChoice::none;
  return entry >= firstAxisEntry ? entry - firstAxisEntry : WheelAxisChoice::ownLayout;
}

void ControlsPanel::onCreate() {
  for (const engine::Handle<ui::Dropdown>& choice : axisChoices)
    if (choice) choice->setOptions(axisEntries());
}

// Sets the controls quietly, so that showing the stored setup is not taken for a new choice by the
// player.
void ControlsPanel::onStart() {
  const WheelSetup setup = WheelSetup::stored(world().prefs());
  for (WheelRole role : roles) {
    if (ui::Dropdown* choice = roleControl(axisChoices, role))
      choice->setValueWithoutNotify(entryOf(setup.choice(role).axis));
    if (ui::Toggle* inverted = roleControl(axisInverted, role))
      inverted->setCheckedQuietly(setup.choice(role).inverted);
  }
  // Fills the labels now instead of leaving the scene's text until the first frame.
  onFrame();
}

void ControlsPanel::onFrame() {
  showKeys();
  showAxes();
}

void ControlsPanel::showKeys() {
  const KeyBindings bindings = KeyBindings::stored(world().prefs());
  const auto& actions = KeyBindings::actions();
  for (std::size_t row = 0; row < actions.size() && row < keyLabels.size(); ++row) {
    ui::Text* label = keyLabels[row].get();
    if (!label) continue;
    const KeyActionInfo& action = actions[row];
    // An empty waiting_ equals no action, so each row then shows its keys.
    const bool waiting = waiting_ == action.action;
    label->text =
        fmt::format("{}:  {}", action.label, waiting ? "press a key" : bindings.shownKeys(action.action));
  }
}

void ControlsPanel::showAxes() {
  const input::Input* input = world().tryOf<input::Input>();
  // Stands in when there is no input service, so the code below reports no device and blanks the
  // readings; it must outlive the reference.
  const input::DeviceAxes none;
  const input::DeviceAxes& device = input ? input->deviceAxes() : none;
  if (deviceName) deviceName->text = device.name.empty() ? "No wheel or pad found" : device.name;
  for (std::size_t i = 0; i < axisReadings.size(); ++i) {
    ui::Text* reading = axisReadings[i].get();
    if (!reading) continue;
    reading->text = i < device.values.size() ? fmt::format("Axis {}: {:+.2f}", i + 1, device.values[i]) : "";
  }
}

// Clicking another row moves the wait there, as only one action can wait.
void ControlsPanel::listen(int row) {
  if (row >= 0 && row < static_cast<int>(KeyBindings::actionCount)) {
    waiting_ = KeyBindings::actions()[static_cast<std::size_t>(row)].action;
  } else {
    waiting_.reset();
  }
  showKeys();
}

void ControlsPanel::takeKey(std::string key) {
  if (!waiting_) return;
  // Only ASCII capitals are lowered, so "Escape" matches the test below.
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (key == "escape") {
    waiting_.reset();
  } else if (KeyBindings bindings = KeyBindings::stored(world().prefs());
             bindings.bind(*waiting_, key, world().prefs())) {
    // Reached only when bind accepts the key; after a refusal the row goes on waiting for another.
    waiting_.reset();
  }
  showKeys();
}

void ControlsPanel::restoreKeys() {
  KeyBindings().restoreDefaults(world().prefs());
  waiting_.reset();
  showKeys();
}

void ControlsPanel::choose(WheelRole role, int entry) {
  // Starts from the setup as stored now, not from a copy read when the panel opened.
  WheelSetup::stored(world().prefs()).choose(role, axisOf(entry), world().prefs());
}

void ControlsPanel::invert(WheelRole role, bool inverted) {
  WheelSetup::stored(world().prefs()).invert(role, inverted, world().prefs());
}

void ControlsPanel::describe(engine::TypeBuilder<ControlsPanel>& t) {
  t.name("ControlsPanel");
  t.about(
      "The settings' Controls panel: gives the driving actions new keys and picks which axes of a steering "
      "wheel and pedals steer, throttle and brake.");
  t.field("keyLabels", &ControlsPanel::keyLabels);
  t.field("axisChoices", &ControlsPanel::axisChoices);
  t.field("axisInverted", &ControlsPanel::axisInverted);
  t.field("deviceName", &ControlsPanel::deviceName);
  t.field("axisReadings", &ControlsPanel::axisReadings);
  t.action("listen", &ControlsPanel::listen);
  t.action("takeKey", &ControlsPanel::takeKey);
  t.action("restoreKeys", &ControlsPanel::restoreKeys);
  t.action("chooseSteerAxis", &ControlsPanel::chooseSteerAxis);
  t.action("chooseThrottleAxis", &ControlsPanel::chooseThrottleAxis);
  t.action("chooseBrakeAxis", &ControlsPanel::chooseBrakeAxis);
  t.action("invertSteer", &ControlsPanel::invertSteer);
  t.action("invertThrottle", &ControlsPanel::invertThrottle);
  t.action("invertBrake", &ControlsPanel::invertBrake);
}

}  // namespace kit
