// The window as a desktop player meets it, through SDL's events on a real display: F11 and Alt+Return
// switch fullscreen and the settings screen's choice does the same; the window opens at the size,
// place and mode it was left in, or at one that fits when the display is smaller now; losing the
// focus pauses a level and silences it, and getting it back resumes nothing; two fingers work two
// controls at once; F12 saves a picture.

#include <fstream>

#include <cmath>

#include "app/devices/SdlFinger.h"
#include "app/screenshot/Screenshot.h"
#include "core/Vocabulary.h"
#include "driving/InputSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/kit/SteerDial.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextCatalogue.h"
#include "window/WindowFixture.h"

namespace window_test {
namespace {

TEST_F(WindowTest, F11AndAltReturnSwitchFullscreenAndTheChoiceIsKept) {
  open();
  frames(2);
  ASSERT_FALSE(fullscreenDesktop());
  struct Press {
    const char* what;
    SDL_Keycode key;
    Uint16 mod;
    bool fullscreen;
  };
  // The order matters: each press toggles the mode the one before it left. Left and right Alt each
  // get a turn, so both have to count as Alt.
  const Press presses[] = {{"F11", SDLK_F11, KMOD_NONE, true},
                           {"F11 again", SDLK_F11, KMOD_NONE, false},
                           {"Alt+Return", SDLK_RETURN, KMOD_LALT, true},
                           {"Alt+Return again", SDLK_RETURN, KMOD_RALT, false}};
  for (const Press& press : presses) {
    key(press.key, press.mod);
    frames(2);
    EXPECT_EQ(fullscreenDesktop(), press.fullscreen) << press.what;
    EXPECT_EQ(window->fullscreen(), press.fullscreen) << press.what;
    // The fallback of -1 tells a mode that was never stored from a stored 0, the windowed one.
    EXPECT_EQ(world.prefs().getInt(Keys::windowMode, -1), press.fullscreen ? 1 : 0) << press.what;
  }
  // The four presses end windowed, so one more leaves fullscreen as the mode to be found again.
  key(SDLK_F11);
  frames(2);
  close();
  open();  // the next run opens as the last one was left
  frames(1);
  EXPECT_TRUE(fullscreenDesktop());
}

TEST_F(WindowTest, TheSettingsScreensChoiceSwitchesTheWindow) {
  ASSERT_TRUE(world.loadSceneNow("Main Menu"));
  open();
  frames(2);
  engine::SceneObject* panel = console.findObject("Canvas/Menu/Display Panel");
  ASSERT_NE(panel, nullptr);
  panel->setActive(true);
  frames(1);
  ui::Dropdown* mode = world.find("Canvas/Menu/Display Panel/Window")->component<ui::Dropdown>();
  // The choices have the numbers stored under Keys::windowMode: 1 is fullscreen, 0 a window.
  mode->setValue(1);
  frames(2);
  EXPECT_TRUE(fullscreenDesktop());
  mode->setValue(0);
  frames(2);
  EXPECT_FALSE(fullscreenDesktop());
  key(SDLK_F11);
  frames(2);
  // The other direction: the key changes the window, and the dropdown, still open, has to follow
  // without being set.
  EXPECT_EQ(mode->value(), 1) << "the open screen shows what F11 chose";
}

TEST_F(WindowTest, TheWindowOpensAsItWasLeftOrAtASizeThatFits) {
  open();
  frames(1);
  SDL_SetWindowSize(window->sdlWindow(), 1000, 600);
  SDL_SetWindowPosition(window->sdlWindow(), 60, 40);
  frames(3);
  close();
  // Read only after close(), so it doesn't matter whether a value is stored while the window runs
  // or as it goes.
  EXPECT_EQ(world.prefs().getInt(Keys::windowWidth), 1000);
  EXPECT_EQ(world.prefs().getInt(Keys::windowHeight), 600);
  open();
  frames(1);
  int x = 0, y = 0, w = 0, h = 0;
  SDL_GetWindowSize(window->sdlWindow(), &w, &h);
  SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
  EXPECT_EQ(w, 1000);
  EXPECT_EQ(h, 600);
  EXPECT_EQ(x, 60);
  EXPECT_EQ(y, 40);
  // Closed before the preferences are changed below: open() first destroys a window that is still
  // there, and one that stores its placement on the way out would overwrite them.
  close();

  // Left on a larger monitor that is gone now: the default size, on the display there is.
  world.prefs().setInt(Keys::windowX, 3000);
  world.prefs().setInt(Keys::windowY, 200);
  world.prefs().setInt(Keys::windowWidth, 2560);
  world.prefs().setInt(Keys::windowHeight, 1440);
  open();
  frames(1);
  SDL_Rect display{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0);
  SDL_GetWindowSize(window->sdlWindow(), &w, &h);
  SDL_GetWindowPosition(window->sdlWindow(), &x, &y);
  // Bounds instead of exact numbers, since the display's size depends on where the test runs. Both
  // edges are checked on each axis: on a display 1920 wide, a window kept at x 3000 passes the
  // left check and fails the right one.
  EXPECT_LE(w, display.w);
  EXPECT_LE(h, display.h);
  EXPECT_GE(x, display.x);
  EXPECT_LE(x + w, display.x + display.w);
  EXPECT_GE(y, display.y);
  EXPECT_LE(y + h, display.y + display.h);
}

TEST_F(WindowTest, ARunOfFixedFramesNeitherFollowsNorStoresThePlayersWindow) {
  world.prefs().setInt(Keys::windowMode, 1);
  world.prefs().setInt(Keys::windowWidth, 1000);
  world.prefs().setInt(Keys::windowHeight, 600);
  // With false, the fixture asks for a fixed number of frames and no kept placement, so the stored
  // fullscreen mode and the width of 1000 must have no effect.
  open(false);
  frames(2);
  EXPECT_FALSE(fullscreenDesktop());
  int w = 0, h = 0;
  SDL_GetWindowSize(window->sdlWindow(), &w, &h);
  EXPECT_EQ(w, 1280);
  // 900 differs from both the stored 1000 and the opening 1280, so a width stored by mistake would
  // show below.
  SDL_SetWindowSize(window->sdlWindow(), 900, 500);
  frames(2);
  close();
  EXPECT_EQ(world.prefs().getInt(Keys::windowWidth), 1000);
}

TEST_F(WindowTest, LosingTheFocusPausesTheLevelAndSilencesItAndGettingItBackResumesNothing) {
  ASSERT_TRUE(world.loadSceneNow("Cargo Level"));
  open();
  frames(3);
  ASSERT_EQ(world.time().timeScale, 1.0f);
  engine::SceneObject* paused = console.findObject("Canvas/Paused");
  ASSERT_NE(paused, nullptr);
  ASSERT_FALSE(paused->effectiveActive());
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frames(2);
  EXPECT_EQ(world.time().timeScale, 0.0f);
  EXPECT_TRUE(paused->effectiveActive()) << "the Paused panel opens, as the pause button opens it";
  EXPECT_TRUE(window->silenced());
  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Thirty frames instead of two, so that a resume that comes some frames late is caught too.
  frames(30);
  EXPECT_EQ(world.time().timeScale, 0.0f) << "the player resumes it";
  EXPECT_TRUE(paused->effectiveActive());
  EXPECT_FALSE(window->silenced());
}

TEST_F(WindowTest, LosingTheFocusInAMenuOnlySilencesIt) {
  ASSERT_TRUE(world.loadSceneNow("Main Menu"));
  open();
  frames(2);
  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  frames(2);
  EXPECT_TRUE(window->silenced());
  // A menu has no level to pause: time runs on at full scale while the sound is off.
  EXPECT_EQ(world.time().timeScale, 1.0f);
  EXPECT_EQ(world.scenes().activeSceneName(), "Main Menu");
}

TEST_F(WindowTest, TwoFingersWorkTwoControlsThroughTheWindowsEvents) {
  ASSERT_TRUE(world.loadSceneNow("Cargo Level"));
  open(false);
  frames(3);
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window->sdlWindow(), &w, &h);
  // Drawable pixels, not window units, which can differ on a dense display; the controls'
  // rectangles and the finger positions below are both worked out from this size.
  const glm::vec2 screen(static_cast<float>(w), static_cast<float>(h));
  // A finger event at a point of the game's screen (pixels, origin bottom-left).
  auto touch = [&](Uint32 type, app::SdlFinger which, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    app::fingerOf(e.tfinger) = which;
    e.tfinger.x = at.x / screen.x;
    // SDL gives finger positions as fractions of the window with y running down from the top, so a
    // point at the game's upper edge, y equal to screen.y, becomes 0.
    e.tfinger.y = 1.0f - at.y / screen.y;
    e.tfinger.windowID = SDL_GetWindowID(window->sdlWindow());
    push(e);
  };
  kit::SteerDial* wheel = world.findFirst<kit::SteerDial>();
  ui::Button* gas = world.find("Canvas/Gas")->component<ui::Button>();
  InputSystem* driving = world.findFirst<InputSystem>();
  ASSERT_TRUE(wheel && gas && driving);
  const glm::vec2 centre = wheel->rect.pixelRect(screen).center();
  // Four fifths of the way from the centre to the edge, so the finger stays on the wheel all the
  // way round.
  const float radius = wheel->rect.pixelRect(screen).width * 0.4f;
  // Degrees run clockwise from the top, hence sine for x and cosine for y: rim(0) is straight
  // above the centre, rim(90) to its right and rim(-60) up and to the left.
  auto rim = [&](float degrees) {
    return centre + radius * glm::vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
  };
  // Both fingers go down before the same frame, under different ids, so neither control may take
  // the other's finger.
  touch(SDL_FINGERDOWN, 11, gas->rect.pixelRect(screen).center());
  touch(SDL_FINGERDOWN, 12, rim(0));
  frames(1);
  // The finger goes round in six steps of 10 degrees with a frame after each, ending at -60, the
  // angle expected of the wheel below. The gas finger sends nothing meanwhile and must still count
  // as down.
  for (int step = 1; step <= 6; ++step) {
    touch(SDL_FINGERMOTION, 12, rim(-10.0f * static_cast<float>(step)));
    frames(1);
  }
  EXPECT_TRUE(gas->pressed());
  EXPECT_GT(driving->throttle(), 0.0f);
  EXPECT_TRUE(wheel->held());
  EXPECT_NEAR(wheel->angle(), -60.0f, 1.5f);
  touch(SDL_FINGERUP, 11, gas->rect.pixelRect(screen).center());
  touch(SDL_FINGERUP, 12, rim(-60));
  frames(2);
  EXPECT_FALSE(gas->pressed());
  EXPECT_FALSE(wheel->held());
}

TEST_F(WindowTest, TheTextsFollowTheSystemsLanguageUntilTheSettingsChooseOneAndTheirSize) {
  // These variables take precedence over LANG, so a value from the machine running the test would
  // hide the Turkish set next.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) unsetenv(name);
  setenv("LANG", "tr_TR.UTF-8", 1);
  ASSERT_TRUE(world.loadSceneNow("Main Menu"));
  open();
  frames(1);
  ASSERT_NE(window->textLook().language, nullptr);
  EXPECT_EQ(window->textLook().language->language(), "tr");
  EXPECT_EQ(window->textLook().shown("Play"), "Oyna");
  world.prefs().setString(Keys::language, "en");  // the settings' English
  // The size is stored in percent: 125 becomes a scale of 1.25.
  world.prefs().setInt(Keys::uiScale, 125);
  frames(1);
  // English needs no catalogue, as the texts themselves are English, such as "Play"; null stands
  // for that. One frame is enough for the choice to apply, without opening the window again.
  EXPECT_EQ(window->textLook().language, nullptr);
  EXPECT_EQ(window->textLook().scale, 1.25f);
  // The environment belongs to the whole process, so Turkish would otherwise carry over to tests
  // that run after this one.
  setenv("LANG", "C.UTF-8", 1);
}

TEST_F(WindowTest, F12SavesAPictureInThePicturesFolderAndSaysSo) {
  const std::filesystem::path home = std::filesystem::temp_directory_path() / "truckgame-window-pictures";
  // Pictures left by an earlier run would upset the count of exactly one below.
  std::filesystem::remove_all(home);
  std::filesystem::create_directories(home / "config");
  // The stream is a temporary, so the file is written out and closed at the end of this statement,
  // before the window can need it. The Shots folder is only named here, not created: saving the
  // picture has to make it.
  std::ofstream(home / "config/user-dirs.dirs")
      << "XDG_PICTURES_DIR=\"" << (home / "Shots").string() << "\"\n";
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  ASSERT_TRUE(world.loadSceneNow("Main Menu"));
  open();
  frames(2);
  // Empty before the key, so the notice checked at the end can only come from this picture.
  EXPECT_EQ(window->notice(), "");
  key(SDLK_F12);
  frames(1);
  std::vector<std::filesystem::path> pictures;
  // A directory_iterator throws on a folder that doesn't exist; with this check a missing folder
  // gives an empty list and a plain failure below.
  if (std::filesystem::exists(home / "Shots"))
    for (const auto& entry : std::filesystem::directory_iterator(home / "Shots"))
      pictures.push_back(entry.path());
  ASSERT_EQ(pictures.size(), 1u);
  const std::string name = pictures[0].filename().string();
  // rfind from position 0 can match only at the start, so this tests the prefix.
  EXPECT_EQ(name.rfind("truckgame ", 0), 0u) << name;
  EXPECT_EQ(pictures[0].extension(), ".png");
  app::Screenshot picture;
  std::string error;
  ASSERT_TRUE(picture.loadPng(pictures[0], error)) << error;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window->sdlWindow(), &w, &h);
  EXPECT_EQ(picture.width(), w);
  EXPECT_EQ(picture.height(), h);
  // A blank picture would pass the size checks too; this one shows that something was drawn in it.
  EXPECT_FALSE(picture.isOneColour());
  EXPECT_EQ(window->notice(), "Screenshot saved: " + name);
  close();
  unsetenv("XDG_CONFIG_HOME");
  std::filesystem::remove_all(home);
}

}  // namespace
}  // namespace window_test
