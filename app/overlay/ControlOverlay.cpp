#include "app/overlay/ControlOverlay.h"

#include "app/overlay/PictureIcons.h"
#include "app/overlay/ScreenControls.h"
#include "app/overlay/WindowTexts.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayFormat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>  // GetActiveID: is the field being edited
#include <imgui_stdlib.h>

#include "app/overlay/FocusRing.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/SteerDial.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Utf8.h"

namespace app {

namespace {

constexpr float pi = 3.14159265358979f;

ImU32 colour(const glm::vec4& c, float alphaScale = 1.0f) {
  return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alphaScale));
}

// A control's rectangle in ImGui's screen space (origin top-left, y down).
struct Box {
  ImVec2 min;
  ImVec2 max;
  ImVec2 size() const { return {max.x - min.x, max.y - min.y}; }
  ImVec2 centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
};

Box boxOf(const ui::ScreenRect& rect, const glm::vec2& screen) {
  ui::PixelRect r = rect.pixelRect(screen);
  return {{r.x, screen.y - r.y - r.height}, {r.x + r.width, screen.y - r.y}};
}

// Pointer positions in the game's screen space (origin bottom-left, y up).
glm::vec2 gamePoint(const ImVec2& p, const glm::vec2& screen) {
  return {p.x, screen.y - p.y};
}

// Where the controls are drawn: ImGui's background list, with the texts' font at the screen's scale.
struct Canvas {
  ImDrawList& list;
  ImFont& font;
  glm::vec2 screen;
  float scale;
  const TextLook& look;
  bool texts = true;  // the game's texts are drawn

  Box box(const ui::ScreenRect& rect) const { return boxOf(rect, screen); }
  // A text of the game as the player reads it, centred in `box` and wrapped at its width; `pixels` is
  // its own size, which the player's text size scales.
  void gameText(const Box& box, const std::string& text, float pixels, ImU32 tint,
                const std::string& after = {}) const {
    if (!texts) return;
    const std::string shown = look.shown(text) + after;
    label(box, shown, look.pixelsFor(font, shown, pixels, {box.size().x, box.size().y}), tint);
  }
  // A text as it is, centred in `box`, wrapped at its width. A light text has a dark outline, so it
  // reads over a pale wall or sky as well as on a panel.
  void label(const Box& box, const std::string& text, float pixels, ImU32 tint) const {
    if (text.empty()) return;
    ImVec2 size = font.CalcTextSizeA(pixels, FLT_MAX, box.size().x, text.c_str());
    ImVec2 at{box.centre().x - size.x * 0.5f, box.centre().y - size.y * 0.5f};
    const ImVec4 c = ImGui::ColorConvertU32ToFloat4(tint);
    if (0.2126f * c.x + 0.7152f * c.y + 0.0722f * c.z > 0.45f && c.w > 0.5f) {
      const float d = std::max(1.0f, std::round(pixels / 16.0f));
      const ImU32 edge = IM_COL32(10, 12, 20, static_cast<int>(200.0f * c.w));
      for (const ImVec2& o : {ImVec2{-d, 0}, ImVec2{d, 0}, ImVec2{0, -d}, ImVec2{0, d}, ImVec2{-d, -d},
                              ImVec2{d, -d}, ImVec2{-d, d}, ImVec2{d, d}})
        list.AddText(&font, pixels, {at.x + o.x, at.y + o.y}, edge, text.c_str(), nullptr, box.size().x);
    }
    list.AddText(&font, pixels, at, tint, text.c_str(), nullptr, box.size().x);
  }
};

void drawImage(const Canvas& canvas, const ui::Image& image) {
  Box box = canvas.box(image.rect);
  // A picture the window draws takes the place of its rectangle; any other shows its tint.
  if (!PictureIcons::draw(canvas.list, canvas.font, image.picture, box.min, box.max, colour(image.color)))
    canvas.list.AddRectFilled(box.min, box.max, colour(image.color), 6.0f);
}

