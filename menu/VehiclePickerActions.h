#pragma once
// The game's button on the kit's vehicle-selection screen; it sits beside the VehiclePicker.
// `serbest` shows the scene's loading bar (LoadActive) and loads the free-roam map "serbest1".

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class VehiclePickerActions : public engine::Component {
 public:
  // Without a LoadActive (or its bar) the map still loads, just without the bar.
  void serbest();

  static void describe(engine::TypeBuilder<VehiclePickerActions>& t);
};
