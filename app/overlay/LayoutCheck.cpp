#include "app/overlay/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <sstream>
#include <utility>

#include <imgui.h>

#include "app/overlay/PictureIcons.h"
#include "app/overlay/ScreenControls.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

// Half a pixel of slack: neighbours that share an edge do not overlap.
constexpr float slack = 0.5f;

bool overlap(const ui::PixelRect& a, const ui::PixelRect& b) {
  return a.x + a.width > b.x + slack && b.x + b.width > a.x + slack && a.y + a.height > b.y + slack &&
         b.y + b.height > a.y + slack;
}

bool contains(const ui::PixelRect& outer, const ui::PixelRect& inner) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

bool related(const engine::SceneObject& a, const engine::SceneObject& b) {
  for (const engine::Transform* t = &b.transform(); t; t = t->parent())
    if (&t->object() == &a) return true;
  for (const engine::Transform* t = &a.transform(); t; t = t->parent())
    if (&t->object() == &b) return true;
  return false;
}

// The texts a button shows as its label: its own and its children's.
bool hasLabel(const engine::SceneObject& object) {
  if (const auto* text = object.component<ui::Text>(); text && text->isLive() && !text->text.empty())
    return true;
  for (const engine::Transform* child : object.transform().children())
    if (child->object().effectiveActive() && hasLabel(child->object())) return true;
  return false;
}

std::string rectText(const ui::PixelRect& r) {
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.width, r.height);
  return buffer;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

}  // namespace

std::vector<std::string> LayoutCheck::problems(engine::World& world, const glm::vec2& screen) const {
  std::vector<std::string> found;
  const std::vector<ScreenControls> controls = ScreenControls::gather(world);
  const float scale = ui::ScreenRect::scaleFor(screen);
  auto name = [](const ScreenControls& c) { return "'" + console::format::pathOf(*c.object) + "'"; };
  const ui::PixelRect screenRect{0.0f, 0.0f, screen.x, screen.y};

  // A text's longest word must fit its box's width, and its lines the box's height.
  auto checkText = [&](const ScreenControls& c, const std::string& text, float pixels,
                       const ui::PixelRect& box) {
    for (const std::string& word : wordsOf(text)) {
      float width = font_.CalcTextSizeA(pixels, FLT_MAX, 0.0f, word.c_str()).x;
      if (width > box.width + slack) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, " is %.0f px wide, its box %.0f px", width, box.width);
        found.push_back(name(c) + ": the word \"" + word + "\"" + buffer);
        return;
      }
    }
    float height = font_.CalcTextSizeA(pixels, FLT_MAX, box.width, text.c_str()).y;
    if (height > box.height * 1.25f + slack) {
      char buffer[128];
      std::snprintf(buffer, sizeof buffer, " needs %.0f px of height, its box has %.0f px", height,
                    box.height);
      found.push_back(name(c) + ": \"" + text + "\"" + buffer);
    }
  };

  // A label is part of its button: a button past the edge or over another is one fault, not one
  // per label.
  auto owner = [&](const ScreenControls& c) {
    for (const engine::Transform* t = &c.object->transform(); t; t = t->parent())
      for (const ScreenControls& d : controls)
        if (d.object == &t->object() && d.interactive()) return d.object;
    return c.object;
  };
  std::set<const engine::SceneObject*> offScreen;
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ScreenControls& c = controls[i];
    if (c.text3d && !c.image && !c.interactive() && !c.text && !c.drag) continue;  // drawn in the world
    // A panel's background may reach past the edges: it dims what lies under the panel.
    for (const ui::PixelRect& r : rectsOf(c, screen))
      if (!contains(screenRect, r) && !(c.backdrop() && r == c.image->rect.pixelRect(screen)) &&
          offScreen.insert(owner(c)).second)
        found.push_back(name(c) + " leaves the screen: " + rectText(r));
    if (c.text && !c.text->text.empty())
      checkText(c, c.text->text, static_cast<float>(c.text->fontSize) * scale,
                c.text->rect.pixelRect(screen));
    if (c.dropdown) {
      ui::PixelRect box = c.dropdown->rect.pixelRect(screen);
      float pixels = std::min(24.0f * scale, box.height * 0.8f);
      for (const std::string& option : c.dropdown->options()) checkText(c, option + "  v", pixels, box);
    }
    if (c.image && !c.image->picture.empty() && !PictureIcons::knows(c.image->picture))
      found.push_back(name(c) + ": the window draws no picture \"" + c.image->picture + "\"");
    if (c.button || c.toggle) {
      const bool picture = c.image && PictureIcons::knows(c.image->picture);
      if (!picture && !hasLabel(*c.object))
        found.push_back(name(c) + (c.button ? ": a button" : ": a switch") + " with no label");
    }
    if (c.button) {
      // Its labels stay on it.
      ui::PixelRect box = c.button->rect.pixelRect(screen);
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const ScreenControls& d = controls[j];
        if (d.text && !d.interactive() && related(*c.object, *d.object) &&
            !contains(box, d.text->rect.pixelRect(screen)))
          found.push_back(name(d) + " sticks out of its button " + name(c));
        // A sign put on the button (a lock) leaves its labels readable.
        if (d.image && !d.interactive() && d.object != c.object && PictureIcons::knows(d.image->picture)) {
          for (std::size_t k = i; k < controls.size(); ++k) {
            const ScreenControls& t = controls[k];
            if (t.text && !t.text->text.empty() && t.object != d.object && related(*c.object, *t.object) &&
                overlap(d.image->rect.pixelRect(screen), t.text->rect.pixelRect(screen)))
              found.push_back(name(d) + " covers the label " + name(t));
          }
        }
      }
    }
  }

  // Overlaps: drawn later (j) over drawn earlier (i).
  auto onPanelOver = [&](std::size_t i, std::size_t j, const ui::PixelRect& part) {
    // Some panel background from i on (up to j itself) lies under the later part, covering the earlier.
    for (std::size_t p = i + 1; p <= j; ++p)
      if (controls[p].backdrop() && contains(controls[p].image->rect.pixelRect(screen), part)) return true;
    return false;
  };
  std::set<std::pair<const engine::SceneObject*, const engine::SceneObject*>> reportedPairs;
  for (std::size_t j = 0; j < controls.size(); ++j) {
    const ScreenControls& later = controls[j];
    if (!later.image && !later.interactive() && !later.text) continue;
    for (std::size_t i = 0; i < j; ++i) {
      const ScreenControls& earlier = controls[i];
      if (!earlier.image && !earlier.interactive() && !earlier.text) continue;
      if (related(*earlier.object, *later.object)) continue;
      bool reported = false;
      for (const ui::PixelRect& a : rectsOf(earlier, screen)) {
        if (reported) break;
        if (earlier.drag && earlier.drag->rect.pixelRect(screen) == a) continue;
        for (const ui::PixelRect& b : rectsOf(later, screen)) {
          if (later.drag && later.drag->rect.pixelRect(screen) == b) continue;
          if (!overlap(a, b)) continue;
          if (earlier.backdrop() && contains(a, b)) continue;  // sits on the panel
          if (onPanelOver(i, j, b)) continue;
          reported = true;
          if (!reportedPairs.insert({owner(earlier), owner(later)}).second) break;
          found.push_back(name(later) + " " + rectText(b) + " overlaps " + name(earlier) + " " + rectText(a));
          break;
        }
      }
    }
  }
  return found;
}

}  // namespace app
