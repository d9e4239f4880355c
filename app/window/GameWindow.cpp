/*
 * Runs the game in an SDL window: it makes the window and its OpenGL context, feeds the player's
 * events or a replay to the world, steps the world and draws it with the interface on top. open()
 * must succeed before run(), which paces a player's frames, counts off a fixed number or hands
 * over to renderVideo(). Each frame() goes from events through settings and cameras to the step
 * and the drawing. What a frame leaves behind, such as whether the pointer is over a control and
 * the picture's signature, serves the next frame's input and pacing.
 */
#include "app/window/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include <vector>

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/devices/UrlOpener.h"
#include "app/launch/WindowPlacement.h"
#include "app/leveldriver/FocusPause.h"
#include "app/overlay/GameFonts.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayFormat.h"
#include "app/replay/Replayer.h"
#include "app/screenshot/PictureFolder.h"
#include "app/screenshot/Screenshot.h"
#include "app/sound/GameSound.h"
#include "app/video/VideoClock.h"
#include "app/video/VideoEncoder.h"
#include "core/Vocabulary.h"
#include "menu/DisplaySettings.h"
#include "menu/FrameRateSetting.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/Console.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/WheelSetup.h"
#include "platform/render/Camera.h"
#include "platform/ui/ControlFocus.h"
#include "platform/ui/SystemLanguage.h"

namespace app {

namespace {

// A counted run steps the world by this and not by the clock: 120 frames are two seconds on any
// machine.
constexpr double fixedFrame = 1.0 / 60.0;
constexpr double noticeSeconds = 3.0;

// An unset variable gives nothing, one set to an empty text gives that text.
std::optional<std::string> environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// What the user interface drew: its vertices, indices and the commands that drew them.
void addInterface(FrameSignature& signature, const ImDrawData& data) {
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    signature.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    signature.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // The same vertices look different under another clip rectangle or texture, so the commands
      // count as well as the geometry.
      signature.add(command.ClipRect);
      signature.add(command.TextureId);
      for (unsigned int value : {command.VtxOffset, command.IdxOffset, command.ElemCount})
        signature.add(value);
    }
  }
}

// Starts SDL's video on the kinds of display the environment names. Left to itself, SDL tries every
// driver it has and, when no display answers, settles for one that draws nowhere (offscreen).
bool startVideo(std::string& error) {
  std::string drivers;
  std::string named;
  for (auto [variable, driver] : {std::pair{"DISPLAY", "x11"}, std::pair{"WAYLAND_DISPLAY", "wayland"}}) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset. With both displays named the list is
    // "x11,wayland", tried in that order.
    if (!value || !*value) continue;
    drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  // SDL_VIDEODRIVER in the environment still wins over this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  // A display under heavy load (or still starting with the session) may refuse a connection once
  // and take the next: a few tries a moment apart before the game says there is none.
  for (int attempt = 0; attempt < 3; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(150));
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  }
  // Names the displays that were tried, with SDL's reason for the last attempt.
  error = "no display answers at " + (named.empty() ? std::string("the SDL_VIDEODRIVER given") : named) +
          " (" + SDL_GetError() + ")";
  return false;
}

// The 3D texts' font: the texts' own, from the atlas the interface draws with (its texture exists
// and its sizes are known once the interface's renderer has drawn a first frame). A character the font lacks
// shows as its stand-in glyph.
TextFont worldTextFont(ImFont& font) {
  // The functions refer to a font in ImGui's atlas, so whatever holds them must go before the
  // ImGui context, as the destructor sees to.
  TextFont text;
  text.texture = [] {
    return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID));
  };
  text.linePixels = [&font] { return font.FontSize; };
  text.glyphs = [&font](char32_t c, GlyphShape& shape) {
    // A code beyond ImGui's range is not cast: with 16-bit characters U+1F600 would turn into
    // U+F600, another character.
    const ImFontGlyph* glyph =
        c <= IM_UNICODE_CODEPOINT_MAX ? font.FindGlyph(static_cast<ImWchar>(c)) : nullptr;
    if (!glyph) glyph = font.FallbackGlyph;
    if (!glyph) return false;
    shape = {{glyph->X0, glyph->Y0},
             {glyph->X1, glyph->Y1},
             {glyph->U0, glyph->V0},
             {glyph->U1, glyph->V1},
             glyph->AdvanceX};
    return true;
  };
  return text;
}

}  // namespace

