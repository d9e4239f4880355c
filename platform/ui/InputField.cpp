/*
 * Keeps a line of text within its character limit. Typing and a changed limit both hand a
 * candidate text to setText(), which cuts it, compares it and notifies; setTextWithoutNotify()
 * cuts too but stays silent. Typing and submitting need the field live, setting from code does
 * not.
 */
#include "platform/ui/InputField.h"

#include "platform/ui/Utf8.h"

namespace ui {

InputField::InputField(const InputField& other)
    : engine::Component(other), rect(other.rect), text_(other.text_), maxLength_(other.maxLength_) {}

std::string InputField::limited(std::string text) const {
  // The limit counts characters while resize() counts bytes, hence the detour through the size of
  // the cut text.
  if (maxLength_ > 0) text.resize(utf8::firstCharacters(text, static_cast<std::size_t>(maxLength_)).size());
  return text;
}

void InputField::setText(std::string text) {
  text = limited(std::move(text));
  if (text == text_) return;
  text_ = std::move(text);
  onValueChanged.invoke(text_);
}

void InputField::setTextWithoutNotify(std::string text) {
  text_ = limited(std::move(text));
}

void InputField::setMaxLength(int limit) {
  maxLength_ = limit > 0 ? limit : 0;
  setText(text_);
}

bool InputField::type(std::string_view typed) {
  if (!isLive()) return false;
  std::string text = text_;
  std::size_t count = utf8::characterCount(text);
  const auto limit = static_cast<std::size_t>(maxLength_);
  while (!typed.empty()) {
    const std::size_t size = utf8::characterSize(typed);
    // Taken in order, so room freed by a backspace is usable at once: with limit 3, "abc" and
    // typed "\bd" give "abd".
    if (typed[0] == '\b') {
      if (count > 0) {
        text.resize(utf8::withoutLastCharacter(text).size());
        --count;
      }
    } else if (limit == 0 || count < limit) {
      text.append(typed.substr(0, size));
      ++count;
    }
    typed.remove_prefix(size);
  }
  // One call for the whole batch: listeners hear of it at most once, and not at all when the text
  // ends up as it was.
  setText(std::move(text));
  return true;
}

bool InputField::submit() {
  if (!isLive()) return false;
  onSubmit.invoke(text_);
  return true;
}

void InputField::describe(engine::TypeBuilder<InputField>& t) {
  t.name("InputField");
  t.about("A one-line text field on the screen that the player types into.");
  t.field("rect", &InputField::rect);
  t.property("maxLength", &InputField::maxLength, &InputField::setMaxLength);
  t.property("text", &InputField::text, &InputField::setTextWithoutNotify);
  t.event("onValueChanged", &InputField::onValueChanged);
  t.event("onSubmit", &InputField::onSubmit);
}

}  // namespace ui
