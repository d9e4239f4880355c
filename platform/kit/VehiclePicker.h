#pragma once
// The vehicle-selection screen: browses the trucks (one preview object shown at a time) and selects
// one, writing "TruckID", showing the scene's loading bar (LoadingBarOwner) and loading the next
// scene. It starts on the stored truck.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeBuilder.h"

namespace engine {

class VehiclePicker : public Component {
 public:
  std::vector<Handle<SceneObject>> trucks;  // previews, by truck number
  std::string nextScene = "Level Selects";  // loaded after a truck is selected

  int shownTruck() const { return shown_; }
  // Browse: the next or previous preview, wrapping round.
  void next();
  void previous();
  // The truck-select actions: the truck shown, or truck `truck` (a number outside the previews is
  // refused). Each writes "TruckID", shows the loading bar and loads nextScene.
  void selectShown();
  void selectTruck(int truck);

  void onStart() override;

  static void describe(TypeBuilder<VehiclePicker>& t);

 private:
  void show(int truck);
  int shown_ = 0;
};

}  // namespace engine
