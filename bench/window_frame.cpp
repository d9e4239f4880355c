// A frame of the game's real window against the least a frame of the same size can cost: one
// full-screen textured pass (a triangle over the window, one mipmapped picture looked up per pixel,
// the buffers swapped) in a window of its own, at the same size, on the same display and driver.
//   texturedPass            that pass alone, frame after frame
//   windowFrame/S/L         one frame of the game's window (the world's step, its draw lists, the
//                           scene drawn, the overlay, the swap) in scene S (0 "Cargo Level",
//                           1 "serbest1") at graphics level L (0 "Very Low" to 5 "Ultra")
//   frameOverPass/S/L       the two in turn, a block of each per iteration (in turn which goes
//                           first), so load on the shared machine falls on both; the counter
//                           frameOverPass is the median of their ratios (goal: at most 2.5)
// The two windows stand side by side, the game's on the left with the pointer over it, so it keeps
// the focus (a level pauses when its window loses it) and each is drawn whole. Needs a display two
// windows wide: run under Xvfb, e.g.
//   xvfb-run -a -s "-screen 0 2560x720x24" build/release/bench/bench_window_frame
//       --benchmark_filter=frameOverPass
// Without one (or on a narrower one) every case is skipped with a message saying so.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>

#include "app/types/GameTypes.h"
#include "app/window/GameWindow.h"
#include "platform/console/Console.h"
#include "platform/engine/BuildList.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace {

constexpr int width = 1280;
constexpr int height = 720;
const char* const scenes[] = {"Cargo Level", "serbest1"};
// Frames drawn after a scene or a level change before any is timed: the shaders its draws need are
// compiled at their first use, the shadow map made, the camera settled behind the truck.
constexpr int settleFrames = 30;
constexpr int block = 5;  // frames of each in a turn of frameOverPass

bool haveDisplay() {
  const char* display = std::getenv("DISPLAY");
  return display && *display;
}
constexpr const char* noDisplay = "no display: run under xvfb-run -s \"-screen 0 2560x720x24\"";

// The floor: a full-screen triangle whose fragments each look up one mipmapped 256 x 256 picture
// (tiled 16 times across, as the ground's surfaces are) and write it out; then the swap.
class TexturedPass {
 public:
  // Right of where the game's window goes, with the game's OpenGL attributes (3.3 core,
  // double-buffered, a depth buffer).
  bool open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(error);
    SDL_Rect bounds{};
    if (SDL_GetDisplayBounds(0, &bounds) != 0) return fail(error);
    if (bounds.w < 2 * width || bounds.h < height) {
      error = "the display is " + std::to_string(bounds.w) + " x " + std::to_string(bounds.h) +
              ": two windows of 1280 x 720 side by side need 2560 x 720";
      return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow("textured pass", width, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window_) return fail(error);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return fail(error);
    SDL_GL_SetSwapInterval(0);
    const char* vertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
  vUv = (aCorner * 0.5 + 0.5) * 16.0;
  gl_Position = vec4(aCorner, 0.0, 1.0);
})";
    const char* fragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uPicture;
out vec4 fragColour;
void main() { fragColour = texture(uPicture, vUv); })";
    program_ = glCreateProgram();
    for (auto [type, source] :
         {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
      GLuint shader = glCreateShader(type);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program_, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(program_);
    GLint linked = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
      error = "the textured pass's program did not link";
      return false;
    }
    std::vector<unsigned char> pixels(256 * 256 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
      pixels[i] = static_cast<unsigned char>((i * 2654435761u) >> 24);
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLfloat corners[] = {-1.0f, -1.0f, 3.0f, -1.0f, -1.0f, 3.0f};
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(GLfloat), nullptr);
    return true;
  }
  void frame() {
    SDL_GL_MakeCurrent(window_, context_);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window_);
  }

 private:
  static bool fail(std::string& error) {
    error = SDL_GetError();
    return false;
  }
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint program_ = 0, texture_ = 0, vao_ = 0, vbo_ = 0;
};