// playerRun_ marks a run with neither a frame count nor a replay; only such a run takes its window
// mode from the stored settings.
GameWindow::GameWindow(engine::World& world, console::Console& console, WindowOptions options)
    : world_(world),
      console_(console),
      options_(std::move(options)),
      reloader_(options_.scenesFolder),
      playerRun_(options_.frames < 0 && !options_.replayer) {}

// Works after an open() that failed at any step: what was not made is null or unmarked and is
// passed over.
GameWindow::~GameWindow() {
  // Comes first, because the position is asked of the window itself.
  if (window_) storePlacement();
  // The renderer goes while the OpenGL context is there, and before ImGui, whose font its texts
  // use.
  scene_.reset();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // These go before SDL_Quit() shuts down the subsystems of SDL.
  sound_.reset();
  pads_.reset();
  input_.reset();
  SDL_Quit();
}

bool GameWindow::open(std::string& error) {
  if (!startVideo(error)) return false;
  // The attributes must be set before the window is made, as they decide its pixel format. Version
  // 3.3 core is also what the interface's "#version 330 core" needs.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  int x = SDL_WINDOWPOS_CENTERED;
  int y = SDL_WINDOWPOS_CENTERED;
  int width = options_.width;
  int height = options_.height;
  if (options_.keepPlacement) placeAtOpen(x, y, width, height);
  window_ = SDL_CreateWindow("Truck Cargo", x, y, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  if (playerRun_ && DisplaySettings::storedFullscreen(world_.prefs())) setFullscreen(true);
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = SDL_GetError();
    return false;
  }
  // The renderer and ImGui's OpenGL back end, made below, work on the context that is current.
  SDL_GL_MakeCurrent(window_, context_);
  ScreenSizes::offer(window_, world_);
  UrlOpener::connect(world_, true);
  // A run of a fixed number of frames goes as fast as it can; a player's frames are paced (pace()).
  SDL_GL_SetSwapInterval(0);

  scene_ = std::make_unique<SceneRenderer>(options_.scenesFolder / "models", world_.log());
  if (!scene_->init(error)) return false;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  // From here the destructor shuts down both back ends and the context, so no step may return
  // before both back ends are started.
  imgui_ = true;
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its window layout to an ini file.
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  // The fonts go in before the first frame, when the renderer's back end builds the atlas texture
  // from them.
  const GameFonts fonts = GameFonts::addTo(*io.Fonts);
  io.FontDefault = fonts.panels;
  ImFont* font = fonts.texts;
  textFont_ = font;
  ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  scene_->setTextFont(worldTextFont(*font));
  controls_ = std::make_unique<ControlOverlay>(font);
  controls_->setRecorder(options_.recorder);
  if (options_.recorder) options_.recorder->line("replay driving window");
  keyboard_.setRecorder(options_.recorder);
  if (replay::Replayer* replayer = options_.replayer) {
    controls_->setTakesInput(false);
    // The hooks stay empty unless the replayer reports window driving. They ask for size_ at each
    // call, so the replay follows the window's present size.
    replay::FrameHooks hooks;
    if (replayer->windowDriving())
      hooks = replay::windowDrivingHooks(driver_, world_, [this] { return glm::vec2(size_); });
    replayer->begin(world_, console_, std::move(hooks), options_.strict);
  }
  ads_ = AdOverlay(font);
  services_ = ServiceOverlay(font);
  input_ = std::make_unique<InputBridge>();
  pads_ = std::make_unique<Gamepads>();
  // Windowed, the debug log goes to standard error (the console's own output stays on standard output).
  world_.log().setSink([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  });
  sound_ = std::make_unique<SoundPlayer>(world_.tryOf<GameSound>(), world_.log());
  return true;
}

