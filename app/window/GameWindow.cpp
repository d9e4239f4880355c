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
#include "app/overlay/GameFonts.h"
#include "app/replay/Recorder.h"
#include "app/replay/Replayer.h"
#include "app/screenshot/Screenshot.h"
#include "app/sound/GameSound.h"
#include "app/video/VideoClock.h"
#include "app/video/VideoEncoder.h"
#include "menu/FrameRateSetting.h"
#include "platform/ads/AdSdk.h"
#include "platform/console/Console.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/kit/KeyBindings.h"
#include "platform/kit/WheelSetup.h"
#include "platform/render/Camera.h"
#include "platform/ui/ControlFocus.h"

namespace app {

namespace {

constexpr double fixedFrame = 1.0 / 60.0;

// What the user interface drew: its vertices, indices and the commands that drew them.
void addInterface(FrameSignature& signature, const ImDrawData& data) {
  for (int i = 0; i < data.CmdListsCount; ++i) {
    const ImDrawList& list = *data.CmdLists[i];
    signature.add(list.VtxBuffer.Data, static_cast<std::size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
    signature.add(list.IdxBuffer.Data, static_cast<std::size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& command : list.CmdBuffer) {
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
    if (!value || !*value) continue;
    drivers += (drivers.empty() ? "" : ",") + std::string(driver);
    named += (named.empty() ? "" : ", ") + std::string(variable) + "=" + value;
  }
  // SDL_VIDEODRIVER in the environment still wins over this hint.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0) return true;
  error = "no display answers at " + (named.empty() ? std::string("the SDL_VIDEODRIVER given") : named);
  return false;
}

// The 3D texts' font: the texts' own, from the atlas the interface draws with (its texture exists
// and its sizes are known once the interface's renderer has drawn a first frame). A character the font lacks
// shows as its stand-in glyph.
TextFont worldTextFont(ImFont& font) {
  TextFont text;
  text.texture = [] {
    return static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(ImGui::GetIO().Fonts->TexID));
  };
  text.linePixels = [&font] { return font.FontSize; };
  text.glyphs = [&font](char32_t c, GlyphShape& shape) {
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

GameWindow::GameWindow(engine::World& world, console::Console& console, WindowOptions options)
    : world_(world), console_(console), options_(std::move(options)), reloader_(options_.scenesFolder) {}

GameWindow::~GameWindow() {
  scene_.reset();
  if (imgui_) {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
  }
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  sound_.reset();
  pads_.reset();
  input_.reset();
  SDL_Quit();
}

bool GameWindow::open(std::string& error) {
  if (!startVideo(error)) return false;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow("Truck", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                             options_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  ScreenSizes::offer(window_, world_);
  UrlOpener::connect(world_, true);
  // A run of a fixed number of frames goes as fast as it can; a player's frames are paced (pace()).
  SDL_GL_SetSwapInterval(0);

  scene_ = std::make_unique<SceneRenderer>(options_.scenesFolder / "models", world_.log());
  if (!scene_->init(error)) return false;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  imgui_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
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
    replay::FrameHooks hooks;
    if (replayer->windowDriving())
      hooks = replay::windowDrivingHooks(driver_, world_, [this] { return glm::vec2(size_); });
    replayer->begin(world_, console_, std::move(hooks), options_.strict);
  }
  ads_ = AdOverlay(font);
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
  bool typing = ImGui::GetIO().WantTextInput;
  glm::ivec2 points{0};
  SDL_GetWindowSize(window_, &points.x, &points.y);
  const glm::vec2 windowPoints(points);
  bool open = true;
  while (SDL_PollEvent(&event)) {
    // A tilting device reports all the time; only the player's own doings keep the frame rate up.
    if (event.type != SDL_SENSORUPDATE) sawInput_ = true;
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_QUIT) open = false;
    if (options_.replayer) {  // a replay takes no input of the player's but its own keys
      replayControls_.handle(event);
      continue;
    }
    pointer_.handle(event, screen, windowPoints);
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) debug_.toggle();
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F5 && !event.key.repeat)
      reloadAsked_ = true;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F8 && !event.key.repeat)
      computerDriver_.toggle(world_, options_.recorder);
    // Minimised, the game is in the background as on a phone: the app pauses and resumes.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED)) {
      bool away = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
      if (away != paused_) {
        paused_ = away;
        if (options_.recorder) options_.recorder->line(away ? "app pause" : "app resume");
        world_.application().setPaused(away);
      }
    }
    // A click or a touch takes over from the pad's focus.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      if (auto* focus = world_.tryOf<ui::ControlFocus>()) focus->clear();
    }
    pads_->handle(event, input);
    keyboard_.handle(event, world_, driver_, typing);
    input_->handle(event, input, screen, overControl_);
  }
  input_->endOfEvents(input);
  return open;
}

void GameWindow::driveOrFocus() {
  world_.of<input::Input>().setDeviceAxes(pads_->axes());
  std::vector<ui::FocusStep> steps = keyboard_.takeMenuSteps();
  for (ui::FocusStep step : pads_->takeMenuSteps()) steps.push_back(step);
  const kit::DriveCommands pad = pads_->driving(kit::WheelSetup::stored(world_.prefs()));
  std::function<void(const std::string&)> record;
  if (replay::Recorder* recorder = options_.recorder) {
    recorder->pad(pad);
    record = [recorder](const std::string& line) { recorder->line(line); };
  }
  driver_.frame(world_, glm::vec2(size_), pad, steps, record);
  if (crashes_.crashed(world_)) pads_->rumble();
}

