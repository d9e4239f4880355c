// The keyboard as SDL reports it: keys reach the game's components by their actions' names when the
// player rebound them, the Controls panel takes the key it waits for, the arrows and Return make the
// focus's steps.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <SDL.h>

#include "app/devices/KeyboardInput.h"
#include "app/leveldriver/LevelDriver.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/ControlsPanel.h"
#include "platform/kit/KeyBindings.h"

namespace devices_test {
namespace {

using kit::KeyAction;
using ui::FocusStep;

// Events are built by hand and given straight to the keyboard layer, so SDL need not be started.
// That layer passes them on to the input, the level driver or a waiting panel, going by the
// bindings in the world's preferences.
class KeyboardInputTest : public ::testing::Test {
 protected:
  // Typing says that a text field has the keyboard; repeat marks the events SDL sends while a key
  // stays down.
  void key(SDL_Keycode code, bool down, bool typing = false, bool repeat = false) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = code;
    event.key.repeat = repeat ? 1 : 0;
    keyboard.handle(event, world, driver, typing);
  }
  void tap(SDL_Keycode code) {
    key(code, true);
    key(code, false);
  }
  // Loads the stored bindings and saves the change, so the next key event sees it. A failed
  // assertion here leaves this helper only, not the test that called it.
  void bind(KeyAction action, const char* name) {
    kit::KeyBindings bindings = kit::KeyBindings::stored(world.prefs());
    ASSERT_TRUE(bindings.bind(action, name, world.prefs()));
  }

  engine::World world;
  input::Input& input = world.install(std::make_unique<input::Input>());
  app::KeyboardInput keyboard;
  app::LevelDriver driver;
};

TEST_F(KeyboardInputTest, KeysAreNamedAsTheEngineNamesThem) {
  // SDL's own name for this key is "PageUp", so lower-casing alone would not give the space.
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_PAGEUP), "page up");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_q), "q");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_ESCAPE), "escape");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_SPACE), "space");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_PAGEDOWN), "page down");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_LSHIFT), "left shift");
  EXPECT_EQ(app::KeyboardInput::keyName(SDLK_KP_ENTER), "keypad enter");
}

TEST_F(KeyboardInputTest, ComponentsSeeTheActionsNamesUnderThePlayersKeys) {
  key(SDLK_q, true);
  world.step(0.02f);
  EXPECT_TRUE(input.pressedThisFrame("q")) << "the default key";
  key(SDLK_q, false);
  world.step(0.02f);

  // Components keep asking for "q" and "r": from here Z is reported as "q" and W as "r", while Q
  // itself no longer stands for the camera.
  bind(KeyAction::cameraLeft, "z");
  bind(KeyAction::restart, "w");
  key(SDLK_z, true);
  key(SDLK_q, true);
  key(SDLK_w, true);
  world.step(0.02f);
  EXPECT_TRUE(input.held("q")) << "Z turns the camera now";
  EXPECT_FALSE(input.held("z"));
  EXPECT_TRUE(input.pressedThisFrame("r")) << "W restarts";
  // W drove forward by default; the driver is asked with the same stored bindings, so the restart
  // takes the key from it.
  EXPECT_FALSE(driver.keyCommands(kit::KeyBindings::stored(world.prefs())).forward > 0.0f)
      << "and drives no more";
  key(SDLK_z, false);
  key(SDLK_q, false);
  world.step(0.02f);
  EXPECT_TRUE(input.releasedThisFrame("q"));
  EXPECT_FALSE(input.held("q")) << "Q never turned the camera";

  // Bound again while held: the key that went down comes up under the name it went down with.
  key(SDLK_x, true);
  world.step(0.02f);
  // Under the new binding X would be reported as "e". A release sent under that name would leave
  // "x" held.
  bind(KeyAction::cameraRight, "x");
  key(SDLK_x, false);
  world.step(0.02f);
  EXPECT_TRUE(input.releasedThisFrame("x"));
  EXPECT_FALSE(input.held("e"));
}

TEST_F(KeyboardInputTest, TheControlsPanelTakesTheKeyItWaitsFor) {
  engine::SceneObject& holder = world.createObject("Controls Panel");
  auto& panel = holder.add<kit::ControlsPanel>();
  world.step(0.02f);
  panel.listen(static_cast<int>(KeyAction::horn));
  key(SDLK_j, true);
  // No step is needed: the panel takes the key while the event is handled.
  EXPECT_FALSE(panel.waitingForKey());
  // The new key replaces the action's former ones.
  EXPECT_EQ(kit::KeyBindings::stored(world.prefs()).keys(KeyAction::horn), std::vector<std::string>{"j"});
  world.step(0.02f);
  EXPECT_FALSE(input.held("j")) << "the key went to the panel alone";
  EXPECT_FALSE(driver.held("j"));
  key(SDLK_j, false);

  panel.listen(0);
  // Escape ends the waiting without being bound, and is kept from the game, where it is the back
  // key.
  key(SDLK_ESCAPE, true);
  world.step(0.02f);
  EXPECT_FALSE(panel.waitingForKey());
  EXPECT_FALSE(input.held("escape")) << "Escape only stopped the waiting";
}

TEST_F(KeyboardInputTest, ArrowsAndReturnStepTheFocus) {
  for (SDL_Keycode code : {SDLK_DOWN, SDLK_RIGHT, SDLK_UP, SDLK_LEFT, SDLK_RETURN, SDLK_w}) tap(code);
  // Neither of these two events may add a step, nor does the W tapped above, so five steps remain.
  key(SDLK_DOWN, true, false, true);  // a repeat of a held key
  key(SDLK_h, true, true);            // typed into a text field
  EXPECT_EQ(keyboard.takeMenuSteps(),
            (std::vector<FocusStep>{FocusStep::down, FocusStep::right, FocusStep::up, FocusStep::left,
                                    FocusStep::press}));
  EXPECT_TRUE(keyboard.takeMenuSteps().empty());
  // Stepped first, so that a key wrongly passed on would show in the input.
  world.step(0.02f);
  EXPECT_FALSE(input.held("h")) << "nothing typed reaches the game";
  EXPECT_FALSE(driver.held("h"));
}

}  // namespace
}  // namespace devices_test