bool GameWindow::pollEvents() {
  SDL_Event event;
  input::Input& input = world_.of<input::Input>();
  const glm::vec2 screen(size_);
  // This is what ImGui wanted at the last frame; it holds for all the events of this round.
  bool typing = ImGui::GetIO().WantTextInput;
  glm::ivec2 points{0};
  // SDL reports the mouse in window points while the interface is laid out in pixels. On a display
  // of scale 2, a window 800 points wide has 1600 pixels, so the pointer gets both sizes.
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const glm::vec2 windowPoints(points);
  bool open = true;
  while (SDL_PollEvent(&event)) {
    // A tilting device reports all the time; only the player's own doings keep the frame rate up.
    if (event.type != SDL_SENSORUPDATE) sawInput_ = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // The loop goes on after a quit, so the queue is emptied before the caller hears of it.
    if (event.type == SDL_QUIT) open = false;
    if (options_.replayer) {  // a replay takes no input of the player's but its own keys
      replayControls_.handle(event);
      continue;
    }
    pointer_.handle(event, screen, windowPoints);
    // The window's own keys stop here and reach neither the pads nor the keyboard driver nor the
    // input bridge.
    if (windowKey(event)) continue;
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_))
      windowEvent(event.window);
    // A click or a touch takes over from the pad's focus.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      if (auto* focus = world_.tryOf<ui::ControlFocus>()) focus->clear();
    }
    pads_->handle(event, input);
    keyboard_.handle(event, world_, driver_, typing);
    // overControl_ comes from the frame drawn last, which is the one the player saw when pressing.
    input_->handle(event, input, screen, overControl_);
  }
  input_->endOfEvents(input);
  return open;
}

bool GameWindow::windowKey(const SDL_Event& event) {
  if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
  const SDL_Keycode key = event.key.keysym.sym;
  // Return without Alt is left to the game.
  const bool altReturn = (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT);
  if (key != SDLK_F3 && key != SDLK_F5 && key != SDLK_F8 && key != SDLK_F11 && key != SDLK_F12 && !altReturn)
    return false;
  // Releases and repeats are swallowed too: the game does not see half a key press, and holding
  // F11 switches once.
  if (event.type == SDL_KEYUP || event.key.repeat) return true;
  if (key == SDLK_F3) debug_.toggle();
  // The reload and the screenshot are only noted here. frame() does them at their places: the
  // reload before the step, the picture once it is drawn.
  if (key == SDLK_F5) reloadAsked_ = true;
  if (key == SDLK_F8) computerDriver_.toggle(world_, options_.recorder);
  if (key == SDLK_F12) screenshotAsked_ = true;
  if (key == SDLK_F11 || altReturn) {
    // The player's choice is kept for the next run, as the settings screen keeps it.
    const bool on = !fullscreen_;
    // Without this, followWindowMode() would find the old mode stored and switch a player's window
    // back on the next frame.
    world_.prefs().setInt(Keys::windowMode, on ? 1 : 0);
    if (options_.recorder)
      options_.recorder->line(std::string("prefs set int WindowMode ") + (on ? "1" : "0"));
    setFullscreen(on);
  }
  return true;
}

void GameWindow::windowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    // Minimised, the game is in the background as on a phone: the app pauses and resumes.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED: {
      const bool away = event.event == SDL_WINDOWEVENT_MINIMIZED;
      // SDL also sends RESTORED when a maximised window goes back to its size, so only a real
      // change pauses or resumes the app.
      if (away != paused_) {
        paused_ = away;
        if (options_.recorder) options_.recorder->line(away ? "app pause" : "app resume");
        world_.application().setPaused(away);
      }
      break;
    }
    // Behind another window the level stops and the sound goes quiet; the player resumes the level.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      focused_ = event.event == SDL_WINDOWEVENT_FOCUS_GAINED;
      if (sound_) sound_->setSilenced(!focused_);
      if (!focused_ && !options_.replayer) {
        // Losing the focus may press a button of the game. It is recorded as a click, so that a
        // replay, which skips this branch, pauses at the same point.
        if (engine::SceneObject* pressed = pauseForLostFocus(world_); pressed && options_.recorder)
          options_.recorder->line("press " + replay::consoleQuoted(console::format::pathOf(*pressed)) +
                                  " click");
      }
      break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      storePlacement();
      break;
    default:
      break;
  }
}

