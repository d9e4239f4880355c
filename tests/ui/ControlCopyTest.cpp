// Copies of a template's controls: state comes along, listeners of the original do not.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

// Fills a template with five kinds of control, gives them a state, copies the object and compares
// the copy. Values, limits and flags must come along, while the listeners added to the template
// must stay behind. Those listeners share the counter calls, so working the copy has to leave it
// at 0.
TEST(ControlCopy, KeepsStateButNotTheOriginalsListeners) {
  engine::World world;
  auto& prefab = world.createTemplate("row");
  auto& toggle = prefab.add<ui::Toggle>();
  auto& dropdown = prefab.add<ui::Dropdown>();
  auto& slider = prefab.add<ui::Slider>();
  auto& field = prefab.add<ui::InputField>();
  auto& button = prefab.add<ui::Button>();
  toggle.setCheckedQuietly(true);
  dropdown.setOptions({"a", "b"});
  dropdown.setValueWithoutNotify(1);
  // The maximum is raised before the value is set, so that 3 lies inside the range.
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
  auto* toggleCopy = copy.component<ui::Toggle>();
  auto* sliderCopy = copy.component<ui::Slider>();
  // Stops the test here on a null pointer, which the next line would dereference.
  ASSERT_NE(toggleCopy, nullptr);
  EXPECT_TRUE(toggleCopy->checked());
  EXPECT_EQ(copy.component<ui::Dropdown>()->shownText(), "b");
  EXPECT_FLOAT_EQ(sliderCopy->maxValue(), 5.0f);
  EXPECT_TRUE(sliderCopy->integersOnly());
  EXPECT_FLOAT_EQ(sliderCopy->value(), 3.0f);
  EXPECT_EQ(copy.component<ui::InputField>()->maxLength(), 3);
  EXPECT_FALSE(copy.component<ui::Button>()->acceptsInput);

  // The copy starts checked, so this is a real change and a copied listener would be counted.
  toggleCopy->setChecked(false);
  // The copy took over the refusal of input; without this line the click would be turned down and
  // prove nothing about listeners.
  copy.component<ui::Button>()->acceptsInput = true;
  copy.component<ui::Button>()->click();
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(toggleCopy->onValueChanged.size(), 0u);
}

}  // namespace
