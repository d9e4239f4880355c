// Controls that show a setting as the game has it now.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/SettingShown.h"

namespace kit_test {
namespace {

// Each test builds a world, puts a dropdown on an object next to the component under test, links
// the two through the component's public field and calls world.step. After the step the dropdown
// is compared with what quality() or application() holds. A counter on onValueChanged tells
// showing from choosing: it must stay still when the component itself moves the dropdown.
TEST(SettingShown, TheQualityDropdownAndLabelFollowTheLevelInUseWithoutActingOnIt) {
  engine::World world;
  engine::SceneObject& control = world.createObject("Quality");
  auto& dropdown = control.add<ui::Dropdown>();
  dropdown.setOptions(world.quality().names());
  int changes = 0;
  dropdown.onValueChanged.add([&](int) { ++changes; });
  auto& label = control.add<ui::Text>();
  auto& shown = control.add<kit::QualityShown>();
  shown.dropdown = dropdown;
  shown.label = label;
  world.quality().setLevel(2, false);
  world.step(0.02f);
  EXPECT_EQ(dropdown.value(), 2);
  EXPECT_EQ(label.text, "Medium");
  world.quality().decreaseLevel(false);
  world.step(0.02f);
  EXPECT_EQ(dropdown.value(), 1);
  EXPECT_EQ(label.text, "Low");
  EXPECT_EQ(changes, 0) << "showing the level is not choosing one";
}

TEST(SettingShown, TheResolutionListIsTheSizesTheDisplayOffers) {
  engine::World world;
  world.application().setScreenSizes({{1024, 576}, {2340, 1080}});
  engine::SceneObject& control = world.createObject("Resolution");
  auto& dropdown = control.add<ui::Dropdown>();
  // This entry is neither of the display's sizes, so the check fails if the offered sizes are
  // added to the list instead of replacing it.
  dropdown.setOptions({"900 x 506"});
  control.add<kit::ResolutionChoices>().dropdown = dropdown;
  world.step(0.02f);  // as the scene starts
  EXPECT_EQ(dropdown.options(), (std::vector<std::string>{"1024 x 576", "2340 x 1080"}));
}

TEST(SettingShown, TheResolutionShownIsTheWindowsUntilThePlayerChoosesOne) {
  engine::World world;
  world.application().setScreenSizes({{960, 540}, {1280, 720}, {1920, 1080}});
  world.application().setScreenSize({1280, 720});
  engine::SceneObject& control = world.createObject("Resolution");
  auto& dropdown = control.add<ui::Dropdown>();
  int changes = 0;
  dropdown.onValueChanged.add([&](int) { ++changes; });
  control.add<kit::ResolutionChoices>().dropdown = dropdown;
  world.step(0.02f);
  EXPECT_EQ(dropdown.value(), 1) << "the window is 1280 x 720";
  world.application().setScreenSize({1000, 700});  // a size the list does not hold: shown as it was
  world.step(0.02f);
  EXPECT_EQ(dropdown.value(), 1);
  // The stored index 2 now outranks the window, which goes back to 1280 x 720, entry 1. Without
  // the stored key the next step would show 1 again. The setValue call accounts for the single
  // change counted below.
  world.prefs().setInt("Resolution", 2);
  dropdown.setValue(2);
  world.application().setScreenSize({1280, 720});
  world.step(0.02f);
  EXPECT_EQ(dropdown.value(), 2) << "a stored choice is shown as chosen";
  EXPECT_EQ(changes, 1) << "only the player's choice acted";
}

}  // namespace
}  // namespace kit_test
