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
#include "platform/engine/JsonFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCatalogue.h"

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

// One screen's check: its controls as the overlay draws them, and the faults found, in the order found.
class ScreenCheck {
 public:
  ScreenCheck(const ImFont& font, const TextLook& look, engine::World& world, const glm::vec2& screen)
      : font_(font),
        look_(look),
        controls_(ScreenControls::gather(world)),
        screen_(screen),
        scale_(ui::ScreenRect::scaleFor(screen)) {}

  std::vector<std::string> run() {
    for (std::size_t i = 0; i < controls_.size(); ++i) checkControl(i);
    checkOverlaps();
    return std::move(found_);
  }

 private:
  static std::string name(const ScreenControls& c) { return "'" + console::format::pathOf(*c.object) + "'"; }

  // A label is part of its button: a button past the edge or over another is one fault, not one
  // per label.
  const engine::SceneObject* owner(const ScreenControls& c) const {
    for (const engine::Transform* t = &c.object->transform(); t; t = t->parent())
      for (const ScreenControls& d : controls_)
        if (d.object == &t->object() && d.interactive()) return d.object;
    return c.object;
  }

  // The control keeps to the screen, its texts fit, its pictures are drawn, a button has a label
  // that stays on it.
  void checkControl(std::size_t i) {
    const ScreenControls& c = controls_[i];
    if (c.text3d && !c.image && !c.interactive() && !c.text && !c.drag) return;  // drawn in the world
    checkEdges(c);
    if (c.text && !c.text->text.empty())
      checkText(c, c.text->text, static_cast<float>(c.text->fontSize) * scale_,
                c.text->rect.pixelRect(screen_));
    if (c.dropdown) {
      ui::PixelRect box = c.dropdown->rect.pixelRect(screen_);
      float pixels = std::min(24.0f * scale_, box.height * 0.8f);
      for (const std::string& option : c.dropdown->options()) checkText(c, option, pixels, box, "  v");
    }
    if (c.image && !c.image->picture.empty() && !PictureIcons::knows(c.image->picture))
      found_.push_back(name(c) + ": the window draws no picture \"" + c.image->picture + "\"");
    if (c.button || c.toggle) {
      const bool picture = c.image && PictureIcons::knows(c.image->picture);
      if (!picture && !hasLabel(*c.object))
        found_.push_back(name(c) + (c.button ? ": a button" : ": a switch") + " with no label");
    }
    if (c.button) checkButtonLabels(i);
  }

  // A panel's background may reach past the edges: it dims what lies under the panel.
  void checkEdges(const ScreenControls& c) {
    const ui::PixelRect screenRect{0.0f, 0.0f, screen_.x, screen_.y};
    for (const ui::PixelRect& r : rectsOf(c, screen_))
      if (!contains(screenRect, r) && !(c.backdrop() && r == c.image->rect.pixelRect(screen_)) &&
          offScreen_.insert(owner(c)).second)
        found_.push_back(name(c) + " leaves the screen: " + rectText(r));
  }