// The game as `truckgame --scene S --frames N` runs it, kept open over the cases: the level changed
// as the settings' menu does, a scene loaded as the game loads one.
class Game {
 public:
  bool open(std::string& error) {
    registerGameTypes(registry_);
    installGameBackends(world_, registry_);
    if (!engine::loadBuildList(world_, registry_, std::filesystem::path(TRUCK_SCENES_DIR) / "build.json",
                               error))
      return false;
    app::WindowOptions options;
    options.width = width;
    options.height = height;
    options.frames = 1;  // a run of fixed frames: at its given size, nothing stored
    options.scenesFolder = TRUCK_SCENES_DIR;
    window_ = std::make_unique<app::GameWindow>(world_, console_, options);
    if (!window_->open(error)) return false;
    context_ = SDL_GL_GetCurrentContext();
    SDL_SetWindowPosition(window_->sdlWindow(), 0, 0);
    SDL_WarpMouseGlobal(width / 2, height / 2);
    return true;
  }
  bool show(const std::string& scene, int level) {
    SDL_GL_MakeCurrent(window_->sdlWindow(), context_);
    if (scene != scene_) {
      world_.loadSceneNow(scene);
      scene_ = scene;
    }
    world_.quality().setLevel(level, true);
    for (int i = 0; i < settleFrames; ++i)
      if (!window_->frame(true, false)) return false;
    return true;
  }
  bool frame() {
    SDL_GL_MakeCurrent(window_->sdlWindow(), context_);
    return window_->frame(true, false);
  }

 private:
  engine::ComponentRegistry registry_;
  engine::World world_;
  console::Console console_{world_, registry_, [](std::string_view) {}};
  std::unique_ptr<app::GameWindow> window_;
  SDL_GLContext context_ = nullptr;
  std::string scene_;
};

// Both windows, opened once for every case of the run.
struct Windows {
  TexturedPass pass;
  Game game;
  std::string error;
  bool ok = false;
  Windows() { ok = haveDisplay() && pass.open(error) && game.open(error); }
};

Windows* windows(benchmark::State& state) {
  if (!haveDisplay()) {
    state.SkipWithError(noDisplay);
    return nullptr;
  }
  static Windows both;
  if (!both.ok) {
    state.SkipWithError(("the windows did not open: " + both.error).c_str());
    return nullptr;
  }
  return &both;
}

void texturedPass(benchmark::State& state) {
  Windows* both = windows(state);
  if (!both) return;
  for (int i = 0; i < settleFrames; ++i) both->pass.frame();
  for (auto _ : state) both->pass.frame();
}
BENCHMARK(texturedPass)->Unit(benchmark::kMillisecond)->UseRealTime();

void windowFrame(benchmark::State& state) {
  Windows* both = windows(state);
  if (!both) return;
  if (!both->game.show(scenes[state.range(0)], static_cast<int>(state.range(1)))) {
    state.SkipWithError("the game's window closed");
    return;
  }
  for (auto _ : state)
    if (!both->game.frame()) state.SkipWithError("the game's window closed");
}

void frameOverPass(benchmark::State& state) {
  Windows* both = windows(state);
  if (!both) return;
  if (!both->game.show(scenes[state.range(0)], static_cast<int>(state.range(1)))) {
    state.SkipWithError("the game's window closed");
    return;
  }
  for (int i = 0; i < settleFrames; ++i) both->pass.frame();
  using Clock = std::chrono::steady_clock;
  auto timed = [](auto&& what) {
    const auto start = Clock::now();
    for (int i = 0; i < block; ++i) what();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  std::vector<double> ratios;
  double frameSeconds = 0.0, passSeconds = 0.0;
  bool passFirst = true;
  for (auto _ : state) {
    double pass = 0.0, frame = 0.0;
    if (passFirst) pass = timed([&] { both->pass.frame(); });
    frame = timed([&] { both->game.frame(); });
    if (!passFirst) pass = timed([&] { both->pass.frame(); });
    passFirst = !passFirst;
    ratios.push_back(frame / pass);
    frameSeconds += frame;
    passSeconds += pass;
  }
  std::nth_element(ratios.begin(), ratios.begin() + static_cast<long>(ratios.size() / 2), ratios.end());
  state.counters["frameOverPass"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
  const double frames = static_cast<double>(state.iterations()) * block;
  state.counters["frameMs"] = frames > 0 ? frameSeconds / frames * 1000.0 : 0.0;
  state.counters["passMs"] = frames > 0 ? passSeconds / frames * 1000.0 : 0.0;
}

void everyScene(benchmark::internal::Benchmark* b) {
  for (int scene = 0; scene < 2; ++scene)
    for (int level = 0; level < 6; ++level) b->Args({scene, level});
}
BENCHMARK(windowFrame)->Apply(everyScene)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(frameOverPass)->Apply(everyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