// A button over a picture (a paint swatch, a tile) keeps the picture as its face: only a pressed or
// unusable button tints it.
void drawButton(const Canvas& canvas, const ui::Button& button, bool overPicture) {
  Box box = canvas.box(button.rect);
  ImU32 fill = !button.usable()   ? IM_COL32(70, 70, 80, 150)
               : button.pressed() ? IM_COL32(90, 150, 230, overPicture ? 110 : 230)
               : overPicture      ? IM_COL32(0, 0, 0, 0)
                                  : IM_COL32(40, 70, 120, 210);
  canvas.list.AddRectFilled(box.min, box.max, fill, 8.0f);
  canvas.list.AddRect(box.min, box.max, IM_COL32(230, 230, 240, 200), 8.0f, 0, 2.0f);
}

void drawToggle(const Canvas& canvas, const ui::Toggle& toggle, const ui::Image* image) {
  Box box = canvas.box(toggle.rect);
  ImDrawList& list = canvas.list;
  if (image && PictureIcons::knows(image->picture)) {
    // A switch shown by its picture: framed in green while on, struck through while off.
    bool on = toggle.checked();
    list.AddRect(box.min, box.max, on ? IM_COL32(80, 200, 90, 255) : IM_COL32(150, 150, 160, 200), 6.0f, 0,
                 3.0f);
    if (!on) list.AddLine(box.min, box.max, IM_COL32(220, 60, 50, 255), std::max(box.size().x * 0.06f, 2.0f));
  } else {
    list.AddRectFilled(box.min, box.max, IM_COL32(30, 30, 40, 180), 6.0f);
    float inset = std::min(box.size().x, box.size().y) * 0.2f;
    if (toggle.checked())
      list.AddRectFilled({box.min.x + inset, box.min.y + inset}, {box.max.x - inset, box.max.y - inset},
                         IM_COL32(80, 200, 90, 240), 4.0f);
    list.AddRect(box.min, box.max, IM_COL32(230, 230, 240, 220), 6.0f, 0, 2.0f);
  }
}

void drawDropdown(const Canvas& canvas, const ui::Dropdown& dropdown) {
  Box box = canvas.box(dropdown.rect);
  canvas.list.AddRectFilled(box.min, box.max, IM_COL32(240, 240, 245, 230), 4.0f);
  canvas.gameText(box, dropdown.shownText(), std::min(24.0f * canvas.scale, box.size().y * 0.8f),
                  IM_COL32(20, 20, 20, 255), "  v");
}

void drawSlider(const Canvas& canvas, const ui::Slider& slider) {
  Box box = canvas.box(slider.rect);
  float mid = box.centre().y;
  canvas.list.AddRectFilled({box.min.x, mid - 4.0f}, {box.max.x, mid + 4.0f}, IM_COL32(200, 200, 210, 200),
                            4.0f);
  float x = box.min.x + slider.normalizedValue() * box.size().x;
  canvas.list.AddCircleFilled({x, mid}, std::max(box.size().y * 0.45f, 6.0f), IM_COL32(90, 150, 230, 255));
}

// The steering wheel: a rim, three spokes and a mark at its top, turned by the wheel's angle.
void drawDial(const Canvas& canvas, const kit::SteerDial& dial) {
  Box box = canvas.box(dial.rect);
  float radius = std::min(box.size().x, box.size().y) * 0.5f;
  ImVec2 centre = box.centre();
  canvas.list.AddCircle(centre, radius * 0.85f, IM_COL32(30, 30, 30, 230), 48, radius * 0.18f);
  float a = dial.angle() * pi / 180.0f;
  for (float spoke : {0.0f, 2.0f * pi / 3.0f, -2.0f * pi / 3.0f}) {
    ImVec2 tip{centre.x + std::sin(a + spoke) * radius * 0.8f,
               centre.y - std::cos(a + spoke) * radius * 0.8f};
    canvas.list.AddLine(centre, tip, IM_COL32(50, 50, 50, 230), radius * 0.12f);
  }
  ImVec2 mark{centre.x + std::sin(a) * radius * 0.85f, centre.y - std::cos(a) * radius * 0.85f};
  canvas.list.AddCircleFilled(mark, radius * 0.1f, IM_COL32(230, 60, 40, 255));
}

// Every part an object has, the picture at the bottom.
void drawControl(const Canvas& canvas, const ScreenControls& c) {
  if (c.image) drawImage(canvas, *c.image);
  if (c.button) drawButton(canvas, *c.button, c.image != nullptr);
  if (c.toggle) drawToggle(canvas, *c.toggle, c.image);
  if (c.dropdown) drawDropdown(canvas, *c.dropdown);
  if (c.slider) drawSlider(canvas, *c.slider);
  if (c.dial) drawDial(canvas, *c.dial);
  if (c.text) {
    canvas.gameText(canvas.box(c.text->rect), c.text->text,
                    static_cast<float>(c.text->fontSize) * canvas.scale, colour(c.text->color));
  }
}

