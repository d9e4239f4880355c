#include "app/overlay/ContrastCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/overlay/ScreenControls.h"
#include "platform/console/ConsoleFormat.h"
#include "platform/engine/JsonFile.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScreenRect.h"
#include "platform/ui/Text.h"

namespace app {

namespace {

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(const glm::vec3& c) {
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

// One picture's pixel as a colour.
glm::vec3 at(const std::vector<std::uint8_t>& rgb, const glm::ivec2& size, int x, int y) {
  const std::size_t i =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(size.x) + static_cast<std::size_t>(x)) * 3;
  return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
}

bool under(const engine::SceneObject& object, const engine::SceneObject& panel) {
  for (const engine::Transform* t = &object.transform(); t; t = t->parent())
    if (&t->object() == &panel) return true;
  return false;
}

float distance(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(a - b);
}

// The share of a text's letters whose ratio is the one reported: the faintest tenth may be the edges
// of the letters, which are a blend of both colours.
constexpr float reportedShare = 0.1f;
// How far round a letter's pixel its surroundings are looked at, as a share of the text box's height
// (at least 2 pixels): an outline or a shadow drawn with the text is what the letter is read against
// there, beyond the soft edge a large text has.
constexpr float aroundShare = 0.05f;

struct Reading {
  bool letters = false;  // the text drew letters that could be told apart from the background
  float ratio = 21.0f;
};

// How a text drawn in `ink` inside `box` (pixels, bottom-left origin) stands out: each pixel of its
// letters' edges against the colour right round it that sets it off best (an outline, else what
// lies behind).
Reading read(const glm::ivec2& size, const std::vector<std::uint8_t>& with,
             const std::vector<std::uint8_t>& without, const ui::PixelRect& box, const glm::vec3& ink) {
  const int around = std::max(2, static_cast<int>(std::lround(box.height * aroundShare)));
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)) - around);
  const int x1 = std::min(size.x, static_cast<int>(std::ceil(box.x + box.width)) + around);
  const int y0 =
      std::max(0, static_cast<int>(std::floor(static_cast<float>(size.y) - box.y - box.height)) - around);
  const int y1 = std::min(size.y, static_cast<int>(std::ceil(static_cast<float>(size.y) - box.y)) + around);
  const int w = x1 - x0, h = y1 - y0;
  if (w <= 0 || h <= 0) return {};
  // A letter's pixel: changed by the text, and at least half way from its background to the ink (an
  // outline's pixel is not one, whatever its colour).
  std::vector<char> letter(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const glm::vec3 drawn = at(with, size, x, y), background = at(without, size, x, y);
      letter[static_cast<std::size_t>((y - y0) * w + (x - x0))] =
          distance(drawn, background) >= 0.06f && distance(drawn, ink) <= 0.5f * distance(ink, background);
    }
  std::vector<float> ratios;
  std::vector<float> behind;  // every pixel of the box, in case the letters cannot be seen at all
  for (int y = y0 + around; y < y1 - around; ++y) {
    for (int x = x0 + around; x < x1 - around; ++x) {
      const float plain = ContrastCheck::ratio(ink, at(without, size, x, y));
      behind.push_back(plain);
      if (!letter[static_cast<std::size_t>((y - y0) * w + (x - x0))]) continue;
      // The letter's edge is what is read; a thick stroke's inside is not.
      float best = 0.0f;
      for (int dy = -around; dy <= around; ++dy)
        for (int dx = -around; dx <= around; ++dx)
          if (!letter[static_cast<std::size_t>((y + dy - y0) * w + (x + dx - x0))])
            best = std::max(best, ContrastCheck::ratio(ink, at(with, size, x + dx, y + dy)));
      if (best > 0.0f) ratios.push_back(std::max(best, plain));
    }
  }
  Reading reading;
  std::vector<float>& measured = ratios.size() >= 12 ? ratios : behind;
  if (measured.empty()) return reading;
  reading.letters = &measured == &ratios;
  const std::size_t k = static_cast<std::size_t>(static_cast<float>(measured.size() - 1) * reportedShare);
  std::nth_element(measured.begin(), measured.begin() + static_cast<std::ptrdiff_t>(k), measured.end());
  reading.ratio = measured[k];
  return reading;
}

}  // namespace

float ContrastCheck::ratio(const glm::vec3& a, const glm::vec3& b) {
  const float la = luminance(glm::clamp(a, 0.0f, 1.0f)), lb = luminance(glm::clamp(b, 0.0f, 1.0f));
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

std::vector<std::string> ContrastCheck::problems(engine::World& world, const glm::ivec2& size,
                                                 const std::vector<std::uint8_t>& withTexts,
                                                 const std::vector<std::uint8_t>& withoutTexts) {
  std::vector<std::string> found;
  const std::size_t bytes = static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 3;
  if (withTexts.size() != bytes || withoutTexts.size() != bytes) {
    found.push_back("the pictures are not of a screen of " + std::to_string(size.x) + "x" +
                    std::to_string(size.y));
    return found;
  }
  const glm::vec2 screen(size);
  auto check = [&](const ScreenControls& c, const std::string& text, const ui::ScreenRect& rect,
                   const glm::vec3& ink) {
    if (text.empty()) return;
    const Reading reading = read(size, withTexts, withoutTexts, rect.pixelRect(screen), ink);
    if (reading.ratio >= leastRatio) return;
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, ": \"%s\" %s %.1f:1 from what is behind it (%.0f:1 at least)",
                  engine::oneLine(text).c_str(), reading.letters ? "stands out" : "cannot be told apart, at",
                  reading.ratio, leastRatio);
    found.push_back("'" + console::format::pathOf(*c.object) + "'" + buffer);
  };
  const std::vector<ScreenControls> controls = ScreenControls::gather(world);
  // A text a later panel's background covers is not there to be read (the menu's button behind its
  // open panel).
  auto covered = [&](std::size_t i, const ui::ScreenRect& rect) {
    const ui::PixelRect r = rect.pixelRect(screen);
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (!controls[j].backdrop()) continue;
      const ui::PixelRect b = controls[j].image->rect.pixelRect(screen);
      if (r.x >= b.x && r.y >= b.y && r.x + r.width <= b.x + b.width && r.y + r.height <= b.y + b.height &&
          !under(*controls[i].object, *controls[j].object))
        return true;
    }
    return false;
  };
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ScreenControls& c = controls[i];
    if (c.text && c.text->isLive() && !covered(i, c.text->rect))
      check(c, c.text->text, c.text->rect, glm::vec3(c.text->color));
    // A list's box is pale and its entry dark, as the overlay draws it.
    if (c.dropdown && !covered(i, c.dropdown->rect))
      check(c, c.dropdown->shownText(), c.dropdown->rect, glm::vec3(20.0f / 255.0f));
  }
  return found;
}

}  // namespace app
