#pragma once
// A one-line text field the player types into (the licence-plate text, say). Text is UTF-8; the
// character limit counts characters (code points), never bytes, and a cut never splits a character.
//
// Any change of the text, by typing, by code or by a lowered limit, raises onValueChanged once;
// submit() (the player leaves the field or submits) raises onSubmit. Scene loading sets the text
// without notifying. Copies keep text and limit but not the listeners (see Button).

#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ScreenRect.h"

namespace ui {

class InputField : public engine::Component {
 public:
  InputField() = default;
  InputField(const InputField& other);

  ScreenRect rect;
  engine::Event<std::string> onValueChanged;  // carries the new text
  engine::Event<std::string> onSubmit;        // carries the text as the player left it

  const std::string& text() const { return text_; }
  // Sets the text from code, cut to the limit; raises onValueChanged when it changed.
  void setText(std::string text);
  void setTextWithoutNotify(std::string text);

  // Most characters the field holds; 0 (or less) means no limit. A lower limit cuts the text.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int limit);

  // The player types `typed` at the end of the text: characters beyond the limit are dropped, and a
  // backspace ('\b') removes the last character. False (nothing changes) while the field is not
  // enabled on an active object.
  bool type(std::string_view typed);
  // The player leaves the field: raises onSubmit. False while the field is not enabled and active.
  bool submit();

  static void describe(engine::TypeBuilder<InputField>& t);

 private:
  std::string limited(std::string text) const;

  std::string text_;
  int maxLength_ = 0;
};

}  // namespace ui
