#include "app/window/GameWindow.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <vector>

#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "app/window/core/Screenshot.h"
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

constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float fontPixels = 48.0f;  // made large once, drawn at each text's own size
constexpr float panelPixels = 17.0f;
constexpr double fixedFrame = 1.0 / 60.0;

}  // namespace

GameWindow::GameWindow(engine::World& world, engine::Console& console, WindowOptions options)
    : world_(world), console_(console), options_(std::move(options)) {}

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
  // A run of a fixed number of frames goes as fast as it can; a player gets the display's rate.
  SDL_GL_SetSwapInterval(options_.frames >= 0 || !options_.screenshot.empty() ? 0 : 1);

  scene_ = std::make_unique<SceneRenderer>();
  if (!scene_->init(error)) return false;

  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  imgui_ = true;
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  ImGui::StyleColorsDark();
  ImFont* font = nullptr;
  if (std::filesystem::exists(fontFile)) {
    // Latin with the extended letters of Turkish (ı, ş, ğ, İ ...).
    static const ImWchar ranges[] = {0x0020, 0x00FF, 0x0100, 0x017F, 0};
    font = io.Fonts->AddFontFromFileTTF(fontFile, fontPixels, nullptr, ranges);
    // Panels (adverts, the debug overlay) read better at a size of their own.
    io.FontDefault = io.Fonts->AddFontFromFileTTF(fontFile, panelPixels, nullptr, ranges);
  } else {
    io.Fonts->AddFontDefault();
  }
  ImGui_ImplSDL2_InitForOpenGL(window_, context_);
  ImGui_ImplOpenGL3_Init("#version 330 core");
  controls_ = std::make_unique<ControlOverlay>(font);
  ads_ = AdOverlay(font);
  sound_ = std::make_unique<SoundPlayer>();
  input_ = std::make_unique<InputBridge>();
  pads_ = std::make_unique<Gamepads>();
  // Windowed, the debug log goes to standard error (the console's own output stays on standard output).
  world_.log().setSink([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  });
  return true;
}

bool GameWindow::pollEvents() {
  SDL_Event event;
  engine::Input& input = world_.of<engine::Input>();
  const glm::vec2 screen(size_);
  bool typing = ImGui::GetIO().WantTextInput;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) debug_.toggle();
    // Minimised, the game is in the background as on a phone: the app pauses and resumes.
    if (event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_MINIMIZED || event.window.event == SDL_WINDOWEVENT_RESTORED)) {
      bool away = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
      if (away != paused_) world_.sendAppPause(paused_ = away);
    }
    // A click or a touch takes over from the pad's focus.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) {
      if (auto* focus = world_.tryOf<engine::ControlFocus>()) focus->clear();
    }
    pads_->handle(event, input);
    keyboard_.handle(event, world_, driver_, typing);
    input_->handle(event, input, screen, overControl_);
  }
  input_->endOfEvents(input);
  return open;
}

void GameWindow::driveOrFocus() {
  engine::Input& input = world_.of<engine::Input>();
  input.setDeviceAxes(pads_->axes());
  const glm::vec2 screen(size_);
  std::vector<engine::FocusStep> steps = keyboard_.takeMenuSteps();
  for (engine::FocusStep step : pads_->takeMenuSteps()) steps.push_back(step);
  DriveCommands commands;
  auto* focus = world_.tryOf<engine::ControlFocus>();
  if (LevelDriver::drivesLevel(world_, screen)) {
    commands = driver_.keyCommands(engine::KeyBindings::stored(world_.prefs()));
    commands += pads_->driving(engine::WheelSetup::stored(world_.prefs()));
    if (focus) focus->clear();
  } else if (auto* ads = world_.tryOf<engine::AdSdk>(); ads && ads->screen()) {
    // A full-screen advert covers the controls: pressing closes it.
    if (std::find(steps.begin(), steps.end(), engine::FocusStep::press) != steps.end()) ads->closeScreen();
  } else if (focus) {
    for (engine::FocusStep step : steps) focus->take(world_, screen, step);
  }
  driver_.apply(world_, commands);
  input.setAxis("steer", commands.steer);
  input.setAxis("drive", commands.forward - commands.back);
  if (crashes_.crashed(world_)) pads_->rumble();
}

void GameWindow::fitCameras() {
  if (size_.y <= 0) return;
  float aspect = static_cast<float>(size_.x) / static_cast<float>(size_.y);
  for (engine::Camera* camera : world_.findAll<engine::Camera>())
    if (!camera->renderTarget) camera->aspect = aspect;
}

void GameWindow::drawFrame(bool loading) {
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  scene_->draw(world_, size_);
  if (debug_.shown()) scene_->drawLines(debug_.drawing().lines(), size_);

  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  const glm::vec2 screen(size_);
  if (!ads_.draw(world_, screen)) controls_->draw(world_, screen);
  debug_.draw(world_, console_);
  if (loading) controls_->drawLoading(screen, world_.time().realTime);
  overControl_ = ImGui::IsAnyItemHovered() || controls_->pointerTaken();
  ImGui::Render();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool GameWindow::saveScreenshot() {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size_.x) * size_.y * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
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
  using Clock = std::chrono::steady_clock;
  // A picture needs a drawn frame: without a count (or with 0) it is taken of the first.
  const long frames = !options_.screenshot.empty() && options_.frames < 1 ? 1 : options_.frames;
  const bool fixed = frames >= 0;
  SDL_GL_GetDrawableSize(window_, &size_.x, &size_.y);
  auto last = Clock::now();
  for (long frame = 0; !fixed || frame < frames; ++frame) {
    if (!pollEvents() || world_.application().quitRequested() || console_.quitRequested()) break;
    driveOrFocus();
    screenSizes_.follow(window_, world_);
    fitCameras();
    if (world_.scenes().loadPending()) {
      // The load runs at the end of the coming frame: show the indicator while it builds.
      drawFrame(true);
      SDL_GL_SwapWindow(window_);
    }
    auto now = Clock::now();
    double wall = std::chrono::duration<double>(now - last).count();
    last = now;
    world_.step(static_cast<float>(fixed ? fixedFrame : std::min(wall, 0.1)));
    sound_->update(world_);
    debug_.update(world_, wall);
    drawFrame(false);
    if (fixed && frame + 1 == frames && !options_.screenshot.empty() && !saveScreenshot()) return 1;
    SDL_GL_SwapWindow(window_);
  }
  world_.application().quit();
  return 0;
}

}  // namespace app
