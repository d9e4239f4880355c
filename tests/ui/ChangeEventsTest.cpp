// Setting a control from code raises its change event exactly when the value changes.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

// Runs a toggle, a dropdown, a slider and an input field through setter calls and compares the
// change events each call raises. The fixture's listeners turn events into lines of text in heard,
// which run empties before each step, so a step is judged by its own events. The controls keep
// their state between steps, so the rows of a table depend on their order. An empty expected list
// means the call must stay silent.
class ChangeEvents : public testing::Test {
 protected:
  ChangeEvents() {
    toggle.onValueChanged.add([this](bool on) { heard.push_back(fmt::format("toggle {}", on)); });
    dropdown.onValueChanged.add([this](int index) { heard.push_back(fmt::format("dropdown {}", index)); });
    slider.onValueChanged.add([this](float value) { heard.push_back(fmt::format("slider {}", value)); });
    field.onValueChanged.add([this](std::string text) { heard.push_back("field " + text); });
  }

  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> expected;
  };

  // A mismatch does not stop the loop, so the later steps still run and what tells which one
  // failed.
  void run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      heard.clear();
      step.act();
      EXPECT_EQ(heard, step.expected) << step.what;
    }
  }

  // The world comes first because members are initialised in declaration order and the references
  // below are made from it.
  engine::World world;
  engine::SceneObject& panel = world.createObject("panel");
  ui::Toggle& toggle = panel.add<ui::Toggle>();
  ui::Dropdown& dropdown = panel.add<ui::Dropdown>();
  ui::Slider& slider = panel.add<ui::Slider>();
  ui::InputField& field = panel.add<ui::InputField>();
  std::vector<std::string> heard;
};

TEST_F(ChangeEvents, ToggleNotifiesOnlyRealChanges) {
  // The quiet change must really store the value: setting off afterwards is then no change, and
  // setting on raises an event again.
  run({
      {"off to off", [&] { toggle.setChecked(false); }, {}},
      {"off to on", [&] { toggle.setChecked(true); }, {"toggle true"}},
      {"on to on", [&] { toggle.setChecked(true); }, {}},
      {"silent change", [&] { toggle.setCheckedQuietly(false); }, {}},
      {"after the silent change, off to off", [&] { toggle.setChecked(false); }, {}},
      {"on again", [&] { toggle.setChecked(true); }, {"toggle true"}},
  });
}

TEST_F(ChangeEvents, ToggleListenerSeesTheNewStateAlready) {
  bool seen = false;
  // Reads the control instead of the argument, so the test fails if the event is raised before the
  // new value is stored.
  toggle.onValueChanged.add([&](bool) { seen = toggle.checked(); });
  toggle.setChecked(true);
  EXPECT_TRUE(seen);
}

TEST_F(ChangeEvents, DropdownNotifiesOnlyRealChangesAfterClamping) {
  dropdown.setOptions({"Low", "Medium", "High"});
  // With three entries the last index is 2, so 7 clamps to the 2 already chosen and stays silent,
  // while 99 coming from 0 raises an event. Cutting the list to one entry takes 2 to 0. The quiet
  // change to 1 is there so that clearing the list has a value to bring back to 0.
  run({
      {"same index", [&] { dropdown.setValue(0); }, {}},
      {"new index", [&] { dropdown.setValue(2); }, {"dropdown 2"}},
      {"past the end clamps to the last entry, which it is already", [&] { dropdown.setValue(7); }, {}},
      {"below zero clamps to the first entry", [&] { dropdown.setValue(-3); }, {"dropdown 0"}},
      {"past the end from the first entry", [&] { dropdown.setValue(99); }, {"dropdown 2"}},
      {"fewer entries clamp the value", [&] { dropdown.setOptions({"Only"}); }, {"dropdown 0"}},
      {"more entries keep it",
       [&] {
         dropdown.addOptions({"Two", "Three"});
       },
       {}},
      {"silent change", [&] { dropdown.setValueWithoutNotify(1); }, {}},
      {"no entries at all: value 0", [&] { dropdown.clearOptions(); }, {"dropdown 0"}},
      {"any index on an empty list stays 0", [&] { dropdown.setValue(4); }, {}},
  });
  EXPECT_EQ(dropdown.shownText(), "");
}

TEST_F(ChangeEvents, DropdownShowsTheChosenEntry) {
  dropdown.setOptions({"900x506", "1280x720", "1920x1080"});
  dropdown.setValue(1);
  EXPECT_EQ(dropdown.shownText(), "1280x720");
  // Index 1 still exists in the shorter list, so the value stays and the text shown comes from the
  // new entries.
  dropdown.setOptions({"a", "b"});
  EXPECT_EQ(dropdown.shownText(), "b");
}

TEST_F(ChangeEvents, SliderNotifiesOnlyRealChanges) {
  slider.setMaxValue(10.0f);
  // The values build on each other: 25 stops at 10 and so does 30, hence no second event. A
  // maximum of 8 pulls the value to 8, and raising it to 20 does not bring the 10 back. At the end
  // 12.25 rounds to 12, and 11.8 rounds to the same 12.
  run({
      {"same value", [&] { slider.setValue(0.0f); }, {}},
      {"inside the range", [&] { slider.setValue(4.5f); }, {"slider 4.5"}},
      {"beyond the top clamps", [&] { slider.setValue(25.0f); }, {"slider 10"}},
      {"beyond the top again: no change", [&] { slider.setValue(30.0f); }, {}},
      {"lower maximum drags the value along", [&] { slider.setMaxValue(8.0f); }, {"slider 8"}},
      {"higher maximum leaves it", [&] { slider.setMaxValue(20.0f); }, {}},
      {"higher minimum drags it up", [&] { slider.setMinValue(9.0f); }, {"slider 9"}},
      {"not a number is ignored", [&] { slider.setValue(std::numeric_limits<float>::quiet_NaN()); }, {}},
      {"silent change", [&] { slider.setValueWithoutNotify(12.25f); }, {}},
      {"whole numbers round the value", [&] { slider.setIntegersOnly(true); }, {"slider 12"}},
      {"a fraction rounding to the same number", [&] { slider.setValue(11.8f); }, {}},
  });
}

TEST_F(ChangeEvents, InputFieldNotifiesOnlyRealChanges) {
  // The text has 8 characters, so a limit of 8 keeps it and leaves no room for the 7. A limit of 5
  // leaves "34 TR"; two backspaces and two letters then make "34 AB", reported once instead of
  // once per character.
  run({
      {"empty to empty", [&] { field.setText(""); }, {}},
      {"from code", [&] { field.setText("34 TR 06"); }, {"field 34 TR 06"}},
      {"same text", [&] { field.setText("34 TR 06"); }, {}},
      {"a limit that fits changes nothing", [&] { field.setMaxLength(8); }, {}},
      {"typing beyond the limit is dropped", [&] { field.type("7"); }, {}},
      {"a lower limit cuts the text", [&] { field.setMaxLength(5); }, {"field 34 TR"}},
      {"typing one call is one change", [&] { field.type("\b\bAB"); }, {"field 34 AB"}},
  });
}

}  // namespace