// A drag's numbers as the console's drag command takes them: the movement, then the position.
std::string dragWords(const ui::PointerEvent& e) {
  return " " + replay::exactNumber(e.delta.x) + " " + replay::exactNumber(e.delta.y) + " " +
         replay::exactNumber(e.position.x) + " " + replay::exactNumber(e.position.y);
}

}  // namespace

void ControlOverlay::draw(engine::World& world, const glm::vec2& screen,
                          const std::vector<ScreenPointer>& pointers) {
  const std::vector<ScreenControls> controls = ScreenControls::gather(world);
  const Canvas canvas{*ImGui::GetBackgroundDrawList(),
                      font_ ? *font_ : *ImGui::GetFont(),
                      screen,
                      ui::ScreenRect::scaleFor(screen),
                      look_,
                      textsShown_};
  // Scene order: later objects on top. 3D texts are drawn in the world, by the scene's renderer.
  for (const ScreenControls& c : controls) drawControl(canvas, c);

  drawFocusRing(world, screen);

  pointerTaken_ = false;
  if (!takesInput_) return;  // a replay plays the recorded controls itself
  work(world, pointers, screen);
}

namespace {

// The parts a pointer can take, in the order one object's parts take it.
constexpr std::array<int, 7> partOrder{0, 1, 2, 3, 4, 5, 6};

const ui::ScreenRect* partRect(const ScreenControls& c, int part) {
  switch (part) {
    case 0:
      return c.button ? &c.button->rect : nullptr;
    case 1:
      return c.toggle ? &c.toggle->rect : nullptr;
    case 2:
      return c.dropdown ? &c.dropdown->rect : nullptr;
    case 3:
      return c.slider ? &c.slider->rect : nullptr;
    case 4:
      return c.field ? &c.field->rect : nullptr;
    case 5:
      return c.dial ? &c.dial->rect : nullptr;
    case 6:
      return c.drag ? &c.drag->rect : nullptr;
    default:
      return nullptr;
  }
}

bool inside(const ui::ScreenRect& rect, const glm::vec2& at, const glm::vec2& screen) {
  const Box box = boxOf(rect, screen);
  return at.x >= box.min.x && at.x < box.max.x && at.y >= box.min.y && at.y < box.max.y;
}

// The topmost control part under `at`: the control's index and the part, or -1.
std::pair<int, int> topmostUnder(const std::vector<ScreenControls>& controls, const glm::vec2& at,
                                 const glm::vec2& screen) {
  for (int i = static_cast<int>(controls.size()) - 1; i >= 0; --i)
    for (int part : partOrder)
      if (const ui::ScreenRect* rect = partRect(controls[static_cast<std::size_t>(i)], part);
          rect && inside(*rect, at, screen))
        return {i, part};
  return {-1, -1};
}

const ScreenControls* controlOf(const std::vector<ScreenControls>& controls,
                                const engine::SceneObject* object) {
  if (!object) return nullptr;
  for (const ScreenControls& c : controls)
    if (c.object == object) return &c;
  return nullptr;
}

// True when `at` lies on a window of ImGui's own over the controls (an open list, the debug overlay).
bool overImGuiWindow(const glm::vec2& at) {
  const ImGuiContext& g = *ImGui::GetCurrentContext();
  const ImGuiWindow* controls = ImGui::GetCurrentWindow();
  for (const ImGuiWindow* window : g.Windows) {
    if (window == controls || !window->WasActive || window->Hidden) continue;
    if (at.x >= window->Pos.x && at.y >= window->Pos.y && at.x < window->Pos.x + window->Size.x &&
        at.y < window->Pos.y + window->Size.y)
      return true;
  }
  return false;
}

}  // namespace

