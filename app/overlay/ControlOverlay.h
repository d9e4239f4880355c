#pragma once
// Draws the scene's on-screen controls with Dear ImGui at their screen rectangles (texts, buttons,
// toggles, drop-down lists, sliders, input fields, images, the steering wheel, 3D texts over their
// objects) and lets the mouse or a finger work them through the same calls the console's press
// command makes (Button::click, Toggle::setChecked, Dropdown::setValue, ...). Later objects draw on
// top of earlier ones and take the pointer first. While a scene load waits, a loading indicator
// covers the screen.
//
// Call between ImGui::NewFrame and ImGui::Render, after the world's frame.

#include <string>

#include <glm/glm.hpp>

struct ImFont;

namespace engine {
class World;
}  // namespace engine

namespace replay {
class Recorder;
}

namespace app {

class ControlOverlay {
 public:
  // `font` draws every text (nullptr: ImGui's default font).
  explicit ControlOverlay(ImFont* font) : font_(font) {}

  void draw(engine::World& world, const glm::vec2& screen);
  // Draws the loading indicator over everything (a scene load is on its way).
  void drawLoading(const glm::vec2& screen, double seconds);
  // True while the pointer went down on a control this frame or holds one (the pointer then is not a
  // finger on the game's screen as well).
  bool pointerTaken() const { return pointerTaken_; }
  // What the player does to the controls goes to `recorder` (nullptr: nowhere).
  void setRecorder(replay::Recorder* recorder) { recorder_ = recorder; }
  // False: the controls are drawn but the pointer works none of them (a replay).
  void setTakesInput(bool takes) { takesInput_ = takes; }

 private:
  ImFont* font_;
  bool pointerTaken_ = false;
  replay::Recorder* recorder_ = nullptr;
  bool takesInput_ = true;
  std::string editing_;  // the input field's text as ImGui edits it
  // The drag area the pointer went down on, where, and whether its drag has begun.
  struct Swipe {
    const void* area = nullptr;
    glm::vec2 from{0.0f};
    bool begun = false;
  } swipe_;
};

}  // namespace app
