#include "app/overlay/ControlOverlay.h"

#include "app/overlay/PictureIcons.h"
#include "app/overlay/ScreenControls.h"
#include "app/replay/Recorder.h"
#include "app/replay/ReplayFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>  // GetActiveID: is the field being edited
#include <imgui_stdlib.h>

#include "app/overlay/FocusRing.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/kit/SteerDial.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Text3D.h"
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

}  // namespace

void ControlOverlay::draw(engine::World& world, const glm::vec2& screen) {
  std::vector<ScreenControls> controls = ScreenControls::gather(world);
  ImDrawList& canvas = *ImGui::GetBackgroundDrawList();
  ImFont* font = font_ ? font_ : ImGui::GetFont();
  const float scale = ui::ScreenRect::scaleFor(screen);
  auto label = [&](const Box& box, const std::string& text, float pixels, ImU32 tint) {
    if (text.empty()) return;
    ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, box.size().x, text.c_str());
    ImVec2 at{box.centre().x - size.x * 0.5f, box.centre().y - size.y * 0.5f};
    canvas.AddText(font, pixels, at, tint, text.c_str(), nullptr, box.size().x);
  };

  // 3D texts sit over their objects as the screen camera sees them.
  glm::mat4 viewProjection{1.0f};
  glm::vec3 viewerPosition{0.0f};
  bool haveView = false;
  if (auto* system = world.tryOf<render::RenderSystem>()) {
    for (const render::DrawList& list : system->frameDraws()) {
      if (!list.target) {
        viewProjection = list.projection * list.worldToCamera;
        viewerPosition = glm::vec3(glm::inverse(list.worldToCamera)[3]);
        haveView = true;
      }
    }
  }

  // Pictures first: scene order, later objects on top.
  for (const ScreenControls& c : controls) {
    if (c.image) {
      Box box = boxOf(c.image->rect, screen);
      // A picture the window draws takes the place of its rectangle; any other shows its tint.
      if (!PictureIcons::draw(canvas, *font, c.image->picture, box.min, box.max, colour(c.image->color)))
        canvas.AddRectFilled(box.min, box.max, colour(c.image->color), 6.0f);
    }
    if (c.button) {
      Box box = boxOf(c.button->rect, screen);
      // A button over a picture (a paint swatch, a tile) keeps the picture as its face: only a
      // pressed or unusable button tints it.
      ImU32 fill = !c.button->usable()   ? IM_COL32(70, 70, 80, 150)
                   : c.button->pressed() ? IM_COL32(90, 150, 230, c.image ? 110 : 230)
                   : c.image             ? IM_COL32(0, 0, 0, 0)
                                         : IM_COL32(40, 70, 120, 210);
      canvas.AddRectFilled(box.min, box.max, fill, 8.0f);
      canvas.AddRect(box.min, box.max, IM_COL32(230, 230, 240, 200), 8.0f, 0, 2.0f);
    }
    if (c.toggle) {
      Box box = boxOf(c.toggle->rect, screen);
      if (c.image && PictureIcons::knows(c.image->picture)) {
        // A switch shown by its picture: framed in green while on, struck through while off.
        bool on = c.toggle->checked();
        canvas.AddRect(box.min, box.max, on ? IM_COL32(80, 200, 90, 255) : IM_COL32(150, 150, 160, 200), 6.0f,
                       0, 3.0f);
        if (!on)
          canvas.AddLine(box.min, box.max, IM_COL32(220, 60, 50, 255), std::max(box.size().x * 0.06f, 2.0f));
      } else {
        canvas.AddRectFilled(box.min, box.max, IM_COL32(30, 30, 40, 180), 6.0f);
        float inset = std::min(box.size().x, box.size().y) * 0.2f;
        if (c.toggle->checked())
          canvas.AddRectFilled({box.min.x + inset, box.min.y + inset}, {box.max.x - inset, box.max.y - inset},
                               IM_COL32(80, 200, 90, 240), 4.0f);
        canvas.AddRect(box.min, box.max, IM_COL32(230, 230, 240, 220), 6.0f, 0, 2.0f);
      }
    }
    if (c.dropdown) {
      Box box = boxOf(c.dropdown->rect, screen);
      canvas.AddRectFilled(box.min, box.max, IM_COL32(240, 240, 245, 230), 4.0f);
      label(box, c.dropdown->shownText() + "  v", std::min(24.0f * scale, box.size().y * 0.8f),
            IM_COL32(20, 20, 20, 255));
    }
    if (c.slider) {
      Box box = boxOf(c.slider->rect, screen);
      float mid = box.centre().y;
      canvas.AddRectFilled({box.min.x, mid - 4.0f}, {box.max.x, mid + 4.0f}, IM_COL32(200, 200, 210, 200),
                           4.0f);
      float x = box.min.x + c.slider->normalizedValue() * box.size().x;
      canvas.AddCircleFilled({x, mid}, std::max(box.size().y * 0.45f, 6.0f), IM_COL32(90, 150, 230, 255));
    }
    if (c.dial) {
      Box box = boxOf(c.dial->rect, screen);
      float radius = std::min(box.size().x, box.size().y) * 0.5f;
      ImVec2 centre = box.centre();
      canvas.AddCircle(centre, radius * 0.85f, IM_COL32(30, 30, 30, 230), 48, radius * 0.18f);
      float a = c.dial->angle() * pi / 180.0f;
      for (float spoke : {0.0f, 2.0f * pi / 3.0f, -2.0f * pi / 3.0f}) {
        ImVec2 tip{centre.x + std::sin(a + spoke) * radius * 0.8f,
                   centre.y - std::cos(a + spoke) * radius * 0.8f};
        canvas.AddLine(centre, tip, IM_COL32(50, 50, 50, 230), radius * 0.12f);
      }
      ImVec2 mark{centre.x + std::sin(a) * radius * 0.85f, centre.y - std::cos(a) * radius * 0.85f};
      canvas.AddCircleFilled(mark, radius * 0.1f, IM_COL32(230, 60, 40, 255));
    }
    if (c.text) {
      Box box = boxOf(c.text->rect, screen);
      label(box, c.text->text, static_cast<float>(c.text->fontSize) * scale, colour(c.text->color));
    }
    if (c.text3d && haveView) {
      // A text faces along its object's forward axis: from behind (a rear plate seen from the front)
      // it is not seen.
      const glm::vec3 at3 = c.object->transform().position();
      const bool facing = glm::dot(c.object->transform().forward(), viewerPosition - at3) > 0.0f;
      glm::vec4 clip = viewProjection * glm::vec4(at3, 1.0f);
      if (facing && clip.w > 0.0f) {
        glm::vec2 ndc = glm::vec2(clip) / clip.w;
        ImVec2 at{(ndc.x * 0.5f + 0.5f) * screen.x, (0.5f - ndc.y * 0.5f) * screen.y};
        Box box{{at.x - 200.0f, at.y - 20.0f}, {at.x + 200.0f, at.y + 20.0f}};
        label(box, c.text3d->text, 28.0f * scale, colour(c.text3d->color));
      }
    }
  }

  drawFocusRing(world, screen);

  pointerTaken_ = false;
  if (!takesInput_) return;  // a replay plays the recorded controls itself
  // The pointer: an invisible window over the screen whose items take clicks, topmost first.
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({screen.x, screen.y});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0, 0});
  ImGui::Begin("##controls", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav);
  ImGui::PopStyleVar();
  const ImGuiIO& io = ImGui::GetIO();
  const float dragThreshold = std::max(6.0f, 0.012f * screen.y);
  pointerTaken_ = false;
  auto hit = [&](const void* id, const Box& box) {
    ImGui::PushID(id);
    ImGui::SetCursorScreenPos(box.min);
    ImVec2 size = box.size();
    ImGui::InvisibleButton("##hit", {std::max(size.x, 1.0f), std::max(size.y, 1.0f)});
    ImGui::PopID();
    if (ImGui::IsItemActive() || ImGui::IsItemActivated()) pointerTaken_ = true;
  };
  // What the player did to a control goes into the run's recording, as the console would do it;
  // `taken` is what the control said, and only what it took is written.
  auto record = [this](bool taken, const engine::SceneObject& object, const std::string& how,
                       std::string_view command = "press") {
    if (taken && recorder_)
      recorder_->line(std::string(command) + " " + replay::consoleQuoted(console::format::pathOf(object)) +
                      " " + how);
    return taken;
  };
  auto dragWords = [](const ui::PointerEvent& e) {
    return " " + replay::exactNumber(e.delta.x) + " " + replay::exactNumber(e.delta.y) + " " +
           replay::exactNumber(e.position.x) + " " + replay::exactNumber(e.position.y);
  };
  // A control's action may change the scene (switch panels, destroy objects): after one has run,
  // the rest of this frame's list is not touched again.
  bool acted = false;
  for (auto it = controls.rbegin(); it != controls.rend() && !acted; ++it) {
    const ScreenControls& c = *it;
    if (c.button) {
      hit(c.button, boxOf(c.button->rect, screen));
      if (ImGui::IsItemActivated()) acted = record(c.button->press(), *c.object, "down");
      if (ImGui::IsItemDeactivated()) {
        acted = record(c.button->release(), *c.object, "up");
        if (ImGui::IsItemHovered()) acted = record(c.button->click(), *c.object, "click") || acted;
      }
    }
    if (c.toggle) {
      hit(c.toggle, boxOf(c.toggle->rect, screen));
      if (ImGui::IsItemClicked()) {
        const bool on = !c.toggle->checked();
        c.toggle->setChecked(on);
        acted = record(true, *c.object, on ? "toggle true" : "toggle false");
      }
    }
    if (c.dropdown) {
      Box box = boxOf(c.dropdown->rect, screen);
      hit(c.dropdown, box);
      ImGui::PushID(c.dropdown);
      if (ImGui::IsItemClicked()) ImGui::OpenPopup("##entries");
      ImGui::SetNextWindowPos({box.min.x, box.max.y});
      if (ImGui::BeginPopup("##entries")) {
        const auto& options = c.dropdown->options();
        for (int i = 0; i < static_cast<int>(options.size()); ++i) {
          ImGui::PushID(i);
          if (!acted &&
              ImGui::Selectable(options[static_cast<std::size_t>(i)].c_str(), i == c.dropdown->value())) {
            c.dropdown->setValue(i);
            acted = record(true, *c.object, "choose " + std::to_string(i));
          }
          ImGui::PopID();
        }
        ImGui::EndPopup();
      }
      ImGui::PopID();
    }
    if (c.slider) {
      Box box = boxOf(c.slider->rect, screen);
      hit(c.slider, box);
      if (ImGui::IsItemActive() && box.size().x > 0.0f) {
        float t = std::clamp((io.MousePos.x - box.min.x) / box.size().x, 0.0f, 1.0f);
        float before = c.slider->value();
        const float value = c.slider->minValue() + t * (c.slider->maxValue() - c.slider->minValue());
        c.slider->setValue(value);
        acted = c.slider->value() != before && record(true, *c.object, "slide " + replay::exactNumber(value));
      }
    }
    if (c.field) {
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
    if (c.dial) {
      Box box = boxOf(c.dial->rect, screen);
      hit(c.dial, box);
      glm::vec2 fromCentre = gamePoint(io.MousePos, screen) - gamePoint(box.centre(), screen);
      const std::string at =
          " " + replay::exactNumber(fromCentre.x) + " " + replay::exactNumber(fromCentre.y);
      if (ImGui::IsItemActivated()) record(c.dial->press(fromCentre), *c.object, "press" + at, "wheel");
      if (ImGui::IsItemActive() && (io.MouseDelta.x != 0.0f || io.MouseDelta.y != 0.0f))
        record(c.dial->drag(fromCentre), *c.object, "drag" + at, "wheel");
      if (ImGui::IsItemDeactivated()) record(c.dial->release(), *c.object, "release", "wheel");
    }
    if (c.drag) {
      hit(c.drag, boxOf(c.drag->rect, screen));
      ui::PointerEvent event;
      event.position = gamePoint(io.MousePos, screen);
      event.delta = {io.MouseDelta.x, -io.MouseDelta.y};
      event.pointerId = -1;
      if (ImGui::IsItemActivated()) swipe_ = {c.drag, event.position, false};
      const bool mine = swipe_.area == c.drag;
      // A drag starts once the pointer has gone a little way, with the movement so far: a swipe's
      // direction, never the press frame's standing still.
      auto begin = [&] {
        const glm::vec2 moved = event.position - swipe_.from;
        if (swipe_.begun || glm::length(moved) < dragThreshold) return false;
        swipe_.begun = true;
        ui::PointerEvent first = event;
        first.delta = moved;
        return record(c.drag->beginDrag(first), *c.object, "drag begin" + dragWords(first));
      };
      if (mine && ImGui::IsItemActive()) {
        if (swipe_.begun && (event.delta.x != 0.0f || event.delta.y != 0.0f)) {
          acted = record(c.drag->drag(event), *c.object, "drag move" + dragWords(event));
        } else {
          acted = begin();
        }
      }
      if (mine && ImGui::IsItemDeactivated()) {
        acted = begin() || acted;  // a swipe quicker than a frame
        if (swipe_.begun)
          acted = record(c.drag->endDrag(event), *c.object, "drag end" + dragWords(event)) || acted;
        swipe_ = {};
      }
    }
  }
  ImGui::End();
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
  const char* text = "Loading ...";
  float pixels = ui::ScreenRect::scaleFor(screen) * 36.0f;
  ImVec2 size = font->CalcTextSizeA(pixels, FLT_MAX, 0.0f, text);
  canvas.AddText(font, pixels, {centre.x - size.x * 0.5f, centre.y + radius * 1.6f}, IM_COL32_WHITE, text);
}

}  // namespace app
