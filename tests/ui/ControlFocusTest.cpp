// The pad's and arrow keys' focus on the on-screen controls: which controls it reaches, where a
// direction takes it and what a press does to each kind of control.

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ui_test {
namespace {

using ui::FocusStep;

// Drives the focus over on-screen controls one step at a time and checks where it lands and what a
// press does. The fixture installs a ControlFocus in a world, button and picture place controls,
// and step hands one direction or press to take and returns the name focused afterwards. Clicks
// are collected in clicked, which tells a press that only shows the focus from one that works the
// control. The focused control is looked up anew for each question, so hiding or destroying it
// shows without another step.
const glm::vec2 screen{1920.0f, 1080.0f};

// Offsets run from the middle of the screen with y upwards: at(0, 200) covers x 860 to 1060 and y
// 700 to 780 on the 1920 by 1080 screen.
ui::ScreenRect at(float x, float y, float w = 200.0f, float h = 80.0f) {
  return {ui::ScreenAnchor::center, {x, y}, {w, h}};
}

class ControlFocusTest : public ::testing::Test {
 protected:
  ui::Button& button(const std::string& name, float x, float y, engine::SceneObject* parent = nullptr) {
    auto& b = world.createObject(name, parent ? &parent->transform() : nullptr).add<ui::Button>();
    b.rect = at(x, y);
    // The name is captured by value because the listener outlives this call; the space keeps
    // several clicks apart in the log.
    b.onClick.add([this, name] { clicked += name + " "; });
    return b;
  }
  ui::Image& picture(const std::string& name, const ui::ScreenRect& rect,
                     engine::SceneObject* parent = nullptr) {
    auto& image = world.createObject(name, parent ? &parent->transform() : nullptr).add<ui::Image>();
    image.rect = rect;
    return image;
  }
  // The name of the focused control's object, or "" when nothing is focused.
  std::string focused() const {
    auto target = focus.focused(world, screen);
    return target ? target->control->object().name() : "";
  }
  // Drops the result of take; a test that needs to know whether a step was refused calls take
  // itself.
  std::string step(FocusStep s) {
    focus.take(world, screen, s);
    return focused();
  }

  engine::World world;
  ui::ControlFocus& focus = world.install(std::make_unique<ui::ControlFocus>());
  std::string clicked;
};

TEST_F(ControlFocusTest, DirectionsGoToTheNearestControlThatWay) {
  //        Top
  //  Left  Mid  Right
  //        Low        Far
  button("Mid", 0, 0);
  button("Top", 0, 200);
  button("Left", -400, 0);
  button("Right", 400, 20);
  button("Low", 0, -200);
  button("Far", 500, -220);
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(step(FocusStep::down), "Mid") << "the first step only shows the focus, on the first control";
  EXPECT_EQ(step(FocusStep::up), "Top");
  EXPECT_EQ(step(FocusStep::up), "Top") << "nothing further up: it stays";
  EXPECT_EQ(step(FocusStep::down), "Mid");
  EXPECT_EQ(step(FocusStep::right), "Right") << "slightly higher, still straight ahead";
  // From Right, Far is 100 across and 240 down, Low 400 across and 220 down: the smaller sideways
  // distance wins over the slightly shorter drop.
  EXPECT_EQ(step(FocusStep::down), "Far") << "the one below that lies nearest that way";
  EXPECT_EQ(step(FocusStep::left), "Low");
  // Left is the only control further left than Low, so it is taken although it lies 200 higher.
  EXPECT_EQ(step(FocusStep::left), "Left");
  EXPECT_EQ(clicked, "") << "moving clicks nothing";
}

TEST_F(ControlFocusTest, APanelDrawnOverControlsHidesThemButAControlsOwnPicturesDoNot) {
  button("Play", 0, 0);
  ui::Button& quit = button("Quit", 0, -200);
  engine::SceneObject& panel = world.createObject("Panel");
  // Larger than the screen, so it covers Play and Quit, which were created before it; the panel's
  // own buttons come later and lie above it.
  picture("Backdrop", at(0, 0, 4000, 4000), &panel);
  button("Back", 0, -300, &panel);
  ui::Button& locked = button("Locked", 300, -300, &panel);
  // Covers exactly the same area as its button but is a child of it, so it must not count as
  // something in the way.
  picture("Lock", locked.rect, &locked.object());  // a lock marker over the button
  ui::Button& unusable = button("Unusable", -300, -300, &panel);
  unusable.acceptsInput = false;

  std::string names;
  for (const ui::FocusTarget& t : ui::ControlFocus::reachable(world, screen))
    names += t.control->object().name() + " ";
  EXPECT_EQ(names, "Back Locked ");
  EXPECT_EQ(step(FocusStep::press), "Back") << "nothing was focused: the press only shows the focus";
  EXPECT_EQ(clicked, "");

  // Whenever the focused control leaves the screen, the next step shows the focus on its first one.
  panel.setActive(false);
  EXPECT_EQ(focused(), "");
  EXPECT_EQ(step(FocusStep::up), "Play") << "the panel closed";
  EXPECT_EQ(step(FocusStep::down), "Quit");
  // The focused control is destroyed, not just hidden, so the focus must notice that it no longer
  // exists; quit must not be used after this line.
  world.destroyNow(quit.object());
  EXPECT_EQ(step(FocusStep::down), "Play") << "its control gone";
  panel.setActive(true);
  EXPECT_EQ(focused(), "") << "covered by the panel";
  EXPECT_EQ(step(FocusStep::down), "Back") << "a panel opened over it";
  EXPECT_EQ(clicked, "") << "steps that only show the focus press nothing";
}

TEST_F(ControlFocusTest, TheFocusShowsUpOnTheTopmostPanel) {
  // The panel reaches 350 across and 240 up from the middle, while this button begins at 700 and
  // 410, so no part of it is covered.
  button("Pause", 800, 450);  // in a corner, beside the panel
  engine::SceneObject& paused = world.createObject("Paused");
  picture("Backdrop", at(0, 0, 700, 480), &paused);
  button("Resume", 0, 40, &paused);
  button("Menu", 0, -60, &paused);
  EXPECT_EQ(step(FocusStep::down), "Resume");
  EXPECT_EQ(step(FocusStep::up), "Pause") << "what the panel leaves uncovered stays in reach";
  paused.setActive(false);
  // Pause is focused and still in reach; clearing makes the next step show the focus afresh
  // instead of trying to move it.
  focus.clear();
  EXPECT_EQ(step(FocusStep::down), "Pause");
}

TEST_F(ControlFocusTest, APressWorksTheFocusedControlAsATapDoes) {
  // The controls stand in one column 100 apart, in the order they are created, so each step down
  // reaches the next one.
  ui::Button& go = button("Go", 0, 300);
  int pressed = 0, released = 0;
  go.onPress.add([&] { ++pressed; });
  go.onRelease.add([&] { ++released; });
  auto& toggle = world.createObject("Toggle").add<ui::Toggle>();
  toggle.rect = at(0, 200);
  auto& list = world.createObject("List").add<ui::Dropdown>();
  list.rect = at(0, 100);
  list.setOptions({"a", "b", "c"});
  auto& whole = world.createObject("Whole").add<ui::Slider>();
  whole.rect = at(0, 0);
  whole.setMaxValue(2.0f);
  whole.setIntegersOnly(true);
  auto& fine = world.createObject("Fine").add<ui::Slider>();
  fine.rect = at(0, -100);

  // The first press only shows the focus on Go; the second one works it, which is why each event
  // is counted once.
  step(FocusStep::press);
  step(FocusStep::press);
  EXPECT_EQ(clicked, "Go ");
  EXPECT_EQ(pressed, 1);
  EXPECT_EQ(released, 1) << "pressed, let go and clicked";

  EXPECT_EQ(step(FocusStep::down), "Toggle");
  step(FocusStep::press);
  EXPECT_TRUE(toggle.checked());
  step(FocusStep::press);
  EXPECT_FALSE(toggle.checked());

  EXPECT_EQ(step(FocusStep::down), "List");
  for (int expected : {1, 2, 0}) {
    step(FocusStep::press);
    EXPECT_EQ(list.value(), expected) << "the next entry, then the first again";
  }

  EXPECT_EQ(step(FocusStep::down), "Whole");
  // Whole numbers from 0 to 2 advance by one and start again at the minimum after the maximum.
  for (float expected : {1.0f, 2.0f, 0.0f}) {
    step(FocusStep::press);
    EXPECT_EQ(whole.value(), expected);
  }
  EXPECT_EQ(step(FocusStep::down), "Fine");
  step(FocusStep::press);
  EXPECT_FLOAT_EQ(fine.value(), 0.1f) << "a tenth of the range";

  // An emptied list can still be focused; only the press is refused, and take reports that with
  // false.
  list.clearOptions();
  EXPECT_EQ(step(FocusStep::up), "Whole");
  EXPECT_EQ(step(FocusStep::up), "List");
  EXPECT_FALSE(focus.take(world, screen, FocusStep::press)) << "an empty list has no entry to take";
}

TEST_F(ControlFocusTest, TheFocusIsForgottenWithItsScene) {
  button("Play", 0, 0);
  step(FocusStep::down);
  ASSERT_EQ(focused(), "Play");
  // Play still exists in the world, so an empty name here shows that the focus itself was dropped.
  focus.sceneUnloaded(world);
  EXPECT_EQ(focused(), "");
  engine::World empty;
  EXPECT_FALSE(focus.take(empty, screen, FocusStep::down)) << "a screen without controls";
}

}  // namespace
}  // namespace ui_test