// The four values come in as open()'s defaults and go out as the place to use.
void GameWindow::placeAtOpen(int& x, int& y, int& width, int& height) {
  const prefs::PrefStore& prefs = world_.prefs();
  std::optional<WindowRect> stored;
  // Two keys are enough to ask for, since storePlacement() writes all four together.
  if (prefs.hasKey(Keys::windowWidth) && prefs.hasKey(Keys::windowHeight))
    stored = WindowRect{prefs.getInt(Keys::windowX), prefs.getInt(Keys::windowY),
                        prefs.getInt(Keys::windowWidth), prefs.getInt(Keys::windowHeight)};
  std::vector<WindowRect> displays;
  for (int i = 0, n = SDL_GetNumVideoDisplays(); i < n; ++i) {
    SDL_Rect area{};
    // The usable area leaves out the desktop's panels. A display that does not answer is passed
    // over.
    if (SDL_GetDisplayUsableBounds(i, &area) == 0) displays.push_back({area.x, area.y, area.w, area.h});
  }
  const Placement placement = placeWindow(stored, displays, width, height);
  width = placement.rect.width;
  height = placement.rect.height;
  // When centred, x and y keep the SDL_WINDOWPOS_CENTERED that open() put in them.
  if (!placement.centred) {
    x = placement.rect.x;
    y = placement.rect.y;
  }
}

void GameWindow::setFullscreen(bool on) {
  // The desktop kind of fullscreen keeps the display's resolution and resizes the window to it.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    world_.log().error(std::string("the window cannot go ") + (on ? "fullscreen" : "back to a window") +
                       ": " + SDL_GetError());
    // fullscreen_ tells what the window is, not what was asked, so a refused switch leaves it
    // unchanged.
    return;
  }
  fullscreen_ = on;
}

// Runs every frame and compares, so a change on the settings screen takes effect without the
// window being told.
void GameWindow::followWindowMode() {
  if (!playerRun_) return;
  const bool wanted = DisplaySettings::storedFullscreen(world_.prefs());
  if (wanted != fullscreen_) setFullscreen(wanted);
}

void GameWindow::storePlacement() {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  // The size of a fullscreen, maximised or minimised window is not the player's own choice of
  // size; the last ordinary placement stays stored.
  if (!options_.keepPlacement || fullscreen_ ||
      (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED)))
    return;
  WindowRect rect;
  SDL_GetWindowPosition(window_, &rect.x, &rect.y);
  SDL_GetWindowSize(window_, &rect.width, &rect.height);
  prefs::PrefStore& prefs = world_.prefs();
  prefs.setInt(Keys::windowX, rect.x);
  prefs.setInt(Keys::windowY, rect.y);
  prefs.setInt(Keys::windowWidth, rect.width);
  prefs.setInt(Keys::windowHeight, rect.height);
}

void GameWindow::followTextLook() {
  std::string wanted = DisplaySettings::storedLanguage(world_.prefs());
  // With no language stored, the system's is sought in the environment among the known ones. The
  // first entry of the list is left out of these.
  if (wanted.empty()) {
    const std::vector<std::string> known(DisplaySettings::languages.begin() + 1,
                                         DisplaySettings::languages.end());
    wanted = ui::systemLanguage(environmentValue, known, "en");
  }
  if (wanted != languageCode_) {
    // Set before the file is read: a file that cannot be read is then logged once, not again at
    // each frame.
    languageCode_ = wanted;
    language_ = ui::TextCatalogue();
    std::string error;
    const std::filesystem::path file = options_.scenesFolder / "lang" / (wanted + ".json");
    if (!language_.read(file, error))
      world_.log().error("the texts of '" + wanted + "' cannot be read: " + error);
  }
  // With no texts read the look gets no catalogue, rather than an empty one.
  textLook_.language = language_.size() > 0 ? &language_ : nullptr;
  // The setting is a percentage: 125 becomes a scale of 1.25.
  textLook_.scale = static_cast<float>(DisplaySettings::storedUiScale(world_.prefs())) / 100.0f;
  controls_->setLook(textLook_);
  ads_.setLook(textLook_);
  services_.setLook(textLook_);
  ImGui::GetIO().FontGlobalScale = textLook_.scale;
}

void GameWindow::driveOrFocus() {
  world_.of<input::Input>().setDeviceAxes(pads_->axes());
  // The keyboard's steps go ahead of the pads' in the one list that the driver gets.
  std::vector<ui::FocusStep> steps = keyboard_.takeMenuSteps();
  for (ui::FocusStep step : pads_->takeMenuSteps()) steps.push_back(step);
  const kit::DriveCommands pad = pads_->driving(kit::WheelSetup::stored(world_.prefs()));
  std::function<void(const std::string&)> record;
  if (replay::Recorder* recorder = options_.recorder) {
    // The pad's state is recorded before the driver acts on it; what the driver records itself
    // follows through `record`, which stays empty without a recorder.
    recorder->pad(pad);
    record = [recorder](const std::string& line) { recorder->line(line); };
  }
  driver_.frame(world_, glm::vec2(size_), pad, steps, record);
  if (crashes_.crashed(world_)) pads_->rumble();
}

