/*
 * Runs the truck selection screen, from browsing previews to loading the next scene. Browsing
 * changes the shown index, which decides the active preview and the details text. Selecting either
 * goes straight to buy or asks the dialog first, and both ways continue to drive only when buy
 * reports that the truck may be used. Drive stores the truck number before it loads the scene. The
 * next scene and its caption come from one lookup, so the label and the loaded scene follow the
 * same rule.
 */
#include "platform/kit/VehiclePicker.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/engine/World.h"
#include "platform/kit/KitKeys.h"
#include "platform/kit/LoadingBarOwner.h"
#include "platform/kit/MoneyDisplay.h"
#include "platform/kit/PurchaseDialog.h"
#include "platform/kit/TruckModel.h"
#include "platform/kit/VehicleDrive.h"
#include "platform/ui/Text.h"

namespace kit {

void VehiclePicker::onStart() {
  show(world().prefs().getInt(KitKeys::truckId));
  if (nextLabel) nextLabel->text = captionAfterSelect();
}

void VehiclePicker::show(int truck) {
  const int count = static_cast<int>(trucks.size());
  // Adding count before the second remainder wraps negative numbers, since % keeps the sign: with
  // 3 trucks, -1 gives 2 and 3 gives 0. An empty list is handled apart to avoid dividing by zero.
  shown_ = count == 0 ? 0 : ((truck % count) + count) % count;
  for (int i = 0; i < count; ++i) {
    if (engine::SceneObject* preview = trucks[static_cast<std::size_t>(i)].get())
      preview->setActive(i == shown_);
  }
  if (details) details->text = describeTruck(shown_);
}

// Null stands for a number outside the list, an empty preview handle or a preview without a
// TruckModel; callers treat these alike.
const TruckModel* VehiclePicker::modelOf(int truck) const {
  if (truck < 0 || truck >= static_cast<int>(trucks.size())) return nullptr;
  const engine::SceneObject* preview = trucks[static_cast<std::size_t>(truck)].get();
  return preview ? preview->component<TruckModel>() : nullptr;
}

std::string VehiclePicker::coinsText(int coins) const {
  return world().numberFormat().groupedInteger(coins) + " $";
}

std::string VehiclePicker::describeTruck(int truck) const {
  const TruckModel* model = modelOf(truck);
  if (!model) return {};
  std::string line = model->title;
  // The driving figures are read from the same object as the model and left out when it has no
  // VehicleDrive. The speed is turned from m/s to km/h: 20 becomes 72.
  if (const auto* drive = model->component<VehicleDrive>()) {
    line += fmt::format("\nEngine {:.0f}   Top speed {:.0f} km/h   Brakes {:.0f}", drive->enginePower,
                        std::round(drive->topSpeed * 3.6f), drive->brakePower);
  }
  const bool owned = model->ownedIn(world().prefs(), truck);
  return line + (owned ? "\nYours" : "\n" + coinsText(model->price));
}

// Null means the default scene and caption apply, either because no key is set or because no value
// matches. The result points into nextScenes, so it holds only while that list is unchanged.
const NextScene* VehiclePicker::chosenNext() const {
  if (nextSceneKey.empty()) return nullptr;
  const std::string stored = world().prefs().getString(nextSceneKey);
  for (const NextScene& choice : nextScenes) {
    if (choice.value == stored) return &choice;
  }
  return nullptr;
}

const std::string& VehiclePicker::sceneAfterSelect() const {
  const NextScene* choice = chosenNext();
  return choice ? choice->scene : nextScene;
}

const std::string& VehiclePicker::captionAfterSelect() const {
  const NextScene* choice = chosenNext();
  return choice ? choice->caption : nextSceneCaption;
}

// True means the truck may be driven, not that coins were spent: a truck already owned, or one
// without a model to give a price, passes without a payment.
bool VehiclePicker::buy(int truck) {
  const TruckModel* model = modelOf(truck);
  prefs::PrefStore& prefs = world().prefs();
  if (!model || model->ownedIn(prefs, truck)) return true;
  const int coins = prefs.getInt(KitKeys::coins);
  if (coins < model->price) {
    const std::string why = fmt::format("Not enough coins: the {} costs {},\nyou have {}", model->title,
                                        coinsText(model->price), coinsText(coins));
    if (details)
      details->text = fmt::format("{}\nNot enough coins: it costs {}", model->title, coinsText(model->price));
    if (PurchaseDialog* dialog = purchaseDialog.get()) dialog->tell(why);
    return false;
  }
  prefs.setInt(KitKeys::coins, coins - model->price);
  prefs.setInt(kitKey(KitKeys::truckOwned, truck), KitKeys::owned);
  if (auto* money = world().findFirst<MoneyDisplay>()) money->refresh();
  // selectTruck can name a truck other than the one on show, whose description must then stay on
  // the label.
  if (details && truck == shown_) details->text = describeTruck(truck);
  return true;
}

void VehiclePicker::drive(int truck) {
  world().prefs().setInt(KitKeys::truckId, truck);
  LoadingBarOwner::showIn(world());
  world().scenes().loadScene(sceneAfterSelect());
}

void VehiclePicker::next() {
  show(shown_ + 1);
}
void VehiclePicker::previous() {
  show(shown_ - 1);
}

void VehiclePicker::selectShown() {
  selectTruck(shown_);
}

void VehiclePicker::selectTruck(int truck) {
  // With no previews listed, any non-negative number is accepted; otherwise it must name an entry
  // in the list.
  if (truck < 0 || (!trucks.empty() && truck >= static_cast<int>(trucks.size()))) return;
  const TruckModel* model = modelOf(truck);
  const prefs::PrefStore& prefs = world().prefs();
  PurchaseDialog* dialog = purchaseDialog.get();
  // These are the cases with nothing to ask. buy settles each one: it passes a truck that is owned
  // or has no model, explains a lack of coins, or buys at once when there is no dialog.
  if (!model || model->ownedIn(prefs, truck) || !dialog || prefs.getInt(KitKeys::coins) < model->price) {
    if (buy(truck)) drive(truck);
    return;
  }
  // Replaces a "Not enough coins" text that an earlier attempt may have left.
  if (details) details->text = describeTruck(truck);
  dialog->ask(fmt::format("Buy the {} for {}?\nYou have {}", model->title, coinsText(model->price),
                          coinsText(prefs.getInt(KitKeys::coins))),
              [picker = engine::Handle<VehiclePicker>(this), truck] {
                // buy checks ownership and coins again at the time of the answer, and the handle
                // covers a picker destroyed in between.
                if (VehiclePicker* self = picker.get(); self && self->buy(truck)) self->drive(truck);
              });
}

void VehiclePicker::describe(engine::TypeBuilder<VehiclePicker>& t) {
  t.name("VehiclePicker");
  t.about(
      "The vehicle-selection screen: browses the trucks, buys the one selected when the coins cover it "
      "(asking first), stores the choice and loads the next scene.");
  t.field("trucks", &VehiclePicker::trucks);
  t.field("nextScene", &VehiclePicker::nextScene);
  t.field("nextSceneCaption", &VehiclePicker::nextSceneCaption);
  t.field("nextSceneKey", &VehiclePicker::nextSceneKey);
  t.field("nextScenes", &VehiclePicker::nextScenes);
  t.field("details", &VehiclePicker::details);
  t.field("nextLabel", &VehiclePicker::nextLabel);
  t.field("purchaseDialog", &VehiclePicker::purchaseDialog);
  t.action("next", &VehiclePicker::next);
  t.action("previous", &VehiclePicker::previous);
  t.action("selectShown", &VehiclePicker::selectShown);
  t.action("selectTruck", &VehiclePicker::selectTruck);
}

}  // namespace kit
