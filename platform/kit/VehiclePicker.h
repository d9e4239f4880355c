#pragma once
// The vehicle-selection screen: browses the trucks (one preview object shown at a time) and selects
// one, writing "TruckID", showing the scene's loading bar (LoadingBarOwner) and loading the next
// scene. It starts on the stored truck. The details label tells the truck shown: its name, its
// driving figures and its price (TruckModel). A truck not yet owned is bought when it is selected:
// when the coins cover its price the purchase dialog asks first (without one it is bought at once),
// and otherwise the label says what it costs and nothing is loaded.
//
// Where selecting leads may depend on a stored text the screen's scene names (the mode chosen on
// the way here): the first of nextScenes whose value that text equals gives the scene, otherwise
// nextScene. The next-scene label tells the player where it is.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace ui {
class Text;
}  // namespace ui

namespace kit {

class PurchaseDialog;
class TruckModel;

struct NextScene {
  std::string value;    // the stored text that leads here
  std::string scene;    // loaded after a truck is selected
  std::string caption;  // what the next-scene label says of it
};

class VehiclePicker : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> trucks;  // previews, by truck number
  std::string nextScene = "Level Selects";                  // loaded after a truck is selected
  std::string nextSceneCaption;                             // the label's text for nextScene
  std::string nextSceneKey;                       // string: the stored text nextScenes go by ("" for none)
  std::vector<NextScene> nextScenes;              // scenes by the stored text, first match wins
  engine::Handle<ui::Text> details;               // tells the truck shown (optional)
  engine::Handle<ui::Text> nextLabel;             // tells where selecting leads (optional)
  engine::Handle<PurchaseDialog> purchaseDialog;  // asks before a truck is bought (optional)

  int shownTruck() const { return shown_; }
  // What the details label says of truck `truck` ("" without a preview that tells it).
  std::string describeTruck(int truck) const;
  // The scene selecting loads now, and what the next-scene label says of it.
  const std::string& sceneAfterSelect() const;
  const std::string& captionAfterSelect() const;
  // Browse: the next or previous preview, wrapping round.
  void next();
  void previous();
  // The truck-select actions: the truck shown, or truck `truck` (a number outside the previews is
  // refused). Each writes "TruckID", shows the loading bar and loads the next scene, once the
  // truck is the player's.
  void selectShown();
  void selectTruck(int truck);

  void onStart() override;

  static void describe(engine::TypeBuilder<VehiclePicker>& t);

 private:
  void show(int truck);
  const TruckModel* modelOf(int truck) const;
  // Takes the price and stores the truck as owned; false (and the label says why) when the coins
  // do not cover it.
  bool buy(int truck);
  void drive(int truck);
  std::string coinsText(int coins) const;
  const NextScene* chosenNext() const;
  int shown_ = 0;
};

}  // namespace kit
