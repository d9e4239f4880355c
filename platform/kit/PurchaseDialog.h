#pragma once
// The question a shop asks before it spends the player's coins, on the dialog panel's own object: a
// shop screen asks with what is on offer and what happens on yes; the panel shows with the question
// until the player answers. Yes hides the panel and does what was asked once; No hides it and
// forgets it. A second question replaces one not yet answered. The same panel tells why something
// cannot be bought (too few coins): then its yes button is hidden and the no button closes it.

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace kit {

class PurchaseDialog : public engine::Component {
 public:
  engine::Handle<ui::Text> question;              // says what the coins buy, or why they do not
  engine::Handle<engine::SceneObject> yesButton;  // shown only while asking
  engine::Handle<ui::Text> noLabel;               // the no button's caption:
  std::string cancelCaption = "Cancel";           //   while asking
  std::string closeCaption = "OK";                //   while telling

  // Shows the panel asking `text`; `onYes` runs when the player answers yes.
  void ask(std::string text, std::function<void()> onYes);
  // Shows the panel telling `text`, with nothing to answer but close.
  void tell(std::string text);
  bool asking() const { return static_cast<bool>(onYes_); }
  // The dialog's buttons.
  void yes();
  void no();

  static void describe(engine::TypeBuilder<PurchaseDialog>& t);

 private:
  void open(std::string text, bool withYes);
  std::function<void()> onYes_;
};

}  // namespace kit
