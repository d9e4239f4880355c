// A button reacts only while the player can reach it; a held press ends cleanly.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"

namespace {

// Checks when a button accepts a click, press or release, and what its listeners hear. The fixture
// writes the events to heard in the order they arrive, so a refused call has to return false and
// also leave no entry. Reaching the button takes three things here: acceptsInput, the enabled flag
// and an active object.
class ButtonTest : public testing::Test {
 protected:
  ButtonTest() {
    button.onClick.add([this] { heard.push_back("click"); });
    button.onPress.add([this] { heard.push_back("press"); });
    button.onRelease.add([this] { heard.push_back("release"); });
  }

  engine::World world;
  engine::SceneObject& panel = world.createObject("panel");
  ui::Button& button = panel.add<ui::Button>();
  std::vector<std::string> heard;
};

TEST_F(ButtonTest, OnlyAReachableButtonAnswers) {
  button.acceptsInput = false;
  EXPECT_FALSE(button.click());
  EXPECT_FALSE(button.press());
  button.acceptsInput = true;
  button.setEnabled(false);
  EXPECT_FALSE(button.click());
  button.setEnabled(true);
  panel.setActive(false);
  EXPECT_FALSE(button.click());
  // None of the four refused calls above may have reached a listener.
  EXPECT_TRUE(heard.empty());

  panel.setActive(true);
  EXPECT_TRUE(button.click());
  EXPECT_EQ(heard, std::vector<std::string>{"click"});
}

TEST_F(ButtonTest, PressAndReleaseComeInPairs) {
  EXPECT_TRUE(button.press());
  EXPECT_FALSE(button.press()) << "already held";
  EXPECT_TRUE(button.release());
  EXPECT_FALSE(button.release()) << "not held";
  EXPECT_EQ(heard, (std::vector<std::string>{"press", "release"}));
}

TEST_F(ButtonTest, HidingAHeldButtonEndsThePressSilently) {
  button.press();
  panel.setActive(false);
  panel.setActive(true);
  // Hiding drops the held state without a release event, so showing the panel again does not
  // resume the press and the later release is refused.
  EXPECT_FALSE(button.pressed());
  EXPECT_FALSE(button.release());
  EXPECT_EQ(heard, std::vector<std::string>{"press"});
}

}  // namespace