void GameWindow::fitCameras() {
  // A window without height would make the division below fail to give a usable aspect.
  if (size_.y <= 0) return;
  float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  // A camera that draws into a texture keeps its own aspect, as the window's shape does not matter
  // to it.
  for (render::Camera* camera : world_.findAll<render::Camera>())
    if (!camera->renderTarget) camera->aspect = aspect;
}

void GameWindow::drawFrame(bool loading) {
  // Read anew each frame, in pixels, as the window may have changed since. The screenshots and the
  // cameras use this size too.
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  scene_->draw(world_, size_);
  if (debug_.shown()) scene_->drawLines(debug_.drawing().lines(), size_);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  // Placed between the SDL back end's NewFrame() and ImGui's own, so what it sets about the
  // pointer is the last word for this frame.
  pointer_.apply(ImGui::GetIO());
  ImGui::NewFrame();
  const glm::vec2 screen(size_);
  const std::vector<ScreenPointer> pointers = pointer_.take();
  // The first overlay to answer true keeps the later ones from being drawn: advertisements before
  // services, and the game's controls only when neither has taken the screen.
  if (!ads_.draw(world_, screen) && !services_.draw(world_, screen))
    controls_->draw(world_, screen, pointers);
  debug_.draw(world_, console_);
  reloader_.draw(textFont_, screen);
  if (options_.replayer && options_.video.empty())
    replayControls_.draw(*options_.replayer, textFont_, screen, textLook_);
  storeNotice_.follow(world_.prefs().lastFault(), secondsNow());
  storeNotice_.draw(textFont_, screen);
  if (loading) controls_->drawLoading(screen, world_.time().realTime);
  if (secondsNow() < noticeUntil_) controls_->drawNotice(screen, notice_.caption, notice_.detail);
  // Can be asked only now that the controls are laid out; the next pollEvents() uses it.
  overControl_ = ImGui::IsAnyItemHovered() || controls_->pointerTaken();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

  // Scene and interface go into one signature, so a change in either gives another value. frame()
  // passes it to the pacer.
  FrameSignature picture = scene_->signature();
  addInterface(picture, *ImGui::GetDrawData());
  picture_ = picture.value();
}

void GameWindow::followFrameRateSetting() {
  const int cap = FrameRateSetting::storedCap(world_.prefs());
  // The swap interval and the pacer are touched only when the setting changes.
  if (cap == frameRateCap_) return;
  frameRateCap_ = cap;
  // A cap of 0 does not ask for vsync at all. For another cap the driver may refuse, and then the
  // interval goes back to 0 and the limiter works without it.
  const bool vsync = cap != 0 && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);
  SDL_DisplayMode mode{};
  // A refresh of 0 stands for a rate that SDL could not tell.
  const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  pacer_.setActiveRate(FramePacer::limiterRate(cap, refresh, vsync));
}

void GameWindow::pace() {
  followFrameRateSetting();
  const double wait = pacer_.waitBefore(secondsNow());
  if (wait <= 0.0) return;
  // In play the wait is slept through; only an idle wait can be cut short by an event.
  if (!pacer_.idle()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return;
  }
  // Idle, any event of the player's starts the next frame at once.
  const double until = secondsNow() + wait;
  // The wait below may end early, for a sensor's report for example, so the time left is worked
  // out again from the fixed end.
  for (double left = wait; left > 0.0; left = until - secondsNow()) {
    // Without this, a device that reports its tilt all the time would end each idle wait at once.
    SDL_FlushEvent(SDL_SENSORUPDATE);
    // Only looks: the event stays in the queue for pollEvents().
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    // Rounded up, as 0.4 ms cut down to 0 would make the loop spin until the time is over.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
  }
}

