#pragma once
// The game's real window on a display (the test runs under Xvfb: `xvfb-run` in tests/CMakeLists.txt;
// without a display each test is skipped), driven frame by frame with SDL events pushed into its
// queue, as the system would deliver them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <SDL.h>

#include "app/types/GameTypes.h"
#include "app/window/GameWindow.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace window_test {

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) GTEST_SKIP() << "no display: the window's tests run under xvfb-run";
    registerGameTypes(registry);
    installGameBackends(world, registry);
    std::string error;
    ASSERT_TRUE(engine::loadBuildList(world, registry, scenes / "build.json", error)) << error;
  }

  // A player's window (the display choices apply; size and place kept), or one of fixed frames.
  app::GameWindow& open(bool player = true) {
    window.reset();
    app::WindowOptions options;
    options.scenesFolder = scenes;
    options.frames = player ? -1 : 10;
    options.keepPlacement = player;
    window = std::make_unique<app::GameWindow>(world, console, options);
    std::string error;
    // A window that did not open ends the test there (as a failure), before a frame would need it.
    if (!window->open(error)) throw std::runtime_error("the window did not open: " + error);
    return *window;
  }
  void close() { window.reset(); }

  // Frames of the window at the fixed frame time, each taking the events pushed before it.
  void frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(window->frame(true, false)) << "the window closed";
  }
  void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  void key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.windowID = SDL_GetWindowID(window->sdlWindow());
      e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.key.keysym.sym = key;
      e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
      e.key.keysym.mod = mod;
      push(e);
    }
  }
  void windowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->sdlWindow());
    e.window.event = what;
    push(e);
  }
  bool fullscreenDesktop() const {
    return (SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
           SDL_WINDOW_FULLSCREEN_DESKTOP;
  }

  const std::filesystem::path scenes = TRUCK_SCENES_DIR;
  engine::ComponentRegistry registry;
  engine::World world;
  console::Console console{world, registry, [](std::string_view) {}};
  std::unique_ptr<app::GameWindow> window;
};

}  // namespace window_test