void ControlOverlay::work(engine::World& world, const std::vector<ScreenPointer>& pointers,
                          const glm::vec2& screen) {
  // The controls' own window: an invisible one over the screen, under every other window of ImGui's.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin("##controls", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::PopStyleVar();
  std::vector<ScreenControls> controls = ScreenControls::gather(world);
  if (workImGuiItems(controls, screen)) controls = ScreenControls::gather(world);
  for (const ScreenPointer& pointer : pointers)
    workPointer(world, controls, pointer, screen, overImGuiWindow(pointer.at));
  // A hold whose pointer is gone (the window lost it) ends without a release.
  std::erase_if(holds_, [&](const Hold& held) {
    return std::none_of(pointers.begin(), pointers.end(),
                        [&](const ScreenPointer& p) { return p.id == held.pointer; });
  });
  for (const ScreenPointer& pointer : pointers) {
    if (pointer.id != ScreenPointer::mouse) continue;
    const bool holds = std::any_of(holds_.begin(), holds_.end(),
                                   [](const Hold& held) { return held.pointer == ScreenPointer::mouse; });
    pointerTaken_ = pointerTaken_ || holds || topmostUnder(controls, pointer.at, screen).first >= 0;
  }
  ImGui::End();
}

bool ControlOverlay::workImGuiItems(const std::vector<ScreenControls>& controls, const glm::vec2& screen) {
  bool acted = false;
  for (auto it = controls.rbegin(); it != controls.rend() && !acted; ++it) {
    const ScreenControls& c = *it;
    if (c.field) workField(c, screen, acted);
    if (!c.dropdown || acted) continue;
    // The list of entries under the control, opened when a pointer went down on it.
    const Box box = boxOf(c.dropdown->rect, screen);
    ImGui::PushID(c.dropdown);
    if (openList_ == c.dropdown) ImGui::OpenPopup("##entries");
    ImGui::SetNextWindowPos({box.min.x, box.max.y});
    ImGui::SetNextWindowSizeConstraints({box.size().x, 0.0f}, {FLT_MAX, FLT_MAX});  // as wide as the control
    if (ImGui::BeginPopup("##entries")) {
      const auto& options = c.dropdown->options();
      for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        ImGui::PushID(i);
        const std::string shown = look_.shown(options[static_cast<std::size_t>(i)]);
        if (!acted && ImGui::Selectable(shown.c_str(), i == c.dropdown->value())) {
          c.dropdown->choose(i);
          acted = record(true, *c.object, "choose " + std::to_string(i));
        }
        ImGui::PopID();
      }
      ImGui::EndPopup();
    }
    ImGui::PopID();
  }
  openList_ = nullptr;
  return acted;
}

bool ControlOverlay::workPointer(engine::World& world, std::vector<ScreenControls>& controls,
                                 const ScreenPointer& pointer, const glm::vec2& screen, bool imguiHasIt) {
  auto heldBy = [this](int id) {
    return std::find_if(holds_.begin(), holds_.end(), [id](const Hold& h) { return h.pointer == id; });
  };
  bool acted = false;
  // After an action the controls are gathered again, and the held one looked up among them.
  auto afterAction = [&](bool ran) {
    if (!ran) return;
    acted = true;
    controls = ScreenControls::gather(world);
  };
  bool justTaken = false;
  if (pointer.pressed && heldBy(pointer.id) == holds_.end() && !imguiHasIt) {
    const std::pair<int, int> hit = topmostUnder(controls, pointer.pressedAt, screen);
    const int index = hit.first;
    const int part = hit.second;
    const ScreenControls* c = index >= 0 ? &controls[static_cast<std::size_t>(index)] : nullptr;
    // A control another finger holds stays that finger's.
    const bool free = c && std::none_of(holds_.begin(), holds_.end(), [&](const Hold& h) {
                        return h.object.get() == c->object && h.part == static_cast<Part>(part);
                      });
    if (free) {
      holds_.push_back({pointer.id, engine::Handle<engine::SceneObject>(*c->object), static_cast<Part>(part),
                        pointer.pressedAt, false});
      afterAction(take(*c, static_cast<Part>(part), pointer, screen));
      justTaken = true;
    }
  }
  auto held = heldBy(pointer.id);
  if (held == holds_.end()) return acted;
  const ScreenControls* c = controlOf(controls, held->object.get());
  if (c && (pointer.down || pointer.released || justTaken)) {
    afterAction(hold(*c, *held, pointer, screen));
    c = controlOf(controls, held->object.get());
  }
  if (c && pointer.released) afterAction(letGo(*c, *held, pointer, screen));
  // Its control gone from the screen, or the pointer up: the hold ends.
  if (!c || pointer.released) holds_.erase(held);
  return acted;
}

