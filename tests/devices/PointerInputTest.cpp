// The window's pointer as a player uses it, driven by synthetic SDL events through the window's own
// input layer (the pointer feed, the input bridge and the on-screen controls) on a headless world:
// the mouse and a finger turn the steering wheel, two fingers steer and hold the gas at once, and a
// swipe on the swipe camera's strip turns the truck the way the swipe went.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <imgui.h>

#include "app/devices/InputBridge.h"
#include "app/devices/KeyboardInput.h"
#include "app/devices/PointerFeed.h"
#include "app/devices/SdlFinger.h"
#include "app/leveldriver/LevelDriver.h"
#include "app/overlay/ControlOverlay.h"
#include "app/overlay/GameFonts.h"
#include "app/types/GameTypes.h"
#include "driving/InputSystem.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/CameraSwitcher.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/SteerDial.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/ScreenRect.h"

namespace {

const std::filesystem::path scenesFolder = std::filesystem::path(TRUCK_SCENES_DIR);

// The window's frame without a display: events in, the controls drawn (and worked), the world's step.
class WindowInput : public ::testing::Test {
 protected:
  void SetUp() override {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    fonts = app::GameFonts::addTo(*io.Fonts);
    io.FontDefault = fonts.panels;  // as the window has it
    unsigned char* pixels = nullptr;
    int w = 0;
    int h = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);  // builds the atlas; no renderer needs it here
    io.DisplaySize = ImVec2(screen.x, screen.y);
    overlay = std::make_unique<app::ControlOverlay>(fonts.texts);
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenesFolder / "build.json", error)) << error;
  }
  void TearDown() override {
    overlay.reset();
    ImGui::DestroyContext();
  }

  void load(const std::string& scene) {
    ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
    frames({}, 3);
  }

  // One frame of the window with these events, as the window runs it.
  void frame(const std::vector<SDL_Event>& events) {
    input::Input& input = world.of<input::Input>();
    for (const SDL_Event& event : events) {
      pointer.handle(event, screen, screen);
      keyboard.handle(event, world, driver, false);
      bridge.handle(event, input, screen, overControl);
    }
    bridge.endOfEvents(input);
    driver.apply(world, driver.keyCommands(kit::KeyBindings::stored(world.prefs())));
    world.step(1.0f / 60.0f);
    pointer.apply(ImGui::GetIO());
    ImGui::NewFrame();
    overlay->draw(world, screen, pointer.take());
    overControl = ImGui::IsAnyItemHovered() || overlay->pointerTaken();
    ImGui::Render();
  }
  void frames(const std::vector<SDL_Event>& events, int count) {
    frame(events);
    for (int i = 1; i < count; ++i) frame({});
  }

  // Screen points as SDL gives them: origin top-left, y down.
  static SDL_Event mouse(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = static_cast<Sint32>(at.x);
      e.motion.y = static_cast<Sint32>(at.y);
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(at.x);
      e.button.y = static_cast<Sint32>(at.y);
    }
    return e;
  }
  SDL_Event finger(Uint32 type, glm::vec2 at, app::SdlFinger which = 7) const {
    SDL_Event e{};
    e.type = type;
    app::fingerOf(e.tfinger) = which;
    e.tfinger.x = at.x / screen.x;
    e.tfinger.y = at.y / screen.y;
    return e;
  }
  // A control's centre, in SDL's screen points.
  glm::vec2 centreOf(const ui::ScreenRect& rect) const {
    glm::vec2 c = rect.pixelRect(screen).center();
    return {c.x, screen.y - c.y};
  }

  const glm::vec2 screen{1280.0f, 720.0f};
  app::GameFonts fonts;
  std::unique_ptr<app::ControlOverlay> overlay;
  app::PointerFeed pointer;
  app::InputBridge bridge;
  app::KeyboardInput keyboard;
  app::LevelDriver driver;
  bool overControl = false;
  engine::ComponentRegistry registry;
  engine::World world;
};

