#pragma once
// What the advertising manager hands an earned reward to, on the main thread: the coin grant of
// the current scene (RewardManager derives from it), found as the first active one in the scene.

#include "platform/engine/Component.h"

class RewardReceiver : public engine::Component {
 public:
  // Grants the reward for one watched advert.
  virtual void paraTamam() = 0;
};
