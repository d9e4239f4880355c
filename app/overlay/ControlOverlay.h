#pragma once
// Draws the scene's on-screen controls with Dear ImGui at their screen rectangles (texts, buttons,
// toggles, drop-down lists, sliders, input fields, images, the steering wheel, 3D texts over their
// objects) and lets the mouse and the fingers work them through the same calls the console's press
// command makes (Button::click, Toggle::setChecked, Dropdown::setValue, ...). Later objects draw on
// top of earlier ones and take a pointer first. Each pointer works the control it went down on until
// it goes up, so two fingers work two controls at once (one steers, the other holds the gas); a text
// field and an open list are ImGui's own items, worked by ImGui's one pointer. While a scene load
// waits, a loading indicator covers the screen.
//
// Call between ImGui::NewFrame and ImGui::Render, after the world's frame.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "app/overlay/ScreenPointer.h"
#include "app/overlay/TextLook.h"
#include "platform/engine/Handle.h"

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

  // `pointers`: the mouse and the fingers with what they did since the last frame (PointerFeed).
  void draw(engine::World& world, const glm::vec2& screen, const std::vector<ScreenPointer>& pointers);
  // Draws the loading indicator over everything (a scene load is on its way).
  void drawLoading(const glm::vec2& screen, double seconds);
  // A notice of the window's own near the bottom of the screen: a text of the game (`caption`) and
  // what it is about (`detail`, a file's name, shown as it is), over everything.
  void drawNotice(const glm::vec2& screen, const std::string& caption, const std::string& detail);
  // True while the mouse is over a control or holds one (the mouse then is not a finger on the game's
  // screen as well).
  bool pointerTaken() const { return pointerTaken_; }
  // What the player does to the controls goes to `recorder` (nullptr: nowhere).
  void setRecorder(replay::Recorder* recorder) { recorder_ = recorder; }
  // False: the controls are drawn but the pointer works none of them (a replay).
  void setTakesInput(bool takes) { takesInput_ = takes; }
  // The language and size the texts are shown in (the window follows the settings).
  void setLook(const TextLook& look) { look_ = look; }
  // False: the controls are drawn without their texts (a picture of what lies behind the texts, for
  // the contrast check).
  void setTextsShown(bool shown) { textsShown_ = shown; }

 private:
  enum class Part { button, toggle, dropdown, slider, field, dial, drag };
  // A control held by a pointer from the frame it went down on it until it goes up.
  struct Hold {
    int pointer = ScreenPointer::mouse;
    engine::Handle<engine::SceneObject> object;
    Part part = Part::button;
    glm::vec2 from{0.0f};  // where it went down (a swipe's start)
    bool begun = false;    // a swipe's drag has begun
  };

  // The pointers work the controls, topmost first. A control's action may change the scene (switch
  // panels, destroy objects): after one has run the list is gathered again before the next pointer.
  void work(engine::World& world, const std::vector<ScreenPointer>& pointers, const glm::vec2& screen);
  // ImGui's own items: the text fields and the open lists; true when one acted.
  bool workImGuiItems(const std::vector<ScreenControls>& controls, const glm::vec2& screen);
  // One pointer: the control under it taken when it goes down, worked while it is held, let go when it
  // goes up (`controls` gathered again after each action). True when an action of a control ran.
  bool workPointer(engine::World& world, std::vector<ScreenControls>& controls, const ScreenPointer& pointer,
                   const glm::vec2& screen, bool imguiHasIt);
  bool take(const ScreenControls& c, Part part, const ScreenPointer& pointer, const glm::vec2& screen);
  bool hold(const ScreenControls& c, Hold& held, const ScreenPointer& pointer, const glm::vec2& screen);
  bool letGo(const ScreenControls& c, Hold& held, const ScreenPointer& pointer, const glm::vec2& screen);
  void workField(const ScreenControls& c, const glm::vec2& screen, bool& acted);
  // What the player did to a control goes into the run's recording, as the console would do it;
  // `taken` is what the control said, and only what it took is written. Returns `taken`.
  bool record(bool taken, const engine::SceneObject& object, const std::string& how,
              std::string_view command = "press") const;

  ImFont* font_;
  TextLook look_;
  bool pointerTaken_ = false;
  replay::Recorder* recorder_ = nullptr;
  bool takesInput_ = true;
  bool textsShown_ = true;
  std::string editing_;  // the input field's text as ImGui edits it
  std::vector<Hold> holds_;
  const void* openList_ = nullptr;  // the dropdown whose list a pointer opened this frame
};

}  // namespace app
