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
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

struct ImFont;

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace replay {
class Recorder;
}

namespace ui {
struct ScreenRect;
}  // namespace ui

namespace app {

struct ScreenControls;

class ControlOverlay {
 public:
  // `font` draws every text (nullptr: ImGui's default font).
  explicit ControlOverlay(ImFont* font) : font_(font) {}

  void draw(engine::World& world, const glm::vec2& screen);
  // Draws the loading indicator over everything (a scene load is on its way).
  void drawLoading(const glm::vec2& screen, double seconds);
  // A notice of the window's own near the bottom of the screen: a text of the game (`caption`) and
  // what it is about (`detail`, a file's name, shown as it is), over everything.
  void drawNotice(const glm::vec2& screen, const std::string& caption, const std::string& detail);
  // True while the pointer went down on a control this frame or holds one (the pointer then is not a
  // finger on the game's screen as well).
  bool pointerTaken() const { return pointerTaken_; }
  // What the player does to the controls goes to `recorder` (nullptr: nowhere).
  void setRecorder(replay::Recorder* recorder) { recorder_ = recorder; }
  // False: the controls are drawn but the pointer works none of them (a replay).
  void setTakesInput(bool takes) { takesInput_ = takes; }

 private:
  // The pointer works the controls, topmost first. A control's action may change the scene (switch
  // panels, destroy objects): after one has run, the rest of this frame's list is not touched again.
  void work(const std::vector<ScreenControls>& controls, const glm::vec2& screen);
  // Each kind of control under the pointer; `acted` tells whether an action of the control ran.
  void workButton(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  void workToggle(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  void workDropdown(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  void workSlider(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  void workField(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  void workDial(const ScreenControls& c, const glm::vec2& screen);
  void workDrag(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  // An invisible item over the control's rectangle that takes the pointer.
  void hit(const void* id, const ui::ScreenRect& rect, const glm::vec2& screen);
  // What the player did to a control goes into the run's recording, as the console would do it;
  // `taken` is what the control said, and only what it took is written. Returns `taken`.
  bool record(bool taken, const engine::SceneObject& object, const std::string& how,
              std::string_view command = "press") const;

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
