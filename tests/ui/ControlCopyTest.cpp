// Copies of a template's controls: state comes along, listeners of the original do not.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

// Fills a template with five kinds of control, each in a state that differs from a fresh one,
// copies it, and checks that the copy has the state but not the listeners. Two listeners on the
// original share one counter, and the copy is then changed and clicked: any listener carried over
// would raise the count.
TEST(ControlCopy, KeepsStateButNotTheOriginalsListeners) {
  engine::World world;
  auto& prefab = world.createTemplate("row");
  auto& toggle = prefab.addComponent<engine::Toggle>();
  auto& dropdown = prefab.addComponent<engine::Dropdown>();
  auto& slider = prefab.addComponent<engine::Slider>();
  auto& field = prefab.addComponent<engine::InputField>();
  auto& button = prefab.addComponent<engine::Button>();
  toggle.setCheckedQuietly(true);
  dropdown.setOptions({"a", "b"});
  dropdown.setValueWithoutNotify(1);
  // The maximum is raised before the value is set, so that 3 lies inside the range and is not
  // clamped.
  slider.setMaxValue(5.0f);
  slider.setWholeNumbers(true);
  slider.setValueWithoutNotify(3.0f);
  field.setCharacterLimit(3);
  field.setTextWithoutNotify("abc");
  button.acceptsInput = false;
  int calls = 0;
  toggle.onValueChanged.add([&](bool) { ++calls; });
  button.onClick.add([&] { ++calls; });

  auto& copy = world.copyOf(prefab);
  auto* toggleCopy = copy.getComponent<engine::Toggle>();
  auto* sliderCopy = copy.getComponent<engine::Slider>();
  ASSERT_NE(toggleCopy, nullptr);
  EXPECT_TRUE(toggleCopy->checked());
  EXPECT_EQ(copy.getComponent<engine::Dropdown>()->shownText(), "b");
  EXPECT_FLOAT_EQ(sliderCopy->maxValue(), 5.0f);
  EXPECT_TRUE(sliderCopy->wholeNumbers());
  EXPECT_FLOAT_EQ(sliderCopy->value(), 3.0f);
  EXPECT_EQ(copy.getComponent<engine::InputField>()->characterLimit(), 3);
  EXPECT_FALSE(copy.getComponent<engine::Button>()->acceptsInput);

  // The copy starts checked, so this is a real change that would reach a listener.
  toggleCopy->setChecked(false);
  // The copy inherited the refusal of input. Without switching it back on, the click would be
  // refused and the count would stay 0 whatever listeners the copy had.
  copy.getComponent<engine::Button>()->acceptsInput = true;
  copy.getComponent<engine::Button>()->click();
  EXPECT_EQ(calls, 0);
  // Looks at the list itself, so a copied listener is caught even if it does not touch the
  // counter.
  EXPECT_EQ(toggleCopy->onValueChanged.size(), 0u);
}

}  // namespace
