#pragma once
// The vehicle-selection screen: browses the trucks (one preview object shown at a time) and selects
// one, writing "TruckID", showing the scene's loading bar (LoadingBarOwner) and loading the next
// scene. It starts on the stored truck. The details label tells the truck shown: its name, its
// driving figures and its price (TruckModel); a truck not yet owned is bought when it is selected,
// when the coins cover its price, and otherwise the label says what it costs and nothing is loaded.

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

class TruckModel;

class VehiclePicker : public engine::Component {
 public:
  std::vector<engine::Handle<engine::SceneObject>> trucks;  // previews, by truck number
  std::string nextScene = "Level Selects";                  // loaded after a truck is selected
  engine::Handle<ui::Text> details;                         // tells the truck shown (optional)

  int shownTruck() const { return shown_; }
  // What the details label says of truck `truck` ("" without a preview that tells it).
  std::string describeTruck(int truck) const;
  // Browse: the next or previous preview, wrapping round.
  void next();
  void previous();
  // The truck-select actions: the truck shown, or truck `truck` (a number outside the previews is
  // refused). Each writes "TruckID", shows the loading bar and loads nextScene.
  void selectShown();
  void selectTruck(int truck);

  void onStart() override;

  static void describe(engine::TypeBuilder<VehiclePicker>& t);

 private:
  void show(int truck);
  const TruckModel* modelOf(int truck) const;
  // True when the player has the truck, buying it now when the coins cover its price.
  bool own(int truck);
  int shown_ = 0;
};

}  // namespace kit
