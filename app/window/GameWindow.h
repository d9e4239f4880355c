#pragma once
// The desktop window: an SDL2 window with an OpenGL 3.3 core context that runs the world's frame loop
// on the wall clock (a fixed 1/60 s per frame when a number of frames is asked, so a screenshot is
// the same on every run), draws the scene, the on-screen controls, the adverts and the debug overlay,
// plays the sound and takes the player's input: keyboard, mouse, touches, gamepads, wheels and pedals
// drive a level, and where none is driven the arrows and the pad move a focus over the controls. A
// player's frames are paced (FramePacer) by the stored frame-rate cap; a run of a fixed number of
// frames goes as fast as it can.
//
// A player's window follows the settings' display choices (menu/DisplaySettings.h): windowed or
// fullscreen on the desktop (F11 and Alt+Return switch), and it opens at the size and place it was
// left at. In the background (the focus gone) a level pauses as its pause button does and the sound
// is silenced; back in front, the player resumes it. F12 saves a picture of the screen in the
// player's pictures folder and says so on the screen for a moment.

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "app/devices/Gamepads.h"
#include "app/devices/InputBridge.h"
#include "app/devices/KeyboardInput.h"
#include "app/devices/PointerFeed.h"
#include "app/devices/SoundPlayer.h"
#include "app/driver/ComputerDriver.h"
#include "app/gldraw/SceneRenderer.h"
#include "app/leveldriver/CrashWatch.h"
#include "app/leveldriver/LevelDriver.h"
#include "app/overlay/AdOverlay.h"
#include "app/overlay/ControlOverlay.h"
#include "app/overlay/DebugOverlay.h"
#include "app/overlay/ReplayControls.h"
#include "app/overlay/ServiceOverlay.h"
#include "app/overlay/StoreNotice.h"
#include "app/overlay/TextLook.h"
#include "app/pacing/FramePacer.h"
#include "app/reload/SceneReloader.h"
#include "app/screenshot/Screenshot.h"
#include "app/window/ScreenSizes.h"
#include "app/window/WindowOptions.h"
#include "platform/ui/TextCatalogue.h"

struct ImFont;

namespace console {
class Console;
}  // namespace console

namespace engine {
class World;
}  // namespace engine

namespace app {

class GameWindow {
 public:
  GameWindow(engine::World& world, console::Console& console, WindowOptions options);
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;
  ~GameWindow();

  // Opens the window and its renderers; false, with `error`, when the system refuses.
  bool open(std::string& error);
  // The frame loop; the exit code.
  int run();
  // One frame of the loop (the window's tests drive it): false once the run ends. `last` is the last
  // frame of a fixed run, whose picture the screenshot option asks for.
  bool frame(bool fixed, bool last);

  // What the window is showing, for its tests.
  SDL_Window* sdlWindow() const { return window_; }
  bool fullscreen() const { return fullscreen_; }
  bool focused() const { return focused_; }
  bool silenced() const { return sound_ && sound_->silenced(); }
  // The notice on the screen now (the last screenshot's file), empty when none.
  std::string notice() const;
  // The language and size the texts are shown in now.
  const TextLook& textLook() const { return textLook_; }
  // What the window shows now, drawn again without running a frame: with the texts of the scene's
  // controls, or without them (what lies behind them), for the contrast check of its tests.
  Screenshot pictureNow(bool controlTexts);

 private:
  bool pollEvents();  // false once the player closes the window
  // The window's own keys: F3 debug overlay, F5 reload, F8 the computer driver, F11 and Alt+Return
  // fullscreen, F12 picture.
  // True when the key is the window's alone (the game does not see it).
  bool windowKey(const SDL_Event& event);
  void windowEvent(const SDL_WindowEvent& event);
  // Where a player's window opens (stored, fitted to the displays) and its mode.
  void placeAtOpen(int& x, int& y, int& width, int& height);
  void setFullscreen(bool on);
  void followWindowMode();
  void storePlacement();  // the windowed size and place, for the next run
  // The texts in the chosen language (the system's by default) at the chosen size.
  void followTextLook();
  std::vector<std::uint8_t> readPixels() const;
  void savePlayerScreenshot();
  // The frame's devices to the level's driving, or their steps to the focus over the controls.
  void driveOrFocus();
  void fitCameras();
  void drawFrame(bool loading);
  bool saveScreenshot();
  // The replay rendered into the video file: the exit code.
  int renderVideo();
  // Waits before a frame as the pacer says; an idle wait ends at the player's first event.
  void pace();
  // Swap interval and limiter for the stored cap, whenever it changes.
  void followFrameRateSetting();
  double secondsNow() const;  // on the steady clock, since the window was made

  engine::World& world_;
  console::Console& console_;
  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  bool imgui_ = false;
  glm::ivec2 size_{0};
  std::unique_ptr<SceneRenderer> scene_;
  std::unique_ptr<ControlOverlay> controls_;
  std::unique_ptr<SoundPlayer> sound_;
  std::unique_ptr<InputBridge> input_;
  std::unique_ptr<Gamepads> pads_;
  PointerFeed pointer_;
  AdOverlay ads_;
  ServiceOverlay services_;  // the leaderboard, the achievements, the store's review dialog
  DebugOverlay debug_;
  KeyboardInput keyboard_;
  LevelDriver driver_;
  CrashWatch crashes_;
  ScreenSizes screenSizes_;
  SceneReloader reloader_;
  ReplayControls replayControls_;
  driver::ComputerDriver computerDriver_;  // F8: "Watch the computer drive"
  StoreNotice storeNotice_;
  bool reloadAsked_ = false;  // F5 since the last frame
  ImFont* textFont_ = nullptr;
  bool overControl_ = false;
  bool paused_ = false;  // minimised
  bool focused_ = true;
  bool fullscreen_ = false;
  bool playerRun_ = false;        // a player's run (no fixed frames, no replay): the display choices apply
  bool screenshotAsked_ = false;  // F12 since the last frame
  struct Notice {
    std::string caption;  // a text of the game ("Screenshot saved")
    std::string detail;   // what it is about (the file's name), shown as it is
  } notice_;              // on the screen until noticeUntil_ (secondsNow())
  double noticeUntil_ = 0.0;
  int exitCode_ = 0;
  std::string languageCode_;    // the language shown; empty before the first frame
  ui::TextCatalogue language_;  // its texts (none for English)
  TextLook textLook_;
  double lastFrame_ = -1.0;  // secondsNow() at the last frame; negative before the first
  std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
  FramePacer pacer_;
  int frameRateCap_ = -1;      // the cap the pacing follows; -1 before the first frame
  bool sawInput_ = false;      // an event of the player's came since the last frame
  std::uint64_t picture_ = 0;  // the digest of the last frame drawn
};

}  // namespace app
