#include "platform/kit/SettingShown.h"

#include <string>
#include <vector>

#include "platform/engine/World.h"

namespace engine {

void QualityShown::onFrame() {
  const QualityLevels& quality = world().quality();
  const int level = quality.level();
  if (dropdown && dropdown->value() != level) dropdown->setValueWithoutNotify(level);
  if (label) label->text = quality.names()[static_cast<std::size_t>(level)];
}

void QualityShown::describe(TypeBuilder<QualityShown>& t) {
  t.name("QualityShown");
  t.field("dropdown", &QualityShown::dropdown);
  t.field("label", &QualityShown::label);
}

void ResolutionChoices::fill() {
  if (!dropdown) return;
  std::vector<std::string> names;
  for (const Application::ScreenSize& size : world().application().screenSizes()) {
    names.push_back(std::to_string(size.width) + " x " + std::to_string(size.height));
  }
  if (names != dropdown->options()) dropdown->setOptions(std::move(names));
}

void ResolutionChoices::describe(TypeBuilder<ResolutionChoices>& t) {
  t.name("ResolutionChoices");
  t.field("dropdown", &ResolutionChoices::dropdown);
}

}  // namespace engine
