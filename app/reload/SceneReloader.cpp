/*
 * Starts the running scene again from its file, and keeps what went wrong for the screen. Once a
 * frame the watcher is asked about that file; a change or the player's request leads to a load,
 * whose error lines are taken from the world's log and drawn as a banner until a load succeeds.
 */
#include "app/reload/SceneReloader.h"

#include <algorithm>

#include <imgui.h>

#include "platform/engine/SceneFile.h"
#include "platform/engine/World.h"

namespace app {

namespace {

// The running scene's file, relative to the scenes folder; empty for a scene made by code.
std::string runningFile(engine::World& world) {
  const int index = world.scenes().activeSceneIndex();
  if (index < 0) return {};
  const auto& source = world.scenes().buildList()[static_cast<std::size_t>(index)].source;
  const auto* file = dynamic_cast<const engine::SceneFile*>(source.get());
  return file ? file->file() : std::string();
}

}  // namespace

bool SceneReloader::frame(engine::World& world, double now, bool byHand) {
  const std::string file = runningFile(world);
  // The watcher is asked even when the reload is by hand, so a change that is due in the same
  // frame is used up and does not cause a second load.
  const bool changed = !file.empty() && watcher_.changed(now, file);
  if (!byHand && !changed) return false;
  reload(world);
  return true;
}

bool SceneReloader::reload(engine::World& world) {
  const int index = world.scenes().activeSceneIndex();
  if (index < 0) return false;
  // Marks the log's end, so that only lines from this load are searched below.
  const std::size_t mark = world.log().count();
  if (world.loadSceneNow(index)) {
    errors_.clear();
    return true;
  }
  errors_.clear();
  for (const std::string& line : world.log().since(mark))
    if (line.rfind("error:", 0) == 0) errors_.push_back(line);
  // A failed load always leaves a line, since draw shows nothing for an empty list.
  if (errors_.empty()) errors_.push_back("error: the scene's file did not load");
  return false;
}

void SceneReloader::draw(ImFont* font, const glm::vec2& screen) const {
  if (errors_.empty()) return;
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  ImFont* f = font ? font : ImGui::GetFont();
  const float pixels = std::max(14.0f, screen.y * 0.022f);
  const float margin = pixels * 0.6f;
  float height = margin;
  // The height is summed first because the background must be drawn before the text. Both passes
  // need the same wrap width.
  for (const std::string& line : errors_)
    height += f->CalcTextSizeA(pixels, FLT_MAX, screen.x - 2.0f * margin, line.c_str()).y + margin * 0.3f;
  canvas.AddRectFilled({0, 0}, {screen.x, height + margin}, IM_COL32(120, 20, 20, 230));
  float y = margin;
  for (const std::string& line : errors_) {
    canvas.AddText(f, pixels, {margin, y}, IM_COL32_WHITE, line.c_str(), nullptr, screen.x - 2.0f * margin);
    y += f->CalcTextSizeA(pixels, FLT_MAX, screen.x - 2.0f * margin, line.c_str()).y + margin * 0.3f;
  }
}

}  // namespace app
