#include "platform/ui/ControlFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace ui {

namespace {

// The gap sideways counts this many times the distance ahead: the control straight ahead wins over a
// nearer one off to the side.
constexpr float sidewaysWeight = 2.0f;
// A slider's step when it does not take whole numbers: a tenth of its range.
constexpr float sliderSteps = 10.0f;

// The rectangle of a control the focus can take; nullptr for any other component.
const ScreenRect* focusRect(const engine::Component& c) {
  if (auto* b = dynamic_cast<const Button*>(&c)) return b->usable() ? &b->rect : nullptr;
  if (auto* t = dynamic_cast<const Toggle*>(&c)) return &t->rect;
  if (auto* d = dynamic_cast<const Dropdown*>(&c)) return &d->rect;
  if (auto* s = dynamic_cast<const Slider*>(&c)) return &s->rect;
  return nullptr;
}

// The first live control on `object` the focus can take.
std::optional<FocusTarget> controlOn(const engine::SceneObject& object, const glm::vec2& screen) {
  for (const auto& c : object.allComponents()) {
    if (!c->isAlive() || !c->isLive()) continue;
    if (const ScreenRect* rect = focusRect(*c)) return FocusTarget{c.get(), rect->pixelRect(screen)};
  }
  return std::nullopt;
}

bool hasControl(const engine::SceneObject& o) {
  return o.component<Button>() || o.component<Toggle>() || o.component<Dropdown>() || o.component<Slider>() ||
         o.component<InputField>() || o.component<DragArea>();
}

// A picture that is no part of a control (no face, no lock over a button): a panel's background.
bool isPanelBackground(const engine::SceneObject& object) {
  const Image* image = object.component<Image>();
  if (!image || !image->isLive() || !(image->color.a > 0.0f)) return false;
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (hasControl(t->object())) return false;
  return true;
}

glm::vec2 directionOf(FocusStep step) {
  switch (step) {
    case FocusStep::up:
      return {0.0f, 1.0f};
    case FocusStep::down:
      return {0.0f, -1.0f};
    case FocusStep::left:
      return {-1.0f, 0.0f};
    case FocusStep::right:
    case FocusStep::press:
      break;
  }
  return {1.0f, 0.0f};
}

}  // namespace

ControlFocus::Screen ControlFocus::scan(const engine::World& world, const glm::vec2& screen) {
  struct Candidate {
    FocusTarget target;
    std::size_t order;  // drawing order of its object
  };
  struct Background {
    PixelRect rect;
    std::size_t order;
  };
  std::vector<Candidate> candidates;
  std::vector<Background> backgrounds;
  std::size_t order = 0;
  for (const auto& object : world.objects()) {
    if (!object->isAlive() || !object->effectiveActive()) continue;
    ++order;
    if (std::optional<FocusTarget> target = controlOn(*object, screen))
      candidates.push_back({*target, order});
    if (isPanelBackground(*object)) {
      backgrounds.push_back({object->component<Image>()->rect.pixelRect(screen), order});
    }
  }
  Screen found;
  const std::size_t topPanel = backgrounds.empty() ? 0 : backgrounds.back().order;
  std::optional<std::size_t> firstOnTop;
  for (const Candidate& c : candidates) {
    const glm::vec2 middle = c.target.rect.center();
    const bool covered = std::any_of(backgrounds.begin(), backgrounds.end(), [&](const Background& b) {
      return b.order > c.order && b.rect.contains(middle);
    });
    if (covered) continue;
    if (c.order > topPanel && !firstOnTop) firstOnTop = found.targets.size();
    found.targets.push_back(c.target);
  }
  found.first = firstOnTop.value_or(0);
  return found;
}

std::vector<FocusTarget> ControlFocus::reachable(const engine::World& world, const glm::vec2& screen) {
  return scan(world, screen).targets;
}

std::optional<FocusTarget> ControlFocus::focused(const engine::World& world, const glm::vec2& screen) const {
  engine::Component* control = focus_.get();
  if (!control) return std::nullopt;
  for (const FocusTarget& target : reachable(world, screen))
    if (target.control == control) return target;
  return std::nullopt;
}

bool ControlFocus::take(engine::World& world, const glm::vec2& screen, FocusStep step) {
  const Screen now = scan(world, screen);
  engine::Component* control = focus_.get();
  const bool shown = control && std::any_of(now.targets.begin(), now.targets.end(),
                                            [control](const FocusTarget& t) { return t.control == control; });
  // Nothing focused on the screen (the first step, a panel opened over the control, the control gone):
  // the step only shows the focus, on the screen's first control.
  if (!shown) {
    if (now.targets.empty()) return false;
    focus_ = now.targets[now.first].control;
    return true;
  }
  if (step == FocusStep::press) return press(*control);
  return move(now.targets, directionOf(step));
}

bool ControlFocus::move(const std::vector<FocusTarget>& targets, const glm::vec2& direction) {
  const auto focused = std::find_if(targets.begin(), targets.end(),
                                    [this](const FocusTarget& t) { return t.control == focus_.get(); });
  const PixelRect& from = focused->rect;
  // Only controls beyond the focused one's edge lie that way.
  const float edge = (std::abs(direction.x) * from.width + std::abs(direction.y) * from.height) * 0.5f;
  const FocusTarget* best = nullptr;
  float bestScore = std::numeric_limits<float>::infinity();
  for (const FocusTarget& target : targets) {
    const glm::vec2 way = target.rect.center() - from.center();
    const float ahead = glm::dot(way, direction);
    if (ahead <= edge) continue;
    // Sideways, what lies between the two rectangles: nothing for a wide control the focused one
    // sits over.
    const float spread = direction.x != 0.0f ? (from.height + target.rect.height) * 0.5f
                                             : (from.width + target.rect.width) * 0.5f;
    const float sideways = std::max(std::abs(direction.x != 0.0f ? way.y : way.x) - spread, 0.0f);
    const float score = ahead + sidewaysWeight * sideways;
    if (score < bestScore) {
      bestScore = score;
      best = &target;
    }
  }
  if (!best) return false;
  focus_ = best->control;
  return true;
}

engine::Component* ControlFocus::controlOf(engine::SceneObject& object) {
  for (const auto& c : object.allComponents()) {
    engine::Component* component = c.get();
    if (dynamic_cast<Button*>(component) || dynamic_cast<Toggle*>(component) ||
        dynamic_cast<Dropdown*>(component) || dynamic_cast<Slider*>(component))
      return component;
  }
  return nullptr;
}

bool ControlFocus::press(engine::Component& control) {
  if (auto* button = dynamic_cast<Button*>(&control)) {
    if (button->press()) button->release();
    return button->click();
  }
  if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
    toggle->setChecked(!toggle->checked());
    return true;
  }
  if (auto* dropdown = dynamic_cast<Dropdown*>(&control)) {
    const int count = static_cast<int>(dropdown->options().size());
    if (count == 0) return false;
    dropdown->choose((dropdown->value() + 1) % count);
    return true;
  }
  if (auto* slider = dynamic_cast<Slider*>(&control)) {
    const float range = slider->maxValue() - slider->minValue();
    const float step = slider->integersOnly() ? 1.0f : range / sliderSteps;
    const bool atEnd = slider->value() >= slider->maxValue();
    slider->setValue(atEnd ? slider->minValue() : slider->value() + step);
    return true;
  }
  return false;
}

}  // namespace ui