void GameWindow::fitCameras() {
  if (size_.y <= 0) return;
  float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  for (render::Camera* camera : world_.findAll<render::Camera>())
    if (!camera->renderTarget) camera->aspect = aspect;
}

void GameWindow::drawFrame(bool loading) {
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  scene_->draw(world_, size_);
  if (debug_.shown()) scene_->drawLines(debug_.drawing().lines(), size_);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  pointer_.apply(ImGui::GetIO());
  ImGui::NewFrame();
  const glm::vec2 screen(size_);
  if (!ads_.draw(world_, screen)) controls_->draw(world_, screen);
  debug_.draw(world_, console_);
  reloader_.draw(textFont_, screen);
  if (options_.replayer && options_.video.empty())
    replayControls_.draw(*options_.replayer, textFont_, screen);
  storeNotice_.follow(world_.prefs().lastFault(), secondsNow());
  storeNotice_.draw(textFont_, screen);
  if (loading) controls_->drawLoading(screen, world_.time().realTime);
  overControl_ = ImGui::IsAnyItemHovered() || controls_->pointerTaken();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());

  FrameSignature picture = scene_->signature();
  addInterface(picture, *ImGui::GetDrawData());
  picture_ = picture.value();
}

void GameWindow::followFrameRateSetting() {
  const int cap = FrameRateSetting::storedCap(world_.prefs());
  if (cap == frameRateCap_) return;
  frameRateCap_ = cap;
  const bool vsync = cap != 0 && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync) SDL_GL_SetSwapInterval(0);
  SDL_DisplayMode mode{};
  const int refresh = SDL_GetWindowDisplayMode(window_, &mode) == 0 ? mode.refresh_rate : 0;
  pacer_.setActiveRate(FramePacer::limiterRate(cap, refresh, vsync));
}

void GameWindow::pace() {
  followFrameRateSetting();
  const double wait = pacer_.waitBefore(secondsNow());
  if (wait <= 0.0) return;
  if (!pacer_.idle()) {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    return;
  }
  // Idle, any event of the player's starts the next frame at once.
  const double until = secondsNow() + wait;
  for (double left = wait; left > 0.0; left = until - secondsNow()) {
    SDL_FlushEvent(SDL_SENSORUPDATE);
    if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left * 1000.0)));
  }
}

double GameWindow::secondsNow() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
}

std::vector<std::uint8_t> GameWindow::readPixels() const {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

int GameWindow::renderVideo() {
  replay::Replayer& replayer = *options_.replayer;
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
    if (!pollEvents()) break;
    replayer.playFrame();
    screenSizes_.follow(window_, world_);
    fitCameras();
    drawFrame(false);
    const int due = clock.framesDue(world_.time().realTime);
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
  return replayer.result().differs < 0 ? 0 : 1;
}

bool GameWindow::saveScreenshot() {
  const std::vector<std::uint8_t> pixels = readPixels();
  std::string error;
  if (!Screenshot::fromBottomUp(size_.x, size_.y, pixels).savePng(options_.screenshot, error)) {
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
  const bool fixed = frames >= 0;
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  double last = secondsNow();
  for (long frame = 0; !fixed || frame < frames; ++frame) {
    if (!fixed) pace();
    sawInput_ = false;
    if (!pollEvents() || world_.application().quitRequested() || console_.quitRequested()) break;
    if (reloader_.frame(world_, secondsNow(), reloadAsked_)) {
      scene_->forgetModels();  // a reload (F5) reads the model files again too
      if (options_.recorder) options_.recorder->line("reload");
    }
    reloadAsked_ = false;
    if (!options_.replayer) driveOrFocus();  // a replay drives with the recorded devices
    if (!options_.replayer) computerDriver_.frame(world_, options_.recorder);
    screenSizes_.follow(window_, world_);
    fitCameras();
    if (world_.scenes().loadPending()) {
      // The load runs at the end of the coming frame: show the indicator while it builds.
      drawFrame(true);
      SDL_GL_SwapWindow(window_);
    }
    const double now = secondsNow();
    const double wall = now - last;
    last = now;
    if (options_.replayer) {
      // The recording's frames, as many as the replay's speed asks (none while paused).
      for (int i = replayControls_.framesToPlay(); i > 0 && options_.replayer->playFrame(); --i) {
      }
    } else {
      const float seconds = static_cast<float>(fixed ? fixedFrame : std::min(wall, pacer_.longestFrame()));
      if (options_.recorder) options_.recorder->frame(seconds);
      world_.step(seconds);
    }
    debug_.update(world_, wall);
    drawFrame(false);
    if (fixed && frame + 1 == frames && !options_.screenshot.empty() && !saveScreenshot()) return 1;
    SDL_GL_SwapWindow(window_);
    if (fixed) continue;
    const bool minimised = (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    pacer_.frameDrawn({secondsNow(), picture_, sawInput_, minimised, world_.time().timeScale == 0.0f});
  }
  world_.application().quit();
  return 0;
}

}  // namespace app
