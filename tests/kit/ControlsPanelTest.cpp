// The Controls panel: rows that show each action's keys and take the next key pressed, the wheel's
// axis choices stored as the player makes them, and the device's axes as they read.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ControlsPanel.h"
#include "platform/kit/KitKeys.h"

namespace kit_test {
namespace {

using kit::KeyAction;
using kit::KeyBindings;

// Builds a panel on a sleeping object, fills in its fields and leaves waking it to start(). Tests
// can therefore put stored values in place first and see them picked up.
class ControlsPanelTest : public ::testing::Test {
 protected:
  ControlsPanelTest() : panel(holder.add<kit::ControlsPanel>()) {
    for (std::size_t i = 0; i < KeyBindings::actionCount; ++i) panel.keyLabels.push_back(label("row"));
    // The position in these lists is the wheel role. The tests below rely on 0 being steer and 2
    // being brake.
    for (int i = 0; i < 3; ++i) {
      engine::SceneObject& role = world.createObject("role", &holder.transform());
      panel.axisChoices.push_back(role.add<ui::Dropdown>());
      panel.axisInverted.push_back(role.add<ui::Toggle>());
    }
    panel.deviceName = label("device");
    for (int i = 0; i < 2; ++i) panel.axisReadings.push_back(label("axis"));
  }
  // Fields first, then it wakes, as a scene file does it.
  static engine::SceneObject& asleep(engine::SceneObject& object) {
    // Switched off before the panel is added, so the panel cannot wake while its label lists are
    // still empty.
    object.setActive(false);
    return object;
  }
  ui::Text& label(const char* name) { return world.createObject(name, &holder.transform()).add<ui::Text>(); }
  void start() {
    holder.setActive(true);
    world.step(0.02f);
  }
  // Uses the action's enum value as the row index, so the labels must stand in the same order as
  // the enum.
  const std::string& row(KeyAction action) { return panel.keyLabels[static_cast<std::size_t>(action)]->text; }

  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  // Must stay declared before the panel and after the world: members are initialised in this
  // order, and the constructor adds the panel to this object.
  engine::SceneObject& holder = asleep(world.createObject("Controls Panel"));
  kit::ControlsPanel& panel;
};

TEST_F(ControlsPanelTest, ARowShowsItsKeysAndTakesTheNextKeyPressed) {
  start();
  EXPECT_EQ(row(KeyAction::forksUp), "Forks up:  Page Up / T");
  panel.listen(static_cast<int>(KeyAction::horn));
  EXPECT_TRUE(panel.waitingForKey());
  EXPECT_EQ(row(KeyAction::horn), "Horn:  press a key");
  panel.takeKey("F3");  // the debug overlay's: not given, still waiting
  EXPECT_TRUE(panel.waitingForKey());
  panel.takeKey("W");  // as the console may spell it
  EXPECT_FALSE(panel.waitingForKey());
  EXPECT_EQ(row(KeyAction::horn), "Horn:  W");
  // A key serves one action only. Giving W to the horn takes it from drive, which keeps its other
  // key.
  EXPECT_EQ(row(KeyAction::drive), "Drive:  Up");
  // Stored in lower case although it was given as a capital.
  EXPECT_EQ(world.prefs().getString(kit::KitKeys::keyHorn), "w");

  panel.takeKey("x");  // nothing waits: nothing changes
  EXPECT_EQ(KeyBindings::stored(world.prefs()).actionOf("x"), std::nullopt);

  panel.restoreKeys();
  // Restoring removes the stored entry instead of writing the default into it, as the next check
  // shows.
  EXPECT_EQ(row(KeyAction::horn), "Horn:  H");
  EXPECT_FALSE(world.prefs().hasKey(kit::KitKeys::keyHorn));
}

TEST_F(ControlsPanelTest, EscapeOrLeavingThePanelStopsWaiting) {
  start();
  panel.listen(0);
  panel.takeKey("escape");
  EXPECT_FALSE(panel.waitingForKey());
  // Escape ends the wait without being bound, and the row returns from its prompt to the keys it
  // had.
  EXPECT_EQ(row(KeyAction::drive), "Drive:  Up / W");

  panel.listen(1);
  holder.setActive(false);
  EXPECT_FALSE(panel.waitingForKey());

  // Awake again, so the rows below are refused for being out of range and not because the panel is
  // off.
  holder.setActive(true);
  for (int row : {-1, static_cast<int>(KeyBindings::actionCount)}) {
    panel.listen(row);
    EXPECT_FALSE(panel.waitingForKey()) << row;
  }
}

TEST_F(ControlsPanelTest, AxisChoicesAreListedShownAndStored) {
  // Written before start(), since the panel fills its dropdowns and toggles from the store as it
  // starts.
  world.prefs().setInt(kit::KitKeys::axisBrake, 1);
  world.prefs().setInt(kit::KitKeys::axisSteerInverted, 1);
  start();
  const std::vector<std::string> entries{"Auto",   "None",   "Axis 1", "Axis 2", "Axis 3",
                                         "Axis 4", "Axis 5", "Axis 6", "Axis 7", "Axis 8"};
  EXPECT_EQ(panel.axisChoices[0]->options(), entries);
  EXPECT_EQ(panel.axisChoices[2]->value(), 3) << "axis 1 from 0 is the entry Axis 2";
  EXPECT_TRUE(panel.axisInverted[0]->checked());

  panel.chooseThrottleAxis(1);
  // The fallback of 9 differs from the expected value, so a choice that was never stored would
  // fail here.
  EXPECT_EQ(world.prefs().getInt(kit::KitKeys::axisThrottle, 9), kit::WheelAxisChoice::none);
  panel.chooseThrottleAxis(6);
  // Entries 0 and 1 are Auto and None, so entry 6 is the label Axis 5, stored counting from zero
  // as 6 - 2 = 4.
  EXPECT_EQ(world.prefs().getInt(kit::KitKeys::axisThrottle), 4);
  panel.chooseBrakeAxis(0);
  // Auto is stored as no key at all, which clears the brake axis set at the top.
  EXPECT_FALSE(world.prefs().hasKey(kit::KitKeys::axisBrake));
  panel.invertThrottle(true);
  panel.invertSteer(false);
  const kit::WheelSetup setup = kit::WheelSetup::stored(world.prefs());
  EXPECT_TRUE(setup.choice(kit::WheelRole::throttle).inverted);
  EXPECT_FALSE(setup.choice(kit::WheelRole::steer).inverted);
  // Covers both special entries and the first and last real axis; each must survive conversion to
  // an axis and back.
  for (int entry : {0, 1, 2, 9})
    EXPECT_EQ(kit::ControlsPanel::entryOf(kit::ControlsPanel::axisOf(entry)), entry);
}

TEST_F(ControlsPanelTest, TheDevicesAxesShowAsTheyRead) {
  start();
  EXPECT_EQ(panel.deviceName->text, "No wheel or pad found");
  EXPECT_EQ(panel.axisReadings[0]->text, "");
  // Three axes for two labels: the panel shows the first two, and the third reading has nowhere to
  // go.
  input.setDeviceAxes({"Test Wheel", {-0.5f, 1.0f, 0.25f}});
  world.step(0.02f);
  EXPECT_EQ(panel.deviceName->text, "Test Wheel");
  // Names count from 1 while the list counts from 0. Readings carry a sign and two decimals, even
  // when positive.
  EXPECT_EQ(panel.axisReadings[0]->text, "Axis 1: -0.50");
  EXPECT_EQ(panel.axisReadings[1]->text, "Axis 2: +1.00");
}

}  // namespace
}  // namespace kit_test