bool ControlOverlay::take(const ScreenControls& c, Part part, const ScreenPointer& pointer,
                          const glm::vec2& screen) {
  const glm::vec2 at = gamePoint({pointer.pressedAt.x, pointer.pressedAt.y}, screen);
  switch (part) {
    case Part::button:
      return record(c.button->press(), *c.object, "down");
    case Part::toggle: {
      const bool on = !c.toggle->checked();
      c.toggle->setChecked(on);
      return record(true, *c.object, on ? "toggle true" : "toggle false");
    }
    case Part::dropdown:
      openList_ = c.dropdown;
      return false;
    case Part::dial: {
      // The steering wheel follows the pointer from its centre; its actions change no scene.
      const glm::vec2 fromCentre = at - gamePoint(boxOf(c.dial->rect, screen).centre(), screen);
      record(c.dial->press(fromCentre), *c.object,
             "press " + replay::exactNumber(fromCentre.x) + " " + replay::exactNumber(fromCentre.y), "wheel");
      return false;
    }
    case Part::slider:
    case Part::field:  // ImGui's text field takes it itself
    case Part::drag:
      return false;
  }
  return false;
}

bool ControlOverlay::hold(const ScreenControls& c, Hold& held, const ScreenPointer& pointer,
                          const glm::vec2& screen) {
  const glm::vec2 at = gamePoint({pointer.at.x, pointer.at.y}, screen);
  const bool moved = pointer.moved.x != 0.0f || pointer.moved.y != 0.0f;
  if (held.part == Part::slider) {
    const Box box = boxOf(c.slider->rect, screen);
    if (box.size().x <= 0.0f) return false;
    const float t = std::clamp((pointer.at.x - box.min.x) / box.size().x, 0.0f, 1.0f);
    const float before = c.slider->value();
    const float value = c.slider->minValue() + t * (c.slider->maxValue() - c.slider->minValue());
    c.slider->setValue(value);
    return c.slider->value() != before && record(true, *c.object, "slide " + replay::exactNumber(value));
  }
  if (held.part == Part::dial && moved) {
    const glm::vec2 fromCentre = at - gamePoint(boxOf(c.dial->rect, screen).centre(), screen);
    record(c.dial->drag(fromCentre), *c.object,
           "drag " + replay::exactNumber(fromCentre.x) + " " + replay::exactNumber(fromCentre.y), "wheel");
    return false;
  }
  if (held.part != Part::drag) return false;
  ui::PointerEvent event;
  event.position = at;
  event.delta = {pointer.moved.x, -pointer.moved.y};
  event.pointerId = pointer.id;
  if (held.begun) return moved && record(c.drag->drag(event), *c.object, "drag move" + dragWords(event));
  // A drag starts once the pointer has gone a little way, with the movement so far: a swipe's
  // direction, never the press frame's standing still.
  const glm::vec2 sofar = pointer.at - held.from;
  if (glm::length(sofar) < std::max(6.0f, 0.012f * screen.y)) return false;
  held.begun = true;
  ui::PointerEvent first = event;
  first.delta = {sofar.x, -sofar.y};
  return record(c.drag->beginDrag(first), *c.object, "drag begin" + dragWords(first));
}

bool ControlOverlay::letGo(const ScreenControls& c, Hold& held, const ScreenPointer& pointer,
                           const glm::vec2& screen) {
  switch (held.part) {
    case Part::button: {
      bool acted = record(c.button->release(), *c.object, "up");
      if (inside(c.button->rect, pointer.at, screen))
        acted = record(c.button->click(), *c.object, "click") || acted;
      return acted;
    }
    case Part::dial:
      record(c.dial->release(), *c.object, "release", "wheel");
      return false;
    case Part::drag: {
      if (!held.begun) return false;
      ui::PointerEvent event;
      event.position = gamePoint({pointer.at.x, pointer.at.y}, screen);
      event.delta = {pointer.moved.x, -pointer.moved.y};
      event.pointerId = pointer.id;
      return record(c.drag->endDrag(event), *c.object, "drag end" + dragWords(event));
    }
    default:
      return false;
  }
}

