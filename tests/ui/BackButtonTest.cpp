// The back key presses the topmost back button that can be used, once per press.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/BackButton.h"
#include "platform/ui/BackKey.h"
#include "platform/ui/Button.h"

namespace {

// Checks which back button one press of the escape key clicks when several are on screen. The
// fixture installs the input and back-key services, add builds a button with its own click
// counter, and escape plays one held key press through the world's steps. Buttons added later are
// expected to answer first, so the order of the add calls matters.
struct Back {
  ui::Button* button;
  int clicks = 0;
};

class BackKeyTest : public testing::Test {
 protected:
  BackKeyTest() {
    world.install(std::make_unique<input::Input>());
    world.install(std::make_unique<ui::BackKey>());
  }
  Back& add(const char* name) {
    engine::SceneObject& object = world.createObject(name);
    backs.push_back(std::make_unique<Back>());
    Back& back = *backs.back();
    back.button = &object.add<ui::Button>();
    object.add<ui::BackButton>();
    // The listener holds a reference to the counter, so each Back has its own allocation: when the
    // vector grows, only the pointers move.
    back.button->onClick.add([&back] { ++back.clicks; });
    return back;
  }
  void escape() {
    world.of<input::Input>().setKey("escape", true);
    // The second step with the key still down must not count as another press; the step after the
    // release ends it, so the next escape is a new one.
    world.step(0.02f);
    world.step(0.02f);
    world.of<input::Input>().setKey("escape", false);
    world.step(0.02f);
  }

  engine::World world;
  std::vector<std::unique_ptr<Back>> backs;
};

TEST_F(BackKeyTest, ThePanelDrawnOnTopGoesFirst) {
  Back& screen = add("Back");
  Back& panel = add("Panel Close");
  escape();
  EXPECT_EQ(panel.clicks, 1) << "held over two frames, one press";
  EXPECT_EQ(screen.clicks, 0);
  panel.button->object().setActive(false);  // the panel closed
  escape();
  EXPECT_EQ(screen.clicks, 1);
}

TEST_F(BackKeyTest, AButtonThatCannotBeUsedIsPassedOver) {
  Back& screen = add("Back");
  Back& greyed = add("Greyed");
  greyed.button->acceptsInput = false;
  escape();
  EXPECT_EQ(screen.clicks, 1);
  EXPECT_EQ(greyed.clicks, 0);
  screen.button->setEnabled(false);
  EXPECT_FALSE(ui::BackButton::pressTopmost(world)) << "no usable back button: nothing pressed";
}

}  // namespace