// The steady clock does not jump when the system's time is set, so waits and frame lengths keep
// their sense.
double GameWindow::secondsNow() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::vector<std::uint8_t> GameWindow::readPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 3);
  // By default OpenGL pads each row to a multiple of four bytes: at 101 pixels a row of 303 bytes
  // would take 304, and the rows would run past the end of the vector.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  // The back buffer holds the frame just drawn only until the swap, so callers read before
  // SDL_GL_SwapWindow().
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int GameWindow::renderVideo() {
  replay::Replayer& replayer = *options_.replayer;
  // The size at this moment is the video's for its whole length; the encoder refuses a picture of
  // another size, which ends the run with 2.
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  VideoEncoder encoder;
  VideoClock clock(options_.videoFps);
  std::string error;
  if (!encoder.open(options_.video, size_.x, size_.y, options_.videoFps, error)) {
    std::fprintf(stderr, "truckgame: %s\n", error.c_str());
    return 2;
  }
  // As fast as the machine goes: each recorded frame drawn as the window draws it, without the
  // replay's own line, and taken as many times as the video's clock asks.
  while (!replayer.finished()) {
    // Closing the window ends the replay early, but the pictures taken so far are still finished
    // into a video.
    if (!pollEvents()) break;
    replayer.playFrame();
    screenSizes_.follow(window_, world_);
    fitCameras();
    drawFrame(false);
    const int due = clock.framesDue(world_.time().realTime);
    // Reading the pixels back is slow and is left out when no picture is due, as for about every
    // other frame of a 60-a-second run in a 30-a-second video.
    if (due > 0) {
      const std::vector<std::uint8_t> pixels = readPixels();
      for (int i = 0; i < due; ++i)
        if (!encoder.add(pixels, error)) {
          std::fprintf(stderr, "truckgame: %s\n", error.c_str());
          return 2;
        }
    }
    SDL_GL_SwapWindow(window_);
  }
  world_.application().quit();
  if (!encoder.finish(error)) {
    std::fprintf(stderr, "truckgame: %s\n", error.c_str());
    return 2;
  }
  std::printf("video: %s (%lld frames at %d a second, %dx%d, %s; %llu recorded frames)\n",
              options_.video.string().c_str(), static_cast<long long>(encoder.frames()), options_.videoFps,
              size_.x, size_.y, encoder.codecName().c_str(),
              static_cast<unsigned long long>(replayer.result().frames));
  std::printf("%s\n", replay::summaryLine(replayer.result()).c_str());
  // The exit code is 0 when the replay found no difference, 1 when it did, and 2 above when the
  // video could not be made.
  return replayer.result().differs < 0 ? 0 : 1;
}

// The text that drawFrame() shows, and an empty one when its time is over.
std::string GameWindow::notice() const {
  return secondsNow() < noticeUntil_ ? notice_.caption + ": " + notice_.detail : std::string();
}

void GameWindow::savePlayerScreenshot() {
  const std::filesystem::path folder = picturesFolder(environmentValue);
  std::error_code made;
  if (!folder.empty()) std::filesystem::create_directories(folder, made);
  // One text gathers what may go wrong before the saving: no folder to name, or one that cannot be
  // made. Empty means go on, and savePng() fills the same text.
  std::string error = folder.empty() ? "no home folder" : made ? made.message() : "";
  if (error.empty()) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::filesystem::path file = screenshotFile(folder, local);
    if (Screenshot::fromBottomUp(size_.x, size_.y, readPixels()).savePng(file, error)) {
      world_.log().write("screenshot saved: " + file.string());
      // This notice shows from the next frame on, as the present one is already drawn and about to
      // be read back no more.
      notice_ = {"Screenshot saved", file.filename().string()};
      noticeUntil_ = secondsNow() + noticeSeconds;
      return;
    }
  }
  world_.log().error("screenshot: " + error);
  notice_ = {"No screenshot", error};
  noticeUntil_ = secondsNow() + noticeSeconds;
}

// Draws an extra frame into the back buffer and reads it without a swap, so the player does not
// see it. The texts are switched on again right after.
Screenshot GameWindow::pictureNow(bool controlTexts) {
  controls_->setTextsShown(controlTexts);
  drawFrame(false);
  controls_->setTextsShown(true);
  return Screenshot::fromBottomUp(size_.x, size_.y, readPixels());
}

