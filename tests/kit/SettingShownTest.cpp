// Controls that show a setting as the game has it now.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/kit/SettingShown.h"

namespace kit_test {
namespace {

TEST(SettingShown, TheQualityDropdownAndLabelFollowTheLevelInUseWithoutActingOnIt) {
  engine::World world;
  engine::SceneObject& control = world.createObject("Quality");
  auto& dropdown = control.addComponent<engine::Dropdown>();
  dropdown.setOptions(world.quality().names());
  int changes = 0;
  dropdown.onValueChanged.add([&](int) { ++changes; });
  auto& label = control.addComponent<engine::Text>();
  auto& shown = control.addComponent<engine::QualityShown>();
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
  auto& dropdown = control.addComponent<engine::Dropdown>();
  dropdown.setOptions({"900 x 506"});
  control.addComponent<engine::ResolutionChoices>().dropdown = dropdown;
  world.step(0.02f);  // as the scene starts
  EXPECT_EQ(dropdown.options(), (std::vector<std::string>{"1024 x 576", "2340 x 1080"}));
}

}  // namespace
}  // namespace kit_test
