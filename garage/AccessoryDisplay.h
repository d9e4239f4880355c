#pragma once
// The accessory variants on a truck, of one family: shows one of them and hides the rest. When it
// starts it shows the variant stored as fitted for its truck model (carID), so driving scenes and the
// garage agree. T_Exhaust, T_Guard and T_Horn are this with their family and list.

#include <vector>

#include "garage/AccessoryFamily.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/kit/TruckPart.h"

class AccessoryDisplay : public engine::Component, public kit::TruckPart {
 public:
  int carID = 0;  // the truck model; must be the number the game stores as "TruckID" for it

  // A spawned truck's spawner sets carID to the truck's number.
  void setTruckNumber(int number) override { carID = number; }

  const AccessoryFamily& family() const { return *family_; }
  // The variant stored as fitted for carID (0 when none is stored).
  int storedChoice() const;
  // Hides every variant, then shows variant `id` when `state` is true. An id outside the list, or
  // an empty entry, leaves every variant hidden.
  void showVariant(int id, bool state);

  void onStart() override;

 protected:
  explicit AccessoryDisplay(const AccessoryFamily& family) : family_(&family) {}
  // The family's list of variant objects, in variant order.
  virtual std::vector<engine::Handle<engine::SceneObject>>& variants() = 0;

 private:
  const AccessoryFamily* family_;
};