  // A text of the game has its entry in the language shown; as the player reads it (`after` added),
  // at the size the player's text size gives it, its longest word must fit its box's width, and its
  // lines the box's height.
  void checkText(const ScreenControls& c, const std::string& gameText, float ownPixels,
                 const ui::PixelRect& box, const std::string& after = {}) {
    if (look_.language && !look_.language->covers(gameText))
      found_.push_back(name(c) + ": \"" + engine::oneLine(gameText) + "\" has no entry in the " +
                       look_.language->name() + " texts (scenes/lang/" + look_.language->language() +
                       ".json)");
    const std::string text = look_.shown(gameText) + after;
    const float pixels = look_.pixelsFor(font_, text, ownPixels, {box.width, box.height});
    for (const std::string& word : wordsOf(text)) {
      float width = font_.CalcTextSizeA(pixels, FLT_MAX, 0.0f, word.c_str()).x;
      if (width > box.width + slack) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, " is %.0f px wide, its box %.0f px", width, box.width);
        found_.push_back(name(c) + ": the word \"" + word + "\"" + buffer);
        return;
      }
    }
    float height = font_.CalcTextSizeA(pixels, FLT_MAX, box.width, text.c_str()).y;
    if (height > box.height * 1.25f + slack) {
      char buffer[128];
      std::snprintf(buffer, sizeof buffer, " needs %.0f px of height, its box has %.0f px", height,
                    box.height);
      found_.push_back(name(c) + ": \"" + text + "\"" + buffer);
    }
  }

  // The labels of the button `i` stay on it, and a sign put on the button (a lock) leaves them
  // readable.
  void checkButtonLabels(std::size_t i) {
    const ScreenControls& c = controls_[i];
    ui::PixelRect box = c.button->rect.pixelRect(screen_);
    for (std::size_t j = i + 1; j < controls_.size(); ++j) {
      const ScreenControls& d = controls_[j];
      if (d.text && !d.interactive() && related(*c.object, *d.object) &&
          !contains(box, d.text->rect.pixelRect(screen_)))
        found_.push_back(name(d) + " sticks out of its button " + name(c));
      if (d.image && !d.interactive() && d.object != c.object && PictureIcons::knows(d.image->picture)) {
        for (std::size_t k = i; k < controls_.size(); ++k) {
          const ScreenControls& t = controls_[k];
          if (t.text && !t.text->text.empty() && t.object != d.object && related(*c.object, *t.object) &&
              overlap(d.image->rect.pixelRect(screen_), t.text->rect.pixelRect(screen_)))
            found_.push_back(name(d) + " covers the label " + name(t));
        }
      }
    }
  }

  // Overlaps: drawn later (j) over drawn earlier (i).
  void checkOverlaps() {
    for (std::size_t j = 0; j < controls_.size(); ++j) {
      const ScreenControls& later = controls_[j];
      if (!later.image && !later.interactive() && !later.text) continue;
      for (std::size_t i = 0; i < j; ++i) {
        const ScreenControls& earlier = controls_[i];
        if (!earlier.image && !earlier.interactive() && !earlier.text) continue;
        if (!related(*earlier.object, *later.object)) checkOverlap(i, j);
      }
    }
  }

  // The first part of `later` over a part of `earlier`, once for each pair of owners.
  void checkOverlap(std::size_t i, std::size_t j) {
    const ScreenControls& earlier = controls_[i];
    const ScreenControls& later = controls_[j];
    for (const ui::PixelRect& a : rectsOf(earlier, screen_)) {
      if (earlier.drag && earlier.drag->rect.pixelRect(screen_) == a) continue;
      for (const ui::PixelRect& b : rectsOf(later, screen_)) {
        if (later.drag && later.drag->rect.pixelRect(screen_) == b) continue;
        if (!overlap(a, b)) continue;
        if (earlier.backdrop() && contains(a, b)) continue;  // sits on the panel
        if (onPanelOver(i, j, b)) continue;
        if (reportedPairs_.insert({owner(earlier), owner(later)}).second)
          found_.push_back(name(later) + " " + rectText(b) + " overlaps " + name(earlier) + " " +
                           rectText(a));
        return;
      }
    }
  }

  // Some panel background from i on (up to j itself) lies under the later part, covering the earlier.
  bool onPanelOver(std::size_t i, std::size_t j, const ui::PixelRect& part) const {
    for (std::size_t p = i + 1; p <= j; ++p)
      if (controls_[p].backdrop() && contains(controls_[p].image->rect.pixelRect(screen_), part)) return true;
    return false;
  }

  const ImFont& font_;
  const TextLook& look_;
  const std::vector<ScreenControls> controls_;
  const glm::vec2 screen_;
  const float scale_;
  std::vector<std::string> found_;
  std::set<const engine::SceneObject*> offScreen_;  // owners already reported past an edge
  std::set<std::pair<const engine::SceneObject*, const engine::SceneObject*>> reportedPairs_;
};

}  // namespace

std::vector<std::string> LayoutCheck::problems(engine::World& world, const glm::vec2& screen) const {
  return ScreenCheck(font_, look_, world, screen).run();
}

}  // namespace app