TEST_F(WindowInput, TheMouseAndAFingerTurnTheSteeringWheel) {
  for (bool touch : {false, true}) {
    load("Cargo Level");
    kit::SteerDial* wheel = world.findFirst<kit::SteerDial>();
    ASSERT_NE(wheel, nullptr);
    const glm::vec2 centre = centreOf(wheel->rect);
    const float radius = wheel->rect.pixelRect(screen).width * 0.4f;
    auto event = [&](Uint32 mouseType, Uint32 fingerType, glm::vec2 at) {
      return touch ? finger(fingerType, at) : mouse(mouseType, at);
    };
    // Down at the top of the wheel, then round to its right side: a quarter turn clockwise.
    frame({event(SDL_MOUSEMOTION, SDL_FINGERMOTION, centre - glm::vec2(0, radius)),
           event(SDL_MOUSEBUTTONDOWN, SDL_FINGERDOWN, centre - glm::vec2(0, radius))});
    for (int step = 1; step <= 9; ++step) {
      float a = glm::radians(10.0f * static_cast<float>(step));
      frame(
          {event(SDL_MOUSEMOTION, SDL_FINGERMOTION, centre + radius * glm::vec2(std::sin(a), -std::cos(a)))});
    }
    EXPECT_TRUE(wheel->held()) << (touch ? "finger" : "mouse");
    EXPECT_NEAR(wheel->angle(), 90.0f, 1.0f) << (touch ? "finger" : "mouse");
    frame({event(SDL_MOUSEBUTTONUP, SDL_FINGERUP, centre + glm::vec2(radius, 0))});
    EXPECT_FALSE(wheel->held()) << (touch ? "finger" : "mouse");
    frames({}, 60);
    EXPECT_EQ(wheel->angle(), 0.0f) << "let go, it springs back";
  }
}

// A point on the steering wheel's rim, `degrees` clockwise from its top, in SDL's screen points.
glm::vec2 onRim(glm::vec2 centre, float radius, float degrees) {
  const float a = glm::radians(degrees);
  return centre + radius * glm::vec2(std::sin(a), -std::cos(a));
}

TEST_F(WindowInput, TwoFingersSteerAndHoldTheGasAtOnce) {
  load("Cargo Level");
  kit::SteerDial* wheel = world.findFirst<kit::SteerDial>();
  ui::Button* gas = world.find("Canvas/Gas")->component<ui::Button>();
  InputSystem* driving = world.findFirst<InputSystem>();
  ASSERT_TRUE(wheel && gas && driving);
  const glm::vec2 centre = centreOf(wheel->rect);
  const float radius = wheel->rect.pixelRect(screen).width * 0.4f;
  const glm::vec2 pedal = centreOf(gas->rect);
  // One finger on the gas, then another on the wheel, in the same frame as the gas.
  frame({finger(SDL_FINGERDOWN, pedal, 1), finger(SDL_FINGERDOWN, onRim(centre, radius, 0), 2)});
  for (int step = 1; step <= 9; ++step)
    frame({finger(SDL_FINGERMOTION, onRim(centre, radius, 10.0f * step), 2)});
  EXPECT_TRUE(gas->pressed());
  EXPECT_GT(driving->throttle(), 0.0f) << "the truck drives";
  EXPECT_TRUE(wheel->held());
  EXPECT_NEAR(wheel->angle(), 90.0f, 1.0f) << "while it steers";
  // The gas finger lets go: the wheel stays in the other's hand.
  frame({finger(SDL_FINGERUP, pedal, 1)});
  EXPECT_FALSE(gas->pressed());
  EXPECT_TRUE(wheel->held());
  EXPECT_NEAR(wheel->angle(), 90.0f, 1.0f);
  // The gas again, under a new finger, while the wheel turns back.
  frame({finger(SDL_FINGERDOWN, pedal, 3), finger(SDL_FINGERMOTION, onRim(centre, radius, 45.0f), 2)});
  EXPECT_TRUE(gas->pressed());
  EXPECT_NEAR(wheel->angle(), 45.0f, 1.0f);
  frame({finger(SDL_FINGERUP, onRim(centre, radius, 45.0f), 2), finger(SDL_FINGERUP, pedal, 3)});
  EXPECT_FALSE(wheel->held());
  EXPECT_FALSE(gas->pressed());
}