// Must run between the drawing and the swap, as readPixels() takes the back buffer.
bool GameWindow::saveScreenshot() {
  std::string error;
  if (!Screenshot::fromBottomUp(size_.x, size_.y, readPixels()).savePng(options_.screenshot, error)) {
    std::fprintf(stderr, "error: screenshot: %s\n", error.c_str());
    return false;
  }
  std::printf("screenshot: %s (%dx%d, frame %lld)\n", options_.screenshot.c_str(), size_.x, size_.y,
              world_.time().frame);
  return true;
}

int GameWindow::run() {
  if (options_.replayer && !options_.video.empty()) return renderVideo();
  // A picture needs a drawn frame: without a count (or with 0) it is taken of the first.
  const long frames = !options_.screenshot.empty() && options_.frames < 1 ? 1 : options_.frames;
  // A negative count is a run without end. A count of 0 with no screenshot asked for draws no
  // frame at all.
  const bool fixed = frames >= 0;
  for (long n = 0; !fixed || n < frames; ++n) {
    if (!fixed) pace();
    // With three frames, the one with n = 2 is marked as the last and takes the screenshot.
    if (!frame(fixed, fixed && n + 1 == frames)) break;
  }
  world_.application().quit();
  return exitCode_;
}

bool GameWindow::frame(bool fixed, bool last) {
  // Negative before the first frame. Starting the clock here keeps the time spent in open() out of
  // the first frame's length, and fitCameras() needs a size before anything is drawn.
  if (lastFrame_ < 0.0) {
    SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
    lastFrame_ = secondsNow();
  }
  // Cleared before the events and handed to the pacer at the end, so it speaks of this frame
  // alone.
  sawInput_ = false;
  if (!pollEvents() || world_.application().quitRequested() || console_.quitRequested()) return false;
  if (reloader_.frame(world_, secondsNow(), reloadAsked_)) {
    scene_->forgetModels();  // a reload (F5) reads the model files again too
    if (options_.recorder) options_.recorder->line("reload");
  }
  reloadAsked_ = false;
  if (!options_.replayer) driveOrFocus();  // a replay drives with the recorded devices
  if (!options_.replayer) computerDriver_.frame(world_, options_.recorder);
  // The settings are looked up each frame, after input and reload and before the drawing, so a
  // change shows in the same frame.
  followWindowMode();
  followTextLook();
  scene_->setSafePalette(DisplaySettings::storedSafePalette(world_.prefs()));
  screenSizes_.follow(window_, world_);
  fitCameras();
  if (world_.scenes().loadPending()) {
    // The load runs at the end of the coming frame: show the indicator while it builds.
    drawFrame(true);
    SDL_GL_SwapWindow(window_);
  }
  const double now = secondsNow();
  // Measured from the same point of the last frame, so it takes in that frame's drawing and the
  // wait after it.
  const double wall = now - lastFrame_;
  lastFrame_ = now;
  if (options_.replayer) {
    // The recording's frames, as many as the replay's speed asks (none while paused).
    for (int i = replayControls_.framesToPlay(); i > 0 && options_.replayer->playFrame(); --i) {
    }
  } else {
    // A player's frame is cut to the pacer's longest: after a load or a stall of two seconds the
    // world does not take one step that long. A counted run does not look at the clock.
    const float seconds = static_cast<float>(fixed ? fixedFrame : std::min(wall, pacer_.longestFrame()));
    // The length is written after this frame's input and before the step, the order in which a
    // replay has to apply them.
    if (options_.recorder) options_.recorder->frame(seconds);
    world_.step(seconds);
  }
  debug_.update(world_, wall);
  drawFrame(false);
  // Taken after the drawing and before the swap, while the back buffer still holds the picture.
  if (screenshotAsked_) savePlayerScreenshot();
  screenshotAsked_ = false;
  if (last && !options_.screenshot.empty() && !saveScreenshot()) {
    // A screenshot that fails ends the run, and run() returns this code.
    exitCode_ = 1;
    return false;
  }
  SDL_GL_SwapWindow(window_);
  // A counted run is not paced, so the pacer need not hear of its frames.
  if (fixed) return true;
  // A hidden window counts as minimised, since neither shows a picture.
  const bool minimised = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  // This is what the next waitBefore() has to go on: the time, the picture, the player's input,
  // and whether the window is away or the game's time stands still.
  pacer_.frameDrawn({secondsNow(), picture_, sawInput_, minimised, world_.time().timeScale == 0.0f});
  return true;
}

}  // namespace app
