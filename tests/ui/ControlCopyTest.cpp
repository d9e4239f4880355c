// Copies of a template's controls: state comes along, listeners of the original do not.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

TEST(ControlCopy, KeepsStateButNotTheOriginalsListeners) {
  engine::World world;
  auto& prefab = world.createTemplate("row");
  auto& toggle = prefab.add<engine::Toggle>();
  auto& dropdown = prefab.add<engine::Dropdown>();
  auto& slider = prefab.add<engine::Slider>();
  auto& field = prefab.add<engine::InputField>();
  auto& button = prefab.add<engine::Button>();
  toggle.setCheckedQuietly(true);
  dropdown.setOptions({"a", "b"});
  dropdown.setValueWithoutNotify(1);
  slider.setMaxValue(5.0f);
  slider.setIntegersOnly(true);
  slider.setValueWithoutNotify(3.0f);
  field.setMaxLength(3);
  field.setTextWithoutNotify("abc");
  button.acceptsInput = false;
  int calls = 0;
  toggle.onValueChanged.add([&](bool) { ++calls; });
  button.onClick.add([&] { ++calls; });

  auto& copy = world.copyOf(prefab);
  auto* toggleCopy = copy.component<engine::Toggle>();
  auto* sliderCopy = copy.component<engine::Slider>();
  ASSERT_NE(toggleCopy, nullptr);
  EXPECT_TRUE(toggleCopy->checked());
  EXPECT_EQ(copy.component<engine::Dropdown>()->shownText(), "b");
  EXPECT_FLOAT_EQ(sliderCopy->maxValue(), 5.0f);
  EXPECT_TRUE(sliderCopy->integersOnly());
  EXPECT_FLOAT_EQ(sliderCopy->value(), 3.0f);
  EXPECT_EQ(copy.component<engine::InputField>()->maxLength(), 3);
  EXPECT_FALSE(copy.component<engine::Button>()->acceptsInput);

  toggleCopy->setChecked(false);
  copy.component<engine::Button>()->acceptsInput = true;
  copy.component<engine::Button>()->click();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(toggleCopy->onValueChanged.size(), 0u);
}

}  // namespace