bool ControlOverlay::record(bool taken, const engine::SceneObject& object, const std::string& how,
                            std::string_view command) const {
  if (taken && recorder_)
    recorder_->line(std::string(command) + " " + replay::consoleQuoted(console::format::pathOf(object)) +
                    " " + how);
  return taken;
}

void ControlOverlay::workField(const ScreenControls& c, const glm::vec2& screen, bool& acted) {
  Box box = boxOf(c.field->rect, screen);
  ImGui::PushID(c.field);
  ImGui::SetCursorScreenPos(box.min);
  ImGui::SetNextItemWidth(box.size().x);
  // The field fills its rectangle: text at 60 % of its height, padding for the rest.
  ImFont* fieldFont = font_ ? font_ : ImGui::GetFont();
  float textPixels = std::max(box.size().y * 0.6f, 8.0f);
  ImGui::PushFont(fieldFont);
  ImGui::SetWindowFontScale(textPixels / fieldFont->FontSize);
  ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                      {textPixels * 0.3f, std::max((box.size().y - textPixels) * 0.5f, 0.0f)});
  bool wasActive = ImGui::GetActiveID() == ImGui::GetID("##text");
  if (!wasActive) editing_ = c.field->text();
  std::string shown = wasActive ? editing_ : c.field->text();
  if (ImGui::InputText("##text", &shown)) {
    // As typed by the player: backspaces for what went, then what came, so the field's own limit
    // and events apply.
    std::size_t same = 0;
    const std::string& before = c.field->text();
    while (same < before.size() && same < shown.size() && before[same] == shown[same]) ++same;
    while (same > 0 && (static_cast<unsigned char>(before[same]) & 0xC0) == 0x80) --same;
    std::size_t removed = ui::utf8::characterCount(std::string_view(before).substr(same));
    const std::string typed = std::string(removed, '\b') + shown.substr(same);
    acted = record(c.field->type(typed), *c.object, "type " + replay::consoleQuoted(typed));
    editing_ = c.field->text();
    acted = true;
  }
  ImGui::PopStyleVar();
  ImGui::SetWindowFontScale(1.0f);
  ImGui::PopFont();
  if (ImGui::IsItemActive()) pointerTaken_ = true;
  if (ImGui::IsItemDeactivated()) acted = record(c.field->submit(), *c.object, "submit") || acted;
  ImGui::PopID();
}

void ControlOverlay::drawLoading(const glm::vec2& screen, double seconds) {
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  canvas.AddRectFilled({0, 0}, {screen.x, screen.y}, IM_COL32(10, 12, 20, 200));
  ImVec2 centre{screen.x * 0.5f, screen.y * 0.5f};
  float radius = screen.y * 0.05f;
  float start = static_cast<float>(std::fmod(seconds * 4.0, 2.0 * pi));
  canvas.PathArcTo(centre, radius, start, start + pi * 1.5f, 32);
  canvas.PathStroke(IM_COL32(230, 230, 240, 255), 0, radius * 0.2f);
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  const std::string shown = look_.shown(WindowTexts::loading);
  const char* text = shown.c_str();
  float pixels = ui::ScreenRect::scaleFor(screen) * 36.0f * look_.scale;
  ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text);
  canvas.AddText(font, pixels, {centre.x - size.x * 0.5f, centre.y + radius * 1.6f}, IM_COL32_WHITE, text);
}

void ControlOverlay::drawNotice(const glm::vec2& screen, const std::string& caption,
                                const std::string& detail) {
  ImDrawList& canvas = *ImGui::GetForegroundDrawList();
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  const std::string text = look_.shown(caption) + ": " + detail;
  const float pixels = ui::ScreenRect::scaleFor(screen) * 28.0f * look_.scale;
  const ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, screen.x * 0.9f, text.c_str());
  const ImVec2 at{(screen.x - size.x) * 0.5f, screen.y * 0.82f - size.y * 0.5f};
  const float pad = pixels * 0.5f;
  canvas.AddRectFilled({at.x - pad, at.y - pad}, {at.x + size.x + pad, at.y + size.y + pad},
                       IM_COL32(10, 12, 20, 220), pad);
  canvas.AddText(font, pixels, at, IM_COL32_WHITE, text.c_str(), nullptr, screen.x * 0.9f);
}

}  // namespace app