TEST_F(WindowInput, AControlHeldByOneFingerIsNotTakenByAnother) {
  load("Cargo Level");
  kit::SteerDial* wheel = world.findFirst<kit::SteerDial>();
  const glm::vec2 centre = centreOf(wheel->rect);
  const float radius = wheel->rect.pixelRect(screen).width * 0.4f;
  frame({finger(SDL_FINGERDOWN, onRim(centre, radius, 0), 1)});
  frame({finger(SDL_FINGERMOTION, onRim(centre, radius, 30), 1)});
  // A second finger lands on the wheel and moves: the wheel follows the first finger only.
  frame({finger(SDL_FINGERDOWN, onRim(centre, radius, -60), 2)});
  frame({finger(SDL_FINGERMOTION, onRim(centre, radius, -80), 2)});
  EXPECT_NEAR(wheel->angle(), 30.0f, 1.0f);
  // The first finger goes up: the wheel is let go though the second still touches it.
  frame({finger(SDL_FINGERUP, onRim(centre, radius, 30), 1)});
  EXPECT_FALSE(wheel->held());
  frame({finger(SDL_FINGERUP, onRim(centre, radius, -80), 2)});
}

TEST_F(WindowInput, AButtonClicksOnlyWhenItsFingerGoesUpOnIt) {
  load("Cargo Level");
  engine::SceneObject* pause = world.find("Canvas/Pause");
  ASSERT_NE(pause, nullptr);
  const glm::vec2 on = centreOf(pause->component<ui::Button>()->rect);
  // Slid off before it went up: no click, the level runs on.
  frame({finger(SDL_FINGERDOWN, on, 4)});
  frame({finger(SDL_FINGERMOTION, on + glm::vec2(0, 300), 4)});
  frame({finger(SDL_FINGERUP, on + glm::vec2(0, 300), 4)});
  EXPECT_EQ(world.time().timeScale, 1.0f);
  // A tap shorter than a frame clicks.
  frame({finger(SDL_FINGERDOWN, on, 5), finger(SDL_FINGERUP, on, 5)});
  EXPECT_EQ(world.time().timeScale, 0.0f);
}

TEST_F(WindowInput, AnOpenListTakesTheClickNotTheControlUnderIt) {
  load("Main Menu");
  engine::SceneObject* panel = &world.find("Canvas/Menu")->transform().find("Settings Panel")->object();
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  frames({}, 2);
  ui::Dropdown* quality = world.find("Canvas/Menu/Settings Panel/Quality")->component<ui::Dropdown>();
  ui::Dropdown* resolution = world.find("Canvas/Menu/Settings Panel/Resolution")->component<ui::Dropdown>();
  const int before = quality->value();
  const glm::vec2 at = centreOf(quality->rect);
  frame({mouse(SDL_MOUSEMOTION, at), mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)});
  frames({}, 2);
  // The list opens under the control, over the resolution's dropdown: its second entry lies there.
  const float entry = ImGui::GetFontSize() + ImGui::GetStyle().ItemSpacing.y;
  const glm::vec2 second = at + glm::vec2(0.0f, quality->rect.pixelRect(screen).height * 0.5f +
                                                    ImGui::GetStyle().WindowPadding.y + entry * 1.5f);
  ASSERT_TRUE(resolution->rect.pixelRect(screen).contains({second.x, screen.y - second.y}));
  frame(
      {mouse(SDL_MOUSEMOTION, second), mouse(SDL_MOUSEBUTTONDOWN, second), mouse(SDL_MOUSEBUTTONUP, second)});
  frames({}, 3);
  EXPECT_NE(quality->value(), before) << "an entry of the list was chosen";
  EXPECT_FALSE(ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId)) << "no list of the resolution opened";
}

// The heading of `object` in degrees, in (-180, 180].
float headingOf(const engine::SceneObject& object) {
  float y = object.transform().angles().y;
  while (y > 180.0f) y -= 360.0f;
  while (y <= -180.0f) y += 360.0f;
  return y;
}

