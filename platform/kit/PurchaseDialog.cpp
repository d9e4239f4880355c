/*
 * Runs one panel in two modes, asking with a stored callback or telling without one. Both modes go
 * through open(), which fills in the labels and shows the panel; yes() and no() each clear the
 * callback and hide it.
 */
#include "platform/kit/PurchaseDialog.h"

#include <utility>

namespace kit {

void PurchaseDialog::open(std::string text, bool withYes) {
  if (question) question->text = std::move(text);
  if (engine::SceneObject* button = yesButton.get()) button->setActive(withYes);
  if (noLabel) noLabel->text = withYes ? cancelCaption : closeCaption;
  object().setActive(true);
}

// The callback is replaced before the panel shows, so a yes answers the question on screen and not
// an earlier one.
void PurchaseDialog::ask(std::string text, std::function<void()> onYes) {
  onYes_ = std::move(onYes);
  open(std::move(text), true);
}

// Dropping the callback makes asking() false and leaves yes() nothing to run, even if it is called
// while the panel only tells.
void PurchaseDialog::tell(std::string text) {
  onYes_ = nullptr;
  open(std::move(text), false);
}

void PurchaseDialog::yes() {
  // Taken out first: what runs may ask again or leave the scene.
  std::function<void()> purchase = std::exchange(onYes_, nullptr);
  // Hidden before the purchase runs, because a purchase that asks or tells something reopens this
  // same panel, and hiding it afterwards would close that new message.
  object().setActive(false);
  if (purchase) purchase();
}

void PurchaseDialog::no() {
  onYes_ = nullptr;
  object().setActive(false);
}

void PurchaseDialog::describe(engine::TypeBuilder<PurchaseDialog>& t) {
  t.name("PurchaseDialog");
  t.about(
      "Asks before a shop spends coins (yes buys what is on offer, no closes the question) and tells why "
      "something cannot be bought.");
  t.field("question", &PurchaseDialog::question);
  t.field("yesButton", &PurchaseDialog::yesButton);
  t.field("noLabel", &PurchaseDialog::noLabel);
  t.field("cancelCaption", &PurchaseDialog::cancelCaption);
  t.field("closeCaption", &PurchaseDialog::closeCaption);
  t.action("yes", &PurchaseDialog::yes);
  t.action("no", &PurchaseDialog::no);
}

}  // namespace kit
