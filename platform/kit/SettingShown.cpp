/*
 * Copies live engine settings into on-screen controls by polling each frame. The quality component
 * follows the level for as long as it runs. The resolution component fills its list first, then
 * selects the window's size by its position in that list, until a stored choice exists.
 */
#include "platform/kit/SettingShown.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/World.h"

namespace kit {

namespace {
constexpr std::string_view resolutionKey = "Resolution";  // the settings screen's stored choice
}

void QualityShown::onFrame() {
  const engine::QualityLevels& quality = world().quality();
  const int level = quality.level();
  // Written only on a difference, and without notifying, so following the level does not look like
  // a choice made by the player.
  if (dropdown && dropdown->value() != level) dropdown->setValueWithoutNotify(level);
  if (label) label->text = quality.names()[static_cast<std::size_t>(level)];
}

void QualityShown::describe(engine::TypeBuilder<QualityShown>& t) {
  t.name("QualityShown");
  t.about("Keeps a dropdown or a label on the graphics level in use.");
  t.field("dropdown", &QualityShown::dropdown);
  t.field("label", &QualityShown::label);
}

void ResolutionChoices::fill() {
  if (!dropdown) return;
  std::vector<std::string> names;
  for (const engine::Application::ScreenSize& size : world().application().screenSizes()) {
    names.push_back(std::to_string(size.width) + " x " + std::to_string(size.height));
  }
  // fill() runs at creation and again at start; an unchanged list is left as it is.
  if (names != dropdown->options()) dropdown->setOptions(std::move(names));
}

void ResolutionChoices::onFrame() {
  // Once a choice is stored the dropdown is left alone, so this does not overwrite the player's
  // selection.
  if (!dropdown || world().prefs().hasKey(resolutionKey)) return;
  const engine::Application::ScreenSize now = world().application().screenSize();
  const auto& sizes = world().application().screenSizes();
  // The index serves for both lists because fill() keeps the order of screenSizes(). With 1280 x
  // 720 and 1920 x 1080 listed, a 1920 x 1080 window selects entry 1; a size not listed leaves the
  // selection unchanged.
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    if (sizes[i].width == now.width && sizes[i].height == now.height) {
      if (dropdown->value() != static_cast<int>(i)) dropdown->setValueWithoutNotify(static_cast<int>(i));
      return;
    }
  }
}

void ResolutionChoices::describe(engine::TypeBuilder<ResolutionChoices>& t) {
  t.name("ResolutionChoices");
  t.about("Lists the window sizes the display offers in a dropdown.");
  t.field("dropdown", &ResolutionChoices::dropdown);
}

}  // namespace kit
