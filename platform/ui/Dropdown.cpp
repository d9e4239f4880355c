#include "platform/ui/Dropdown.h"

#include <algorithm>

namespace ui {

Dropdown::Dropdown(const Dropdown& other)
    : engine::Component(other),
      rect(other.rect),
      options_(other.options_),
      value_(other.value_),
      shownText_(other.shownText_) {}

int Dropdown::clamped(int index) const {
  if (options_.empty()) return 0;
  return std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
}

void Dropdown::setOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  setValue(value_);  // clamps into the new list and refreshes the shown text
}

void Dropdown::addOptions(const std::vector<std::string>& options) {
  std::vector<std::string> all = options_;
  all.insert(all.end(), options.begin(), options.end());
  setOptions(std::move(all));
}

void Dropdown::setValue(int index) {
  const int before = value_;
  setValueWithoutNotify(index);
  if (value_ != before) onValueChanged.invoke(value_);
}

void Dropdown::choose(int index) {
  const int before = value_;
  setValue(index);
  if (value_ != before) onChosen.invoke(value_);
}

void Dropdown::setValueWithoutNotify(int index) {
  value_ = clamped(index);
  refreshShownValue();
}

void Dropdown::refreshShownValue() {
  shownText_ = options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)];
}

void Dropdown::describe(engine::TypeBuilder<Dropdown>& t) {
  t.name("Dropdown");
  t.about("A drop-down list on the screen: its entries and the one chosen.");
  t.field("rect", &Dropdown::rect);
  // A file's fields are written in the order of their names: the entries before the value, so the
  // value is clamped into the file's list.
  t.property("options", &Dropdown::options, &Dropdown::setOptions);
  t.property("value", &Dropdown::value, &Dropdown::setValueWithoutNotify);
  t.event("onValueChanged", &Dropdown::onValueChanged);
  t.event("onChosen", &Dropdown::onChosen);
}

}  // namespace ui