TEST_F(WindowInput, ASwipeTurnsTheTruckTheWayItWent) {
  for (float direction : {-1.0f, 1.0f}) {
    load("Map One");
    world.findFirst<kit::CameraSwitcher>()->activateCamera(2);  // the swipe camera
    frames({}, 2);
    ui::DragArea* strip = world.findFirst<ui::DragArea>();
    ASSERT_NE(strip, nullptr);
    engine::SceneObject& truck = *world.find("Truck");
    const float before = headingOf(truck);
    // A quick swipe across the strip: down, 120 points sideways over four frames, up.
    const glm::vec2 start = centreOf(strip->rect);
    frame({mouse(SDL_MOUSEMOTION, start), mouse(SDL_MOUSEBUTTONDOWN, start)});
    for (int step = 1; step <= 4; ++step)
      frame({mouse(SDL_MOUSEMOTION, start + glm::vec2(direction * 30.0f * static_cast<float>(step), 2.0f))});
    frame({mouse(SDL_MOUSEBUTTONUP, start + glm::vec2(direction * 120.0f, 2.0f))});
    frames({}, 120);
    // A left swipe turns the truck +90 degrees (a quarter turn one way), a right swipe -90.
    float turned = headingOf(truck) - before;
    if (turned > 180.0f) turned -= 360.0f;
    if (turned <= -180.0f) turned += 360.0f;
    EXPECT_NEAR(turned, -90.0f * direction, 2.0f) << (direction < 0 ? "left" : "right") << " swipe";
  }
}

// The heading turned since `before`, in (-180, 180].
float turnedSince(const engine::SceneObject& truck, float before) {
  float turned = headingOf(truck) - before;
  if (turned > 180.0f) turned -= 360.0f;
  if (turned <= -180.0f) turned += 360.0f;
  return turned;
}

// A swipe back starts where the last one ended, well left of the screen's centre: it turns the
// truck back all the same, and so does a swipe made between two frames.
TEST_F(WindowInput, SwipesTurnTheTruckBothWaysFromAnywhereAtAnySpeed) {
  load("Map One");
  world.findFirst<kit::CameraSwitcher>()->activateCamera(2);
  frames({}, 2);
  engine::SceneObject& truck = *world.find("Truck");
  const float before = headingOf(truck);
  const glm::vec2 centre = screen * 0.5f;
  auto slow = [&](glm::vec2 from, float dx) {
    frame({mouse(SDL_MOUSEMOTION, from), mouse(SDL_MOUSEBUTTONDOWN, from)});
    for (int step = 1; step <= 6; ++step)
      frame({mouse(SDL_MOUSEMOTION, from + glm::vec2(dx * static_cast<float>(step) / 6.0f, 0.0f))});
    frame({mouse(SDL_MOUSEBUTTONUP, from + glm::vec2(dx, 0.0f))});
    frames({}, 120);
  };
  auto quick = [&](glm::vec2 from, float dx) {
    const glm::vec2 to = from + glm::vec2(dx, 0.0f);
    frame({mouse(SDL_MOUSEMOTION, from), mouse(SDL_MOUSEBUTTONDOWN, from), mouse(SDL_MOUSEMOTION, to),
           mouse(SDL_MOUSEBUTTONUP, to)});
    frames({}, 120);
  };
  slow(centre, -300.0f);
  EXPECT_NEAR(turnedSince(truck, before), 90.0f, 2.0f) << "left";
  slow(centre - glm::vec2(300.0f, 0.0f), 300.0f);
  EXPECT_NEAR(turnedSince(truck, before), 0.0f, 2.0f) << "right, from where the left one ended";
  quick(centre, 200.0f);
  EXPECT_NEAR(turnedSince(truck, before), -90.0f, 2.0f) << "a quick right one";
  quick(centre + glm::vec2(200.0f, 150.0f), -200.0f);
  EXPECT_NEAR(turnedSince(truck, before), 0.0f, 2.0f) << "a quick left one, lower down";
}

TEST_F(WindowInput, ATapOnTheSwipeStripTurnsNothing) {
  load("Map One");
  world.findFirst<kit::CameraSwitcher>()->activateCamera(2);
  frames({}, 2);
  ui::DragArea* strip = world.findFirst<ui::DragArea>();
  engine::SceneObject& truck = *world.find("Truck");
  const float before = headingOf(truck);
  const glm::vec2 at = centreOf(strip->rect);
  frame({mouse(SDL_MOUSEMOTION, at), mouse(SDL_MOUSEBUTTONDOWN, at)});
  frame({mouse(SDL_MOUSEBUTTONUP, at)});
  frames({}, 100);
  EXPECT_NEAR(headingOf(truck), before, 0.5f);
}

}  // namespace
