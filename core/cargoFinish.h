#pragma once
// The delivery detector, a trigger volume inside the target zone. Once the fork platform has backed
// out of it, a cargo piece inside settles for timeDown seconds and is then delivered: the piece goes,
// the zone hides, the level's count rises, the countdown gets its bonus and is held (timed mode),
// and the next piece is placed.

#include "platform/engine/Collider.h"
#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class cargoFinish : public engine::Component {
 public:
  int timeBonus = 30;     // seconds added to the countdown per delivery
  float timeDown = 2.0f;  // settling time; counts down during a delivery

  void onStart() override;
  void onFrame() override;
  void onTriggerTouch(engine::Collider& other) override;
  void onTriggerEnd(engine::Collider& other) override;

  // Runs a delivery.
  void CargoHere();

  bool cargoSeen() const { return isCargo; }
  bool forkLeft() const { return isForklift; }

  static void describe(engine::TypeBuilder<cargoFinish>& t);

 private:
  float timeDownConst = 2.0f;
  bool isCargo = false;
  bool isForklift = false;
};
